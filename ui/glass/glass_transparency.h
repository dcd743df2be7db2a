#pragma once
// Which glasses the chooser offers: a glass is transparent over a spectrum
// when its catalogued range reaches from at most the smallest to at least
// the largest wavelength of the spectrum (micrometres).

class TGlassCatalog;
class TGlassInfo;

int IsTransparentOver(TGlassInfo& glass, double smallest, double largest);
// Glasses of the catalog's current catalog transparent over the range;
// glasses that cannot be created are not counted.
int CountTransparentGlasses(const TGlassCatalog& catalog, double smallest, double largest);
