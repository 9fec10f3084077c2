#pragma once

#include "Vistrel/platform/DeviceScreens.h"
#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// No attached phone or tablet screens can be captured on this system.
class NoDeviceScreens final : public DeviceScreens {
public:
    bool isAvailable() const override { return false; }
    std::vector<Device> devices() override { return {}; }
    std::unique_ptr<DeviceScreenStream> open(const Device&) override {
        throw UserFacingError(QStringLiteral("No iPhone or iPad found. Connect it with a cable, unlock it and tap Trust, then wait a few seconds."));
    }
};

} // namespace vistrel
