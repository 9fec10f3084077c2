#pragma once

#include "VistrelCore/look/props/PropKind.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// Which catalogue props the props tab shows for a search and a chosen group. Pure.
namespace PropGallery {

// What a dragged prop carries: this prefix and the kind's id, as plain text.
inline constexpr const char* dragPrefix = "vistrel-prop:";

struct Section {
    PropGroup group;
    std::vector<PropKind> kinds;
};

// The groups in catalogue order, each with its kinds whose name or group name holds the
// trimmed, lower-cased query; groups left empty, and groups other than `group`, are left out.
std::vector<Section> sections(const QString& query, std::optional<PropGroup> group);

} // namespace PropGallery

} // namespace vistrel
