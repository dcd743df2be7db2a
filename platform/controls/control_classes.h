#pragma once
// The window classes of the controls, registered on first use: "Static",
// "Button", "Edit", "ListBox", "ComboBox", "ScrollBar", the custom-control
// library's "CcBtn" and "CcShade", and the dialog class.

void RegisterControlClasses();
