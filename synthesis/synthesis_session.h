#pragma once
// TSynthesisSession: what the image-synthesis windows of one editor share.
// The folder opened first (image synthesis or PSF) makes the run and owns
// it; the other folder and every colour picture use the same run. Of the
// pictures, the one set up last has the "Tune" palette. The editor's session
// keeps one; the folders get it when they are made and hand it to their
// pictures.

class TColorPictureTune;
class TTestImage;

struct TSynthesisSession {
  // The open run, null while no synthesis window is open.
  TTestImage* run = nullptr;
  // The palette there is, or null; deleting it clears the pointer.
  TColorPictureTune* tune = nullptr;
};
