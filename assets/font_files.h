// The exact font files the pictures are drawn with: those of Debian's
// fonts-liberation. The generator loads them by file, so another installed
// version of the same families (fonts-liberation2, say) cannot change a
// single pixel of the pictures. The window's texts use the family by name.
#pragma once

namespace assets {

// The Debian package that provides kFontDir's files.
inline constexpr char kFontPackage[] = "fonts-liberation";
// Set by the build (GW_FONT_DIR).
inline constexpr char kFontDir[] = GW_FONT_DIR;

// What the pictures' texts are drawn with.
inline constexpr const char* kPictureFontFiles[] = {
    "LiberationSans-Regular.ttf",  "LiberationSans-Bold.ttf",  "LiberationSans-Italic.ttf",
    "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
};

// What the window's labels, buttons and value box are drawn with, in its
// regular and bold weights; metrically the same as Arial.
inline constexpr char kWindowFontFamily[] = "Liberation Sans";

}  // namespace assets
