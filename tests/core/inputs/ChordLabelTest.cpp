#include "VistrelCore/inputs/ChordLabel.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace vistrel;

// The input log's stored chords read in Linux words; chords already in words stay as they are.
TEST(ChordLabel, StoredMarksReadAsLinuxWords) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"⌃S", "Ctrl+S"},    {"⌃⌥⇧⌘R", "Ctrl+Alt+Shift+Super+R"},
        {"⌘⎋", "Super+Esc"}, {"⌃↩", "Ctrl+Enter"},
        {"⇧⇥", "Shift+Tab"}, {"⌃⌫", "Ctrl+Backspace"},
        {"⌃F5", "Ctrl+F5"},  {"Ctrl+S", "Ctrl+S"},
        {"⌃←", "Ctrl+←"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chordLabel(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}
