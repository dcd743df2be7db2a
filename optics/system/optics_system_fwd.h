#pragma once
// The types of optics/system for headers that name them only by pointer or
// reference; the full definitions stay with the files that use them.

class TOpticalSystem;
struct TEikonalInfo;
struct TOpticalSystemInformation;
