#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/settings/SharingSettings.h"
#include "Vistrel/design/controls/VToggle.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QStringList kFields = {QStringLiteral("settings.storage.endpoint"), QStringLiteral("settings.storage.region"),
                             QStringLiteral("settings.storage.bucket"), QStringLiteral("settings.storage.accessKey"),
                             QStringLiteral("settings.storage.publicBaseURL")};

class SharingSettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemorySettingsSuite> suite = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
};

TEST_F(SharingSettingsTest, StartsFromTheDefaultsWithAnEmptyHiddenSecret) {
    SharingSettings pane(suite, keychain);
    for (const QString& id : kFields)
        EXPECT_EQ(pane.field(id)->text(), id.endsWith(QStringLiteral("region")) ? QStringLiteral("auto") : QString())
            << id.toStdString();
    EXPECT_TRUE(pane.pathStyleToggle()->isChecked());
    QLineEdit* secret = pane.field(QStringLiteral("settings.storage.secret"));
    EXPECT_TRUE(secret->text().isEmpty());
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
}

TEST_F(SharingSettingsTest, SavesAsTypedAndKeepsTheSecretOnlyInTheKeyring) {
    {
        SharingSettings pane(suite, keychain);
        pane.field(QStringLiteral("settings.storage.endpoint"))->setText(QStringLiteral(" https://s3.example.com "));
        pane.field(QStringLiteral("settings.storage.bucket"))->setText(QStringLiteral("<b>team</b>"));
        pane.field(QStringLiteral("settings.storage.accessKey"))->setText(QStringLiteral("AKID"));
        pane.field(QStringLiteral("settings.storage.secret"))->setText(QStringLiteral("sëcret"));
        pane.pathStyleToggle()->setChecked(false);
        pane.save();
        pane.save();
        EXPECT_TRUE(pane.saved());
        EXPECT_FALSE(pane.error());
    }
    ShareSettings expected;
    expected.endpoint = QStringLiteral(" https://s3.example.com ");
    expected.bucket = QStringLiteral("<b>team</b>");
    expected.accessKeyID = QStringLiteral("AKID");
    expected.pathStyle = false;
    EXPECT_EQ(ShareSettings::load(*suite), expected);
    EXPECT_EQ(keychain->items.value(ShareSettings::secretAccount), QStringLiteral("sëcret"));
    EXPECT_FALSE(suite->data(ShareSettings::key)->contains("s\xc3\xab" "cret"));

    // Built again, the pane reads both back; an emptied secret removes the item.
    SharingSettings again(suite, keychain);
    EXPECT_EQ(again.field(QStringLiteral("settings.storage.secret"))->text(), QStringLiteral("sëcret"));
    again.field(QStringLiteral("settings.storage.secret"))->clear();
    again.save();
    EXPECT_FALSE(keychain->items.contains(ShareSettings::secretAccount));
    EXPECT_TRUE(SharingSettings(suite, keychain).field(QStringLiteral("settings.storage.secret"))->text().isEmpty());
}

// An endpoint uploads could never use is refused when saved, and nothing of the form is stored.
TEST_F(SharingSettingsTest, AnEndpointThatIsNotHttpOrHttpsIsRefusedOnSave) {
    const struct {
        QString endpoint, error;
    } cases[] = {
        {QStringLiteral("ftp://files.example.com"), QStringLiteral("The storage endpoint URL isn't valid.")},
        {QStringLiteral("file:///tmp/bucket"), QStringLiteral("The storage endpoint URL isn't valid.")},
        {QStringLiteral("s3.example.com"), QStringLiteral("The storage endpoint URL isn't valid.")},
        {QStringLiteral("https://"), QStringLiteral("The storage endpoint URL isn't valid.")},
        {QStringLiteral("http://s3.example.com"),
         QStringLiteral("The storage endpoint must start with https:// (plain http only reaches this computer).")},
    };
    for (const auto& c : cases) {
        SharingSettings pane(suite, keychain);
        pane.field(QStringLiteral("settings.storage.endpoint"))->setText(c.endpoint);
        pane.field(QStringLiteral("settings.storage.bucket"))->setText(QStringLiteral("team"));
        pane.field(QStringLiteral("settings.storage.secret"))->setText(QStringLiteral("x"));
        pane.save();
        EXPECT_FALSE(pane.saved()) << c.endpoint.toStdString();
        EXPECT_EQ(pane.error().value_or(QString()), c.error) << c.endpoint.toStdString();
        EXPECT_FALSE(suite->data(ShareSettings::key)) << c.endpoint.toStdString();
        EXPECT_FALSE(keychain->items.contains(ShareSettings::secretAccount));
    }
    for (const QString& endpoint : {QStringLiteral("HTTPS://s3.example.com"), QStringLiteral("http://127.0.0.1:9000"),
                                    QString()}) {
        SharingSettings pane(suite, keychain);
        pane.field(QStringLiteral("settings.storage.endpoint"))->setText(endpoint);
        pane.save();
        EXPECT_TRUE(pane.saved()) << endpoint.toStdString();
        EXPECT_EQ(ShareSettings::load(*suite).endpoint, endpoint);
    }
}

TEST_F(SharingSettingsTest, ARefusedSecretShowsTheKeyringsWordsAndKeepsTheRestSaved) {
    keychain->refuseSaves = true;
    SharingSettings pane(suite, keychain);
    pane.field(QStringLiteral("settings.storage.bucket"))->setText(QStringLiteral("b"));
    pane.field(QStringLiteral("settings.storage.secret"))->setText(QStringLiteral("x"));
    pane.save();
    EXPECT_FALSE(pane.saved());
    EXPECT_EQ(pane.error().value_or(QString()),
              QStringLiteral("Couldn't save to the keyring (the keyring is locked). Unlock your login keyring in "
                             "Passwords and Keys and try again."));
    EXPECT_EQ(ShareSettings::load(*suite).bucket, QStringLiteral("b"));
}

} // namespace
} // namespace vistrel
