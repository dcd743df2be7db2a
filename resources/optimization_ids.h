#pragma once
// Controls of the optimisation windows: the progress viewer, the functions
// dialog and the properties folder's optimisation panel.

// "OptimizationViewer": the texts are the ids of TOptimizationProgressId.
#define IDC_VIEWER_FUNCTION_LABEL 113
#define IDC_VIEWER_STOP 200
#define IDC_VIEWER_UNDO 108
#define IDC_VIEWER_GAUGE 11799

// "OptimizationFunctionsDlg".
#define IDC_FUNCTIONS_SAGITTAL 109
#define IDC_FUNCTIONS_LOAD 110
#define IDC_FUNCTIONS_SAVE 111
#define IDC_FUNCTIONS_INIT 114
#define IDC_FUNCTIONS_SPECTRAL 115
#define IDC_FUNCTIONS_IMAGE 116
#define IDC_FUNCTIONS_SCANNER 117
#define IDC_FUNCTIONS_NARCISSUS 118
#define IDC_FUNCTIONS_TABLE 201
#define IDC_FUNCTIONS_RAYS 12005
#define IDC_FUNCTIONS_BEAMS 12075
#define IDC_FUNCTIONS_GRAD 12110
#define IDC_FUNCTIONS_MIN 12115
#define IDC_FUNCTIONS_MM 12120
#define IDC_FUNCTIONS_NEXT 10103
#define IDC_FUNCTIONS_PREVIOUS 10104

// The optimisation panel of "PropertiesFolderDlg".
#define IDC_PANEL_TOGGLE 10206
#define IDC_PANEL_LEFT 10207
#define IDC_PANEL_RIGHT 10208
#define IDC_PANEL_ENABLE 10209
#define IDC_PANEL_DISABLE_ALL 10210
#define IDC_PANEL_FUNCTIONS 10211
#define IDC_PANEL_START 10212
#define IDC_PANEL_LOAD 10214
#define IDC_PANEL_SAVE 10215
#define IDC_PANEL_SHOW_EACH_STEP 10216
#define IDC_PANEL_RIGHT_EDGE 10217
#define IDC_PANEL_PARAMETER 13001
#define IDC_PANEL_LEFT_EDGE 15000
