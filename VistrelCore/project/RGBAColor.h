#pragma once

#include <QHashFunctions>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel {

// A colour with four channels, nominally 0...1, stored in JSON as a hex string.
struct RGBAColor {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static const RGBAColor white;
    static const RGBAColor black;
    static const RGBAColor& ink();    // "#0F1222"
    static const RGBAColor& violet(); // "#6C3BFF"
    static const RGBAColor& coral();  // "#FF5C7A"

    // Never fails: "#RRGGBB", "RRGGBBAA" (exactly eight characters after the "#"), anything
    // else is read as far as its leading hex digits go. There is no short form.
    static RGBAColor parse(const QString& hex);

    // "#RRGGBB", plus "AA" when alpha is below 1.
    QString hexString() const;

    bool operator==(const RGBAColor&) const = default;

    // Fails only when `value` is not a string.
    static std::optional<RGBAColor> fromJson(const QJsonValue& value);
    QJsonValue toJson() const { return hexString(); }
};

inline const RGBAColor RGBAColor::white{1, 1, 1, 1};
inline const RGBAColor RGBAColor::black{0, 0, 0, 1};

inline size_t qHash(const RGBAColor& c, size_t seed = 0) {
    return qHashMulti(seed, c.r + 0.0, c.g + 0.0, c.b + 0.0, c.a + 0.0);
}

} // namespace vistrel
