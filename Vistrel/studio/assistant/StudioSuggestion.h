#pragma once

#include "VistrelCore/assistant/NiloCall.h"

#include <QString>

#include <vector>

namespace vistrel {

// An offer the stage makes without being asked; accepting it plans its calls as a request.
// `id` is stable per kind and sentence, so "Not now" dismisses exactly this wording.
struct StudioSuggestion {
    QString id;
    QString text;
    QString actionTitle;
    QString request;
    std::vector<NiloCall> calls;
    bool operator==(const StudioSuggestion&) const = default;
};

} // namespace vistrel
