#pragma once

#include "Vistrel/editor/NarrationLevels.h"

#include <vector>

namespace vistrel {

// Holds every request until the test answers it, in any order.
class FakeNarrationLevels final : public NarrationLevels {
public:
    void levels(const QString& path, std::function<void(std::optional<AudioLevels>)> done) override {
        requests.push_back({path, std::move(done)});
    }
    void answer(std::size_t index, std::optional<AudioLevels> levels) { requests.at(index).done(std::move(levels)); }

    struct Request {
        QString path;
        std::function<void(std::optional<AudioLevels>)> done;
    };
    std::vector<Request> requests;
};

} // namespace vistrel
