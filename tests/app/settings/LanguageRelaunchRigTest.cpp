// The language switched in the settings of the real application on a private desktop: choosing
// 日本語 in General asks for a relaunch, "Relaunch Now" ends this instance and starts a new one,
// and the new one shows the Hub and the settings in Japanese, with its numbers written in the
// Japanese way and the texts without a translation still in English. Read over AT-SPI, as a
// screen reader would, with a picture of each window beside the other screenshots.

#include "Vistrel/services/AppLanguage.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "tests/app/hub/HubFixture.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <csignal>
#include <memory>
#include <sys/types.h>

namespace vistrel {
namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(200);
    }
    return true;
}

AtspiReader::Match button(const QString& name) {
    return [name](const AtspiReader::Element& e) { return e.role == QStringLiteral("push button") && e.name == name; };
}

const AtspiReader::Element* find(const std::vector<AtspiReader::Element>& elements, const AtspiReader::Match& match) {
    for (const AtspiReader::Element& element : elements)
        if (match(element)) return &element;
    return nullptr;
}

// The application started with "--relaunched-from <previous>", found by its command line.
std::optional<qint64> relaunchedInstance(qint64 previous) {
    const QByteArray executable = vistrel::testpaths::app().toLocal8Bit();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> arguments = file.readAll().split('\0');
        if (arguments.size() >= 3 && arguments[0] == executable && arguments.contains(QByteArray::number(previous)))
            return pid;
    }
    return std::nullopt;
}

class LanguageRelaunchRigTest : public RigAppFixture {
protected:
    LanguageRelaunchRigTest()
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        // Past the welcome tour, which has a rig test of its own.
        settings()->setText(QStringLiteral("onboarding.done"), QStringLiteral("true"));
    }

    void TearDown() override {
        // The relaunched instance is not our child: end it by its id.
        if (relaunched) {
            ::kill(pid_t(*relaunched), SIGTERM);
            if (!waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(*relaunched)); }, 10000))
                ::kill(pid_t(*relaunched), SIGKILL);
        }
        RigAppFixture::TearDown();
    }

    // The application's stored settings, read afresh.
    std::unique_ptr<IniSettingsSuite> settings() const {
        return std::make_unique<IniSettingsSuite>(home.filePath(QStringLiteral("config/vistrel.ini")));
    }

    void savePicture(const QString& name) const {
        EXPECT_TRUE(X11Windows(rig.display()).grabScreen().save(hubScreenshotFolder() + u'/' + name));
    }

    std::optional<qint64> relaunched;
};

TEST_F(LanguageRelaunchRigTest, JapaneseChosenInSettingsRelaunchesTheAppInJapanese) {
    launch();
    AtspiReader english(app.processId());
    ASSERT_TRUE(waitFor([&] { return find(english.elements(), button(QStringLiteral("Settings"))); }, 30000));
    ASSERT_TRUE(english.perform(button(QStringLiteral("Settings")), QStringLiteral("Press")));
    ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Settings"), 20000)) << "no settings window";

    // The language list, opened as a screen reader opens it, then 日本語 chosen from the keyboard:
    // "Same as this computer", English, 日本語.
    // Qt's bridge names a combo box by its current choice, as a screen reader speaks it.
    const auto languagePicker = [](const AtspiReader::Element& e) {
        return e.role == QStringLiteral("combo box") && e.name == QStringLiteral("Same as this computer");
    };
    // The settings window alone: the Hub beside it holds thousands of elements of its own.
    const AtspiReader englishSettings(app.processId(), [](const AtspiReader::Element& e) {
        return e.name == QStringLiteral("Settings");
    });
    std::vector<AtspiReader::Element> seen;
    ASSERT_TRUE(waitFor([&] { return find(seen = englishSettings.elements(), languagePicker); }, 20000))
        << "no language picker in General among " << seen.size() << " elements";
    ASSERT_TRUE(englishSettings.perform(languagePicker, QStringLiteral("ShowMenu")));
    QThread::msleep(700);
    SyntheticInput keys(rig.display());
    keys.keys({XK_Down});
    keys.keys({XK_Down});
    keys.keys({XK_Return});

    ASSERT_TRUE(waitFor([&] { return find(english.elements(50000), button(QStringLiteral("Relaunch Now"))); }, 20000))
        << "choosing a language asked for no relaunch";
    EXPECT_EQ(settings()->text(AppLanguage::settingsKey), std::optional<QString>(QStringLiteral("ja")));
    const qint64 previous = app.processId();
    ASSERT_TRUE(english.perform(button(QStringLiteral("Relaunch Now")), QStringLiteral("Press")));

    // The old instance goes and a new one takes its place.
    ASSERT_TRUE(app.waitForFinished(30000)) << "the old instance kept running";
    ASSERT_TRUE(waitFor([&] { return (relaunched = relaunchedInstance(previous)).has_value(); }, 20000))
        << "no new instance started";
    AtspiReader japanese(*relaunched);
    std::vector<AtspiReader::Element> hub;
    ASSERT_TRUE(waitFor([&] { return find(hub = japanese.elements(50000), button(QStringLiteral("設定"))); }, 60000))
        << "the new instance's Hub is not in Japanese";
    QThread::msleep(1500); // the Hub's first paint and its fade-in
    savePicture(QStringLiteral("rig-hub-ja.png"));

    // The sidebar and the home page in Japanese.
    for (const QString& name : {QStringLiteral("ハブ"), QStringLiteral("プロジェクト"), QStringLiteral("ショット"),
                                QStringLiteral("プリセット"), QStringLiteral("ゴミ箱")})
        EXPECT_TRUE(find(hub, button(name))) << name.toStdString();
    EXPECT_TRUE(find(hub, [](const AtspiReader::Element& e) { return e.name == QStringLiteral("今日は何を作りますか？"); }));
    // Numbers as Japanese writes them: the free space reads "<total> 中 <free> の空き".
    static const QRegularExpression freeSpace(QStringLiteral("^[0-9.,]+ [kMGT]?B 中 [0-9.,]+ [kMGT]?B の空き$"));
    EXPECT_TRUE(find(hub, [](const AtspiReader::Element& e) { return freeSpace.match(e.name).hasMatch(); }))
        << "no free space line in Japanese";
    // The organiser's pill, whose texts came after the first Japanese ones.
    EXPECT_TRUE(find(hub, button(QStringLiteral("今すぐ実行"))));

    // The settings open in Japanese too, with the choice kept.
    ASSERT_TRUE(japanese.perform(button(QStringLiteral("設定")), QStringLiteral("Press")));
    ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("設定"), 20000)) << "no settings window in Japanese";
    std::vector<AtspiReader::Element> window;
    ASSERT_TRUE(waitFor([&] {
        return find(window = japanese.elements(50000),
                    [](const AtspiReader::Element& e) { return e.role == "combo box" && e.name == QStringLiteral("日本語"); });
    }, 20000)) << "no language picker in Japanese";
    EXPECT_EQ(settings()->text(AppLanguage::settingsKey), std::optional<QString>(QStringLiteral("ja")));
    for (const QString& tab : {QStringLiteral("一般"), QStringLiteral("外観"), QStringLiteral("権限")})
        EXPECT_TRUE(find(window, [&](const AtspiReader::Element& e) { return e.role == "page tab" && e.name == tab; }))
            << tab.toStdString();
    QThread::msleep(800);
    savePicture(QStringLiteral("rig-settings-ja.png"));
}

} // namespace
} // namespace vistrel
