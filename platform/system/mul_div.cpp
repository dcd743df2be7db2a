#include "platform/system/mul_div.h"

#include <climits>
#include <cstdlib>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const long long divisor = std::llabs(static_cast<long long>(c));
  const long long quotient = (std::llabs(product) + divisor / 2) / divisor;
  const long long result = negative ? -quotient : quotient;
  if (result > INT_MAX || result < INT_MIN) return -1;
  return static_cast<int>(result);
}
