#include "VistrelCore/inputs/KeyEvent.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<KeyEvent> KeyEvent::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto t = decodeFiniteIfPresent(object, u"t");
    if (!t) return std::nullopt;
    return KeyEvent{*t, decodeBool(object, u"isTyping", false), decodeOptionalString(object, u"shortcut")};
}

QJsonObject KeyEvent::toJson() const {
    QJsonObject object{{QStringLiteral("isTyping"), isTyping}, {QStringLiteral("t"), t}};
    if (shortcut) object.insert(QStringLiteral("shortcut"), *shortcut);
    return object;
}

} // namespace vistrel
