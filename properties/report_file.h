#pragma once
// The text files the properties dialogs write: the reports printed through
// "print.tmp" in the program's private temporary directory, and the lens
// description beside the system file.

#include <string>

// "<temporary directory>/print.tmp".
std::string ReportFileName();
// Writes the text whole through a temporary beside the file; false, with
// the old file as it was, when it could not.
bool WriteTextFile(const std::string& path, const std::string& text);
