#pragma once

#include "Vistrel/platform/PowerSource.h"

namespace vistrel {

// A power source the test sets.
class FakePowerSource final : public PowerSource {
public:
    State state() const override { return current; }

    State current = State::unknown;
};

} // namespace vistrel
