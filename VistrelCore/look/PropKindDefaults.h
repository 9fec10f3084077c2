#pragma once

#include "VistrelCore/look/PropStyle.h"

#include <QStringView>

#include <optional>

namespace vistrel {

// The entrance and emphasis a catalogue kind gives a new prop.
struct PropKindDefaults {
    PropEnter enter;
    PropEmphasis emphasis;
};

// The defaults of the kind with exactly this id (case-sensitive, untrimmed); nothing for an id
// the catalogue lacks.
std::optional<PropKindDefaults> propKindDefaults(QStringView id);

} // namespace vistrel
