// The damped-least-squares engine on problems whose answers are known in
// closed form: a linear least-squares fit, the Rosenbrock valley, a bounded
// optimum on its bound; and the engine's edge rules one by one.
#include "optimization/damped_least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/optimization/damped_least_squares_problems.h"
#include "tests/support/tolerances.h"

namespace {

// Gaussian elimination with partial pivoting in long double of the
// augmented matrix N (n rows, n + 1 columns).
std::vector<double> Eliminate(std::vector<std::vector<long double>> N) {
  const std::size_t n = N.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(N[r][c]) > std::fabs(N[p][c])) p = r;
    std::swap(N[c], N[p]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const long double k = N[r][c] / N[c][c];
      for (std::size_t q = c; q <= n; ++q) N[r][q] -= k * N[c][q];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<double>(N[i][n] / N[i][i]);
  return x;
}

// The least-squares solution of M·x ≈ t by the normal equations.
std::vector<double> LeastSquares(const std::vector<std::vector<double>>& M,
                                 const std::vector<double>& t) {
  const std::size_t n = M[0].size();
  std::vector<std::vector<long double>> N(n, std::vector<long double>(n + 1, 0.0L));
  for (std::size_t r = 0; r < M.size(); ++r)
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < n; ++k) N[i][k] += static_cast<long double>(M[r][i]) * M[r][k];
      N[i][n] += static_cast<long double>(M[r][i]) * t[r];
    }
  return Eliminate(N);
}

// The solution of the square system M·x = t.
std::vector<double> Solve(const std::vector<std::vector<double>>& M, const std::vector<double>& t) {
  std::vector<std::vector<long double>> N(M.size());
  for (std::size_t i = 0; i < M.size(); ++i) {
    N[i].assign(M[i].begin(), M[i].end());
    N[i].push_back(t[i]);
  }
  return Eliminate(N);
}

TEST(OptzProblems, LinearLeastSquaresReachesTheExactSolutionInFewIterations) {
  const std::vector<std::vector<double>> M = {
      {1.0, 2.0, 0.5}, {0.3, -1.0, 2.0}, {2.0, 0.1, -0.7}, {-1.5, 0.8, 1.1}, {0.6, 0.6, 0.6}};
  const std::vector<double> t = {3.0, -1.0, 2.5, 0.7, 1.9};
  const std::vector<double> expected = LeastSquares(M, t);
  // Multiplicative damping: the damping leaves the solution where it is.
  for (const int mode : {1}) {
    TSyntheticProblem problem({1.0, 1.0, 1.0}, 5, [&](const std::vector<double>& x, double* f) {
      for (std::size_t r = 0; r < M.size(); ++r)
        f[r] = M[r][0] * x[0] + M[r][1] * x[1] + M[r][2] * x[2];
    });
    problem.targets = t;
    problem.mode = mode;
    const int accepted = problem.Run();
    EXPECT_LE(accepted, 4) << "mode " << mode;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(problem.x[i], expected[i], 1e-10) << "mode " << mode;
  }
}

void Rosenbrock(const std::vector<double>& x, double* f) {
  f[0] = 10.0 * (x[1] - x[0] * x[0]);
  f[1] = 1.0 - x[0];
}

TEST(OptzProblems, RosenbrockValleyEndsAtItsMinimum) {
  for (const int mode : {0, 1, 2, 3}) {
    TSyntheticProblem problem({-1.2, 1.0}, 2, Rosenbrock);
    problem.mode = mode;
    problem.Run();
    EXPECT_NEAR(problem.x[0], 1.0, kOptimiserStop) << "mode " << mode;
    EXPECT_NEAR(problem.x[1], 1.0, kOptimiserStop) << "mode " << mode;
    EXPECT_LT(problem.Merit, 1e-12) << "mode " << mode;
  }
}

TEST(OptzProblems, OptimumBeyondABoundEndsOnTheBound) {
  // Unconstrained optimum (3, 1); x is held at or below 2, so the optimum of
  // the bounded problem is (2, 1) with merit 1.
  TSyntheticProblem problem({1.0, 0.5}, 2, [](const std::vector<double>& x, double* f) {
    f[0] = x[0] - 3.0;
    f[1] = x[1] - 1.0;
  });
  problem.upper[0] = 2.0;
  problem.mode = 1;
  problem.damping = 1e-3;
  problem.minImprovement = 1e-9;
  problem.Run();
  EXPECT_LE(problem.x[0], 2.0);
  EXPECT_NEAR(problem.x[0], 2.0, kOptimiserStop);
  EXPECT_NEAR(problem.x[1], 1.0, kOptimiserStop);
  EXPECT_NEAR(problem.Merit, 1.0, 1e-5);
}

