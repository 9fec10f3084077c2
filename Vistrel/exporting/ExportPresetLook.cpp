#include "Vistrel/exporting/ExportPresetLook.h"

#include <QCoreApplication>

namespace vistrel {

ExportPresetLook ExportPresetLook::forPreset(const QString& name) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("vistrel::ExportPresetLook", text); };
    if (name == u"YouTube 4K")
        return {name, QStringLiteral("play.rectangle.fill"), {QStringLiteral("#FF6B6B"), QStringLiteral("#E0245E")}};
    if (name == u"YouTube 1080p60")
        return {QStringLiteral("YouTube"), QStringLiteral("play.rectangle.fill"),
                {QStringLiteral("#FF8A5B"), QStringLiteral("#C2185B")}};
    if (name == u"TikTok / Reels / Shorts")
        return {tr("Shorts, Reels"), QStringLiteral("iphone"), {QStringLiteral("#B48CFF"), QStringLiteral("#7B3BFF")}};
    if (name == u"LinkedIn")
        return {name, QStringLiteral("briefcase.fill"), {QStringLiteral("#5BB8FF"), QStringLiteral("#2563EB")}};
    if (name == u"X / Twitter")
        return {QStringLiteral("X"), QStringLiteral("at"), {QStringLiteral("#4FD8FF"), QStringLiteral("#3B6BFF")}};
    if (name == u"Docs / README GIF")
        return {tr("GIF for docs"), QStringLiteral("photo.on.rectangle.angled"),
                {QStringLiteral("#8A8FA8"), QStringLiteral("#4B4F66")}};
    if (name.startsWith(u"Master"))
        return {tr("Master file"), QStringLiteral("film.stack"), {QStringLiteral("#FFC24B"), QStringLiteral("#D9822B")}};
    return {name, QStringLiteral("square.and.arrow.up"), {QStringLiteral("#8A8FA8"), QStringLiteral("#4B4F66")}};
}

} // namespace vistrel
