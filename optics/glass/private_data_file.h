#pragma once
// TPrivateDataFile reads the text catalog "private.tgc", the user's own
// tables of measured indices. A glass block is
//
//   "name"
//   indices [hrz|spl]        ;; interpolation of the indices, "hrz" by default
//   wl 0.4 0.5 0.6           ;; tabulated wavelengths, micrometres
//   1.53 1.52 1.51           ;; one index per wavelength, over any number of lines
//   transmittance
//   th 10 25                 ;; thicknesses
//   wl 0.4 0.6               ;; wavelengths
//   0.9 0.95 0.8 0.9         ;; thicknesses x wavelengths values, row by row
//   P 2.51                   ;; density
//   Alfa
//   t -20 20                 ;; temperatures, then one value each
//   71 72
//   Beta
//   t -20 20                 ;; temperatures
//   wl 0.5 0.6               ;; wavelengths, then temperatures x wavelengths values
//   1 2 3 4
//   end
//
// A first pass collects the names into the index, a second reads the blocks.
// Any error makes the whole catalog unusable with a message naming the file,
// the line and the offending token.

#include <memory>
#include <vector>

#include "optics/glass/data_file.h"
#include "optics/glass/private_record.h"

class TParser;

class TPrivateDataFile : public TDataFile {
 public:
  explicit TPrivateDataFile(const char* path);

  // A copy of the glass's record, or null when the name is not found, the
  // catalog is unusable or memory is short.
  std::unique_ptr<TPrivateRecord> GetRecord(const char* name) const;

 private:
  class TBlockReader;

  void CollectNames(TParser& parser);
  void ReadBlocks(TParser& parser);
  void Fail(const std::string& message);

  std::string path_;
  std::string error_;  // the last error of this load; kept until both passes end
  std::vector<TPrivateRecord> records_;
};
