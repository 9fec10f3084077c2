#pragma once

#include "Vistrel/platform/LanguageModel.h"

#include <vector>

namespace vistrel {

// A language model that gives a scripted reply and keeps what it was asked.
class FakeLanguageModel final : public LanguageModel {
public:
    bool available() const override { return isAvailable; }
    Reply respond(const Request& request) override {
        requests.push_back(request);
        return reply;
    }

    bool isAvailable = true;
    Reply reply;
    std::vector<Request> requests;
};

} // namespace vistrel
