#include "foundation/double_sorting.h"

void MinMaxOfDoubles(const double* values, int count, double* minimum, double* maximum) {
  *minimum = values[0];
  *maximum = values[0];
  for (int i = 1; i < count; ++i) {
    if (values[i] < *minimum) *minimum = values[i];
    if (values[i] > *maximum) *maximum = values[i];
  }
}

void SortDoublesAscending(Mem<double>& values) {
  // Insertion sort: the lists are short, and a NaN among the values cannot
  // lead it outside the array as it could a library sort.
  const int n = values.Data() ? values.Count() : 0;
  for (int i = 1; i < n; ++i) {
    const double v = values[i];
    int j = i;
    for (; j > 0 && values[j - 1] > v; --j) values[j] = values[j - 1];
    values[j] = v;
  }
}
