#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// What the user picked for one export: container, codec, size and frame rates.
struct ExportSettings {
    enum class Format { mp4, mov, gif };
    enum class Codec { h264, hevc };

    struct Preset;

    Format format = Format::mp4;
    Codec codec = Codec::h264; // ignored for GIF
    int height = 1080;         // requested short side of the canvas in pixels; the plans clamp it
    int frameRate = 60;        // of a video export
    int gifWidth = 960;        // requested width of a GIF
    int gifFrameRate = 15;     // requested frames per second of a GIF

    ExportSettings() = default;
    // The GIF fields take their defaults: 960 pixels wide at 15 frames per second.
    ExportSettings(Format format, Codec codec, int height, int frameRate);
    ExportSettings(Format format, Codec codec, int height, int frameRate, int gifWidth, int gifFrameRate);

    bool operator==(const ExportSettings&) const = default;

    // The built-in presets, in the order the export sheet lists them.
    static const std::vector<Preset>& presets();

    // Every key is required: a missing key, a number with a fraction or an unknown format or
    // codec text fails the whole value. Unknown keys are ignored.
    static std::optional<ExportSettings> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

// A built-in choice of the export sheet; `aspect` is the output shape it is made for.
struct ExportSettings::Preset {
    QString name;
    ExportSettings settings;
    std::optional<AspectRatio> aspect;
};

template <>
inline constexpr std::array kEnumTexts<ExportSettings::Format> = {
    EnumText<ExportSettings::Format>{ExportSettings::Format::mp4, "mp4"},
    EnumText<ExportSettings::Format>{ExportSettings::Format::mov, "mov"},
    EnumText<ExportSettings::Format>{ExportSettings::Format::gif, "gif"},
};

template <>
inline constexpr std::array kEnumTexts<ExportSettings::Codec> = {
    EnumText<ExportSettings::Codec>{ExportSettings::Codec::h264, "h264"},
    EnumText<ExportSettings::Codec>{ExportSettings::Codec::hevc, "hevc"},
};

// The extension of the files a format produces, without the dot: "mp4", "mov" or "gif".
QString fileExtension(ExportSettings::Format format);

size_t qHash(const ExportSettings& settings, size_t seed = 0);

} // namespace vistrel
