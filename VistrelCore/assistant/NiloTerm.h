#pragma once

#include <QString>

namespace vistrel {

// A built-in catalogue item named in an assistant text.
struct NiloTerm {
    enum class Kind { wallpaper, backgroundPreset };
    Kind kind = Kind::wallpaper;
    QString value; // the wallpaper's id, or the preset's English name
    bool operator==(const NiloTerm&) const = default;
};

} // namespace vistrel
