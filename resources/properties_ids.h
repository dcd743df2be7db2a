#pragma once
// Controls of the system properties folder and its pages.

#define IDC_SURFACES_GRID 12075
#define IDC_SURFACES_GLASS 10351
