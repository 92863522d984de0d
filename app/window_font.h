// The face of the window's labels, buttons and value box: Liberation Sans,
// the same files on every system, so the texts measure alike everywhere.
#pragma once

#include <QString>

// Chooses how text is rasterized; call before the application exists. On
// Windows, Qt's default is the system's GDI, which can draw the 13 px bold of
// the buttons and the value box with one-pixel stems, as if regular (Wine's
// does at 96 dpi). Qt's own FreeType, which the Linux program uses too, draws
// the carried faces there as on Linux. A platform named in QT_QPA_PLATFORM is
// left as it is; elsewhere this does nothing.
void ChooseTextRasterizer();

// Registers every font file the program carries in its resources (under
// :/fonts/). A build for a system that has no Liberation fonts of its own
// carries them; elsewhere there is nothing to load. Call once a
// QApplication exists. Returns an empty string, or the German line that
// names the first file that could not be loaded.
QString LoadCarriedFonts();

// An empty string when the window's face is there in both weights the
// window uses, otherwise the German line that says what is missing.
QString MissingWindowFont();
