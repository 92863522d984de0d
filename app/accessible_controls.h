// How the window's controls appear to screen readers: pictures and the
// paint box as graphics, a picture of text as a document with its text,
// panels as panels, the slider with its spoken text and the value box as
// one run of text; what the information page covers is off the screen.
#pragma once

// Call before any accessible interface of the window is asked for; later
// calls do nothing.
void InstallAccessibility();
