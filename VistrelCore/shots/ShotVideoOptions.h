#pragma once

#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>

namespace vistrel {

// How the camera moves over a shot video: into the shot's marks one after another, or across it.
enum class ShotVideoMotion { steps, pan };
// The frame shape of a shot video.
enum class ShotVideoAspect { r16x9, r1x1, r9x16 };
enum class ShotVideoFormat { mp4, gif };

// What the user chose for one shot video.
struct ShotVideoOptions {
    double duration = 8; // seconds
    ShotVideoMotion motion = ShotVideoMotion::steps;
    ShotVideoAspect aspect = ShotVideoAspect::r16x9;
    ShotVideoFormat format = ShotVideoFormat::mp4;
    bool operator==(const ShotVideoOptions&) const = default;
};

inline size_t qHash(const ShotVideoOptions& o, size_t seed = 0) {
    return qHashMulti(seed, o.duration + 0.0, int(o.motion), int(o.aspect), int(o.format));
}

template <>
inline constexpr std::array kEnumTexts<ShotVideoMotion> = {
    EnumText<ShotVideoMotion>{ShotVideoMotion::steps, "steps"},
    EnumText<ShotVideoMotion>{ShotVideoMotion::pan, "pan"},
};
template <>
inline constexpr std::array kEnumTexts<ShotVideoAspect> = {
    EnumText<ShotVideoAspect>{ShotVideoAspect::r16x9, "16:9"},
    EnumText<ShotVideoAspect>{ShotVideoAspect::r1x1, "1:1"},
    EnumText<ShotVideoAspect>{ShotVideoAspect::r9x16, "9:16"},
};
template <>
inline constexpr std::array kEnumTexts<ShotVideoFormat> = {
    EnumText<ShotVideoFormat>{ShotVideoFormat::mp4, "mp4"},
    EnumText<ShotVideoFormat>{ShotVideoFormat::gif, "gif"},
};

} // namespace vistrel
