#pragma once
// The run-time lookup of the resources compiled into the program. Every
// generated script registers itself before main; lookups search all of them.
// A name is a text or a number in MAKEINTRESOURCE form; "#123" is number 123.

#include <string>

#include "platform/resources/resource_data.h"
#include "platform/win/types.h"

// Called by the generated code; returns true so it can initialise a constant.
bool RegisterResourceScript(const ResourceScript& script);

const DialogTemplate* FindDialogTemplate(const char* name);
const MenuTemplate* FindMenuTemplate(const char* name);
const AcceleratorTemplate* FindAcceleratorTemplate(const char* name);
const FileResource* FindFileResource(FileResourceType type, const char* name);
// The string of that identifier, or null.
const char* FindStringResource(UINT id);

// The name as a reader expects it: "ABOUTDLG" in quotes, or #100.
std::string DescribeResourceName(const char* name);
// Writes "Resource not found: <kind> <name>" to standard error and returns
// that text, so a caller can show it too.
std::string ReportMissingResource(const char* kind, const char* name);

// Copies the string of that identifier into the buffer (cut to size - 1
// characters, always terminated) and returns the number of characters
// copied; 0 when the string does not exist.
int LoadString(HINSTANCE module, UINT id, char* buffer, int size);
