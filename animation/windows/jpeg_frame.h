#pragma once
// Motion JPEG frames: one picture of a movie as a baseline JPEG (JFIF), and
// back. The pictures are bottom-up DIB rows; the JPEG holds them top-down,
// as every decoder expects. Colour is kept at full resolution (4:4:4): the
// movies show rays and outlines one pixel wide, whose colour a halved
// chroma would smear into the background.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/dib.h"

// The JPEG of a picture of 8 (through its colour table), 24 or 32 bits at
// the quality given (1..100, as libjpeg counts it); empty when the picture
// can't be compressed.
std::vector<std::uint8_t> EncodeJpegFrame(const BITMAPINFOHEADER& header, const RGBQUAD* colors,
                                          const void* bits, int quality);

// The size a JPEG says it has; false when its header can't be read.
bool JpegFrameSize(std::span<const std::uint8_t> jpeg, int& width, int& height);

// Decodes a JPEG of width x height into bottom-up 24-bit DIB rows (padded
// to 4 bytes). False when it is damaged beyond reading or of another size.
bool DecodeJpegFrame(std::span<const std::uint8_t> jpeg, int width, int height, std::vector<std::uint8_t>& dibBits);
