#include "VistrelCore/look/theme/ThemeOptions.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/JsonCoding.h"

namespace vistrel {
namespace {

// Midnight never offers white, so a stored white falls back to the default accent.
ThemeAccent midnightAccent(ThemeAccent accent) {
    return accent == ThemeAccent::white ? ThemeAccent::gold : accent;
}

} // namespace

ThemeOptions ThemeOptions::load(const SettingsSuite& defaults) {
    const std::optional<QByteArray> data = defaults.data(defaultsKey);
    if (!data) return {};
    const std::optional<QJsonValue> json = JsonCoding::decode(*data).value;
    if (!json) return {};
    return fromJson(*json).value_or(ThemeOptions{});
}

void ThemeOptions::save(SettingsSuite& defaults) const {
    if (const std::optional<QByteArray> data = JsonCoding::encode(toJson()))
        defaults.setData(defaultsKey, *data);
}

ThemeOptions ThemeOptions::effective(bool outsideMainWindow) const {
    if (!outsideMainWindow || matchAllWindows) return *this;
    ThemeOptions options;
    options.followIncreaseContrast = followIncreaseContrast;
    return options;
}

std::optional<ThemeAccent> ThemeOptions::activeAccent() const {
    switch (theme) {
    case AppTheme::midnight:
        return midnightAccent(accent);
    case AppTheme::glass:
        return glassAccent;
    case AppTheme::mono:
    case AppTheme::retro:
        break;
    }
    return std::nullopt;
}

std::optional<ThemeOptions> ThemeOptions::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const ThemeOptions defaults;
    ThemeOptions options;
    options.theme = decodeTolerantEnum(o.value(u"theme"), defaults.theme);
    options.accent = midnightAccent(decodeTolerantEnum(o.value(u"accent"), defaults.accent));
    options.glassAccent = decodeTolerantEnum(o.value(u"glassAccent"), defaults.glassAccent);
    options.monoStyle = decodeTolerantEnum(o.value(u"monoStyle"), defaults.monoStyle);
    options.density = decodeTolerantEnum(o.value(u"density"), defaults.density);
    options.matchAllWindows = decodeBool(o, u"matchAllWindows", defaults.matchAllWindows);
    options.followIncreaseContrast =
        decodeBool(o, u"followIncreaseContrast", defaults.followIncreaseContrast);
    return options;
}

QJsonObject ThemeOptions::toJson() const {
    return {
        {QStringLiteral("theme"), encodeEnum(theme)},
        {QStringLiteral("accent"), encodeEnum(accent)},
        {QStringLiteral("glassAccent"), encodeEnum(glassAccent)},
        {QStringLiteral("monoStyle"), encodeEnum(monoStyle)},
        {QStringLiteral("density"), encodeEnum(density)},
        {QStringLiteral("matchAllWindows"), matchAllWindows},
        {QStringLiteral("followIncreaseContrast"), followIncreaseContrast},
    };
}

} // namespace vistrel
