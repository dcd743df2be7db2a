#pragma once
// The platform's version as one number, for the rules that differ between
// the older look and the one with 3-D frames and scroll bars (3.95 and on).

// Major and minor version as the number "major.minor" reads as: 3 and 95
// give 3.95; minor 10 gives the same number as minor 1.
double GetWindowsVersion();
