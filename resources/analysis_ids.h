#pragma once
// Ids of the analysis windows' resources: menus, dialog controls and the
// messages the windows exchange.

// Scale and view items of the aberrations window's menu; the scale items are
// the spot diagram's too.
#define CM_SCALE_AUTO 101
#define CM_SCALE_KEEP 102
#define CM_SCALE_FIXED 109
#define CM_VIEW_TRANSVERSE 103
#define CM_VIEW_WAVE 104
#define CM_VIEW_DISTORTION 106
#define CM_ABERRATIONS_COLORS 110
#define CM_REPORT_AS_TEXT 105
#define CM_REPORT_PRINT 107
#define CM_ABERRATIONS_HELP 111

// Spot diagram menu.
#define CM_SPOT_COLORS 110
#define CM_SPOT_SETTING 103
#define CM_SPOT_HELP 104

// "EasyAberrationsDlg".
#define IDC_MERIDIONAL_TITLE 1000
#define IDC_SAGITTAL_TITLE 1001
#define IDC_RULE_LISTS 10200
#define IDC_LAMBDA_CAPTION 10201
#define IDC_RULE_TOP 10202
#define IDC_BEAMS_CAPTION 10203
#define IDC_MERIDIONAL_PLOT 10346
#define IDC_SAGITTAL_PLOT 10347
#define IDC_BEAM_LIST 10348
#define IDC_WAVELENGTH_LIST 10349

// "ViewIndicationDlg": labels 101 .. 121 under the heading.
#define IDC_LEGEND_HEADING 2000
#define IDC_LEGEND_FIRST 101
#define IDC_LEGEND_LAST_STATIC 121

// "SpotSettingsDlg".
#define IDC_SPOT_FIELD 12122
#define IDC_SPOT_NRAY 12001
#define IDC_SPOT_APPLY 10205
#define IDC_HELP_BUTTON 10360

// "NarcissDlg".
#define IDC_NARCISS_COMPUTE 13100
#define IDC_NARCISS_BAND_MIN 13101
#define IDC_NARCISS_BAND_MAX 13102
#define IDC_NARCISS_SCENE 13103
#define IDC_NARCISS_HOUSING 13104
#define IDC_NARCISS_DETECTOR 13105
#define IDC_NARCISS_SCANNER 13106
#define IDC_NARCISS_FRACTION 13107
#define IDC_NARCISS_TABLE 13108
#define IDC_NARCISS_MAX_ANGLE 13109
#define IDC_NARCISS_PROGRESS 13110
#define IDC_NARCISS_GAUGE 13111

// Messages: a plot's new background colour to its owner; a legend's
// destruction to its owner.
#define WM_PLOT_BACKGROUND 0x402
#define CM_LEGEND_CLOSED 1124

// The editor's commands that open and close these windows; the windows post
// them to close themselves.
#define CM_EDITOR_SPOT_DIAGRAM 10135
#define CM_EDITOR_NARCISSUS 10143
#define CM_EDITOR_ABERRATIONS 10155

// Help contexts.
#define HELP_SPOT_DIAGRAM 64
#define HELP_ABERRATIONS 89
#define HELP_NARCISSUS 2020

// The delayed layout of the aberrations window.
#define ABERRATIONS_LAYOUT_TIMER 1
