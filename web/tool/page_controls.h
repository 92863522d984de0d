// The page's controls and styles from the window description: each
// control's element, its place, size, font and colour role as CSS, the
// window's sizes for the page's script, and the palettes as CSS custom
// properties. Standard C++ only.
#pragma once

namespace page {

int PaletteCss();
int PageControls();
int PageGeometryCss();
int PageWindowJson();

}  // namespace page
