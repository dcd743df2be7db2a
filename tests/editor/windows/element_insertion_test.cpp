// The "Insert element" folder's effect on the edited system, driven as the
// folder drives it: the flat surface of the interactive insertion, repeated
// applies, Ok with its undo step, Cancel; and ready-made components scaled
// by the library and paste pages.

#include "editor/element_insertion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/component_scale.h"
#include "editor/single_surface_element.h"
#include "editor/system_document.h"
#include "editor/windows/component_library.h"
#include "editor/windows/lens_page_optics.h"
#include "tests/optics/image/test_systems.h"
#include "tests/support/tolerances.h"

namespace {

class ElementInsertion : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    document_.Restore([](TSystemImage& s) {
      BuildSystem(s, SingletSpecs());  // object 0, lens 10..15, image 100
      return true;
    });
    before_ = Bytes(system_, "before.os");
    // The interactive insertion: a flat surface after the object, at x = 5.
    document_.Restore([](TSystemImage& s) {
      s.InsertSurface(new TSurface(5.0, 0.0, 0.0), 1);
      return true;
    });
    info_.InsertionIndex = 0;
    info_.Z = 5.0;
    info_.Y = 0.0;
    info_.AutoAlign = 0;
  }
  std::string Bytes(const TSystemImage& system, const std::string& name) {
    const std::string path = Path(name);
    EXPECT_NE(system.Write(path.c_str()), 0);
    return ReadBytes(path);
  }
  void Lens(TElementInsertion& folder, double f, double d, TSystemImage& element) {
    TLensOptics lens;
    lens.SetIndex(1.5);
    lens.SetFocus(f);
    lens.SetThickness(d);
    BuildLensElement(element, *folder.SystemCopy()->Surface(1), lens, "1.5", 4.0);
  }

  TSystemDocument document_;
  const TSystemImage& system_ = document_.System();
  std::string before_;
  TInsertedElementInfo info_;
};

TEST_F(ElementInsertion, OnlyTheLastApplyStays) {
  TElementInsertion folder(document_, info_);
  TSystemImage lens;
  Lens(folder, 50, 3, lens);
  folder.Apply(lens, info_);
  ASSERT_EQ(system_.Count(), 6);  // object, lens of 2, singlet, image
  EXPECT_NEAR(system_.Surface(1)->GetOrigin().x, 5.0, kSameArithmetic);
  EXPECT_NEAR(system_.Surface(2)->GetOrigin().x, 8.0, kSameArithmetic);

  TSystemImage surface;
  BuildSingleSurfaceElement(surface, *folder.SystemCopy()->Surface(1), 30.0, 0.0, 4.0, false);
  folder.Apply(surface, info_);
  ASSERT_EQ(system_.Count(), 5);
  EXPECT_EQ(system_.Surface(1)->General.R, 30.0);
  EXPECT_NEAR(system_.Surface(2)->GetOrigin().x, 10.0, kSameArithmetic);  // the singlet again
}

TEST_F(ElementInsertion, CancelGivesBackTheSystemBeforeTheInsertion) {
  TElementInsertion folder(document_, info_);
  TSystemImage lens;
  Lens(folder, 50, 3, lens);
  folder.Apply(lens, info_);
  folder.Apply(lens, info_);
  folder.Cancel();
  EXPECT_EQ(folder.SystemCopy(), nullptr);
  EXPECT_EQ(system_.Count(), 4);
  EXPECT_EQ(Bytes(system_, "after.os"), before_);
}

TEST_F(ElementInsertion, AnEmptyElementInsertsNothing) {
  TElementInsertion folder(document_, info_);
  TSystemImage lens, nothing;
  Lens(folder, 50, 3, lens);
  folder.Apply(lens, info_);
  folder.Apply(nothing, info_);  // the library page with no component chosen
  ASSERT_EQ(system_.Count(), 5);  // the flat surface is still there
  EXPECT_EQ(system_.Surface(1)->GetOrigin().x, 5.0);
  folder.Cancel();
  EXPECT_EQ(Bytes(system_, "after.os"), before_);
}

TEST_F(ElementInsertion, OkRecordsOneUndoStep) {
  const int undo = document_.UndoRing().UndoCounter;
  TElementInsertion folder(document_, info_);
  TSystemImage lens;
  Lens(folder, 50, 0, lens);
  folder.Apply(lens, info_);
  EXPECT_EQ(document_.UndoRing().UndoCounter, undo);  // Apply records nothing
  EXPECT_NE(folder.Ok(lens, info_), 0);
  EXPECT_EQ(document_.UndoRing().UndoCounter, undo + 1);
  EXPECT_EQ(std::string(document_.UndoRing().UndoLabels[document_.UndoRing().UndoCounter % document_.UndoRing().NStepUndoMax].c_str()),
            "New element");
  EXPECT_EQ(system_.Count(), 6);
  EXPECT_EQ(folder.SystemCopy(), nullptr);
  EXPECT_EQ(document_.Selection().SelectionFlag, 0);
}

