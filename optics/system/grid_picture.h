#pragma once
// A diagnostic view of a float grid (a point-spread function, a density of
// rays on the image grid). The grid is written as the raster "~~dens.bak" in
// the program's private temporary directory, where a file of a fixed name
// can be neither planted nor read by another user, in the raster layout of
// the image synthesis: a 52-byte header (width, height, originX, originY,
// peakX, peakY as int32, fieldX, fieldY as float64, step, wavelength, weight
// as float32, little-endian) and then the rows as float32. The raster's
// wavelength is 0.55 µm and its weight 1; the other header fields are 0.
//
// The optical core draws nothing: the user interface installs the viewer
// that shows the raster as a colour picture (its one layer, gray scale) at
// (50, 50), sized to the grid, above the other windows, in place of the
// picture it showed before. Without a viewer the raster is only written.

#include <functional>
#include <string>

#include "foundation/mem.h"

constexpr const char* kGridPictureName = "~~dens.bak";
constexpr float kGridPictureWavelength = 0.55F;  // µm

// Shows the raster file at path, of the wavelength (µm) and size given.
using TGridPictureViewer =
    std::function<void(const std::string& path, float wavelength, int width, int height)>;

// Installs the viewer (an empty function takes it away); returns the one
// installed before.
TGridPictureViewer SetGridPictureViewer(TGridPictureViewer viewer);

// Where the raster goes; empty when there is no private temporary directory.
std::string GridPictureFile();

// Writes the grid and hands it to the viewer: 1 when written. 0 for an empty
// grid, and when there is no private temporary directory or the raster
// cannot be written, which is reported.
int ShowGridPicture(const Mem<float>& grid);
