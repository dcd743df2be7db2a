// resource_compiler [-I dir]... -o out.cpp [-d out.d] script.rc
// Compiles a resource script into C++ tables. A fault in the script is
// reported as "file:line: error: message" and fails the build.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/resource_compiler/code_generator.h"
#include "tools/resource_compiler/script_model.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: resource_compiler [-I dir]... -o out.cpp [-d out.d] script.rc\n");
  return 2;
}

// Writes through a temporary beside the target, so a failed run leaves no
// half-written output for the build to take as up to date.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string Escaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> include_dirs;
  std::string output, depfile, input;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "-I" || arg == "-o" || arg == "-d") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "-I") include_dirs.push_back(value);
      else if (arg == "-o") output = value;
      else depfile = value;
    } else if (arg.size() > 2 && arg.compare(0, 2, "-I") == 0) {
      include_dirs.push_back(arg.substr(2));
    } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (input.empty() || output.empty()) return Usage();

  const rc::ParseResult result = rc::ParseScript(input, include_dirs);
  if (!result.error.empty()) {
    std::fprintf(stderr, "%s\n", result.error.c_str());
    return 1;
  }
  if (!WriteFile(output, rc::GenerateCode(result.script))) {
    std::fprintf(stderr, "resource_compiler: cannot write '%s'\n", output.c_str());
    return 1;
  }
  if (!depfile.empty()) {
    std::string deps = Escaped(output) + ":";
    for (const std::string& in : result.script.inputs) deps += " \\\n  " + Escaped(in);
    if (!WriteFile(depfile, deps + "\n")) {
      std::fprintf(stderr, "resource_compiler: cannot write '%s'\n", depfile.c_str());
      return 1;
    }
  }
  return 0;
}
