// The editor tour: its pages and buttons, the keys, the setting it leaves, its text fitted to
// every card, and when a Studio opens it by itself (once in front, never over the welcome tour).

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/studio/sheets/EditorTour.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(EditorTour, PagesButtonsAndTheSettingItLeaves) {
    StudioFixture fixture; // fresh settings
    EXPECT_TRUE(EditorTour::opensByItself());
    ASSERT_EQ(EditorTour::cards().size(), 5u);
    EditorTour tour;
    tour.setAttribute(Qt::WA_DontShowOnScreen);
    tour.show();
    EXPECT_FALSE(EditorTour::opensByItself()) << "shown once is seen";
    EXPECT_EQ(tour.page(), 0);
    EXPECT_FALSE(tour.backButton()->isVisible());
    QTest::keyClick(&tour, Qt::Key_Return);
    EXPECT_EQ(tour.page(), 1);
    EXPECT_TRUE(tour.backButton()->isVisible());
    EXPECT_EQ(tour.dots()->accessibleName(), QStringLiteral("Page 2 of 5"));
    tour.back();
    EXPECT_EQ(tour.page(), 0);
    for (int i = 0; i < 4; ++i)
        tour.next();
    EXPECT_EQ(tour.forwardButton()->text(), QStringLiteral("Start editing"));
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&tour, QStringLiteral("editor-tour-last")));
    tour.setAttribute(Qt::WA_DontShowOnScreen);
    tour.show();
    QTest::keyClick(&tour, Qt::Key_Return);
    EXPECT_FALSE(tour.isVisible());

    EditorTour again;
    again.setAttribute(Qt::WA_DontShowOnScreen);
    again.show();
    EXPECT_EQ(again.page(), 0) << "each showing starts over";
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
}

TEST(EditorTour, NoKeyTextUsesAnotherSystemsSymbols) {
    for (const EditorTour::Card& card : EditorTour::cards())
        for (const QChar symbol : {QChar(0x2318), QChar(0x2325), QChar(0x2303)})
            EXPECT_FALSE(card.text.contains(symbol)) << card.title.toStdString();
}

TEST(EditorTour, EveryCardShowsWholeAndTheSheetKeepsItsSize) {
    StudioFixture fixture;
    EditorTour tour;
    tour.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tour));
    QCoreApplication::processEvents();
    const QSize size = tour.size();
    const std::vector<EditorTour::Card> cards = EditorTour::cards(); // a fresh list at each call
    for (const EditorTour::Card& card : cards) {
        SCOPED_TRACE(card.title.toStdString());
        VLabel* text = nullptr;
        for (VLabel* label : tour.findChildren<VLabel*>())
            if (label->text() == card.text) text = label;
        ASSERT_TRUE(text);
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the card's text is cut off";
        EXPECT_TRUE(tour.rect().contains(text->geometry()));
        EXPECT_EQ(tour.size(), size) << "the sheet jumps between cards";
        // Saving a frame leads to shots, which this build does not show anywhere.
        EXPECT_FALSE(card.text.contains(QStringLiteral("shot"), Qt::CaseInsensitive));
        tour.next();
    }
}

// Opens a Studio with these options, shown and in front (unless `minimised`).
StudioWindow* openStudio(const QString& package, std::function<bool()> tour, AppState* welcome) {
    StudioWindow::Options options;
    options.tourOpensByItself = std::move(tour);
    options.state = welcome;
    auto* window = new StudioWindow(package, std::move(options)); // deletes itself on closing
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

bool tourShown(StudioWindow* window) {
    const QDialog* sheet = window->sheets().current();
    return sheet && sheet->isVisible() && window->studio().sheet() == StudioSheet::tour;
}

void closeStudio(StudioWindow* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(EditorTour, AStudioOpensItOnceInFrontAndNeverOverTheWelcomeTour) {
    StudioFixture fixture;
    StudioWindow* window = openStudio(fixture.package, {}, nullptr);
    EXPECT_FALSE(pumpUntil([&] { return window->studio().sheet().has_value(); }, 300)) << "tests and tools open no tour";
    closeStudio(window);

    AppState app(fixture.settings, false, nullptr);
    ASSERT_TRUE(app.showOnboarding()) << "a first launch shows the welcome tour";
    window = openStudio(fixture.package, &EditorTour::opensByItself, &app);
    EXPECT_FALSE(pumpUntil([&] { return window->studio().sheet().has_value(); }, 500))
        << "the editor tour went over the welcome tour";
    // The welcome tour ends while the Studio is away: the editor tour waits for it to come back.
    window->showMinimized();
    QCoreApplication::processEvents();
    app.setShowOnboarding(false);
    EXPECT_FALSE(pumpUntil([&] { return window->studio().sheet().has_value(); }, 500))
        << "the tour opened over a window nobody sees";
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return tourShown(window); })) << "the tour never opened";
    const QDialog* tour = window->sheets().current();
    EXPECT_EQ(tour->windowModality(), Qt::WindowModal);
    ASSERT_TRUE(tour->windowHandle());
    EXPECT_EQ(tour->windowHandle()->transientParent(), window->windowHandle()) << "the tour stays above its Studio";
    closeStudio(window);

    window = openStudio(fixture.package, &EditorTour::opensByItself, &app);
    EXPECT_FALSE(pumpUntil([&] { return window->studio().sheet().has_value(); }, 300)) << "seen once";
    closeStudio(window);
}

// A sheet asked for before its window is on screen waits for it, so it never sits alone under
// a window mapped after it.
TEST(EditorTour, ASheetOpensOnceItsWindowIsOnScreen) {
    StudioFixture fixture;
    auto* window = new StudioWindow(fixture.package);
    window->studio().setSheet(StudioSheet::tour);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->sheets().current());
    EXPECT_FALSE(window->sheets().current()->isVisible());
    window->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->sheets().current()->isVisible()) << "a sheet over a minimised window";
    window->showNormal();
    EXPECT_TRUE(pumpUntil([&] { return tourShown(window); }));
    closeStudio(window);
}

} // namespace
} // namespace vistrel
