// The pictures the program carries inside itself.
#pragma once

#include <QString>
#include <string_view>

namespace assets {

// Qt resource paths.
inline constexpr char kChartPicture[] = ":/assets/chart.bmp";  // 691 x 678
// The same chart without the printed prediction of general relativity and
// its label, for an exercise whose answer stays hidden until it is checked.
inline constexpr char kOpenChartPicture[] = ":/assets/chart-open.bmp";  // 691 x 678
inline constexpr char kInfoPicture[] = ":/assets/info.bmp";             // 1000 x 625
inline constexpr char kIcon[] = ":/assets/icon.png";                    // 32 x 32, 16 colours
inline constexpr char kIconIco[] = ":/assets/icon.ico";                 // the same, for Windows

// The information picture of `language` (info-<language>.bmp), the German
// kInfoPicture where that language has none.
QString InfoPicture(std::string_view language);

// Registers the resources. They live in a static library, where nothing
// else guarantees that the linker keeps them; call this first thing.
void InitResources();

}  // namespace assets
