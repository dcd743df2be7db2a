#pragma once

// Field angles are held in degrees; a system whose Unit is 1 keeps them in
// its file as angular minutes.

inline constexpr double kDegreesPerMinute = 1.0 / 60.0;

// The degrees a field value of the file stands for.
double FieldDegreesFromFile(double value, int unit);

// The value to write for a field of `degrees`. For minutes, degrees · 60 is
// rounded and does not always read back to the same degrees; of its
// neighbours the nearest that does is taken, so that a system survives
// saving unchanged. (A few values have no such neighbour; they come back
// within a unit in the last place.)
double FieldValueForFile(double degrees, int unit);
