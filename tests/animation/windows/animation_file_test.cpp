// The ".anm" file: its name beside the system, the default file given to
// the user, every key read into its place, defaults for missing keys and
// the *All settings overriding the elements' rotations.

#include <gtest/gtest.h>

#include "animation/animation_file.h"
#include "platform/system/report_sink.h"
#include "tests/animation/windows/animation_host_fixture.h"

namespace {

TEST(AnimationFileName, LiesBesideTheSystemFile) {
  struct Case {
    const char* system;
    const char* expected;
  } cases[] = {{"/data/os/triplet.os", "/data/os/triplet.anm"},
               {"C:\\lenses\\Cooke.OS", "C:\\lenses/Cooke.anm"},
               {"plain.os", "plain.anm"},
               {"/a.b/system", "/a.b/system.anm"}};
  for (const Case& c : cases) EXPECT_EQ(AnimationFileName(c.system), c.expected) << c.system;
}

using AnmFile = AnimationTest;

TEST_F(AnmFile, DefaultFileHoldsTheSystemsBeamsAndATemplate) {
  Open("cooke_triplet");
  SetRays(9);
  animation.CmEditAnimation();
  EXPECT_EQ(ReadAnimationFile(),
            "[Common]\nContinuous=1;\n\n[Beam]\nThis is default beams settings from Object folder\n"
            "Nray=9\nBeam=0, 20; NStep=20\n\n[Elem_??]\nRotX=??, ??; dRotX=??; RotOrigin=??, ??, ??\n"
            "PosY=??, ??; dPosY=??\nPosZ=??, ??; dPosZ=??\n");
  EXPECT_EQ(host.editorFiles, std::vector<std::string>{AnimationFile()});
  // An existing file is opened as it is.
  WriteAnimationFile("[Common]\nContinuous=0;\n");
  animation.CmEditAnimation();
  EXPECT_EQ(ReadAnimationFile(), "[Common]\nContinuous=0;\n");
  EXPECT_EQ(host.editorFiles.size(), 2u);
}

TEST_F(AnmFile, OneFieldGivesQuestionMarksForTheUpperValue) {
  Open("cooke_triplet");
  host.document->Restore([](TSystemImage& s) {
    s.Info.AlfaM.Allocate(1, 1);
    s.Info.AlfaM[0] = 3.5;
    return true;
  });
  animation.CmEditAnimation();
  EXPECT_NE(ReadAnimationFile().find("Beam=3.5, ??; NStep=20\n"), std::string::npos);
}

TEST_F(AnmFile, EveryKeyIsReadIntoItsPlace) {
  Open("cooke_triplet");
  WriteAnimationFile(
      "[Common]\nContinuous=0; AllRotation=0\nRotXAll=1, 2; RotYAll=3, 4; RotZAll=5, 6\n"
      "dRotXAll=7; dRotYAll=8; dRotZAll=9; RotOriginAll=10, 11, 12\n\n"
      "[Beam]\nNray=13\nBeam=-2.5, 7.25, 99; NStep=14\n\n"
      "[Elem_1]\nRotX=-1, 1; dRotX=0.5; RotY=-2, 2; dRotY=0.25; RotZ=-3, 3; dRotZ=0.125\n"
      "PosX=-4, 4; dPosX=1; PosY=-5, 5; dPosY=2; PosZ=-6, 6; dPosZ=3\nRotOrigin=20, 21, 22; GoBack=1\n\n"
      "[Elem_3]\nPosZ=0, 10\n");
  TBeamAnimationSettings beam;
  ASSERT_TRUE(ReadBeamAnimationSettings(AnimationFile(), beam));
  EXPECT_EQ(beam.Continuous, 0);
  EXPECT_EQ(beam.Nray, 13);
  EXPECT_EQ(beam.NStep, 14);
  EXPECT_EQ(beam.Beam[0], -2.5f);
  EXPECT_EQ(beam.Beam[1], 7.25f);
  EXPECT_EQ(beam.Beam[2], 99.0f);

  TLensAnimationCommon common;
  Mem<TElementAnimationInfo> records;
  ASSERT_EQ(ReadLensAnimationFile(AnimationFile(), 5, common, records), 2);
  EXPECT_EQ(common.Continuous, 0);
  // Axes in the system's order: Z, Y, X.
  EXPECT_EQ(common.RotAll[0][0], 5);
  EXPECT_EQ(common.RotAll[1][1], 4);
  EXPECT_EQ(common.RotAll[2][0], 1);
  EXPECT_EQ(common.dRotAll[0], 9);
  EXPECT_EQ(common.dRotAll[2], 7);
  EXPECT_EQ(common.RotOriginAll[2], 12);
  const TElementAnimationInfo& r = records[0];
  EXPECT_EQ(r.Element, 1);
  const double ranges[3][2] = {{-3, 3}, {-2, 2}, {-1, 1}}, steps[3] = {0.125, 0.25, 0.5};
  const double positions[3][2] = {{-6, 6}, {-5, 5}, {-4, 4}}, moves[3] = {3, 2, 1};
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(r.RotRange[a][0], ranges[a][0]) << a;
    EXPECT_EQ(r.RotRange[a][1], ranges[a][1]) << a;
    EXPECT_EQ(r.dRot[a], steps[a]) << a;
    EXPECT_EQ(r.PosRange[a][0], positions[a][0]) << a;
    EXPECT_EQ(r.PosRange[a][1], positions[a][1]) << a;
    EXPECT_EQ(r.dPos[a], moves[a]) << a;
  }
  EXPECT_EQ(r.RotOrigin[0], 20);
  EXPECT_EQ(r.RotOrigin[2], 22);
  EXPECT_EQ(r.GoBack, 1);
  // What the section leaves out keeps its default.
  const TElementAnimationInfo& s = records[1];
  EXPECT_EQ(s.Element, 3);
  EXPECT_EQ(s.PosRange[0][1], 10);
  EXPECT_EQ(s.dPos[0], 0);
  EXPECT_EQ(s.RotRange[2][1], 0);
  EXPECT_EQ(s.RotOrigin[0], kRotationOriginUnset);
  EXPECT_EQ(s.GoBack, 0);
}

