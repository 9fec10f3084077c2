#include "VistrelCore/inputs/RemoteControl.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vistrel;

namespace {

const QString kKey = QStringLiteral("remoteControlToken");
const QString kStored = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

bool isTokenText(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(text).hasMatch();
}

QString storedIn(const QString& iniPath) {
    return QSettings(iniPath, QSettings::IniFormat).value(kKey).toString();
}

// Each test runs against its own settings file in a temporary folder.
class RemoteControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        iniPath = folder.filePath(QStringLiteral("settings/com.vistrel.shared.ini"));
        useIni();
    }
    void TearDown() override {
        installSharedSettingsSuite(nullptr);
        RemoteControl::setCallerName(std::nullopt);
    }
    void useIni() { installSharedSettingsSuite(std::make_shared<IniSettingsSuite>(iniPath)); }
    void store(const QString& value) {
        auto suite = std::make_shared<IniSettingsSuite>(iniPath);
        ASSERT_TRUE(suite->setText(kKey, value));
        installSharedSettingsSuite(suite);
    }

    QTemporaryDir folder;
    QString iniPath;
};

} // namespace

TEST_F(RemoteControlTest, TokenIsCreatedOnceStoredPrivatelyAndReused) {
    const QString token = RemoteControl::token();
    EXPECT_TRUE(isTokenText(token)) << "not 64 lower-case hex digits";
    EXPECT_EQ(storedIn(iniPath), token);
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(iniPath.toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(RemoteControl::token(), token);
    useIni(); // as another process would see it
    EXPECT_EQ(RemoteControl::token(), token);

    installSharedSettingsSuite(std::make_shared<InMemorySettingsSuite>());
    EXPECT_NE(RemoteControl::token(), token);

    // Every write takes a widened mode back to owner-only.
    fs::permissions(iniPath.toStdString(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    store(QStringLiteral("short"));
    EXPECT_EQ(fs::status(iniPath.toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RemoteControlTest, StoredValueIsKeptOnlyWhenItHas64Characters) {
    const struct {
        QString stored;
        bool kept;
    } cases[] = {
        {kStored, true},
        {QString(64, u'z'), true}, // its characters are not examined
        {kStored.left(63), false},
        {kStored + u'0', false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        store(c.stored);
        const QString token = RemoteControl::token();
        if (c.kept) {
            EXPECT_EQ(token, c.stored);
        } else {
            EXPECT_TRUE(isTokenText(token)) << c.stored.toStdString();
            EXPECT_EQ(storedIn(iniPath), token);
        }
    }
}

TEST_F(RemoteControlTest, WithoutAnOpenSuiteNothingIsStoredOrAuthorized) {
    installSharedSettingsSuite(std::make_shared<InMemorySettingsSuite>(false));
    const QString token = RemoteControl::token();
    EXPECT_TRUE(isTokenText(token));
    EXPECT_NE(RemoteControl::token(), token);
    EXPECT_FALSE(RemoteControl::isAuthorized(QUrl(QStringLiteral("vistrel://record/start?token=") + token)));

    // A settings file that cannot be parsed is not open, and is left as it was.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(iniPath).absolutePath()));
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray damaged("[General\nremoteControlToken=x\n\x01=\n");
    file.write(damaged);
    file.close();
    useIni();
    RemoteControl::token();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(RemoteControlTest, AuthorizationNeedsTheStoredTokenInTheFirstTokenItem) {
    store(kStored);
    const QString upper = kStored.toUpper();
    const QString encoded = QString::fromLatin1(kStored.toLatin1().toPercentEncoding(QByteArray(), "0123456789abcdef"));
    const struct {
        QString url;
        bool authorized;
    } cases[] = {
        {"vistrel://record/start?token=" + kStored, true},
        {"https://example.com/any/path?x=1&token=" + kStored, true},
        {"vistrel://record/start?token=" + encoded, true},
        {"vistrel://record/start?token=" + kStored + "&token=wrong", true},
        {"vistrel://record/start?token=wrong&token=" + kStored, false},
        {"vistrel://record/start?token=" + upper, false},
        {"vistrel://record/start?token=" + kStored.left(63), false},
        {"vistrel://record/start?Token=" + kStored, false},
        {"vistrel://record/start", false},
        {"vistrel://record/start?token", false},
        {"vistrel://record/start?token=", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteControl::isAuthorized(QUrl(c.url)), c.authorized) << c.url.toStdString();
}

TEST_F(RemoteControlTest, AuthorizationNeverCreatesOrMatchesAMissingToken) {
    EXPECT_FALSE(RemoteControl::isAuthorized(QUrl(QStringLiteral("vistrel://record/start?token=x"))));
    EXPECT_FALSE(QFile::exists(iniPath));
    store(QString());
    EXPECT_FALSE(RemoteControl::isAuthorized(QUrl(QStringLiteral("vistrel://record/start?token="))));
}

TEST(RemoteControlCaller, SanitizedCaller) {
    const QString sixtyLetters = QString(30, u'a') + QString(30, u'b');
    const struct {
        QString raw;
        qsizetype maxLength;
        std::optional<QString> expected;
    } cases[] = {
        {"  Quill\tRecorder\n", 40, "Quill Recorder"},
        {"    ", 40, std::nullopt},
        {"\u200B\u2028 ", 40, std::nullopt},
        {"Vistrel", 40, std::nullopt},
        {"v i s t r e l", 40, std::nullopt},
        {"V\u00EDstrel Helper", 40, std::nullopt},
        {"My-VISTREL.app", 40, std::nullopt},
        {"\uFF36\uFF49\uFF53\uFF54\uFF52\uFF45\uFF4C", 40, std::nullopt}, // full-width letters
        {"Vistr el", 40, std::nullopt},
        {"Vis trail", 40, "Vis trail"},
        {sixtyLetters, 40, sixtyLetters.left(39) + u'…'},
        {"abc def", 5, "abc…"}, // no space before the ellipsis
        {"Zero\u200Dwidth", 40, "Zerowidth"},
        {"bell\u0007 and\u00A0\u2003nbsp", 40, "bell and nbsp"},
        {"private\uE000use", 40, "privateuse"},
        {QString("lone") + QChar(0xD800) + "surrogate", 40, "lonesurrogate"},
        {"Caf\u0065\u0301 Bar", 8, "Cafe\u0301 Bar"}, // eight characters, nine code units
        {"Quill", 1, std::nullopt},
        {"Q", 2, "Q"},
        {QString(4096, u' ') + "late", 40, std::nullopt}, // only the first 4096 code points count
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteControl::sanitizedCaller(c.raw, c.maxLength), c.expected) << c.raw.toStdString();
}

TEST(RemoteControlCaller, CallerComesFromTheFirstCallerItem) {
    const struct {
        const char* url;
        std::optional<QString> expected;
    } cases[] = {
        {"vistrel://shot/take?caller=%20%20Quill%09Recorder%0A", "Quill Recorder"},
        {"vistrel://shot/take?caller=First&caller=Second", "First"},
        {"vistrel://shot/take?caller=Vi%20strel", std::nullopt},
        {"vistrel://shot/take?caller", std::nullopt},
        {"vistrel://shot/take?Caller=Quill", std::nullopt},
        {"vistrel://shot/take", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteControl::caller(QUrl(c.url)), c.expected) << c.url;
}

TEST_F(RemoteControlTest, BuiltUrlsCarryItemsCallerAndToken) {
    const auto plain = RemoteControl::url("record", "/stop");
    ASSERT_TRUE(plain);
    const QString token = RemoteControl::token();
    EXPECT_EQ(plain->toString(QUrl::FullyEncoded), "vistrel://record/stop?token=" + token);
    EXPECT_TRUE(RemoteControl::isAuthorized(*plain));

    RemoteControl::setCallerName(QString());
    EXPECT_EQ(RemoteControl::url("record", "/stop"), plain);

    RemoteControl::setCallerName(QStringLiteral("Quill & Co"));
    const QString awkward = QStringLiteral("a&b=c+d %e#f");
    const auto full = RemoteControl::url("script", "/run", {{"name", awkward}, {"dry", std::nullopt}});
    ASSERT_TRUE(full);
    using Items = QList<std::pair<QString, QString>>;
    EXPECT_EQ(QUrlQuery(*full).queryItems(QUrl::FullyDecoded),
              (Items{{"name", awkward}, {"dry", QString()}, {"caller", "Quill & Co"}, {"token", token}}));
    EXPECT_EQ(RemoteControl::caller(*full), "Quill & Co");

    EXPECT_FALSE(RemoteControl::url("record", "stop")); // a relative path cannot follow a host
    EXPECT_FALSE(RemoteControl::url("re cord", "/stop"));
}
