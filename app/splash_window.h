#pragma once
// The splash picture "pic.1" beside the program: a pop-up without caption
// centred on the screen, then a label box with the product's name. It stays
// four seconds before the editor opens, on timers, so messages are handled
// meanwhile; without pauses (the file "fast_open.ini" beside the program,
// or no real screen) it is drawn and removed at once. A missing picture
// shows no splash.

// Shows the splash and returns when it is gone.
void ShowSplashWindow();
