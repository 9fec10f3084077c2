// The Shared links page asks the keyring whether the user is signed in only when it is first
// shown: the Hub builds it on the way to its first window, which no D-Bus call to the keyring
// should hold up.

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/hub/HubLinks.h"
#include "Vistrel/hub/window/SharedLinksPage.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/sharing/CloudSignInView.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(SharedLinksPage, AsksTheKeyringOnlyWhenFirstShown) {
    const auto keychain = std::make_shared<FakeKeychain>();
    VistrelCloud cloud({.settings = std::make_shared<InMemorySettingsSuite>(), .keychain = keychain});
    HubLinks links(cloud, {});
    SharedLinksPage page(links, {});
    EXPECT_EQ(keychain->reads, 0);
    EXPECT_EQ(page.findChild<CloudSignInView*>(), nullptr);

    page.resize(760, 420);
    page.show();
    EXPECT_GT(keychain->reads, 0);
    EXPECT_NE(page.findChild<CloudSignInView*>(), nullptr) << "signed out, the page offers the sign-in form";
}
