#include "Vistrel/editor/NarrationLevels.h"

namespace vistrel {
namespace {

class NoNarrationLevels final : public NarrationLevels {
public:
    void levels(const QString&, std::function<void(std::optional<AudioLevels>)> done) override {
        done(std::nullopt);
    }
};

} // namespace

std::shared_ptr<NarrationLevels> NarrationLevels::none() { return std::make_shared<NoNarrationLevels>(); }

} // namespace vistrel
