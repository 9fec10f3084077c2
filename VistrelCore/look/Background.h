#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vistrel {

struct NamedBackground;

// What fills the output frame behind the recorded screen.
//
// Stored as an object with exactly one key, the case name, holding the payload: colours and
// texts under "_0" and "_1", the gradient's angle under "angle", {} for `none`.
struct Background {
    struct Solid {
        RGBAColor color;
        bool operator==(const Solid&) const = default;
    };
    struct Gradient {
        RGBAColor from;
        RGBAColor to;
        double angle = kDefaultGradientAngle; // degrees
        bool operator==(const Gradient&) const = default;
    };
    // An image file by its absolute path, or by a file name inside the project package. The text
    // is stored as read; open it only through resolvePackageFile.
    struct Image {
        QString path;
        bool operator==(const Image&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };
    // A built-in wallpaper by its identifier.
    struct Wallpaper {
        QString id;
        bool operator==(const Wallpaper&) const = default;
    };

    // Also the angle a gradient read with a non-finite angle gets.
    static constexpr double kDefaultGradientAngle = 135;

    std::variant<Solid, Gradient, Image, None, Wallpaper> value =
        Gradient{RGBAColor::violet(), RGBAColor::coral()};

    static Background solid(const RGBAColor& color) { return {Solid{color}}; }
    static Background gradient(const RGBAColor& from, const RGBAColor& to, double angle) {
        return {Gradient{from, to, angle}};
    }
    static Background image(const QString& path) { return {Image{path}}; }
    static Background none() { return {None{}}; }
    static Background wallpaper(const QString& id) { return {Wallpaper{id}}; }

    std::optional<QString> wallpaperID() const;

    // The backgrounds offered by name, in menu order; built once.
    static const std::vector<NamedBackground>& presets();

    bool operator==(const Background&) const = default;

    // Fails when the value is not an object, when it holds no case key or more than one (keys
    // that are not case names are ignored), or when the case's payload is missing or unreadable.
    // A gradient's non-finite angle becomes kDefaultGradientAngle. `error` receives the reason.
    static std::optional<Background> fromJson(const QJsonValue& value, QString* error = nullptr);
    QJsonObject toJson() const;
};

struct NamedBackground {
    QString name;
    Background background;
};

size_t qHash(const Background& background, size_t seed = 0);

} // namespace vistrel
