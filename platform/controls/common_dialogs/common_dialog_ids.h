#ifndef PLATFORM_CONTROLS_COMMON_DIALOGS_COMMON_DIALOG_IDS_H
#define PLATFORM_CONTROLS_COMMON_DIALOGS_COMMON_DIALOG_IDS_H
// Control identifiers of the common dialogs' templates, shared by the
// resource script and the dialogs, and by programs that supply their own
// templates for these dialogs.

#define IDHELP 9
#define chx1 0x0410
#define chx2 0x0411
#define grp1 0x0430
#define grp2 0x0431
#define rad1 0x0420
#define rad2 0x0421
#define rad3 0x0422
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define stc5 0x0444
#define lst1 0x0460
#define lst2 0x0461
#define cmb1 0x0470
#define cmb2 0x0471
#define edt1 0x0480
#define edt2 0x0481
#define edt3 0x0482
#define edt4 0x0483
#define edt5 0x0484
#define edt6 0x0485
#define psh1 0x0400
#define psh2 0x0401
#define psh15 0x040e
#define COLOR_BOX1 0x02d0
#define COLOR_CUSTOM1 0x02d1
#define COLOR_SOLID 0x02db
#define COLOR_RED 0x02c2
#define COLOR_GREEN 0x02c3
#define COLOR_BLUE 0x02c4
#define COLOR_ADD 0x02c8

#endif
