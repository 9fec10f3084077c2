// How the teleprompter script's markup is styled while it is edited.

#include "Vistrel/recording/panel/ScriptMarkup.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using ScriptMarkup::Style;

// One letter per character: "." plain, "b" bold, "h" highlighted, "c" cue (half), "s" sign (faint),
// "B" a faint sign inside bold, "H" a faint sign inside a highlight, "x" bold inside a cue.
QString picture(const QString& text) {
    QString result(text.size(), QLatin1Char('.'));
    for (const ScriptMarkup::Run& run : ScriptMarkup::runs(text)) {
        for (qsizetype i = run.start; i < run.start + run.length; ++i) {
            const Style& s = run.style;
            QChar letter = QLatin1Char('?');
            if (s.textAlpha == ScriptMarkup::kSignAlpha)
                letter = s.bold ? 'B' : s.highlight ? 'H' : 's';
            else if (s.textAlpha == ScriptMarkup::kCueAlpha)
                letter = s.bold ? 'x' : 'c';
            else if (s.bold)
                letter = 'b';
            else if (s.highlight)
                letter = 'h';
            result[i] = letter;
        }
    }
    return result;
}

TEST(ScriptMarkupTest, StylesEachKindOfMarkup) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"say **this** now", "....BBbbbbBB...."},
        {"****", "ssss"},                   // no letter between: faint, not bold
        {"** **", "BBbBB"},                 // a space between: the space is bold
        {"**a\nb**", "BBbbbBB"},            // bold runs across a line break
        {"[pause\nhere]", "............"},  // a cue stops at the line break
        {"[look **up**]", "ccccccBBxxBBc"}, // bold inside a cue, its signs faint
        {"==key== word", "HHhhhHH....."},
        {"a ** b", "..ss.."}, // an unpaired sign is faint
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(ScriptMarkupTest, NeighbouringCharactersOfOneStyleShareARun) {
    const std::vector<ScriptMarkup::Run> runs = ScriptMarkup::runs(QStringLiteral("x ==yes== z"));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].start, 2);
    EXPECT_EQ(runs[0].length, 2);
    EXPECT_EQ(runs[1].start, 4);
    EXPECT_EQ(runs[1].length, 3);
    EXPECT_TRUE(runs[1].style.highlight);
    EXPECT_TRUE(ScriptMarkup::runs(QStringLiteral("plain words")).empty());
}

} // namespace
} // namespace vistrel
