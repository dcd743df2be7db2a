// The workbench's entry point. The editor frame is not built yet: for now the
// program names the system it was asked to open and exits.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("Optical workbench: the editor is not available yet%s%s\n",
              argc > 1 ? "; system: " : ".", argc > 1 ? argv[1] : "");
  return 0;
}