TEST_F(AnmFile, MissingKeysKeepTheirDefaults) {
  Open("cooke_triplet");
  WriteAnimationFile("[Elem_0]\nRotOrigin=5\n");
  TBeamAnimationSettings beam;
  ASSERT_TRUE(ReadBeamAnimationSettings(AnimationFile(), beam));
  EXPECT_EQ(beam.Continuous, 1);
  EXPECT_EQ(beam.Nray, 0);
  EXPECT_EQ(beam.NStep, 20);
  EXPECT_EQ(beam.Beam[0], 0.0f);
  TLensAnimationCommon common;
  Mem<TElementAnimationInfo> records;
  ASSERT_EQ(ReadLensAnimationFile(AnimationFile(), 5, common, records), 1);
  EXPECT_EQ(common.Continuous, 1);
  EXPECT_EQ(common.AllRotation, 0);
  // An origin of one value: the others are 0, not the unset mark.
  EXPECT_EQ(records[0].RotOrigin[0], 5);
  EXPECT_EQ(records[0].RotOrigin[1], 0);
  EXPECT_EQ(records[0].RotOrigin[2], 0);
  EXPECT_FALSE(ReadBeamAnimationSettings((dir_ / "none.anm").string(), beam));
  EXPECT_EQ(ReadLensAnimationFile((dir_ / "none.anm").string(), 5, common, records), -1);
}

