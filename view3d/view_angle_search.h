#pragma once
// Placement angles of the solids of the 3-D scene. A lens or rectangular
// element is built along its own Z axis and a prism in its own section
// plane; these searches find the rotation angles (about X, Y, Z, as
// ViewPlacement takes them) that turn those directions onto the
// element's: a random multi-start, then a damped Newton descent on the misfit
// of the rotated directions. Each search draws from its own generator,
// started afresh, so the same scene always gets the same angles.

#include "foundation/points.h"
#include "view3d/transform_3d.h"

// |R u − t|²
double AxisMisfit(const DPOINT3& angles, DPOINT3 u, DPOINT3 t);
// |R u1 − t1|² + |R u2 − t2|²
double PairMisfit(const DPOINT3& angles, DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2);
// Forward differences of step 0.001.
void AxisMisfitGradient(const DPOINT3& angles, DPOINT3 u, DPOINT3 t, double grad[3]);
void PairMisfitGradient(const DPOINT3& angles, DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2,
                        double grad[3]);

// 1 when the misfit fell below 0.0001 (angles reduced into (−2π, 2π)); 0
// when 1000 evaluations did not get there (out holds the last accepted
// angles) or a direction has no length.
int ViewAngleSearch(DPOINT3 u, DPOINT3 t, DPOINT3& out);
int ViewAngleSearchPair(DPOINT3 u1, DPOINT3 t1, DPOINT3 u2, DPOINT3 t2, DPOINT3& out);
// Misfit evaluations of the last search.
int ViewAngleSearchEvaluations();

// The prism section: sides a and b meeting at angle gamma over the base c on
// Y, apex at (0, 0, h). Face a's normal direction, half the vector along it
// from its base end to the apex, and its midpoint.
void PrismFaceGeometry(double a, double b, double gamma, DPOINT3& normalA, DPOINT3& alongA, DPOINT3& midA);
// Angles and shift that put face a on the surface at position, its normal
// along axis and its length along yAxis. Returns the search's result.
int PrismPlacement(double a, double b, double gamma, DPOINT3 axis, DPOINT3 yAxis, DPOINT3 position,
                   DPOINT3& angles, DPOINT3& shift);
