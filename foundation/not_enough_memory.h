#pragma once
// The one report of an allocation failure: the message box "Not enough
// memory" captioned " Memory ", information icon, OK button, no owner.

void ShowNotEnoughMemory();
