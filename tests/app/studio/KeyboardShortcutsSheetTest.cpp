// The shortcuts sheet: its sections, the global hot keys with their current bindings, how it
// closes, and pictures of it for review.

#include "StudioScreens.h"

#include "Vistrel/studio/shortcuts/KeyboardShortcutsSheet.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString bindings(HotKeys::Action action) {
    return action == HotKeys::Action::captureText ? QStringLiteral("—")
                                                  : QStringLiteral("⌃⌥⌘%1").arg(int(action));
}

TEST(KeyboardShortcutsSheet, SectionsAndGlobalBindings) {
    const auto& sections = KeyboardShortcutsSheet::sections();
    QStringList titles;
    std::size_t rows = 0;
    for (const auto& section : sections) {
        titles << section.title;
        rows += section.rows.size();
    }
    EXPECT_EQ(titles, (QStringList{"Playback", "Editing", "Overlays on the video", "Nilo", "Project"}));
    EXPECT_EQ(rows, 24u);

    KeyboardShortcutsSheet sheet(bindings);
    const QStringList lines = sheet.accessibleLines();
    ASSERT_EQ(lines.size(), 24 + 9);
    EXPECT_EQ(lines.front(), QStringLiteral("Play / pause, Space"));
    EXPECT_EQ(lines[4], QStringLiteral("One frame back / forward, Left or right arrow"));
    EXPECT_EQ(lines[24], QStringLiteral("Start / stop recording, ⌃⌥⌘1"));
    // A cleared hot key shows the dash.
    EXPECT_EQ(lines.back(), QStringLiteral("Capture text, —"));
}

TEST(KeyboardShortcutsSheet, ReturnAndEscapeClose) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        KeyboardShortcutsSheet sheet(bindings);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QTest::keyClick(&sheet, key);
        EXPECT_FALSE(sheet.isVisible()) << key;
    }
}

TEST(KeyboardShortcutsSheet, PicturesForReview) {
    for (const auto& [name, theme] : StudioScreens::looks()) {
        KeyboardShortcutsSheet sheet(bindings);
        const QImage image = StudioScreens::render(&sheet, theme);
        EXPECT_LE(sheet.findChild<QScrollArea*>()->height(), KeyboardShortcutsSheet::kMaxListHeight);
        EXPECT_TRUE(StudioScreens::save(image, QStringLiteral("shortcuts-") + name));
    }
}

} // namespace
} // namespace vistrel
