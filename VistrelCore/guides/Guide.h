#pragma once

#include "VistrelCore/guides/GuideStep.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// A step-by-step guide made from a recording, stored whole in the project document.
struct Guide {
    QString title;
    QString intro;
    std::vector<GuideStep> steps; // in time order

    bool operator==(const Guide&) const = default;

    // Fails only when `value` is not an object; steps that do not read are skipped.
    static std::optional<Guide> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const Guide& g, size_t seed = 0) {
    return qHashMulti(seed, g.title, g.intro, qHashRange(g.steps.begin(), g.steps.end()));
}

} // namespace vistrel
