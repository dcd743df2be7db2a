// The glass chooser over the shipped catalogs (1,600 makers' glasses): opening
// it, switching the catalog and typing a glass name into the glass list
// should each take under 20 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "optics/glass/glass_catalog.h"
#include "optics/glass/program_glass_catalog.h"
#include "optics/system/optical_system.h"
#include "platform/controls/combo_box.h"
#include "platform/testing/run_queue.h"
#include "platform/win/win.h"
#include "resources/glass_chooser_ids.h"
#include "ui/glass/choose_glass_dlg.h"
#include "ui/glass/glass_folder.h"

namespace {

// A system of one glass between air, over the visible.
struct TChooserBench {
  TChooserBench() {
    SetProgramGlassCatalog(&Catalog);
    for (const char* glass : {"", "n-bk7_schott", ""}) {
      System.AddSurface(new TSurface());
      System.Surface(System.Count() - 1)->General.Glass = glass;
    }
    Mem<TSpectralInfo>& s = System.Info.Spectrum;
    s.Allocate(3, 1);
    const double lambdas[] = {0.48, 0.55, 0.65};
    for (int i = 0; i < 3; ++i) s[i].wavelength = lambdas[i];
  }
  ~TChooserBench() { SetProgramGlassCatalog(nullptr); }

  TGlassFolder* Open() {
    auto* folder = new TGlassFolder(nullptr, &System, 1, nullptr);
    folder->Create();
    RunUntilIdle();
    return folder;
  }
  static void Close(TGlassFolder* folder) {
    folder->Destroy();
    delete folder;
  }

  TGlassCatalog Catalog{GlassCatalogDirectory().c_str(), "misc"};
  TOpticalSystem System;
};

TChooserBench& Bench() {
  static TChooserBench bench;
  return bench;
}

void ChooseCatalog(TGlassFolder* folder, const char* name) {
  const HWND combo = folder->GlassPage->GetDlgItem(IDC_CATALOG_NAME);
  const LRESULT at = SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(name));
  SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  SendMessage(folder->GlassPage->GetHandle(), WM_COMMAND, MAKEWPARAM(IDC_CATALOG_NAME, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(combo));
  RunUntilIdle();
}

void BM_OpenGlassChooser(benchmark::State& state) {
  TChooserBench& bench = Bench();
  for (auto _ : state) TChooserBench::Close(bench.Open());
}
BENCHMARK(BM_OpenGlassChooser)->Unit(benchmark::kMillisecond);

void BM_SwitchCatalog(benchmark::State& state) {
  TGlassFolder* folder = Bench().Open();
  bool ohara = false;
  for (auto _ : state) {
    ChooseCatalog(folder, (ohara = !ohara) ? "ohara" : "hikari");
  }
  TChooserBench::Close(folder);
}
BENCHMARK(BM_SwitchCatalog)->Unit(benchmark::kMillisecond);

void BM_TypeGlassName(benchmark::State& state) {
  TGlassFolder* folder = Bench().Open();
  ChooseCatalog(folder, "ohara");
  const HWND list = folder->GlassPage->GetDlgItem(IDC_GLASS_LIST);
  const std::string name = "s-lah55vs";
  for (auto _ : state) {
    for (const char c : name) SendMessage(list, WM_CHAR, static_cast<WPARAM>(c), 0);
    RunUntilIdle();
  }
  TChooserBench::Close(folder);
}
BENCHMARK(BM_TypeGlassName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
