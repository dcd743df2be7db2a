#pragma once
// Controls of the scale dialog "ScaleSystemDlg".
#define IDC_SCALE_DENOMINATOR 102
#define IDC_SCALE_APPLY 10205
