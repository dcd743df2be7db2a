#pragma once
// The range and the ascending order of short arrays of doubles.

#include "foundation/mem.h"

// Smallest and largest of the first count (at least 1) values.
void MinMaxOfDoubles(const double* values, int count, double* minimum, double* maximum);

// Sorts every cell of the array, taken as one row, into ascending order;
// equal values keep their order.
void SortDoublesAscending(Mem<double>& values);
