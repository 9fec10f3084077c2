// The Studio's "Heads up" alert: a take's problems show in the window of that take's project
// once it is on screen, offer its recording log, and closing the alert takes the notice down
// everywhere.

#include "Vistrel/capture/TakeLog.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/studio/banners/HeadsUpAlert.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList buttonTexts(const QMessageBox* box) {
    QStringList texts;
    for (const QAbstractButton* button : box->buttons()) texts << button->text();
    texts.sort();
    return texts;
}

QAbstractButton* button(const QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(HeadsUpAlert, ATakesProblemsShowInItsOwnStudioAndClosingTheAlertTakesThemDownEverywhere) {
    StudioFixture fixture;
    StudioFixture other;
    ASSERT_TRUE(TakeLog::write(fixture.package, {QStringLiteral("Vistrel 1.0 recording log")}));
    AppState app(fixture.settings, false, nullptr);
    app.setShowOnboarding(false);
    const QString dropped = QStringLiteral("Vistrel couldn't keep up: 12% of frames were dropped. Try 30 fps or H.264.");
    // As after a take: the Hub's banner and the alert say the same, set before the Studio opens.
    app.setNotice(dropped);
    app.setTakeNotice(AppState::TakeNotice{fixture.package + QStringLiteral("/"), dropped});

    QStringList opened;
    const auto open = [&](const QString& package) {
        StudioWindow::Options options;
        options.state = &app;
        options.openFile = [&opened](const QString& path) { opened << path; };
        return new StudioWindow(package, std::move(options));
    };
    StudioWindow* window = open(fixture.package);
    StudioWindow* unrelated = open(other.package);
    ASSERT_TRUE(window->headsUp());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->headsUp()->box()) << "an alert over a window not yet on screen";
    window->show();
    unrelated->show();
    ASSERT_TRUE(pumpUntil([&] { return window->headsUp()->box() && window->headsUp()->box()->isVisible(); }));
    QMessageBox* box = window->headsUp()->box();
    EXPECT_EQ(box->text(), QStringLiteral("Heads up"));
    EXPECT_EQ(box->informativeText(), dropped);
    EXPECT_EQ(buttonTexts(box), (QStringList{QStringLiteral("OK"), QStringLiteral("Open recording log")}));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(unrelated->headsUp()->box()) << "another project's Studio shows the alert";
    EXPECT_TRUE(StudioScreens::save(box->grab().toImage(), QStringLiteral("heads-up")));

    button(box, QStringLiteral("Open recording log"))->click();
    EXPECT_EQ(opened, QStringList{QDir(fixture.package).filePath(TakeLog::fileName)});
    EXPECT_FALSE(app.takeNotice());
    EXPECT_FALSE(app.notice()) << "the Hub's banner still says it";
    EXPECT_TRUE(pumpUntil([&] { return !window->headsUp()->box(); }));

    // A recovered take without a log: only OK. Cleared elsewhere, the alert closes by itself.
    QFile::remove(QDir(fixture.package).filePath(TakeLog::fileName));
    app.setTakeNotice(AppState::TakeNotice{fixture.package, QStringLiteral("Recovered 1 recording after an unexpected quit.")});
    ASSERT_TRUE(pumpUntil([&] { return window->headsUp()->box() != nullptr; }));
    EXPECT_EQ(buttonTexts(window->headsUp()->box()), QStringList{QStringLiteral("OK")});
    app.setTakeNotice(std::nullopt);
    EXPECT_TRUE(pumpUntil([&] { return !window->headsUp()->box(); }));

    // OK closes it and opens nothing; a newer notice in the banner stays.
    app.setTakeNotice(AppState::TakeNotice{fixture.package, dropped});
    app.setNotice(QStringLiteral("Something newer."));
    ASSERT_TRUE(pumpUntil([&] { return window->headsUp()->box() != nullptr; }));
    QTest::keyClick(window->headsUp()->box(), Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([&] { return !window->headsUp()->box(); }));
    EXPECT_FALSE(app.takeNotice());
    EXPECT_EQ(app.notice(), QStringLiteral("Something newer."));
    EXPECT_EQ(opened.size(), 1);

    window->close();
    unrelated->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace vistrel
