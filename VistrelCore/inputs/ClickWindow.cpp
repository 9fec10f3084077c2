#include "VistrelCore/inputs/ClickWindow.h"

namespace vistrel {

std::optional<ClickWindow> ClickWindow::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    ClickWindow window;
    for (const auto& [key, text] :
         {std::pair{u"title", &window.title}, std::pair{u"appName", &window.appName}}) {
        const QJsonValue field = object.value(key);
        if (field.isUndefined() || field.isNull()) continue;
        if (!field.isString()) return std::nullopt;
        *text = field.toString();
    }
    if (const QJsonValue frame = object.value(u"frame"); !frame.isUndefined() && !frame.isNull()) {
        window.frame = NRect::fromJson(frame);
        if (!window.frame) return std::nullopt;
    }
    return window;
}

QJsonObject ClickWindow::toJson() const {
    QJsonObject object;
    if (appName) object.insert(QStringLiteral("appName"), *appName);
    if (frame) object.insert(QStringLiteral("frame"), frame->toJson());
    if (title) object.insert(QStringLiteral("title"), *title);
    return object;
}

} // namespace vistrel
