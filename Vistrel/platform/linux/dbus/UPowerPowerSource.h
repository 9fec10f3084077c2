#pragma once

#include "Vistrel/platform/PowerSource.h"

#include <QDBusConnection>

namespace vistrel {

// Asks UPower whether the computer runs on battery and power-profiles-daemon whether its
// power-saving profile is on, over the system bus. Either service missing means it tells nothing.
class UPowerPowerSource final : public PowerSource {
public:
    explicit UPowerPowerSource(QDBusConnection systemBus);
    State state() const override;

private:
    QDBusConnection bus_;
};

} // namespace vistrel
