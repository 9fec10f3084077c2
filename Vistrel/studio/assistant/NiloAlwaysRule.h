#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// A standing rule ("Always do"): a plan's calls that run by themselves on every new take, in the
// order the rules were made. Kept in the standard settings under "nilo.alwaysDo" as a JSON array.
struct NiloAlwaysRule {
    static constexpr const char* settingsKey = "nilo.alwaysDo";
    // Where a stored value that could not be read at all is kept before a save replaces it.
    static constexpr const char* unreadableKey = "nilo.alwaysDo.unreadable";

    QUuid id = QUuid::createUuid();
    QString title;
    std::vector<NiloCall> calls;
    bool enabled = true;

    // The readable rules; an element that does not read (a newer version's rule, a damaged one)
    // is skipped here and kept as it was by save().
    static std::vector<NiloAlwaysRule> load();
    // Stores `rules`, followed by the stored elements load() could not read.
    static void save(const std::vector<NiloAlwaysRule>& rules);
    // "Cut pauses, trim the edges and make it vertical after recording".
    static QString titleFor(const NiloPlan& plan);
    // Keeps an applied plan as a rule: switches on the rule with the same calls, else adds one.
    static void remember(const NiloPlan& plan);

    QJsonObject toJson() const;
    static std::optional<NiloAlwaysRule> fromJson(const QJsonValue& json);
    bool operator==(const NiloAlwaysRule&) const = default;
};

} // namespace vistrel