TEST(OptzProblems, ProbesOnAnyNumberOfThreadsGiveTheSameBits) {
  auto run = [](bool probes, int threads) {
    TSyntheticProblem problem({-1.2, 1.0, 0.4, 2.0}, 4, [](const std::vector<double>& x, double* f) {
      f[0] = 10.0 * (x[1] - x[0] * x[0]);
      f[1] = 1.0 - x[0];
      f[2] = std::sin(x[2]) - 0.5 * x[3];
      f[3] = x[3] * x[3] - 2.0 + x[0];
    });
    problem.probes = probes;
    problem.Threads = threads;
    problem.Run(20);
    return problem.x;
  };
  const std::vector<double> serial = run(false, 1);
  for (const int threads : {1, 2, 8}) {
    const std::vector<double> x = run(true, threads);
    for (std::size_t i = 0; i < x.size(); ++i)
      EXPECT_EQ(x[i], serial[i]) << threads << " threads, variable " << i;
  }
}

// --- edge rules -----------------------------------------------------------

// One variable, one operand: f = 10 everywhere except in trials, where the
// residual is `trial`.
struct TTrialProblem : TSyntheticProblem {
  explicit TTrialProblem(double trial)
      : TSyntheticProblem({1.0}, 1, [this](const std::vector<double>& x, double* out) {
          out[0] = inTrial_ ? trial_ : 10.0 + 0.0 * x[0] + derivative_;
        }),
        trial_(trial) {}
  int Evaluate(int stage, int index) override {
    inTrial_ = stage == StageDamping;
    derivative_ = stage == StageDerivative ? 1.0 : 0.0;
    return TSyntheticProblem::Evaluate(stage, index);
  }
  int Trials() const {
    int n = 0;
    for (const int s : stages) n += s == StageDamping;
    return n;
  }

 private:
  double trial_;
  bool inTrial_ = false;
  double derivative_ = 0.0;
};

TEST(OptzEdges, ImprovementEqualToTheThresholdIsRejected) {
  // 0.01 itself is not a difference of 1 and a double near 0.99, so the rule
  // is checked at the threshold the engine's own quotient gives: merit 100
  // to 99.
  const double atThreshold = 1.0 - 99.0 / 100.0;
  struct Case {
    double trial;  // residual of every trial; merit = trial²
    int accepted;
  };
  for (const Case c : {Case{std::sqrt(99.0), 0}, Case{std::sqrt(98.999), 1}}) {
    TTrialProblem problem(c.trial);
    problem.minImprovement = atThreshold;
    problem.Init();
    ASSERT_EQ(problem.Merit, 100.0);
    const int result = problem.Iterate();
    EXPECT_EQ(result, c.accepted) << c.trial;
    EXPECT_EQ(problem.Trials(), c.accepted ? 1 : 35) << c.trial;
  }
}

TEST(OptzEdges, MeritNearZeroIsNeverImproved) {
  TTrialProblem problem(0.0);
  problem.targets[0] = 10.0 - 1e-8;  // merit 1e-16 at the start
  problem.Init();
  EXPECT_EQ(problem.Iterate(), 0);
  EXPECT_EQ(problem.Trials(), 35);
  EXPECT_EQ(problem.stages.back(), TOptz::StageRestore);
}

TEST(OptzEdges, NotANumberOrInfiniteMeritIsARejectedTrial) {
  for (const double trial : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    TTrialProblem problem(trial);
    problem.Init();
    EXPECT_EQ(problem.Iterate(), 0) << trial;
    EXPECT_EQ(problem.x[0], 1.0);
    EXPECT_EQ(problem.f[0], 10.0) << "operands back at the saved point";
    EXPECT_EQ(problem.Merit, 100.0);
  }
}

TEST(OptzEdges, DampingGrowsByItsFactorAfterEveryRejectedTrial) {
  TTrialProblem problem(20.0);  // every trial worse
  problem.mode = 1;
  problem.damping = 1e-6;
  std::vector<double> seen;
  problem.onTrial = [&seen](TSyntheticProblem& p) { seen.push_back(p.d[0]); };
  problem.Init();
  EXPECT_EQ(problem.Iterate(), 0);
  ASSERT_EQ(seen.size(), 35u);
  double expected = 1e-6;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k], expected) << "trial " << k;
    expected *= 5.0;
  }
  EXPECT_NEAR(seen.back(), 1e-6 * std::pow(5.0, 34), 1e-6 * std::pow(5.0, 34) * 1e-13);
}

// Bound penalties handed out in order, then 0.
struct TPenaltyProblem : TTrialProblem {
  explicit TPenaltyProblem(std::vector<double> penalties)
      : TTrialProblem(1.0), penalties_(std::move(penalties)) {}
  double BoundPenalty() override {
    if (next_ < penalties_.size()) return penalties_[next_++];
    return 0.0;
  }
  std::vector<double> penalties_;
  std::size_t next_ = 0;
};

TEST(OptzEdges, BoundPenaltyAboveTheToleranceRejectsWithoutGrowingTheDamping) {
  struct Case {
    double penalty;
    int evaluatedFirst;  // the first trial is evaluated
  };
  const double tolerance = 1e-16;
  for (const Case c : {Case{tolerance, 1}, Case{std::nextafter(tolerance, 1.0), 0},
                       Case{0.5, 0}}) {
    TPenaltyProblem problem({});
    problem.mode = 0;
    problem.damping = 1e-3;
    std::vector<double> seen;
    problem.onTrial = [&seen](TSyntheticProblem& p) { seen.push_back(p.d[0]); };
    problem.Init();
    problem.penalties_ = {c.penalty};  // for the first trial of the iteration
    problem.Iterate();
    ASSERT_FALSE(seen.empty()) << c.penalty;
    // The trial that was evaluated first ran with the damping unchanged.
    EXPECT_EQ(seen[0], 1e-3) << c.penalty;
    EXPECT_EQ(problem.Trials(), 1) << c.penalty;
    EXPECT_EQ(problem.next_, 1u);
    EXPECT_EQ(problem.Trial, c.evaluatedFirst ? 0 : 1) << c.penalty;
  }
}

