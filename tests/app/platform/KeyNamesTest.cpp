#include "Vistrel/platform/KeyNames.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace vistrel;

// A hot key reads in the same Linux words as a recorded chord, while the chord is stored with
// the input log's marks.
TEST(KeyNames, HotKeysReadInWordsAndChordsAreStoredWithMarks) {
    const struct {
        KeyNames::Modifiers modifiers;
        std::uint32_t keysym;
        const char* label;
        const char16_t* stored;
    } cases[] = {
        {{.control = true}, 0xff08, "Ctrl+Backspace", u"\u2303\u232b"},
        {{.control = true, .alt = true, .super = true}, 'r', "Ctrl+Alt+Super+R", u"\u2303\u2325\u2318R"},
        {{}, 0xff1b, "Esc", u"\u238b"},
        {{.shift = true}, 0xff09, "Shift+Tab", u"\u21e7\u21e5"},
        {{.alt = true}, 0xffc2, "Alt+F5", u"\u2325F5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyNames::chordLabel(c.modifiers, c.keysym), QString::fromUtf8(c.label)) << c.label;
        EXPECT_EQ(KeyNames::chordText(c.modifiers, c.keysym), QString::fromUtf16(c.stored)) << c.label;
    }
}
