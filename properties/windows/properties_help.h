#pragma once
// The program's help for the properties windows: the help file's topic of a
// window, shown in the help viewer.

class TWindow;

// Topics of the help file.
constexpr unsigned kHelpObjectPage = 3050;
constexpr unsigned kHelpSurfacesPage = 400;
constexpr unsigned kHelpPositionPage = 600;
constexpr unsigned kHelpAsphericPage = 700;
constexpr unsigned kHelpLensArraysPage = 3010;
constexpr unsigned kHelpSpectralPage = 800;
constexpr unsigned kHelpHoePage = 24;
constexpr unsigned kHelpOptimizationPanel = 29;
constexpr unsigned kHelpGeneralInformation = 300;
constexpr unsigned kHelpSettingsShow = 1300;
constexpr unsigned kHelpSettingsSave = 1400;

// Shows the topic of the editor's help file; a missing file is told.
void ShowHelpTopic(TWindow& owner, unsigned topic);
