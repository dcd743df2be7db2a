#pragma once
// The plane of best focus: for every beam, fans of meridional and sagittal
// real rays give the axial shift that makes their height spread smallest;
// the image surface moves along the axial ray by the mean shift.

#include "foundation/mem.h"
#include "optics/system/optics_system_fwd.h"

// fieldsY null: the system's AlfaM; fieldsX null: 0 for every beam.
void FindBestImagePlane(TOpticalSystem& system, const Mem<double>* fieldsY,
                        const Mem<double>* fieldsX);
// The shift z in [-1000, 1000] where the spread of heights h - z·s is least;
// 0 when it cannot be found.
double FindBestFocusShift(const Mem<double>& heights, const Mem<double>& slopes, int count);
// Derivative of the fan's height range with respect to the shift z.
double SpotSpreadDerivative(double z, const Mem<double>& heights, const Mem<double>& slopes,
                            int count);
