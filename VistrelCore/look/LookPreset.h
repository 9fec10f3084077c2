#pragma once

#include "VistrelCore/look/Look.h"
#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// A saved look of the older preset file ("looks.json"), kept only so old files can be read
// and turned into recording presets.
struct LookPreset {
    QUuid id = newId();
    QString name;
    Look look;
    AutoZoomConfig autoZoom;
    bool isDefault = false;

    LookPreset() = default;
    // A new preset with a fresh id.
    LookPreset(QString name, Look look, AutoZoomConfig autoZoom, bool isDefault)
        : name(std::move(name)), look(std::move(look)), autoZoom(autoZoom), isDefault(isDefault) {}

    bool operator==(const LookPreset&) const = default;

    // Strict: all five keys must be present and readable (an id that is a UUID text, a text
    // name, objects for the look and the zoom settings, a boolean flag), else nothing. The look
    // and the zoom settings themselves are read tolerantly.
    static std::optional<LookPreset> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

inline size_t qHash(const LookPreset& p, size_t seed = 0) {
    return qHashMulti(seed, p.id, p.name, p.look, p.autoZoom, p.isDefault);
}

} // namespace vistrel
