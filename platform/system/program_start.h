#pragma once
// Starting another program (the text editor, the help viewer, drivers): the
// program is looked up on PATH unless the first argument holds a '/', and is
// given the arguments as they are, never through a shell. The caller does not
// wait for it.

#include <string>
#include <vector>

// arguments[0] names the program. Returns the new process's id, or 0 when it
// could not be started (a missing program among the reasons).
int StartProgram(const std::vector<std::string>& arguments);
