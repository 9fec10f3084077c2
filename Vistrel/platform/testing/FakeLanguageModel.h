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
    bool answered() const override { return isAvailable; }
    QString modelName() const override { return name; }
    QString remoteHost() const override { return host; }
    Models models() const override { return list; }

    bool isAvailable = true;
    Reply reply;
    std::vector<Request> requests;
    QString name;
    QString host;
    Models list;
};

} // namespace vistrel
