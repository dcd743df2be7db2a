#pragma once
// Keyboard accelerators: tables of keys that send commands, from the
// ACCELERATORS statements of the resource scripts.

#include "platform/win/messages.h"
#include "platform/win/types.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;
  WORD cmd = 0;
};

// Unknown names are reported and give null.
HACCEL LoadAccelerators(HINSTANCE module, const char* name);
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);

// When the key message matches an entry, sends WM_COMMAND with the entry's
// command (high word 1) to the window and returns TRUE.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
