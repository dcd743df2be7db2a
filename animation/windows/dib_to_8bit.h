#pragma once
// DibTo8Bit: a 256-colour copy of a picture for the movies: its colour table
// holds the palette's entries (as many as the palette has) and each pixel is
// the index of the palette's nearest colour to the source pixel.

#include <memory>

class TODib;
class TPalette;

std::unique_ptr<TODib> DibTo8Bit(const TODib& picture, const TPalette& palette);
