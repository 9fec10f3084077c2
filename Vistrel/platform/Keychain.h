#pragma once

#include "VistrelCore/support/UserFacingError.h"

#include <QString>

#include <optional>

namespace vistrel {

// The application's secrets (the storage secret key), kept in the desktop's secret service as
// items of the service "com.vistrel.app" under an account name. Values never go into settings,
// files or logs. Calls are synchronous; main thread or the upload's, one at a time per account.
class Keychain {
public:
    static inline const QString service = QStringLiteral("com.vistrel.app");

    // A save the secret service refused; `message` is the service's own text.
    class Failure final : public UserFacingError {
    public:
        explicit Failure(const QString& message);
    };

    virtual ~Keychain() = default;
    // The stored text; none when there is no item, the service is locked or unreachable, or the
    // value is not UTF-8. An empty stored text reads as empty, not as none.
    virtual std::optional<QString> read(const QString& account) = 0;
    // Stores `value`, replacing the account's item. Throws Failure.
    virtual void save(const QString& value, const QString& account) = 0;
    // Removes the account's item; a missing item is no error and nothing is reported.
    virtual void remove(const QString& account) = 0;
};

} // namespace vistrel
