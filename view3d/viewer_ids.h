#pragma once
// Commands of the 3-D viewer's tool bar (each also names the button's
// bitmap and its hint string) and the controls of the sections dialog.

#define CM_FAST_DRAFT_QUALITY 800
#define CM_DRAFT_QUALITY 801
#define CM_FINE_QUALITY 802
#define CM_ROTATE_X_PLUS 803
#define CM_ROTATE_X_MINUS 804
#define CM_ROTATE_Y_PLUS 805
#define CM_ROTATE_Y_MINUS 806
#define CM_ROTATE_Z_PLUS 807
#define CM_ROTATE_Z_MINUS 808
#define CM_MOVE_X_PLUS 809
#define CM_MOVE_X_MINUS 810
#define CM_MOVE_Y_PLUS 811
#define CM_MOVE_Y_MINUS 812
#define CM_MOVE_Z_PLUS 813
#define CM_MOVE_Z_MINUS 814
#define CM_ZOOM_IN 815
#define CM_ZOOM_OUT 816
#define CM_ACTUAL_VIEW 817
#define CM_ROTATE_TOOLS_MENU 820
#define CM_MOVE_TOOLS_MENU 821
#define CM_SHOW_AXES 822
#define CM_SHOW_RAYS 823
#define CM_FIT_ELEMENTS 824
#define CM_FIT_ELEMENTS_AND_RAYS 825
#define CM_SECTIONS 826
#define CM_STEREO 827
#define CM_GLASSES_PHASE 828
#define CM_CREATE_ANIMATION 829
#define CM_PLAY_ANIMATION 830
// The kinds of the 829 popup.
#define CM_LENS_MOVIE 10000
#define CM_BEAMS_MOVIE 10001
#define CM_ROTATION_MOVIE 10002

#define IDC_SECTION_APPLY 810
#define IDC_SECTION_TABLE 820
#define IDC_SECTION_SET_FOR_ALL 830
#define IDC_SECTION_FI1 840
#define IDC_SECTION_FI2 850
