#pragma once

class TForm1;

// Makes the main window usable without a mouse and readable by assistive technology: the
// window-wide keys of WindowKeys, and an accessible name (and, where it adds to the hint, a
// description) for every control that a user acts on or reads. Hints stay the tooltips they
// are. Called once by the window, after its controls exist.
void MakeReachable(TForm1& form);
