#pragma once
// The types of optics/image for headers that name them only by pointer or
// reference; the full definitions stay with the files that use them.

class TOpticalElement;
class TSystemImage;
