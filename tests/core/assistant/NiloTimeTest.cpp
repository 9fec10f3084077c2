#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/assistant/NiloTime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;

TEST(NiloTime, EveryPatternCompiles) {
    for (const QString& pattern : NiloTime::patterns())
        EXPECT_TRUE(NiloRegexCache::regex(pattern).isValid()) << pattern.toStdString();
}

TEST(NiloTime, Tokens) {
    struct Case {
        const char* text;
        std::vector<std::pair<double, bool>> tokens; // value, bare
    };
    const std::vector<Case> cases = {
        {"cut 0:10 to 0:14", {{10, false}, {14, false}}},
        {"1:02:03", {{3723, false}}},
        {"1:21.5", {{81.5, false}}},
        {"12:30", {{750, false}}},
        {"make it 9:16", {}},
        {"9:17", {{557, false}}},
        {"2 minutes and 30 seconds", {{150, false}}},
        {"two minutes", {{120, false}}},
        {"half a minute", {{60, false}}},
        {"1.5 hours", {{5400, false}}},
        {"2x faster", {}},
        {"3 times", {}},
        {"30 seconds", {{30, false}}},
        {"forty-five seconds", {{45, false}}},
        {"zoom 45", {{45, true}}},
        // A one-letter unit needs digits, or a spelled number and a space, before it: "as", "am"
        // and "ah" are words.
        {"zoom in as the dialog opens at 0:05", {{5, false}}},
        {"twice as fast after 0:06", {{6, false}}},
        {"am i right, ah well", {}},
        {"at 9 am", {{9, true}}},
        {"30s", {{30, false}}},
        {"2 m", {{120, false}}},
        {"1h30m", {{5400, false}}},
        {"ten s", {{10, false}}},
        {"the tens", {}},
        {"a minute", {{60, false}}},
    };
    for (const Case& c : cases) {
        const auto tokens = NiloTime::tokens(QString::fromUtf8(c.text));
        ASSERT_EQ(tokens.size(), c.tokens.size()) << c.text;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_DOUBLE_EQ(tokens[i].value, c.tokens[i].first) << c.text;
            EXPECT_EQ(tokens[i].bare, c.tokens[i].second) << c.text;
        }
    }
}

TEST(NiloTime, Seconds) {
    const std::vector<std::pair<const char*, std::optional<double>>> cases = {
        {"90", 90}, {"at 1:21", 81}, {"2 minutes", 120}, {" 1:05 ", 65}, {"1:21 or 1:30", std::nullopt},
        {"-5", std::nullopt}, {"about 1:21", std::nullopt}, {"AT 0:42", 42}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NiloTime::seconds(QString::fromUtf8(text)), expected) << text;
}

TEST(NiloTime, Ranges) {
    using Range = std::optional<std::pair<double, double>>;
    const std::vector<std::pair<const char*, Range>> cases = {
        {"the first 5 seconds", std::pair(0.0, 5.0)},
        {"the last 2 minutes", std::pair(0.0, 90.0)},
        {"the first second", std::pair(0.0, 1.0)},
        {"cut 0:10 to 0:14", std::pair(10.0, 14.0)},
        {"from 14 to 10", std::nullopt},
        {"between 10 and 20", std::pair(10.0, 20.0)},
        {"10 and 20", std::nullopt},
        {"10 to 20", std::pair(10.0, 20.0)},
        {"after 1:00", std::pair(60.0, 90.0)},
        {"after 2:00", std::pair(120.0, 120.0)},
        {"starting at 30", std::nullopt},
        {"starting at 0:30", std::pair(30.0, 90.0)},
        {"the last few seconds", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NiloTime::range(QString::fromUtf8(text), 90), expected) << text;
}

TEST(NiloTime, Moments) {
    EXPECT_EQ(NiloTime::moment(QStringLiteral("zoom at 1:21")), 81);
    EXPECT_EQ(NiloTime::moment(QStringLiteral("zoom at 45")), 45);
    EXPECT_EQ(NiloTime::moment(QStringLiteral("zoom 45")), std::nullopt);
}

TEST(NiloTime, Text) {
    const std::vector<std::pair<double, const char*>> cases = {
        {75, "1:15"}, {59.97, "1:00"}, {0.04, "0:00"}, {0.25, "0:00.3"}, {3725.25, "1:02:05.3"},
        {-3, "0:00"}, {4'000'000, "1000:00:00"}, {std::nan(""), "0:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NiloTime::text(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(NiloRegexCache, ReplacingMatches) {
    const QString replaced = replacingMatches(QStringLiteral("a1b22c"), QStringLiteral("(\\d)(x)?"), [](const QStringList& g) {
        return QLatin1Char('<') + g[1] + QLatin1Char('|') + g[2] + QLatin1Char('>');
    });
    EXPECT_EQ(replaced, "a<1|>b<2|><2|>c");
    EXPECT_EQ(replacingMatches(QStringLiteral("abc"), QStringLiteral("\\d"), [](const QStringList&) { return QString(); }),
              "abc");
}
