#pragma once

#include "VistrelCore/project/NRect.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

// The part of the original picture a shot shows, in normalised coordinates.
struct ShotCrop {
    NRect rect = NRect::unit;
    QJsonObject unknownKeys;

    ShotCrop() = default;
    explicit ShotCrop(const NRect& rect) : rect(rect) {}

    // Whether the crop shows the whole picture (within a thousandth).
    bool isWhole() const;

    bool operator==(const ShotCrop&) const = default;

    static std::optional<ShotCrop> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
