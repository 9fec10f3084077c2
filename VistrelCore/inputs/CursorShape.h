#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// A cursor picture seen during a take. Cursor samples refer to it by `id`.
struct CursorShape {
    // Ids are counted from 0 by the recorder; anything stored beyond this magnitude is clamped on
    // reading so that arithmetic on ids cannot overflow.
    static constexpr int kIdLimit = 1'000'000'000;

    int id = 0;
    // File name of the PNG inside the project package ("cursor-<id>.png").
    QString imageFile;
    // Hot spot and size in points, the hot spot measured from the top-left corner.
    double hotspotX = 0;
    double hotspotY = 0;
    double width = 0;
    double height = 0;

    bool operator==(const CursorShape&) const = default;

    // Every key is required: a missing or mistyped one fails the shape.
    static std::optional<CursorShape> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// Reads a stored shape id: a whole number, clamped to ±CursorShape::kIdLimit.
std::optional<int> decodeCursorShapeId(const QJsonObject& object, QStringView key);

} // namespace vistrel
