#pragma once
// The one report of an allocation failure: "Not enough memory" captioned
// " Memory ", as information with an OK button (a message box once the user
// interface has installed its report sink).

void ShowNotEnoughMemory();
