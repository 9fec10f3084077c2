// The notice that names who started a capture from outside.

#include "Vistrel/recording/scripts/RemoteCaptureNotice.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/platform/OwnWindows.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = RemoteCaptureNotice::Kind;

bool waitUntil(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(RemoteCaptureNoticeTest, SentencesNameTheCallerAfterTheFixedPhrase) {
    const struct {
        Kind kind;
        std::optional<QString> caller;
        QString sentence;
    } cases[] = {
        {Kind::shot, QString("Raycast"), "Screenshot taken by Raycast"},
        {Kind::recording, std::nullopt, "Recording started from the command line"},
        {Kind::recording, QString("Files"), "Recording started by Files"},
        {Kind::script, std::nullopt, "Script started from the command line"},
        {Kind::script, QString(), "Script started by "},
        {Kind::shot, QString("Evil\nApp\u202E\u0007 "), "Screenshot taken by Evil App"},
        {Kind::script, QString(200, QChar('x')), "Script started by " + QString(59, QChar('x')) + "…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteCaptureNotice::text(c.kind, c.caller), c.sentence) << c.sentence.toStdString();
}

TEST(RemoteCaptureNoticeTest, TheSettingSwitchesNoticesOff) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    RemoteCaptureNotice notice(settings);
    const struct {
        std::optional<QString> stored;
        bool enabled;
    } cases[] = {{std::nullopt, true},     {QString("true"), true},   {QString("YES"), true},
                 {QString("maybe"), true}, {QString("false"), false}, {QString("NO"), false},
                 {QString("0"), false}};
    for (const auto& c : cases) {
        if (c.stored)
            settings->setText(RemoteCaptureNotice::enabledKey, *c.stored);
        else
            settings->remove(RemoteCaptureNotice::enabledKey);
        EXPECT_EQ(notice.isEnabled(), c.enabled) << c.stored.value_or("unset").toStdString();
    }

    settings->setText(RemoteCaptureNotice::lastNoticeKey, "Earlier");
    settings->setText(RemoteCaptureNotice::enabledKey, "false");
    notice.show(Kind::recording, QString("Tool"));
    EXPECT_EQ(notice.panel(), nullptr);
    EXPECT_EQ(settings->text(RemoteCaptureNotice::lastNoticeKey), QString("Earlier"));
}

TEST(RemoteCaptureNoticeTest, ShowsAtTheTopCentreWithoutFocusAndFadesAfterTheLatestNotice) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    RemoteCaptureNotice notice(settings);
    notice.show(Kind::shot, QString("Raycast"));
    CapsuleNotice* panel = notice.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(settings->text(RemoteCaptureNotice::lastNoticeKey), QString("Screenshot taken by Raycast"));
    EXPECT_EQ(panel->accessibleName(), QString("Screenshot taken by Raycast"));
    EXPECT_EQ(panel->objectName(), QString("remote.captureNotice"));
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(panel->y(), visible.top() + RemoteCaptureNotice::kTopGap);
    EXPECT_LE(std::abs(panel->geometry().center().x() - visible.center().x()), 1);
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(OwnWindows::shared().contains(panel->winId())) << "kept out of recordings";
    EXPECT_TRUE(waitUntil([&] { return panel->windowOpacity() == 1.0; }, 2000)) << "faded in";

    // A second notice 2 s later shows its sentence and keeps the panel 3.5 s after it.
    QElapsedTimer clock;
    clock.start();
    waitUntil([] { return false; }, 2000);
    notice.show(Kind::recording, std::nullopt);
    EXPECT_EQ(panel->text(), QString("Recording started from the command line"));
    EXPECT_TRUE(waitUntil([&] { return !panel->isVisible(); }, 8000));
    EXPECT_GE(clock.elapsed(), 2000 + RemoteCaptureNotice::kShownMs);
    EXPECT_FALSE(OwnWindows::shared().contains(panel->winId()));
}

TEST(RemoteCaptureNoticeTest, ReducedMotionShowsAndHidesWithoutFading) {
    AccessibilityFlags::shared().setReduceMotion(true);
    RemoteCaptureNotice notice(std::make_shared<InMemorySettingsSuite>());
    notice.show(Kind::script, QString("vistrel"));
    ASSERT_NE(notice.panel(), nullptr);
    EXPECT_EQ(notice.panel()->windowOpacity(), 1.0);
    EXPECT_TRUE(waitUntil([&] { return !notice.isShowing(); }, RemoteCaptureNotice::kShownMs + 2000));
    AccessibilityFlags::shared().setReduceMotion(false);
}

TEST(RemoteCaptureNoticeTest, PicturesInALightAndADarkThemeForReview) {
    const QDir folder(vistrel::testpaths::build(u"/screenshots"));
    QDir().mkpath(folder.path());
    std::optional<ResolvedTheme> light, dark;
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        if (theme.highContrast) continue;
        if (theme.isDark() && !dark) dark = theme;
        // The retro theme is the light one with colour (mono white draws its accents black).
        if (!theme.isDark() &&
            (!light || (light->theme() != AppTheme::retro && theme.theme() == AppTheme::retro)))
            light = theme;
    }
    ASSERT_TRUE(light && dark);
    const std::vector<std::pair<Kind, QString>> notices = {
        {Kind::shot, RemoteCaptureNotice::text(Kind::shot, QString("Raycast"))},
        {Kind::recording, RemoteCaptureNotice::text(Kind::recording, std::nullopt)},
        {Kind::script, RemoteCaptureNotice::text(Kind::script, QString("Release Checklist Bot"))},
    };
    for (const auto& [name, theme] :
         {std::pair{QString("light"), *light}, std::pair{QString("dark"), *dark}}) {
        int index = 0;
        for (const auto& [kind, sentence] : notices) {
            CapsuleNotice panel(RemoteCaptureNotice::look(), QStringLiteral("remote.captureNotice"),
                                QStringLiteral("Vistrel Capture Notice"));
            ThemeContext::fix(&panel, theme);
            panel.setContent(sentence, RemoteCaptureNotice::symbol(kind), RemoteCaptureNotice::tint(kind));
            QImage image(panel.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(theme.isDark() ? QColor(70, 80, 100) : QColor(215, 220, 228));
            panel.render(&image, {}, {}, QWidget::DrawChildren);
            EXPECT_TRUE(
                image.save(folder.filePath(QString("remote-notice-%1-%2.png").arg(name).arg(++index))));
        }
    }
}

} // namespace
} // namespace vistrel
