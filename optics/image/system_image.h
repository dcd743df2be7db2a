#pragma once
// TSystemImage: the optical system as the editor holds it. A TOpticalSystem
// with its surfaces grouped into elements, several configurations (element
// positions and a few system values per configuration), the marks of the
// selected elements and surfaces, the drawing extents and a modified flag
// that says the file is out of date (the optical core's revision says
// instead that the first-order results must be recomputed).
//
// After any change of the surface list callers run EnsureEditData and
// BuildElements, so that every surface has its editor record and the
// elements match the surfaces.

#include <string>
#include <vector>

#include "foundation/mem.h"
#include "foundation/points.h"
#include "foundation/string_class.h"
#include "optics/image/beam_paths.h"
#include "platform/system/file_replacement.h"
#include "optics/image/cardinal_marks.h"
#include "optics/image/optical_element.h"
#include "optics/image/world_rect.h"
#include "optics/surface/beams_par.h"
#include "optics/system/configuration_parameters.h"
#include "optics/system/optical_system.h"

// What a Write is for.
enum class TSystemFileUse {
  // The user's file: the sections that the system does not write, and the
  // name the file records, are kept from the system's own file (the one its
  // Name names; under a new name too), else from the file replaced; the new
  // content reaches the disk before it replaces the old.
  UserFile,
  // A scratch copy of the program's own (an undo snapshot, the clipboard's
  // text): only what the system holds, as a write into a new file gives it,
  // replaced atomically without waiting for the disk.
  Scratch,
};

class TSystemImage : public TOpticalSystem {
 public:
  TSystemImage();
  ~TSystemImage();
  // Deep (system_image_copy.cpp): the optical system as TOpticalSystem copies
  // it, the configurations, beams and elements with their marks, whose
  // surfaces are the copy's own. No file is involved.
  TSystemImage(const TSystemImage& source);
  TSystemImage& operator=(const TSystemImage& source);

  // --- structure (system_image.cpp) ---------------------------------------
  // Frees the elements and the surfaces' selection marks, clears the
  // modified flag, then empties the system. The configurations stay.
  void Clear();
  int IsModified() const { return Modified; }
  // Prepares the system's indices and gives every surface an editor record.
  void EnsureEditData();
  void AddSurface(TSurface* surface);
  void DeleteSurface(int i);
  // Deletes the surface when the system holds it; marks modified either way.
  void RemoveSurface(TSurface* surface);
  void InsertSurface(TSurface* surface, int i);
  // Appends a copy of the element, and each of its surfaces the system does
  // not hold yet.
  void AddElement(const TOpticalElement& element);
  // Regroups all surfaces: an element ends after every surface whose medium
  // behind has an index of exactly ±1. computeBounds recomputes the extents.
  void BuildElements(int computeBounds = 0);
  int ElementCount() const { return Elements.Count(); }

  // --- extents (system_bounds.cpp) ----------------------------------------
  // Extents of the surfaces with 10 % margins; nothing without surfaces.
  void ComputeBounds();

  // --- view geometry (view_geometry.cpp) ---------------------------------
  // The world window for a view of width x height pixels: the extents (the
  // defaults stored when they are empty), widened to equal scales.
  TWorldRect ViewWindow(double width, double height);
  // The optical axis through the surfaces' origins; origins beyond 100000
  // are left out (the first is always in).
  std::vector<DPOINT> OpticalAxisPath() const;

  // --- beams (beam_paths.cpp) --------------------------------------------
  // Traces every ray of the beam set for the view; nothing without
  // elements. A set owned by the system is
  // rebuilt from AlfaM; a foreign set gives AlfaM its field values.
  TBeamPaths TraceBeams(TBeamsPar& beams);

  // --- cardinal planes (cardinal_marks.cpp) -------------------------------
  // Pupils, principal planes and aperture stop for the view whose world
  // window is 2 * viewHalfHeight high, with the pupils of every field point
  // when pupilsOfEachBeam; nothing unless the system has elements and three
  // surfaces.
  std::vector<TCardinalMark> CardinalMarks(double viewHalfHeight, bool pupilsOfEachBeam) const;

  // --- configurations (configurations.cpp) --------------------------------
  // i < 0: the current one; i at or past the count: configuration 0.
  void StoreConfiguration(int i);
  // 0 when i is outside the list; 1 when already current or applied.
  int ApplyConfiguration(int i);
  void InsertConfiguration(int i);
  void AddConfiguration();
  void DeleteConfiguration(int i);
  void BaseConfiguration();
  void NextConfiguration();
  void PreviousConfiguration();
  int ConfigurationCount() const { return Configurations.Count(); }

