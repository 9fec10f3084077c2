// The keyring backend against a real secret service: gnome-keyring on a private session bus
// that this test starts (and stops), with a login keyring of its own unlocked for it.

#include "KeyringRig.h"

#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"

#include "VistrelCore/sharing/ShareSettings.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class SecretServiceKeychainRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rig.installed()) GTEST_SKIP() << rig.unavailable()->toStdString();
        ASSERT_FALSE(rig.unavailable()) << rig.unavailable()->toStdString();
    }

    testing::KeyringRig rig;
    SecretServiceKeychain keychain;
};

TEST_F(SecretServiceKeychainRigTest, KeepsOneItemPerAccountAndReadsItBackUnchanged) {
    const QString account = ShareSettings::secretAccount;
    EXPECT_EQ(keychain.read(account), std::nullopt);
    keychain.remove(account); // nothing there: no error
    keychain.save(QStringLiteral("first"), account);
    keychain.save(QStringLiteral("sécret ✓ 鍵"), account);
    EXPECT_EQ(keychain.read(account), QStringLiteral("sécret ✓ 鍵"));
    keychain.save(QString(), account);
    EXPECT_EQ(keychain.read(account), QString());
    keychain.remove(account);
    EXPECT_EQ(keychain.read(account), std::nullopt);
    // A second process sees the same item: it is in the service, not in this object.
    keychain.save(QStringLiteral("shared"), account);
    EXPECT_EQ(SecretServiceKeychain().read(account), QStringLiteral("shared"));
}

} // namespace
} // namespace vistrel
