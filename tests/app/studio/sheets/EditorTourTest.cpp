// The editor tour: its pages and buttons, the keys, the setting it leaves, and when a Studio
// opens it by itself.

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/studio/sheets/EditorTour.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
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

TEST(EditorTour, AStudioOpensItTheFirstTimeOnly) {
    StudioFixture fixture;
    const auto openStudio = [&](std::function<bool()> tour) {
        StudioWindow::Options options;
        options.tourOpensByItself = std::move(tour);
        auto* window = new StudioWindow(fixture.package, std::move(options));
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        QApplication::processEvents();
        const std::optional<StudioSheet> sheet = window->studio().sheet();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return sheet;
    };
    EXPECT_EQ(openStudio({}), std::nullopt) << "tests and tools open no tour";
    EXPECT_EQ(openStudio(&EditorTour::opensByItself), StudioSheet::tour);
    EXPECT_EQ(openStudio(&EditorTour::opensByItself), std::nullopt) << "seen once";
}

} // namespace
} // namespace vistrel
