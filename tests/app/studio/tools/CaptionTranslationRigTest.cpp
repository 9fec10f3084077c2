// Caption translation in the running application: the Studio's Languages card, worked over
// AT-SPI as a screen reader works it, asks the language model server that Settings › Assistant
// names (our own on 127.0.0.1) and the translated lines reach the project file with the
// captions' own times; where no server answers at that address, the card says what is needed.

#include "../StudioFixture.h"

#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/engine/CaptionLanguages.h"
#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/ChatTestServer.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>

namespace vistrel {
namespace {

const QString kStudio = QStringLiteral("Create a project in Parq");

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(200);
    }
    return true;
}

AtspiReader::Match named(const QString& role, const QString& name) {
    return [role, name](const AtspiReader::Element& e) { return e.role == role && e.name == name; };
}

class CaptionTranslationRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(rig.switchAccessibilityOn());
        package = home.filePath(QStringLiteral("Sample.vistrel"));
        copySampleProject(package);
    }

    void TearDown() override {
        if (app.state() == QProcess::NotRunning) return;
        app.terminate();
        if (!app.waitForFinished(10000)) app.kill();
    }

    // The application on the sample, with Settings › Assistant naming `server`, and its Captions
    // tool opened; whether the Languages card showed.
    bool openCaptionsTool(const QString& server) {
        {
            IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
            settings.setText(ModelServerAddress::serverKey, server);
            settings.setText(QStringLiteral("onboarding.done"), QStringLiteral("true"));
        }
        if (!launcher.start({package}) || !X11Windows(rig.display()).waitFor(kStudio, 60000)) return false;
        const AtspiReader reader(app.processId());
        const auto tool = [](const AtspiReader::Element& e) {
            return e.name == QStringLiteral("Captions") && e.role.endsWith(QStringLiteral("button"));
        };
        if (!waitFor([&] { return reader.perform(tool, QStringLiteral("Press")); }, 30000)) return false;
        return waitFor([&] { return has(named(QStringLiteral("push button"), QStringLiteral("Translate to"))); }, 20000);
    }

    std::optional<AtspiReader::Element> element(const AtspiReader::Match& match) const {
        for (const AtspiReader::Element& e : AtspiReader(app.processId()).elements())
            if (match(e)) return e;
        return std::nullopt;
    }
    bool has(const AtspiReader::Match& match) const { return element(match).has_value(); }
    QString description(const AtspiReader::Match& match) const {
        const auto e = element(match);
        return e ? e->description : QString();
    }
    bool perform(const AtspiReader::Match& match, const QString& action) const {
        return AtspiReader(app.processId()).perform(match, action);
    }

    // The autosaved project; none while it is mid-write.
    std::optional<Project> saved() const {
        try {
            return ProjectPackage(package).load();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // What a screen reader reads of the application, written beside the pictures when a step fails.
    std::string saveListing(const QString& name) const {
        QFile out(studioScreenshotFolder() + u'/' + name);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const AtspiReader::Element& e : AtspiReader(app.processId()).elements()) out.write((e.line() + u'\n').toUtf8());
        return (QStringLiteral(" (read in ") + out.fileName() + u')').toStdString();
    }

    // The Studio with its side panel scrolled down to the Languages card, as a user scrolls to it.
    void savePicture(const QString& name) const {
        if (const auto panel = element(named(QStringLiteral("filler"), QStringLiteral("Side panel")))) {
            SyntheticInput input(rig.display());
            input.moveTo(panel->rect.center());
            for (int i = 0; i < 25; ++i) input.click(5);
            QThread::msleep(500); // the picture only: nothing is checked on it
        }
        EXPECT_TRUE(X11Windows(rig.display()).grabScreen().save(studioScreenshotFolder() + u'/' + name));
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true}};
    QTemporaryDir home;
    QString package;
    LaunchedApp launcher{rig, home.path()};
    QProcess& app = launcher.process();
};

