#pragma once
// The entry points of the 3-D view of an optical system.
//
// ShowViewer3D turns the system into the viewer's scene: every element as a
// solid (a lens piece per pair of surfaces, a plate or mirror blank per
// single surface, a prism per pair of tilted planes), the optical axis and,
// with showBeams, a ring of traced rays per beam; then the
// picture is fitted and painted. Pass the viewer to rebuild (its view is
// kept) or null for a new one, which the function creates and returns. The
// system's own beam set is left as it is.
//
// OpenViewer3D opens a viewer that rebuilds its scene, with the beams when the
// document's view shows them, whenever the document's system changes, until it is closed ("3D Image", "View 3D").

#include <functional>

#include "editor/editor_fwd.h"
#include "optics/image/optics_image_fwd.h"
#include "view3d/windows/optical_viewer3d.h"

TOpticalViewer3DForEdit2D* ShowViewer3D(TWindow* editorWindow, const TSystemImage* system,
                                        TOpticalViewer3DForEdit2D* viewer, bool showBeams);

// closed (may be empty) is called when the user closes the viewer.
TOpticalViewer3DForEdit2D* OpenViewer3DOnDocument(TWindow* editorWindow, TSystemDocument& document,
                                                  std::function<void()> closed);

// Beam colours by beam index modulo 6; one beam alone is drawn in 12, the
// optical axis in 7.
extern const int BeamColors[6];
