#pragma once
// The colour picture that shows the optical core's grid raster
// (ShowGridPicture): its one layer composed in colour mode 1, a picture at
// (50, 50) sized to the grid, above the other windows, in place of the one
// shown before.

class TColorPicture;

// Installs the viewer into the optical core.
void InstallGridPictureViewer();
// The picture shown last; null before the first grid or after it closed.
TColorPicture* ShownGridPicture();
