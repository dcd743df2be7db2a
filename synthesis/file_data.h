#pragma once
// TFileData: one raster file (".img": a 52-byte header, then float32 rows) or
// one spectrum file (".spc": no header; per row N float32 real parts, then N
// imaginary parts) of an image synthesis. Every stage hands its result to the
// next one through such files in the run's work directory.
//
// Raster header, little-endian, in file order: width, height, originX,
// originY, peakX, peakY (int32), fieldX, fieldY (float64), step, wavelength,
// weight (float32). A file is exactly 52 + 4 * width * height bytes, an empty
// raster 0 x 0 (a negative size, or one size 0 beside another, is damaged); a header
// that disagrees with the file's length is refused before anything is
// allocated, and a short read or write is reported, never taken as success.

#include <cstdio>
#include <string>

#include "foundation/mem.h"
#include "foundation/string_class.h"

constexpr int kRasterHeaderBytes = 52;

struct TFileData {
  std::FILE* file = nullptr;  // open only while an operation (or row-wise spectrum reading) runs
  STRING name;                // full path
  float wavelength = 0.0f;    // micrometres; 0 = monochrome or total raster
  float weight = 1.0f;
  int width = 0;
  int height = 0;
  int originX = 0;  // where the reference point of the full N x N grid falls in this raster
  int originY = 0;
  int peakX = 0;  // the raster's maximum (point-spread rasters)
  int peakY = 0;
  double fieldX = 0.0;  // image point of the node (point-spread rasters)
  double fieldY = 0.0;
  float step = 0.0f;  // sampling step of the raster

  // Takes width and height from the raster and writes it. 1 on success.
  int Write(const Mem<float>& raster);
  // Writes the header as held and rows x columns cells. 0 when the file
  // cannot be created or not every byte was written (the part is removed).
  int WriteFile(const float* cells, int columns, int rows);
  // Reads header and cells; the raster is reallocated to the header's size.
  // 0 when the file cannot be opened, its header disagrees with its length,
  // or it is short; the raster is then left as it was.
  int Read(Mem<float>& raster);
  // Reads the header, then rows x columns cells into the caller's buffer
  // (dimensions are the caller's). 0 as Read.
  int ReadFile(float* cells, int columns, int rows);
};

// Spectrum files of N x N complex values.
// Writes real and imaginary N x N rasters row-interleaved; 1 on success.
int WriteSpectrumFile(const std::string& name, int n, const float* re, const float* im);
// Reads row r into row (2 N cells: reals, then imaginaries). 1 on success.
int ReadSpectrumRow(std::FILE* file, int n, int r, float* row);
// The whole spectrum; 0 when the file is missing or not N x N x 8 bytes long.
int ReadSpectrumFile(const std::string& name, int n, float* re, float* im);
