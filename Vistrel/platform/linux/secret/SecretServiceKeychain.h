#pragma once

#include "Vistrel/platform/Keychain.h"

namespace vistrel {

// The keychain on the freedesktop secret service (GNOME Keyring, KWallet's service) through
// libsecret: password items with the attributes "service" and "account" in the default
// collection. The service replaces an item in place, so a failed save keeps the old value.
class SecretServiceKeychain final : public Keychain {
public:
    std::optional<QString> read(const QString& account) override;
    void save(const QString& value, const QString& account) override;
    void remove(const QString& account) override;
};

} // namespace vistrel
