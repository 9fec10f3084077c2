#pragma once

#include "Render/media/MediaTime.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vistrel {

// The output times a compositor draws, in order. A regular run of frames is described, not
// listed: each time is worked out when it is asked for, so a long edit costs no memory for its
// times. A list of chosen times is kept as given.
class FrameTimes {
public:
    FrameTimes() = default;
    FrameTimes(std::vector<MediaTime> times) : list_(std::move(times)), count_(std::int64_t(list_.size())) {}
    FrameTimes(std::initializer_list<MediaTime> times) : FrameTimes(std::vector<MediaTime>(times)) {}

    // The start of every frame before `total` at `fps`, each on a whole tick.
    static FrameTimes before(MediaTime total, int fps);
    // `count` frames at `fps` from the frame numbered `first`.
    static FrameTimes regular(std::int64_t first, std::int64_t count, int fps);

    std::int64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The time of the frame at `index`, 0 <= index < size().
    MediaTime at(std::int64_t index) const;

private:
    std::vector<MediaTime> list_;
    std::int64_t count_ = 0;
    std::int64_t first_ = 0;
    int fps_ = 0; // 0 for a list
};

} // namespace vistrel
