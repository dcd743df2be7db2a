#pragma once
// Dialogs and controls of the "Insert element" folder, its pages, the
// component library and the About box.

#define IDD_PASTE_COMPONENT 13980
#define IDD_ELEMENT_TITLE 13990
#define IDD_PRISM_TOP_CORNER 13991
#define IDD_MIRROR 13992
#define IDD_LENS_GIVEN_FOCUS 13993
#define IDD_LIBRARY_ELEMENTS 13994
#define IDD_ELEMENT_FOLDER 13995
#define IDD_SINGLE_SURFACE 13996
#define IDD_ELEMENT_LIBRARY 13997

#define IDB_SLIDER_THUMB 32000
#define IDB_ABOUT_PICTURE 14321

// Lens page.
#define IDC_LENS_FOCUS 101
#define IDC_LENS_THICKNESS 102
#define IDC_LENS_R1 103
#define IDC_LENS_R2 104
#define IDC_ELEMENT_GLASS 105
#define IDC_ELEMENT_CATALOG 106
#define IDC_LENS_BENDING 107
#define IDC_LENS_SLIDER 1080

// Mirror, single surface and prism pages.
#define IDC_NORMAL_ANGLE 107
#define IDC_MIRROR_RADIUS 106
#define IDC_SURFACE_RADIUS 108
#define IDC_ANGLE_UNIT 110
#define IDC_PRISM_DEVIATION 108
#define IDC_PRISM_TOP 109
#define IDC_PRISM_MIN_DEVIATION 111

// The folder. The combo box and the Help button share 115: the combo box
// notifies with code 1 (selection change), the button with 0 (click).
#define IDC_FOLDER_AUTO_ALIGN 111
#define IDC_FOLDER_VIEW 112
#define IDC_FOLDER_ALIGN_ELEMENT 113
#define IDC_FOLDER_Z 114
#define IDC_FOLDER_ELEMENT_TYPE 115
#define IDC_FOLDER_HELP 115
#define IDC_FOLDER_Y 116
#define IDC_FOLDER_SYMMETRY 117
#define IDC_FOLDER_APPLY 120
#define IDC_FOLDER_D_BEAM 121

// Component library dialog, title dialog and the library pages.
#define IDC_LIBRARY_PATH 101
#define IDC_LIBRARY_SCALE 102
#define IDC_LIBRARY_ELEMENTS 103
#define IDC_LIBRARY_VIEW_3D 104
#define IDC_LIBRARY_CUSTOM_DEXT 104
#define IDC_LIBRARY_RENAME 106
#define IDC_LIBRARY_ADD 107
#define IDC_LIBRARY_DELETE 108
#define IDC_LIBRARY_VIEW 109
#define IDC_LIBRARY_COMMENT 120
#define IDC_LIBRARY_OPEN 1020
#define IDC_LIBRARY_NEW 1050
#define IDC_LIBRARY_HELP 10360
#define IDC_ELEMENT_TITLE 101

// About box.
#define IDC_ABOUT_PICTURE 13321
#define IDC_ABOUT_VERSION 12345