TEST_F(ElementInsertion, LibraryComponentGoesInAtItsScale) {
  // Store the singlet (surfaces 2 and 3 now) as a component of diameter 20.
  TComponentLibrary library;
  ASSERT_EQ(library.Open(Path("lib.lct")), 1);
  document_.Restore([](TSystemImage& s) {
    s.Surface(2)->SetRadius(40.0);
    return true;
  });
  document_.ChangeSelection([](TSystemImage& s, TEditorSelection& selection) {
    for (int i = 0; i < s.Count(); ++i) s.Surface(i)->EditData->Selected = i == 2 || i == 3;
    selection.SelectionFlag = 1;
  });
  ASSERT_EQ(library.Add(system_, document_.Selection(), "Singlet", ""), "Singlet");
  document_.ChangeSelection(
      [](TSystemImage& s, TEditorSelection& selection) { selection.ClearSelection(s); });

  TSystemImage component;
  ASSERT_EQ(library.Load("Singlet", component), 1);
  TComponentScale scale;
  scale.SetComponentDiameter(TComponentScale::DiameterOf(component));
  EXPECT_EQ(scale.componentDiameter, 20.0);
  scale.SetCustomDext(30.0);
  EXPECT_DOUBLE_EQ(scale.scale, 1.5);
  TSystemImage element;
  ScaleComponent(component, scale.scale, element);

  TElementInsertion folder(document_, info_);
  folder.Apply(element, info_);
  ASSERT_EQ(system_.Count(), 6);
  EXPECT_DOUBLE_EQ(system_.Surface(1)->General.R, 60.0);
  EXPECT_DOUBLE_EQ(system_.Surface(1)->General.DextY, 15.0);
  EXPECT_NEAR(system_.Surface(2)->GetOrigin().x - system_.Surface(1)->GetOrigin().x, 7.5,
              kSameArithmetic);
  EXPECT_NEAR(system_.Surface(1)->GetOrigin().x, 5.0, kSameArithmetic);
}

TEST(ComponentScale, ScaleIsTheFactorAppliedOnBothFieldsAndGuarded) {
  TComponentScale s;
  s.SetComponentDiameter(20);
  const struct {
    bool typedScale;
    double value, customDext, scale;
  } steps[] = {{false, 20, 20, 1}, {false, 40, 40, 2}, {true, 0.5, 10, 0.5}, {true, 0, 0, 0}};
  for (const auto& c : steps) {
    c.typedScale ? s.SetScale(c.value) : s.SetCustomDext(c.value);
    EXPECT_DOUBLE_EQ(s.customDext, c.customDext);
    EXPECT_DOUBLE_EQ(s.scale, c.scale);
  }
  // A component without an outer size is left unscaled.
  TComponentScale flat;
  flat.customDext = 12;
  flat.SetComponentDiameter(0);
  EXPECT_EQ(flat.scale, 1.0);
  flat.SetScale(3);
  EXPECT_EQ(flat.customDext, 12.0);
}

TEST_F(ElementInsertion, ScalingLeavesPlanesAndInnerBoundsAlone) {
  TSystemImage source;
  BuildSystem(source, {{2.0, "1.5", 5.0, 0.0}, {4.0, "1", 5.0, -20.0}});
  source.Surface(0)->General.DintY = 1.0;
  TSystemImage element;
  ScaleComponent(source, 2.0, element);
  ASSERT_EQ(element.Count(), 2);
  EXPECT_EQ(element.Surface(0)->General.R, 0.0);
  EXPECT_EQ(element.Surface(0)->General.TypeAspher, ShapePlane);
  EXPECT_EQ(element.Surface(0)->General.DintY, 1.0);
  EXPECT_EQ(element.Surface(1)->General.R, -40.0);
  EXPECT_DOUBLE_EQ(element.Surface(1)->GetCurvature(), -1.0 / 40.0);
  EXPECT_EQ(element.Surface(0)->GetOrigin().x, 4.0);  // origins are multiplied too
  EXPECT_EQ(element.Surface(1)->GetOrigin().x, 8.0);
  EXPECT_EQ(source.Surface(1)->General.R, -20.0);
}

}  // namespace
