#pragma once
// The types of optics/surface for headers that name them only by pointer or
// reference; the full definitions stay with the files that use them.

class TBeamsPar;
class TPipeSurface;
class TSurface;
