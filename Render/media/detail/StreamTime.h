#pragma once

// Conversions between media time and a stream's time base, rounding halves away from zero.

#include "Render/media/MediaTime.h"
#include "Render/media/detail/FFmpeg.h"

namespace vistrel::media_detail {

inline constexpr AVRational kTickBase{1, int(MediaTime::kTicksPerSecond)};

inline MediaTime fromStreamTime(std::int64_t value, AVRational timeBase) {
    return MediaTime::fromTicks(
        av_rescale_q_rnd(value, timeBase, kTickBase, AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX)));
}

inline std::int64_t toStreamTime(MediaTime time, AVRational timeBase) {
    return av_rescale_q_rnd(time.ticks(), kTickBase, timeBase,
                            AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

} // namespace vistrel::media_detail
