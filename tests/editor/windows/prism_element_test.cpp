// The prism the page builds, traced by the core: at minimum deviation the
// chief ray leaves turned by the deviation Snell's law gives.

#include "editor/windows/prism_element.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/prism_page_optics.h"
#include "optics/image/system_image.h"
#include "optics/system/ray_trace.h"
#include "editor/beam_fit.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

class PrismElement : public ImageTest {};

TEST_F(PrismElement, ChiefRayLeavesTurnedByTheDeviation) {
  const struct {
    double n, top;
    bool minDeviation;
    double incidence;
  } cases[] = {{1.5, 60, true, 0}, {1.6, 40, true, 0}, {1.5, 60, false, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " top " << c.top);
    TPrismOptics prism;
    prism.n = c.n;
    prism.top = c.top;
    prism.minDeviation = c.minDeviation;
    prism.incidence = c.incidence;
    prism.deviation = prism.ComputeDeviation();
    ASSERT_TRUE(prism.computable);

    TInsertedElementInfo info;
    info.Rays[0] = {{0, 0, 0}, {1, 0, 0}};
    info.Rays[1] = {{0, 2, 0}, {1, 0, 0}};
    info.Rays[2] = {{0, -2, 0}, {1, 0, 0}};
    info.BeamDiameter = 4;
    TSystemImage element;
    const TSurface templateSurface(0.0, 0.0, 0.0);
    double dBeam = 0;
    ASSERT_EQ(BuildPrismElement(element, templateSurface, prism, std::to_string(c.n).c_str(), info,
                                &dBeam),
              1);
    ASSERT_EQ(element.Count(), 2);
    EXPECT_GT(dBeam, 4.0);  // the tilted face takes a wider cut of the beam

    PrepareElement(element);
    TCurrentRay ray;
    InitRayAt(ray, -20, 0, 0);
    ray.Dir[0] = 1;
    ray.Dir[1] = 0;
    ray.Dir[2] = 0;
    ray.Status = 1;
    ASSERT_EQ(TraceRay(element, ray, -1, nullptr, 0), 1);
    const double turned = std::atan2(ray.Dir[1], ray.Dir[0]) / kDegree;
    EXPECT_NEAR(std::fabs(turned), std::fabs(prism.deviation), 1e-6);
  }
}

}  // namespace
