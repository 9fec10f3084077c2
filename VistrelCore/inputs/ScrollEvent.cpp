#include "VistrelCore/inputs/ScrollEvent.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<ScrollEvent> ScrollEvent::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto t = decodeFiniteIfPresent(object, u"t");
    if (!t) return std::nullopt;
    ScrollEvent scroll;
    scroll.t = *t;
    scroll.x = decodeFiniteIfPresent(object, u"x").value_or(scroll.x);
    scroll.y = decodeFiniteIfPresent(object, u"y").value_or(scroll.y);
    scroll.dx = decodeFiniteIfPresent(object, u"dx").value_or(0);
    scroll.dy = decodeFiniteIfPresent(object, u"dy").value_or(0);
    const QJsonValue box = object.value(QStringLiteral("contentBox"));
    if (box.isObject()) scroll.contentBox = NRect::fromJson(box);
    return scroll;
}

QJsonObject ScrollEvent::toJson() const {
    QJsonObject object{{QStringLiteral("dx"), dx}, {QStringLiteral("dy"), dy}, {QStringLiteral("t"), t},
                       {QStringLiteral("x"), x},   {QStringLiteral("y"), y}};
    if (contentBox) object.insert(QStringLiteral("contentBox"), contentBox->toJson());
    return object;
}

} // namespace vistrel
