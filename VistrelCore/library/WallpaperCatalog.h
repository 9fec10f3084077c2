#pragma once

#include "VistrelCore/library/Wallpaper.h"

#include <vector>

namespace vistrel::WallpaperCatalog {

// The built-in wallpapers in catalogue order: the core set of sixteen, then each family's own
// run in family order. Ids are stored in documents and presets: never change or reuse one.
std::vector<Wallpaper> builtIn();

} // namespace vistrel::WallpaperCatalog
