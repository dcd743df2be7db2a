#include "tools/catalog_builder/glass_table.h"

#include <fstream>
#include <sstream>

#include "tools/catalog_builder/number_text.h"

namespace {

int FormulaOf(const std::string& word) {
  if (word == "polynomial") return 0;
  if (word == "power") return 1;
  if (word == "sellmeier") return 2;
  return -1;
}

// Applies one key=value word to the row; false when it is not one.
bool ApplyKey(const std::string& word, TGlassRow& row) {
  const auto eq = word.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = word.substr(0, eq), text = word.substr(eq + 1);
  if (key == "aka") {
    row.OtherName = text;
    return !text.empty();
  }
  double v = 0.0;
  if (!ParseNumber(text, v)) return false;
  TBaseRecord& r = row.Record;
  // The record keeps these in single precision.
  const struct {
    const char* Key;
    float TBaseRecord::*Field;
  } singles[] = {{"density", &TBaseRecord::Density},   {"expansion", &TBaseRecord::ExpansionA},
                 {"expansion_t", &TBaseRecord::ExpansionB}, {"dndt", &TBaseRecord::DnDTA},
                 {"dndt_lambda", &TBaseRecord::DnDTB}, {"dndt_t", &TBaseRecord::DnDTC}};
  for (const auto& single : singles) {
    if (key != single.Key) continue;
    if (!FitsFloat(v)) return false;
    r.*single.Field = static_cast<float>(v);
    return true;
  }
  if (key == "pole")
    r.Pole = v;
  else if (key == "nd")
    row.Nd = v;
  else if (key == "vd")
    row.Vd = v;
  else if (key.size() > 3 && key.starts_with("n(") && key.ends_with(")")) {
    double lambda = 0.0;
    if (!ParseNumber(key.substr(2, key.size() - 3), lambda)) return false;
    row.References.push_back({lambda, v});
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ReadGlassTable(const std::string& path, std::vector<TGlassRow>& rows, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    TGlassRow row;
    row.Line = number;
    std::string formula, word;
    if (!(words >> row.Name)) continue;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    TBaseRecord& r = row.Record;
    words >> formula;
    const int type = FormulaOf(formula);
    if (type < 0) {
      error = where + "unknown formula '" + formula + "'";
      return false;
    }
    r.FormulaType = static_cast<std::uint16_t>(type);
    if (!(words >> r.LambdaMin >> r.LambdaMax) || !(r.LambdaMin < r.LambdaMax)) {
      error = where + "no valid wavelength range";
      return false;
    }
    int count = 0;
    while (words >> word) {
      double v = 0.0;
      if (word.find('=') == std::string::npos && ParseNumber(word, v)) {
        if (count == TBaseRecord::CoefficientCount) {
          error = where + "more than 10 coefficients";
          return false;
        }
        r.C[count++] = v;
      } else if (!ApplyKey(word, row)) {
        error = where + "'" + word + "' is neither a coefficient nor a known key";
        return false;
      }
    }
    if (count == 0) {
      error = where + "no coefficients";
      return false;
    }
    rows.push_back(row);
  }
  return true;
}