// Ranges and steps that ask for more steps than a cycle makes: the file is
// refused with a message, nothing read is kept, and no step count is formed
// from them (the ratio of the first is 2e12, beyond an int when doubled).
TEST_F(AnmFile, RangesOfTooManyStepsRefuseTheFile) {
  Open("cooke_triplet");
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"a tiny step", "[Common]\nContinuous=0\n[Elem_0]\nPosZ=0, 2000; dPosZ=1e-9\n"},
      {"an endless range", "[Common]\nContinuous=0\n[Elem_0]\nRotX=-1e308, 1e308\n"},
      {"a rotation step of nearly 0", "[Elem_1]\nRotY=0, 90; dRotY=1e-300\n"},
  };
  for (const auto& c : cases) {
    WriteAnimationFile(c.text);
    HeadlessReportSink().Clear();
    messages.clear();
    TLensAnimationCommon common;
    common.Continuous = 7;
    Mem<TElementAnimationInfo> records;
    EXPECT_EQ(ReadLensAnimationFile(AnimationFile(), 5, common, records), -1) << c.what;
    EXPECT_EQ(records.Count(), 0) << c.what;
    EXPECT_EQ(common.Continuous, 7) << c.what;
    const std::vector<std::string> warnings = HeadlessReportSink().Texts(TReport::Kind::Warning);
    EXPECT_NE((messages + (warnings.empty() ? "" : warnings.back())).find("is damaged"),
              std::string::npos)
        << c.what;
  }
  // Started from the editor, the refused file is said to be damaged, once.
  WriteAnimationFile(cases[0].text);
  HeadlessReportSink().Clear();
  messages.clear();
  EXPECT_EQ(animation.RunLensAnimation(AnimationFile()), 0);
  EXPECT_EQ(messages.find("Animation element not exist"), std::string::npos) << messages;
  // A beam sweep of more steps than a cycle makes: the settings stay.
  WriteAnimationFile("[Beam]\nNray=5\nBeam=0, 1; NStep=2000000000\n");
  TBeamAnimationSettings beam;
  EXPECT_FALSE(ReadBeamAnimationSettings(AnimationFile(), beam));
  EXPECT_EQ(beam.NStep, 20);
  EXPECT_EQ(beam.Nray, 0);
  // The largest steps a cycle makes are still read.
  WriteAnimationFile("[Elem_0]\nPosZ=0, 1000; dPosZ=0.002\n");
  TLensAnimationCommon common;
  Mem<TElementAnimationInfo> records;
  EXPECT_EQ(ReadLensAnimationFile(AnimationFile(), 5, common, records), 1);
}

TEST_F(AnmFile, AllRotationReplacesRangesAndOriginButKeepsGivenSteps) {
  Open("cooke_triplet");
  WriteAnimationFile(
      "[Common]\nAllRotation=1; RotXAll=-10, 10; dRotXAll=2; RotZAll=0, 4; dRotZAll=1\n\n"
      "[Elem_2]\nRotX=-1, 1; dRotX=5; RotOrigin=1, 2, 3\n");
  TLensAnimationCommon common;
  Mem<TElementAnimationInfo> records;
  ASSERT_EQ(ReadLensAnimationFile(AnimationFile(), 5, common, records), 1);
  const TElementAnimationInfo& r = records[0];
  EXPECT_EQ(r.RotRange[2][0], -10);
  EXPECT_EQ(r.RotRange[2][1], 10);
  EXPECT_EQ(r.dRot[2], 5);  // the element's own step stays
  EXPECT_EQ(r.RotRange[0][1], 4);
  EXPECT_EQ(r.dRot[0], 1);  // its zero step takes the *All one
  EXPECT_EQ(r.RotOrigin[0], kRotationOriginUnset);  // RotOriginAll not given
}

TEST_F(AnmFile, BeamSectionIsRewrittenAndTheRestKept) {
  Open("cooke_triplet");
  WriteAnimationFile("[Common]\nContinuous=0;\n\n[Beam]\nNStep=4\n\n[Elem_2]\nPosZ=0, 1\n");
  ASSERT_TRUE(RewriteBeamSection(AnimationFile(), 7, 0, 20, 4));
  EXPECT_EQ(ReadAnimationFile(),
            "[Common]\nContinuous=0;\n\n[Beam]\nNray=7\nBeam=0, 20; NStep=4\n\n[Elem_2]\nPosZ=0, 1\n");
}

}  // namespace