  // --- file (configuration_sections.cpp) ----------------------------------
  // The base sections in configuration 0, then one "[Config_%d]" section per
  // further configuration. Null writes to the system's Name. 1 on success.
  int Write(const char* fileName, TSystemFileUse use = TSystemFileUse::UserFile) const;
  // Replaces the system and all configurations; configuration 0 is current.
  // readMode as ReadSystemFile's nameMode. A file that cannot be opened or is
  // refused leaves the whole image as it was. A system that was read but
  // cannot be prepared (an absent glass) replaces it all the same, name
  // included; the result is then 0 too.
  int Read(const char* fileName, int readMode);

  // --- marks (selection.cpp); points and rectangles in world units --------
  // The marks are the elements' Selected flags and the surfaces' selected
  // flags in their editor records; what the user picked with them (the hit
  // indices, the drag origin) is the editor's.
  // tolerance: half the width of a surface's thin band (one pixel of the
  // view, in world units).
  int ElementAtPoint(DPOINT p, double tolerance) const;
  int SurfaceAtPoint(DPOINT p, double tolerance) const;
  // Marks element e whole with its surfaces, or (surface >= 0) that one
  // surface of it alone, the element then unmarked.
  void MarkElement(int e, int surface);
  // Marks every element that the rectangle touches and whose full height it
  // covers, with its surfaces; never clears marks. True when one was marked.
  bool MarkInRect(const TWorldRect& r);
  // Moves by (dx, dy) the one surface of element e (surface >= 0, which
  // stays marked), else every marked element. Lens tubes are rebuilt.
  void MoveMarked(double dx, double dy, int e, int surface);
  // Clears the elements' marks; ClearMarks the surfaces' marks too.
  void ClearElementMarks();
  void ClearMarks();
  // Deletes the marked elements whole and their points in every
  // configuration, and every other marked surface.
  void DeleteSelection();

  // --- clipboard and insertion (element_transfer.cpp) ---------------------
  // The marked surfaces, moved so that the first lies at the origin untilted.
  void CopySelection(TSystemImage& destination) const;
  // CopySelection, then DeleteSelection.
  void CutSelection(TSystemImage& destination);
  // Inserts copies of the element system's surfaces after surface `after`,
  // shifted by (x, y) and turned along the chief ray; align re-aims the rest.
  void InsertElement(TOpticalSystem* element, int after, double x, double y, int align);

  // The elements' selection marks in element order, and put back on the
  // elements there are (as far as there are marks).
  std::vector<int> ElementMarks() const;
  void PutElementMarks(const std::vector<int>& marks);

  // Takes the design of a draft (a copy of this system edited elsewhere):
  // its surfaces, system values and configurations. The name and beams stay
  // this system's, and the elements keep their
  // selection marks where the grouping allows.
  void TakeDesign(const TSystemImage& draft);
  // Takes over the surfaces, system values and configurations of a scratch
  // system that was read from a file (the source is left without them); the
  // name and beams stay this system's; the surfaces keep the source's marks.
  void TakeSystem(TSystemImage& source);

  // --- derived systems (derived_systems.cpp) ------------------------------
  // all != 0 copies every configuration, else only the current one.
  int Assign(const TSystemImage& source, int all);
  // Reverses the system in every configuration. 1, or 0 when there is no
  // memory for the turned configurations; the system is then unchanged.
  int TurnSystem();

  // --- members ------------------------------------------------------------
  Mem<TConfigurationParameters> Configurations;  // one row
  int CurrentConfiguration = 0;

  int Modified = 0;
  double Bounds[4] = {0.0, 0.0, 0.0, 0.0};  // min X, max X, min Y, max Y

  TBeamsPar Beams{1};

  Mem<TOpticalElement> Elements;  // one row

 private:
  // CardinalMarks' work, which recomputes the pupils field by field.
  std::vector<TCardinalMark> TraceCardinalMarks(double viewHalfHeight, bool pupilsOfEachBeam);
  // Write's work, which steps through the configurations on the way.
  int WriteConfigurations(const char* fileName, TSystemFileUse use);
  void FreeElements();
  // Everything TSystemImage adds to TOpticalSystem, from a source whose
  // surfaces this system already holds copies of.
  void CopyEditorState(const TSystemImage& source);
};
