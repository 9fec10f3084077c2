#pragma once

// The Hub window's two flags around a take: whether it was minimised to make room for the
// recorder HUD, and the "take saved" mark it shows when it comes back. The Hub window answers it.

namespace vistrel {

class HubWindowFlags {
public:
    virtual ~HubWindowFlags() = default;
    virtual bool minimizedForHUD() const = 0;
    virtual void setTakeSaved(bool saved) = 0;
};

} // namespace vistrel
