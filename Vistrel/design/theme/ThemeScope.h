#pragma once

namespace vistrel {

// Which options a window follows: the main (Hub) window always takes the user's options; every
// other window takes them only while "match all windows" is on, else the defaults.
enum class ThemeScope { hub, matched };

} // namespace vistrel
