#pragma once
// TDib: a device-independent bitmap in one block (header, colour table,
// bits), from a size, a BMP file or a BITMAP of the resource scripts, drawn
// to a device and written back to a file.

#include <string>

#include "platform/framework/geometry.h"
#include "platform/bmp/bmp_file.h"
#include "platform/gdi/dib.h"

class TDC;
class TModule;

class TDib {
 public:
  // A blank DIB; numColors 0 means none (more than 8 bits per pixel). With
  // DIB_PAL_COLORS the colour table holds the indices 0, 1, ... into the
  // palette of the DC it is drawn on, else black entries.
  TDib(int width, int height, UINT numColors, UINT mode = DIB_RGB_COLORS);
  explicit TDib(const char* fileName);
  TDib(const TModule& module, const char* resourceName);
  TDib(const TDib& other);
  virtual ~TDib() = default;
  TDib& operator=(const TDib&) = delete;

  // False when the file or resource could not be read; the reason is kept.
  bool IsOK() const { return !Dib.Empty(); }
  const std::string& GetError() const { return Error; }

  BITMAPINFO* GetInfo() { return Dib.Info(); }
  const BITMAPINFO* GetInfo() const { return Dib.Info(); }
  BITMAPINFOHEADER* GetInfoHeader() { return &Dib.Info()->bmiHeader; }
  RGBQUAD* GetColors() { return Dib.Colors(); }
  void* GetBits() { return Dib.Bits(); }
  const void* GetBits() const { return Dib.Bits(); }
  int Width() const { return IsOK() ? Dib.Info()->bmiHeader.biWidth : 0; }
  int Height() const { return IsOK() ? Dib.Info()->bmiHeader.biHeight : 0; }
  TSize Size() const { return TSize(Width(), Height()); }
  int BitsPixel() const { return IsOK() ? Dib.Info()->bmiHeader.biBitCount : 0; }
  int NumColors() const;
  // How the colour table is read when drawing: DIB_RGB_COLORS (RGB quads)
  // or DIB_PAL_COLORS (WORD indices into the DC's palette). Setting it
  // leaves the table as it is.
  UINT Usage() const { return Mode; }
  void SetMode(UINT mode) { Mode = mode; }

  // Copies the source rectangle (the whole DIB when null) to (x, y) at 1:1.
  int SetDIBitsToDevice(TDC& dc, int x, int y, const TRect* source = nullptr) const;
  int StretchDIBits(TDC& dc, const TRect& dest, const TRect& source, DWORD rop) const;
  bool WriteFile(const char* fileName);

 protected:
  PackedDib Dib;
  UINT Mode = DIB_RGB_COLORS;
  std::string Error;
};
