// The pictures the program carries inside itself.
#pragma once

namespace assets {

// Qt resource paths.
inline constexpr char kChartPicture[] = ":/assets/chart.bmp";  // 691 x 678
inline constexpr char kInfoPicture[] = ":/assets/info.bmp";    // 1000 x 625
inline constexpr char kIcon[] = ":/assets/icon.png";           // 32 x 32, 16 colours
inline constexpr char kIconIco[] = ":/assets/icon.ico";        // the same, for Windows

// Registers the resources. They live in a static library, where nothing
// else guarantees that the linker keeps them; call this first thing.
void InitResources();

}  // namespace assets
