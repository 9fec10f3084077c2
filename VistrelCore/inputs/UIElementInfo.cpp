#include "VistrelCore/inputs/UIElementInfo.h"

#include <array>

namespace vistrel {
namespace {

bool isAbsent(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }

// Fills `text` from `key`; false when the key holds something other than text.
bool readOptionalText(const QJsonObject& object, QStringView key, std::optional<QString>& text) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return true;
    if (!value.isString()) return false;
    text = value.toString();
    return true;
}

bool readOptionalFrame(const QJsonObject& object, QStringView key, std::optional<NRect>& frame) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value)) return true;
    frame = NRect::fromJson(value);
    return frame.has_value();
}

void writeIfPresent(QJsonObject& object, const QString& key, const std::optional<QString>& text) {
    if (text) object.insert(key, *text);
}

} // namespace

bool UIElementInfo::isTextInput() const {
    static constexpr std::array<QLatin1StringView, 4> kTextInputRoles = {
        QLatin1StringView("AXTextField"), QLatin1StringView("AXTextArea"), QLatin1StringView("AXComboBox"),
        QLatin1StringView("AXSearchField")};
    if (!role) return false;
    for (const QLatin1StringView textRole : kTextInputRoles)
        if (*role == textRole) return true;
    return false;
}

std::optional<UIElementInfo> UIElementInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    UIElementInfo info;
    const bool readable = readOptionalText(object, u"role", info.role) &&
                          readOptionalText(object, u"subrole", info.subrole) &&
                          readOptionalText(object, u"label", info.label) &&
                          readOptionalText(object, u"appName", info.appName) &&
                          readOptionalFrame(object, u"frame", info.frame);
    if (!readable) return std::nullopt;
    return info;
}

QJsonObject UIElementInfo::toJson() const {
    QJsonObject object;
    writeIfPresent(object, QStringLiteral("appName"), appName);
    if (frame) object.insert(QStringLiteral("frame"), frame->toJson());
    writeIfPresent(object, QStringLiteral("label"), label);
    writeIfPresent(object, QStringLiteral("role"), role);
    writeIfPresent(object, QStringLiteral("subrole"), subrole);
    return object;
}

} // namespace vistrel
