#pragma once
// TTestObject: one stage of the synthesis chain (test object, PSF, detector,
// total image). A stage writes its rasters (Calculate) and their spectra
// (CalculateSpectrum) as files of the run's work directory and keeps their
// records; its state tells what is valid: 0 nothing, 1 rasters, 2 spectra.
// Later stages read the spectra row by row.

#include <cstdio>

#include "foundation/mem.h"
#include "foundation/string_class.h"
#include "synthesis/file_data.h"

class TTestImage;

class TTestObject {
 public:
  explicit TTestObject(TTestImage& run, const char* name = "");
  virtual ~TTestObject();
  TTestObject(const TTestObject&) = delete;
  TTestObject& operator=(const TTestObject&) = delete;

  int state = 0;  // 0 none, 1 rasters, 2 spectra; -1 never computed
  STRING name;
  Mem<TFileData> files;    // one record per raster (columns x rows)
  Mem<TFileData> spectra;  // one per raster; a 1 x 1 list serves every index
  int width = 256;
  int height = 256;
  int centreX = 128;
  int centreY = 128;

  virtual int TransferFromControls() { return 1; }
  virtual int TransferToControls() { return 1; }
  // Object brightness at an object-space point; by default the nearest cell
  // of the stage's own raster of that layer, at the run's objectPixelSize.
  virtual double Value(int layer, double x, double y);
  // Writes the stage's rasters; 1 on success.
  virtual int Calculate() { return 0; }
  // Rasters first when none are valid; then the spectrum of every raster.
  virtual int CalculateSpectrum();
  // A scanning detector filters the image along its track; others leave it.
  virtual void FilterImage(Mem<float>& image, int mode);

  // Row-wise reading of spectrum i through its record's stream.
  int OpenSpectrumFile(int i);
  int ReadSpectrumRow(int i, Mem<float>& row, int r);
  void CloseSpectrumFile(int i);
  // The spectrum record serving layer i.
  TFileData& Spectrum(int i);

  TTestImage& Run() const { return run_; }

 protected:
  // Writes the layers as this stage's raster files "<stem><layer>.img";
  // rasters keeps a copy for Value. 1 on success, state 1.
  int StoreRasters(const char* stem, Mem<Mem<float>>& layers, const Mem<float>& wavelengths);
  Mem<Mem<float>> rasters_;  // the layers in memory, for Value

 private:
  TTestImage& run_;
};
