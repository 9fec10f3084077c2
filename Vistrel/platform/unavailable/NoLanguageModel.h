#pragma once

#include "Vistrel/platform/LanguageModel.h"

namespace vistrel {

// This desktop has no on-device language model: the assistant's built-in planner answers alone.
class NoLanguageModel final : public LanguageModel {
public:
    bool available() const override { return false; }
    Reply respond(const Request&) override { return {}; }
};

} // namespace vistrel