TEST(OptzEdges, DefaultBoundPenaltySumsSquaredExcursionsAndDoublesTheirWeights) {
  TSyntheticProblem problem({-1.0, 0.5, 4.0}, 1, [](const std::vector<double>&, double* f) {
    f[0] = 0.0;
  });
  problem.lower = {0.0, 0.0, 0.0};
  problem.upper = {1.0, 1.0, 3.0};
  problem.d = {1.0, 1.0, 1.0};
  EXPECT_EQ(problem.BoundPenalty(), 1.0 + 1.0);
  EXPECT_EQ(problem.d, (std::vector<double>{2.0, 1.0, 2.0}));
  problem.ClampToBounds();
  EXPECT_EQ(problem.x, (std::vector<double>{0.0, 0.5, 3.0}));
}

TEST(OptzEdges, DerivativeThatFailsFourTimesUsesAStepShrunkFourTimes) {
  TSyntheticProblem problem({2.0}, 1, [](const std::vector<double>& x, double* f) {
    f[0] = 3.0 * x[0];
  });
  problem.targets[0] = 9.0;
  problem.failDerivatives = 4;
  problem.Init();
  ASSERT_EQ(problem.Iterate(), 1);
  const double h = 2.0 * 0.001 * 0.1 * 0.1 * 0.1 * 0.1;
  EXPECT_EQ(problem.h[0], h);
  // The step b is in units of h: x_new = x + b·h.
  EXPECT_EQ(problem.x[0], 2.0 + problem.b[0] * h);

  TSyntheticProblem failing({2.0}, 1, [](const std::vector<double>& x, double* f) {
    f[0] = 3.0 * x[0];
  });
  failing.failDerivatives = 5;
  failing.Init();
  EXPECT_EQ(failing.Iterate(), 0);
  EXPECT_EQ(failing.x[0], 2.0);
  EXPECT_NE(failing.stages.back(), TOptz::StageRestore) << "no restore after a failed derivative";
}

TEST(OptzEdges, CholeskySolvesPackedSystems) {
  struct Case {
    const char* what;
    int n;
    std::vector<double> A;  // packed lower triangle
    std::vector<double> b;
    int ok;
    std::vector<double> x;  // expected, when ok
  };
  const double tiny = std::ldexp(1.0, -52);
  const std::vector<Case> cases = {
      {"1x1", 1, {4.0}, {2.0}, 1, {0.5}},
      {"1x1 zero", 1, {0.0}, {2.0}, 0, {}},
      {"1x1 negative", 1, {-1.0}, {2.0}, 0, {}},
      {"zero right-hand side", 3, {4.0, 1.0, 3.0, 0.5, 0.2, 2.0}, {0.0, 0.0, 0.0}, 1,
       {0.0, 0.0, 0.0}},
      {"3x3", 3, {4.0, 1.0, 3.0, 0.5, 0.2, 2.0}, {1.0, -2.0, 0.5}, 1, {}},
      {"leading zeros", 3, {4.0, 1.0, 3.0, 0.5, 0.2, 2.0}, {0.0, 0.0, 1.0}, 1, {}},
      {"indefinite", 2, {1.0, 2.0, 1.0}, {1.0, 1.0}, 0, {}},
      {"singular", 2, {1.0, 1.0, 1.0}, {1.0, 1.0}, 0, {}},
      // The last pivot is 2^-52: its share 2^-57 is lost against the
      // diagonal 1 + 2^-52 in double but not in extended precision.
      {"pivot below the diagonal's last bit", 2, {4.0, 2.0, 1.0 + tiny}, {0.0, tiny}, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> A = c.A, b = c.b;
    int ok = -1;
    CholeskySolve(A.data(), c.n, b.data(), &ok);
    EXPECT_EQ(ok, c.ok) << c.what;
    if (!c.ok) {
      EXPECT_EQ(b, c.b) << c.what << ": b unchanged";
      continue;
    }
    std::vector<double> expected = c.x;
    if (expected.empty()) {
      std::vector<std::vector<double>> M(c.n, std::vector<double>(c.n));
      for (int i = 0; i < c.n; ++i)
        for (int k = 0; k <= i; ++k) M[i][k] = M[k][i] = c.A[i * (i + 1) / 2 + k];
      expected = Solve(M, c.b);
    }
    for (int i = 0; i < c.n; ++i)
      EXPECT_NEAR(b[i], expected[i], 1e-12 * (1.0 + std::fabs(expected[i]))) << c.what << " " << i;
  }
}

}  // namespace
