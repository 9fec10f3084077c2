// The Shots page's suggestions in the real application on a private desktop with a window manager,
// driven with the pointer as a user drives them: three shots taken today offer a carousel, "Make
// slides" gives them one square look on disk, and Undo puts every shot back as it was. Pictures of
// the strip, the suggestions and the Shots page in a dark and a light theme are written for review
// (shots-screenshots/ in the build folder).

#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(150);
    }
    return true;
}

struct Theme {
    QString name;
    QString theme;
};

void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name.toStdString(); }

class ShotSuggestionsRigTest : public RigAppFixture, public ::testing::WithParamInterface<Theme> {
protected:
    ShotSuggestionsRigTest()
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        IniSettingsSuite settings(home.filePath(QStringLiteral("config/vistrel.ini")));
        settings.setText(AppState::onboardingDoneKey, QStringLiteral("true"));
        settings.setText(ThemeStore::overrideKey, GetParam().theme);
    }

    QString shotsFolder() const { return QDir(projects()).filePath(QStringLiteral("Shots")); }

    ShotPackage makeShot(const QString& title, const QColor& colour) const {
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        Shot shot;
        shot.title = title;
        shot.created = QDateTime::currentDateTimeUtc();
        shot.capture.pixelWidth = 640;
        shot.capture.pixelHeight = 400;
        return ShotStore::create(png, shot, shotsFolder());
    }

    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match, int milliseconds = 30000) const {
        const AtspiReader reader(app.processId(), [](const AtspiReader::Element& e) { return e.name == u"Vistrel"; });
        std::optional<AtspiReader::Element> found;
        waitFor(
            [&] {
                for (const AtspiReader::Element& element : reader.elements())
                    if (match(element) && element.states.contains(QStringLiteral("showing")) && !element.rect.isEmpty()) {
                        found = element;
                        return true;
                    }
                return false;
            },
            milliseconds);
        return found;
    }

    static AtspiReader::Match button(const QString& name) {
        return [name](const AtspiReader::Element& e) { return e.role == u"push button" && e.name == name; };
    }

    void clickOn(const AtspiReader::Element& element) {
        input.moveTo(element.rect.center());
        QThread::msleep(150);
        input.click();
    }

    void save(const QString& name) const {
        const QDir folder(vistrel::testpaths::build(u"/shots-screenshots"));
        QDir().mkpath(folder.path());
        EXPECT_TRUE(screen.grabScreen().save(folder.filePath(name + u'-' + GetParam().name + QStringLiteral(".png"))));
    }

    X11Windows screen{rig.display()};
    SyntheticInput input{rig.display()};
};

TEST_P(ShotSuggestionsRigTest, ACarouselMadeFromTheSuggestionIsUndone) {
    const std::vector<ShotPackage> shots{makeShot(QStringLiteral("Sign in"), QColor(40, 120, 200)),
                                         makeShot(QStringLiteral("Dashboard"), QColor(200, 120, 40)),
                                         makeShot(QStringLiteral("Settings"), QColor(60, 160, 90))};
    std::vector<Shot> before;
    for (const ShotPackage& package : shots) before.push_back(ShotStore::read(package));
    launch();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Vistrel"), 20000));

    const auto shotsPage = waitForElement(button(QStringLiteral("Shots")));
    ASSERT_TRUE(shotsPage) << "the sidebar has no Shots";
    clickOn(*shotsPage);
    const auto make = waitForElement(button(QStringLiteral("Make slides")));
    ASSERT_TRUE(make) << "three shots of today offer no carousel";
    QThread::msleep(500);
    save(QStringLiteral("shots-page"));
    clickOn(*make);

    const auto square = [&] {
        for (const ShotPackage& package : shots) {
            const Shot now = ShotStore::read(package);
            if (!now.look || now.look->size != ShotSize::r1x1) return false;
        }
        return true;
    };
    EXPECT_TRUE(waitFor(square, 20000)) << "the shots never became square slides";
    const auto undo = waitForElement(button(QStringLiteral("Undo")));
    ASSERT_TRUE(undo) << "the carousel offers no Undo";
    QThread::msleep(300);
    save(QStringLiteral("carousel-made"));
    clickOn(*undo);
    const auto restored = [&] {
        for (std::size_t i = 0; i < shots.size(); ++i)
            if (!(ShotStore::read(shots[i]) == before[i])) return false;
        return true;
    };
    EXPECT_TRUE(waitFor(restored, 20000)) << "Undo left a shot changed";
    EXPECT_TRUE(waitForElement([](const AtspiReader::Element& e) { return e.name == u"Undone."; }))
        << "the strip never said Undone.";
}

INSTANTIATE_TEST_SUITE_P(Themes, ShotSuggestionsRigTest,
                         ::testing::Values(Theme{QStringLiteral("dark"), QStringLiteral("midnight")},
                                           Theme{QStringLiteral("light"), QStringLiteral("retro")}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return info.param.name.toStdString(); });

} // namespace
} // namespace vistrel
