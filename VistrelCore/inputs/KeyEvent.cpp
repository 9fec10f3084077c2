#include "VistrelCore/inputs/KeyEvent.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<KeyEvent> KeyEvent::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto t = decodeFiniteIfPresent(object, u"t");
    if (!t) return std::nullopt;
    KeyEvent key{*t, decodeBool(object, u"isTyping", false), decodeOptionalString(object, u"shortcut")};
    const QJsonValue focus = object.value(QStringLiteral("textFocus"));
    if (focus.isObject()) key.textFocus = NPoint::fromJson(focus);
    key.choice = decodeOptionalString(object, u"choice");
    return key;
}

QJsonObject KeyEvent::toJson() const {
    QJsonObject object{{QStringLiteral("isTyping"), isTyping}, {QStringLiteral("t"), t}};
    if (shortcut) object.insert(QStringLiteral("shortcut"), *shortcut);
    if (textFocus) object.insert(QStringLiteral("textFocus"), textFocus->toJson());
    if (choice) object.insert(QStringLiteral("choice"), *choice);
    return object;
}

} // namespace vistrel
