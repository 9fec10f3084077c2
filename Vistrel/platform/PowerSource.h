#pragma once

namespace vistrel {

// Where this computer takes its power from, for work that should wait while it runs on battery
// or saves power. Asked on the main thread; an answer is quick (a desktop service that does not
// answer counts as no information).
class PowerSource {
public:
    enum class State {
        unknown, // no power service to ask: nothing holds work back
        mains,
        battery,
        powerSaver, // the desktop's power-saving profile, on battery or not
    };

    virtual ~PowerSource() = default;
    virtual State state() const = 0;
};

} // namespace vistrel
