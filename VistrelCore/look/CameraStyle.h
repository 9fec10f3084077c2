#pragma once

#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

struct OutputVersionCamera;

// How the camera recording is shown over the video.
struct CameraStyle {
    enum class Shape { circle, roundedRect, square, r16x9, r3x2, r2x3, r9x16 };
    // Nine places, row by row from the top.
    enum class Anchor {
        topLeft,
        topCenter,
        topRight,
        middleLeft,
        center,
        middleRight,
        bottomLeft,
        bottomCenter,
        bottomRight
    };
    enum class BackgroundEffect { none, blur, color, remove };
    // The former placement, kept only to read old documents.
    enum class Corner { bottomRight, bottomLeft, topRight, topLeft };

    static constexpr std::array kAllShapes = {Shape::circle, Shape::roundedRect, Shape::square, Shape::r16x9,
                                              Shape::r3x2,   Shape::r2x3,        Shape::r9x16};
    static constexpr std::array kAllAnchors = {Anchor::topLeft,    Anchor::topCenter,    Anchor::topRight,
                                               Anchor::middleLeft, Anchor::center,       Anchor::middleRight,
                                               Anchor::bottomLeft, Anchor::bottomCenter, Anchor::bottomRight};
    static constexpr std::array kAllBackgroundEffects = {BackgroundEffect::none, BackgroundEffect::blur,
                                                         BackgroundEffect::color, BackgroundEffect::remove};
    static constexpr std::array kAllCorners = {Corner::bottomRight, Corner::bottomLeft, Corner::topRight,
                                               Corner::topLeft};

    static QString displayName(Shape shape);
    // Width over height of the camera frame.
    static double aspect(Shape shape);
    static QString displayName(Anchor anchor);
    // The anchor's place in the free space of the frame: 0 at the left or top, 1 at the right or bottom.
    static double xFraction(Anchor anchor);
    static double yFraction(Anchor anchor);
    static QString displayName(BackgroundEffect effect);

    static const RGBAColor& defaultBackgroundColor(); // "#1A1E33"

    bool visible = true;
    Shape shape = Shape::circle;
    double size = 0.22; // fraction of the output frame's shorter side, 0.02...1
    Anchor anchor = Anchor::bottomRight;
    std::optional<NPoint> customCenter; // used instead of the anchor when set
    double margin = 0.035;              // fraction of the shorter side, 0...0.5
    bool mirror = true;
    double borderWidth = 0.004; // 0...0.1
    RGBAColor borderColor = RGBAColor::white;
    LayoutSegment::Layout defaultLayout = LayoutSegment::Layout::pictureInPicture;
    double splitRatio = 0.4; // the camera's share in side by side, 0.05...0.95
    bool splitCameraFirst = false;
    BackgroundEffect backgroundEffect = BackgroundEffect::none;
    RGBAColor backgroundColor = defaultBackgroundColor();
    std::optional<double> roundness; // 0...0.5; unset leaves the rounding to the shape

    // Writes an output version's placement fields; the styling fields stay.
    void apply(const OutputVersionCamera& placement);

    bool operator==(const CameraStyle&) const = default;

    // Fails only when the value is not an object. Without "anchor", an old "corner" decides.
    static std::optional<CameraStyle> fromJson(const QJsonValue& value);
    // Every key but "customCenter" and "roundness", which are written only when set.
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<CameraStyle::Shape> = {
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::circle, "circle"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::roundedRect, "roundedRect"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::square, "square"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::r16x9, "16:9"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::r3x2, "3:2"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::r2x3, "2:3"},
    EnumText<CameraStyle::Shape>{CameraStyle::Shape::r9x16, "9:16"},
};

template <>
inline constexpr std::array kEnumTexts<CameraStyle::Anchor> = {
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::topLeft, "topLeft"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::topCenter, "topCenter"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::topRight, "topRight"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::middleLeft, "middleLeft"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::center, "center"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::middleRight, "middleRight"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::bottomLeft, "bottomLeft"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::bottomCenter, "bottomCenter"},
    EnumText<CameraStyle::Anchor>{CameraStyle::Anchor::bottomRight, "bottomRight"},
};

template <>
inline constexpr std::array kEnumTexts<CameraStyle::BackgroundEffect> = {
    EnumText<CameraStyle::BackgroundEffect>{CameraStyle::BackgroundEffect::none, "none"},
    EnumText<CameraStyle::BackgroundEffect>{CameraStyle::BackgroundEffect::blur, "blur"},
    EnumText<CameraStyle::BackgroundEffect>{CameraStyle::BackgroundEffect::color, "color"},
    EnumText<CameraStyle::BackgroundEffect>{CameraStyle::BackgroundEffect::remove, "remove"},
};

template <>
inline constexpr std::array kEnumTexts<CameraStyle::Corner> = {
    EnumText<CameraStyle::Corner>{CameraStyle::Corner::bottomRight, "bottomRight"},
    EnumText<CameraStyle::Corner>{CameraStyle::Corner::bottomLeft, "bottomLeft"},
    EnumText<CameraStyle::Corner>{CameraStyle::Corner::topRight, "topRight"},
    EnumText<CameraStyle::Corner>{CameraStyle::Corner::topLeft, "topLeft"},
};

size_t qHash(const CameraStyle& style, size_t seed = 0);

} // namespace vistrel