TEST_F(CaptionTranslationRigTest, TheCardTranslatesThroughTheServerInSettingsAndKeepsTheTimes) {
    testing::ChatTestServer server;
    server.route("/v1/models", testing::ChatTestServer::models({"llama3.2"}));
    server.answer("/v1/chat/completions", testing::ChatTestServer::prefixingNumberedLines(QStringLiteral("FR ")));
    ASSERT_TRUE(openCaptionsTool(server.address()))
        << "the Captions tool showed no Languages card" << saveListing(QStringLiteral("atspi-caption-studio.txt"));

    // French from the language menu: the button pressed as a screen reader presses it, the menu
    // (a popup, which the accessibility tree does not list) worked from the keyboard.
    const auto target = named(QStringLiteral("push button"), QStringLiteral("Translate to"));
    EXPECT_EQ(description(target), QStringLiteral("Spanish"));
    const X11Windows screen(rig.display());
    const std::size_t popupsBefore = screen.popups().size();
    ASSERT_TRUE(perform(target, QStringLiteral("Press")));
    ASSERT_TRUE(waitFor([&] { return screen.popups().size() > popupsBefore; }, 10000)) << "the language menu never opened";
    const auto& languages = CaptionLanguages::all();
    const auto french = std::find_if(languages.begin(), languages.end(),
                                     [](const CaptionLanguages::Language& l) { return l.code == QStringLiteral("fr"); });
    ASSERT_NE(french, languages.end());
    SyntheticInput input(rig.display());
    for (auto it = languages.begin(); it <= french; ++it) input.keys({XK_Down});
    input.keys({XK_Return});
    ASSERT_TRUE(waitFor([&] { return description(target) == QStringLiteral("French"); }, 10000))
        << "French was not chosen" << saveListing(QStringLiteral("atspi-caption-menu.txt"));

    // "Translate" is enabled once the card has found the server.
    const auto translate = named(QStringLiteral("push button"), QStringLiteral("Translate"));
    ASSERT_TRUE(waitFor([&] {
        const auto button = element(translate);
        return button && button->states.contains(QStringLiteral("enabled"));
    }, 30000)) << "the card never found the server";
    EXPECT_FALSE(has([](const AtspiReader::Element& e) { return e.name.contains(QStringLiteral("needs a language model")); }));
    ASSERT_TRUE(perform(translate, QStringLiteral("Press")));

    std::optional<Project> project;
    ASSERT_TRUE(waitFor([&] {
        project = saved();
        return project && project->captionTranslations && !project->captionTranslations->empty();
    }, 60000)) << "no translation reached the project file";
    EXPECT_FALSE(server.requests("/v1/chat/completions").isEmpty());
    const CaptionTranslation& stored = project->captionTranslations->front();
    EXPECT_EQ(stored.language, QStringLiteral("fr"));
    ASSERT_TRUE(project->transcript);
    const std::vector<Captions::SourceLine> source =
        Captions::sourceLines(project->transcript->words, project->captions, project->timeMap());
    ASSERT_FALSE(source.empty());
    ASSERT_EQ(stored.lines.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_EQ(stored.lines[i].text, QStringLiteral("FR ") + source[i].text) << i;
        EXPECT_EQ(stored.lines[i].start, source[i].range.start) << i;
        EXPECT_EQ(stored.lines[i].end, source[i].range.end) << i;
    }
    EXPECT_EQ(project->captions.displayLanguage, std::optional<QString>(QStringLiteral("fr")));
    ASSERT_TRUE(waitFor([&] { return has([](const AtspiReader::Element& e) {
        return e.name.startsWith(QStringLiteral("Captions translated to French."));
    }); }, 10000)) << "the Studio did not say the captions were translated";
    savePicture(QStringLiteral("rig-caption-translation.png"));
}

TEST_F(CaptionTranslationRigTest, WithNoServerAtTheAddressTheCardSaysWhatIsNeeded) {
    // A loopback port nothing listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    ASSERT_TRUE(openCaptionsTool(address))
        << "the Captions tool showed no Languages card" << saveListing(QStringLiteral("atspi-caption-studio.txt"));

    const auto note = [](const AtspiReader::Element& e) {
        return e.name.contains(QStringLiteral("Translating captions needs a language model server running on this "
                                              "computer: start one, then check its address in Settings › Assistant."));
    };
    ASSERT_TRUE(waitFor([&] { return has(note); }, 30000)) << "the card never said what is needed";
    EXPECT_TRUE(has([](const AtspiReader::Element& e) { return e.name == QStringLiteral("Check again"); }));
    const auto button = element(named(QStringLiteral("push button"), QStringLiteral("Translate")));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->states.contains(QStringLiteral("enabled"))) << "Translate is offered without a server";
    savePicture(QStringLiteral("rig-caption-translation-no-server.png"));
}

} // namespace
} // namespace vistrel
