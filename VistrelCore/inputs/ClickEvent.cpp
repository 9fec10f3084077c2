#include "VistrelCore/inputs/ClickEvent.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<ClickEvent> ClickEvent::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto t = decodeFiniteIfPresent(object, u"t");
    if (!t) return std::nullopt;
    ClickEvent click;
    click.t = *t;
    click.x = decodeDouble(object, u"x", 0.5);
    click.y = decodeDouble(object, u"y", 0.5);
    click.button = decodeTolerantEnum(object, u"button", MouseButton::left, MouseButton::other);
    click.clickCount = static_cast<int>(decodeTolerantInt(object, u"clickCount", 1, IntRange{1, kMaxClickCount}));
    click.element = UIElementInfo::fromJson(object.value(u"element"));
    click.window = ClickWindow::fromJson(object.value(u"window"));
    if (const QJsonValue changed = object.value(u"screenChanged"); changed.isBool()) click.screenChanged = changed.toBool();
    return click;
}

QJsonObject ClickEvent::toJson() const {
    QJsonObject object{{QStringLiteral("button"), encodeEnum(button)},
                       {QStringLiteral("clickCount"), clickCount},
                       {QStringLiteral("t"), t},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y}};
    if (element) object.insert(QStringLiteral("element"), element->toJson());
    if (window) object.insert(QStringLiteral("window"), window->toJson());
    if (screenChanged) object.insert(QStringLiteral("screenChanged"), *screenChanged);
    return object;
}

} // namespace vistrel
