#include "foundation/random_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/matrix.h"
#include "foundation/vector.h"
#include "tests/support/report_log.h"
#include "tests/support/tolerances.h"

namespace {

TEST(RandomNumbers, TheSequenceIsTheSameInEveryRun) {
  ResetRandomSource();
  EXPECT_EQ(RandomInteger(), 346);
  EXPECT_EQ(RandomInteger(), 130);
  EXPECT_EQ(RandomInteger(), 10982);
  ResetRandomSource();
  EXPECT_EQ(RandomUniform(0, 1), 346.0 / 32767);
  ResetRandomSource();
  // t = 99 * 346 / 32767 falls between the quantiles of 1 and 2 per cent.
  const double f = 99.0 * 346 / 32767 - 1;
  EXPECT_DOUBLE_EQ(RandomGauss(0, 1), -2.274 + f * (-2.021 + 2.274));
}

// A stream of its own draws the program's sequence from the start, whatever
// the program's stream or any other stream has drawn.
TEST(RandomNumbers, StreamsDrawApart) {
  ResetRandomSource();
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(RandomInteger());
  TRandomStream first, second;
  EXPECT_EQ(first.Integer(), expected[0]);
  for (int i = 0; i < 1000; ++i) RandomInteger();
  EXPECT_EQ(first.Integer(), expected[1]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(second.Integer(), expected[i]);
  EXPECT_EQ(first.Integer(), expected[2]);
  first.Reset();
  EXPECT_EQ(first.Uniform(0, 1), 346.0 / 32767);
}

TEST(RandomNumbers, RangesOfTheDistributions) {
  ResetRandomSource();
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 70000; ++i) {
    const int r = RandomInteger();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandomMax);
    const double u = RandomUniformSigma(0, 1);
    ASSERT_LE(std::abs(u), std::sqrt(3.0) + kSameArithmetic);
    const double g = RandomGauss(5, 2);
    lowest = std::min(lowest, g);
    highest = std::max(highest, g);
  }
  // The generator's period covers both ends of the table.
  EXPECT_GE(lowest, 5 - 6);
  EXPECT_LE(highest, 5 + 6);
  EXPECT_LT(lowest, 5 - 4);
  EXPECT_GT(highest, 5 + 4);
}

Vector Of(double x, double y, double z) {
  Vector v(3);
  v.Set(x, y, z);
  return v;
}

TEST(Vector, Arithmetic) {
  Vector a(2);
  a.Set(3, 4);
  EXPECT_EQ(Norm(a), 5);
  const Vector unit = Normalize(a);
  EXPECT_DOUBLE_EQ(unit.data[0], 0.6);
  EXPECT_DOUBLE_EQ(unit.data[1], 0.8);
  const Vector z = CrossProduct(Of(1, 0, 0), Of(0, 1, 0));
  EXPECT_EQ(z.data[0], 0);
  EXPECT_EQ(z.data[1], 0);
  EXPECT_EQ(z.data[2], 1);
  const Vector sum = Of(1, 2, 3) + 2.0 * Of(1, 1, 1) - Of(0, 0, 6) / 2.0;
  EXPECT_EQ(sum.data[0], 3);
  EXPECT_EQ(sum.data[2], 2);
  EXPECT_EQ(Of(1, 2, 3) * Of(4, 5, 6), 32);
  Vector copy = sum;
  copy.data[0] = 9;
  EXPECT_EQ(sum.data[0], 3);
  copy = copy;
  EXPECT_EQ(copy.data[0], 9);
}

TEST(Vector, CrossProductOfOtherLengthsDoesNotEndTheProgram) {
  Vector a(2);
  a.Set(1, 2);
  testing::internal::CaptureStdout();
  const Vector r = CrossProduct(a, a);
  EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
  ASSERT_EQ(r.n, 3);
  EXPECT_EQ(r.data[0], 0);
}

Matrix Square(std::initializer_list<double> values, int n) {
  Matrix m(n, n);
  int i = 0;
  for (double v : values) m.data[i++] = v;
  return m;
}

void ExpectIdentity(const Matrix& m, double tolerance) {
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      EXPECT_NEAR(m.data[r * m.cols + c], r == c ? 1.0 : 0.0, tolerance) << r << "," << c;
}

TEST(Matrix, PowersAndTheInverse) {
  const Matrix a = Square({2, 1, 0, 1, 3, 1, 0, 1, 4}, 3);
  ExpectIdentity(Pow(a, 0), 0);
  ExpectIdentity(Pow(a, -1) * a, 1e-12);
  const Matrix p2 = Pow(Pow(a, -1), 2);
  const Matrix m2 = Pow(a, -2);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m2.data[i], p2.data[i], kShortChain);
  const Matrix cube = Pow(a, 3);
  const Matrix byHand = a * a * a;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(cube.data[i], byHand.data[i]);
  EXPECT_EQ(Trace(a), 9);
  const Matrix t = Transpose(Square({1, 2, 3, 4}, 2));
  EXPECT_EQ(t.data[1], 3);
  Vector v(3);
  v.Set(1, 0, 2);
  const Vector w = a * v;
  EXPECT_EQ(w.data[1], 3);
  EXPECT_EQ(w.data[2], 8);
}

TEST(Matrix, AtMostEightThousandElements) {
  const Matrix allowed(80, 100);
  EXPECT_EQ(allowed.rows * allowed.cols, 8000);
  ReportLog log;
  testing::internal::CaptureStdout();
  const Matrix refused(81, 100);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.Texts(TReport::Kind::Information), std::vector<std::string>{"Not enough memory"});
  EXPECT_EQ(refused.data, nullptr);
  EXPECT_EQ(refused.rows, 0);
  // Operations on it stay inside its (empty) shape.
  const Matrix product = refused * refused + refused;
  EXPECT_EQ(product.data, nullptr);
}

}  // namespace
