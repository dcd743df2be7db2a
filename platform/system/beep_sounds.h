#pragma once
// The sounds a beep asks for, besides the sound of a message-box icon
// (MB_ICON*): the speaker's simple beep, and the sound of a plain message box
// with an OK button.

inline constexpr unsigned kSimpleBeep = 0xFFFFFFFF;
inline constexpr unsigned kDefaultBeep = 0;
