#include "Vistrel/platform/Keychain.h"

#include <QCoreApplication>

namespace vistrel {

Keychain::Failure::Failure(const QString& message)
    : UserFacingError(QCoreApplication::translate("Keychain", "Couldn't save to the keyring (%1). Unlock your login "
                                                              "keyring in Passwords and Keys and try again.")
                          .arg(message)) {}

} // namespace vistrel
