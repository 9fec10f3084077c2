#include "Vistrel/editor/NarrationLevels.h"

#include "Vistrel/timeline/AudioLevelsMemo.h"

namespace vistrel {
namespace {

class MemoizedNarrationLevels final : public NarrationLevels {
public:
    void levels(const QString& mediaPath, std::function<void(std::optional<AudioLevels>)> done) override {
        AudioLevelsMemo::shared().levels(mediaPath, [done = std::move(done)](std::optional<AudioLevelsMemo::Levels> found) {
            done(found ? std::optional<AudioLevels>(std::move(found->levels)) : std::nullopt);
        });
    }
};

} // namespace

std::shared_ptr<NarrationLevels> NarrationLevels::memoized() { return std::make_shared<MemoizedNarrationLevels>(); }

} // namespace vistrel
