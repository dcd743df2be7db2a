#include "animation/windows/jpeg_frame.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

// The rows go in and out as the DIB's B, G, R bytes, which only
// libjpeg-turbo's extended colour spaces take.
#ifndef JCS_EXTENSIONS
#error "Motion JPEG needs libjpeg-turbo"
#endif

#include "animation/avi_layout.h"

namespace {

// libjpeg reports a fatal fault by calling error_exit, which must not
// return: it jumps back to the call that started the work. The functions
// that set the jump point hold no objects with destructors, so the jump
// skips nothing.
struct JumpingErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpBack(j_common_ptr info) {
  auto* errors = reinterpret_cast<JumpingErrors*>(info->err);
  std::longjmp(errors->jump, 1);
}

// Damaged entropy data is a warning to libjpeg (it fills the rest grey);
// a player shows what there is, so warnings are not printed.
void StayQuiet(j_common_ptr, int) {}

void UseJumpingErrors(JumpingErrors& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  errors.manager.emit_message = StayQuiet;
}

// Rows of the picture top-down as B, G, R bytes (libjpeg-turbo's JCS_EXT_BGR).
struct RowSource {
  const BITMAPINFOHEADER& header;
  const RGBQUAD* colors;
  const std::uint8_t* bits;
  std::size_t stride;
  void Row(int y, std::uint8_t* out) const {
    const std::uint8_t* row = bits + std::size_t(header.biHeight - 1 - y) * stride;
    const int width = header.biWidth;
    const int colorCount = DibColorCount(header);
    for (int x = 0; x < width; ++x, out += 3) {
      if (header.biBitCount == 8) {
        const RGBQUAD c = row[x] < colorCount ? colors[row[x]] : RGBQUAD{};
        out[0] = c.rgbBlue;
        out[1] = c.rgbGreen;
        out[2] = c.rgbRed;
      } else {
        std::memcpy(out, row + std::size_t(x) * (header.biBitCount / 8), 3);
      }
    }
  }
};

// 1 when the JPEG was made; *out is libjpeg's own buffer, to be freed.
int Compress(const RowSource& source, int quality, std::uint8_t* rowBuffer, unsigned char** out,
             unsigned long* outSize) {
  jpeg_compress_struct info;
  JumpingErrors errors;
  info.err = &errors.manager;
  UseJumpingErrors(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return 0;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, outSize);
  info.image_width = static_cast<JDIMENSION>(source.header.biWidth);
  info.image_height = static_cast<JDIMENSION>(source.header.biHeight);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    source.Row(static_cast<int>(info.next_scanline), rowBuffer);
    JSAMPROW row = rowBuffer;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return 1;
}

// Reads the header (the size in *width, *height) and, with out, decodes the
// picture into the bottom-up rows at out (stride bytes apart), refusing one
// whose size is not *width x *height as given. 1 on success; 0 for a stream
// the library cannot read.
int ReadJpeg(const std::uint8_t* data, std::size_t size, int* width, int* height, std::uint8_t* out = nullptr,
             std::size_t stride = 0) {
  jpeg_decompress_struct info;
  JumpingErrors errors;
  info.err = &errors.manager;
  UseJumpingErrors(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return 0;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  const int w = static_cast<int>(info.image_width), h = static_cast<int>(info.image_height);
  if (!out) {
    *width = w;
    *height = h;
    jpeg_destroy_decompress(&info);
    return 1;
  }
  if (w != *width || h != *height) {
    jpeg_destroy_decompress(&info);
    return 0;
  }
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out + std::size_t(h - 1 - static_cast<int>(info.output_scanline)) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return 1;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpegFrame(const BITMAPINFOHEADER& header, const RGBQUAD* colors,
                                          const void* bits, int quality) {
  const int b = header.biBitCount;
  if (header.biWidth <= 0 || header.biHeight <= 0 || header.biWidth > avi::kMaxSide ||
      header.biHeight > avi::kMaxSide || (b != 8 && b != 24 && b != 32) || (b == 8 && !colors) || !bits)
    return {};
  const RowSource source{header, colors, static_cast<const std::uint8_t*>(bits),
                         static_cast<std::size_t>(avi::RowBytes(header.biWidth, b))};
  std::vector<std::uint8_t> row(std::size_t(header.biWidth) * 3);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  std::vector<std::uint8_t> jpeg;
  if (Compress(source, quality < 1 ? 1 : quality > 100 ? 100 : quality, row.data(), &out, &outSize))
    jpeg.assign(out, out + outSize);
  std::free(out);
  return jpeg;
}

bool JpegFrameSize(std::span<const std::uint8_t> jpeg, int& width, int& height) {
  return !jpeg.empty() && ReadJpeg(jpeg.data(), jpeg.size(), &width, &height) == 1;
}

bool DecodeJpegFrame(std::span<const std::uint8_t> jpeg, int width, int height, std::vector<std::uint8_t>& dibBits) {
  if (jpeg.empty() || width <= 0 || height <= 0 || width > avi::kMaxSide || height > avi::kMaxSide) return false;
  const std::size_t stride = static_cast<std::size_t>(avi::RowBytes(width, 24));
  dibBits.assign(stride * std::size_t(height), 0);
  return ReadJpeg(jpeg.data(), jpeg.size(), &width, &height, dibBits.data(), stride) == 1;
}
