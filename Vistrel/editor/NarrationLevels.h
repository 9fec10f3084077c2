#pragma once

#include "VistrelCore/engine/AudioLevels.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// The audio levels of a media file, read off the main thread and handed back on it. `done`
// receives none when the file has no readable audio.
class NarrationLevels {
public:
    virtual ~NarrationLevels() = default;
    virtual void levels(const QString& mediaPath, std::function<void(std::optional<AudioLevels>)> done) = 0;

    // The levels the timeline's waveform shows, from the application's shared memo.
    static std::shared_ptr<NarrationLevels> memoized();
};

} // namespace vistrel
