// Bold and highlight markers around the selection or the word at the caret, and clearing them.

#include "Vistrel/teleprompter/ScriptMarkers.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString applied(const QString& text, const ScriptMarkers::Edit& edit) {
    return text.left(edit.from) + edit.replacement + text.mid(edit.to);
}

TEST(ScriptMarkersTest, TogglesMarkers) {
    const struct {
        const char* label;
        QString text;
        qsizetype start, end;
        QString marker;
        QString result;
        qsizetype selectionStart, selectionEnd;
    } cases[] = {
        {"wraps a selection", "say hello now", 4, 9, "**", "say **hello** now", 4, 13},
        {"unwraps a selection with its markers", "say **hello** now", 4, 13, "**", "say hello now", 4, 9},
        {"unwraps markers around the selection", "say ==hello== now", 6, 11, "==", "say hello now", 4, 9},
        {"takes the word at the caret", "say hello now", 6, 6, "==", "say ==hello== now", 4, 13},
        {"an empty spot gets the caret between new markers", "a  b", 2, 2, "**", "a **** b", 4, 4},
        {"a caret beside digits only stays empty", "x 42 y", 3, 3, "**", "x 4****2 y", 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ScriptMarkers::Edit edit = ScriptMarkers::toggle(c.text, c.start, c.end, c.marker);
        EXPECT_EQ(applied(c.text, edit), c.result);
        EXPECT_EQ(edit.selectionStart, c.selectionStart);
        EXPECT_EQ(edit.selectionEnd, c.selectionEnd);
    }
}

TEST(ScriptMarkersTest, ClearsMarkersInsideTheSelectionOnly) {
    const QString text = "**a** ==b== **c**";
    const auto edit = ScriptMarkers::clear(text, 0, 11);
    ASSERT_TRUE(edit);
    EXPECT_EQ(applied(text, *edit), "a b **c**");
    EXPECT_EQ(ScriptMarkers::clear(text, 3, 3), std::nullopt);
}

} // namespace
} // namespace vistrel
