#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// A prop dragged from the gallery and dropped on the video. Pure.
namespace PropDrop {

// The catalogue kind a drag's text names ("vistrel-prop:<id>"), when it names a known one.
std::optional<QString> kind(const QString& payload);

} // namespace PropDrop

} // namespace vistrel
