#pragma once
// The help viewer: one top-level window of plain text that shows the topic
// the program asks for (see help_topic.h for where the text comes from).

#include "platform/win/types.h"

constexpr UINT HELP_CONTEXT = 0x0001;   // data: the context number of the topic
constexpr UINT HELP_QUIT = 0x0002;      // closes the viewer
constexpr UINT HELP_CONTENTS = 0x0003;  // the help file's contents

// Shows the topic in the viewer, opening it or reusing the one that is open;
// a missing help file is reported in a message box and gives FALSE, as does
// an unknown command.
BOOL WinHelp(HWND owner, LPCSTR help_file, UINT command, DWORD data);
