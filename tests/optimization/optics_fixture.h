#pragma once
// The example systems in an edited document, with the program's glass
// catalog, the temporary directory in a scratch folder (undo snapshots go
// there) and every report kept. Beside the document, a draft of it as the
// properties folder holds one: a copy that follows every change of the
// document, to which the variables and the functions are bound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/system_document.h"
#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/system_preparation.h"
#include "optimization/optimization_functions.h"
#include "optimization/optimization_parameters.h"
#include "tests/support/file_contents.h"
#include "tests/support/report_log.h"
#include "tests/support/scratch_directory.h"

class OpticsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMP");
    hadTmp_ = old != nullptr;
    if (old) oldTmp_ = old;
    ::setenv("TMP", scratch_.path().c_str(), 1);
    SetProgramGlassCatalog(&catalog_);
  }
  void TearDown() override {
    SetProgramGlassCatalog(nullptr);
    if (hadTmp_)
      ::setenv("TMP", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMP");
  }

  static std::string Example(const std::string& name) {
    return std::string(RUV_SOURCE_DIR) + "/data/os/" + name + ".os";
  }
  std::string Path(const std::string& name) const { return scratch_ / name; }

  // Opens the example in the document and attaches the variables and the
  // functions to the draft, with every function weight cleared.
  void Open(const std::string& name) {
    ASSERT_EQ(document_.Open(Example(name).c_str()), 1) << name;
    document_.Restore([](TSystemImage& s) {
      PrepareSystem(s, 0.0, 1, 0);
      return true;
    });
    variables_.SetSystem(&draft_);
    functions_.SetSystem(&draft_);
    functions_.Rebuild();
    for (int i = 0; i < functions_.Parameters.Count(); ++i) {
      TFunctionsParameters& p = functions_.Parameters[i];
      for (Mem<TFunctionDescription>* m :
           {&p.Focus, &p.Magnification, &p.Sfs, &p.LengthOfSystem, &p.Distor, &p.Strehl, &p.AberT,
            &p.AberTSagittal, &p.AberW, &p.AberWSagittal})
        for (int k = 0; k < m->Count(); ++k) (*m)[k].W = 0.0;
    }
    functions_.Rebuild();
  }

  // A variable with wide bounds.
  void AddVariable(const char* type, int surface, double left = -1e10, double right = 1e10) {
    TParameterDescription p;
    p.Type = type;
    p.Surf = surface;
    p.Left = left;
    p.Right = right;
    variables_.Add(p);
  }

  // Weight w and target r for every entry of an array of every record of
  // configuration 0, then the operand list rebuilt.
  void Weigh(Mem<TFunctionDescription> TFunctionsParameters::*array, double r, double w) {
    for (int b = 0; b < functions_.BeamCount(); ++b) {
      Mem<TFunctionDescription>& m = functions_.Record(0, b).*array;
      for (int k = 0; k < m.Count(); ++k) m[k] = {r, w, 0.0};
    }
    functions_.BuildIndex();
  }

  // The system as its file holds it, byte for byte (written from a copy, so
  // that the system keeps its name).
  std::string Saved(const TSystemImage& system) {
    TSystemImage copy(system);
    const std::string path = Path("saved.os");
    EXPECT_EQ(copy.Write(path.c_str()), 1);
    return ReadBytes(path);
  }

  TSystemDocument document_;
  TSystemImage draft_;
  TDocumentSubscription following_{
      document_, [this](const TDocumentChange&) { draft_ = document_.System(); }};
  TOptimizationParameters variables_;
  TOptimizationFunctions functions_;
  ReportLog reports_;

 private:
  TGlassCatalog catalog_{GlassCatalogDirectory().c_str(), "misc"};
  ScratchDirectory scratch_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};
