#include "VistrelCore/look/Background.h"

#include <type_traits>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

// Case names, constant-initialised so they are usable from any static initialiser.
constexpr QLatin1String kSolid("solid");
constexpr QLatin1String kGradient("gradient");
constexpr QLatin1String kImage("image");
constexpr QLatin1String kNone("none");
constexpr QLatin1String kWallpaper("wallpaper");

// A number, or one of the texts the sanitising encoder writes for non-finite numbers.
std::optional<double> readAngle(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    const QString text = value.toString();
    if (text == u"+inf") return std::numeric_limits<double>::infinity();
    if (text == u"-inf") return -std::numeric_limits<double>::infinity();
    if (text == u"nan") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

std::optional<Background> fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

std::optional<Background> readPayload(const QString& caseName, const QJsonValue& payloadValue,
                                      QString* error) {
    if (!payloadValue.isObject())
        return fail(error, QStringLiteral("The payload of \"%1\" is not an object.").arg(caseName));
    const QJsonObject payload = payloadValue.toObject();
    const auto missing = [&](const char* key) {
        return fail(error, QStringLiteral("The payload of \"%1\" has no readable \"%2\".")
                               .arg(caseName, QString::fromLatin1(key)));
    };

    if (caseName == kNone) return Background::none();
    if (caseName == kSolid) {
        const auto color = RGBAColor::fromJson(payload.value(u"_0"));
        if (!color) return missing("_0");
        return Background::solid(*color);
    }
    if (caseName == kGradient) {
        const auto from = RGBAColor::fromJson(payload.value(u"_0"));
        if (!from) return missing("_0");
        const auto to = RGBAColor::fromJson(payload.value(u"_1"));
        if (!to) return missing("_1");
        const auto angle = readAngle(payload.value(u"angle"));
        if (!angle) return missing("angle");
        return Background::gradient(*from, *to,
                                    std::isfinite(*angle) ? *angle : Background::kDefaultGradientAngle);
    }
    const QJsonValue text = payload.value(u"_0");
    if (!text.isString()) return missing("_0");
    return caseName == kImage ? Background::image(text.toString()) : Background::wallpaper(text.toString());
}

} // namespace

std::optional<QString> Background::wallpaperID() const {
    if (const auto* wallpaper = std::get_if<Wallpaper>(&value)) return wallpaper->id;
    return std::nullopt;
}

const std::vector<NamedBackground>& Background::presets() {
    static const std::vector<NamedBackground> list = [] {
        const auto hex = [](const char* text) { return RGBAColor::parse(QString::fromLatin1(text)); };
        return std::vector<NamedBackground>{
            {QStringLiteral("Vistrel"), gradient(RGBAColor::violet(), RGBAColor::coral(), 135)},
            {QStringLiteral("Midnight"), gradient(hex("#0F1222"), hex("#3B2A7A"), 160)},
            {QStringLiteral("Sunrise"), gradient(hex("#FF9A62"), hex("#FF5C7A"), 120)},
            {QStringLiteral("Ocean"), gradient(hex("#1FA2A8"), hex("#2C3E8F"), 140)},
            {QStringLiteral("Mint"), gradient(hex("#B8F3D6"), hex("#5FC5C1"), 135)},
            {QStringLiteral("Paper"), solid(hex("#F5F6FA"))},
            {QStringLiteral("Ink"), solid(RGBAColor::ink())},
        };
    }();
    return list;
}

std::optional<Background> Background::fromJson(const QJsonValue& value, QString* error) {
    if (!value.isObject()) return fail(error, QStringLiteral("Expected a background object."));
    const QJsonObject object = value.toObject();
    QString caseName;
    int caseKeys = 0;
    for (const QLatin1String name : {kSolid, kGradient, kImage, kNone, kWallpaper}) {
        if (!object.contains(name)) continue;
        caseName = name;
        ++caseKeys;
    }
    if (caseKeys != 1) return fail(error, QStringLiteral("Invalid number of keys found, expected one."));
    return readPayload(caseName, object.value(caseName), error);
}

QJsonObject Background::toJson() const {
    return std::visit(
        [](const auto& payload) -> QJsonObject {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, Solid>)
                return {{QString(kSolid), QJsonObject{{QStringLiteral("_0"), payload.color.toJson()}}}};
            else if constexpr (std::is_same_v<T, Gradient>)
                return {{QString(kGradient), QJsonObject{{QStringLiteral("_0"), payload.from.toJson()},
                                                         {QStringLiteral("_1"), payload.to.toJson()},
                                                         {QStringLiteral("angle"), payload.angle}}}};
            else if constexpr (std::is_same_v<T, Image>)
                return {{QString(kImage), QJsonObject{{QStringLiteral("_0"), payload.path}}}};
            else if constexpr (std::is_same_v<T, None>)
                return {{QString(kNone), QJsonObject{}}};
            else
                return {{QString(kWallpaper), QJsonObject{{QStringLiteral("_0"), payload.id}}}};
        },
        value);
}

size_t qHash(const Background& background, size_t seed) {
    seed = qHashMulti(seed, background.value.index());
    return std::visit(
        [seed](const auto& payload) -> size_t {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, Background::Solid>)
                return qHash(payload.color, seed);
            else if constexpr (std::is_same_v<T, Background::Gradient>)
                return qHashMulti(seed, payload.from, payload.to, payload.angle + 0.0);
            else if constexpr (std::is_same_v<T, Background::Image>)
                return qHash(payload.path, seed);
            else if constexpr (std::is_same_v<T, Background::None>)
                return seed;
            else
                return qHash(payload.id, seed);
        },
        background.value);
}

} // namespace vistrel
