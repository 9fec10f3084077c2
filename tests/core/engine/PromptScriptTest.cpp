#include "VistrelCore/engine/PromptScript.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Words = std::vector<QString>;

// Compact expectation of one token: text, paragraph and the flags as "b", "h", "c", "j" letters.
struct ExpectedToken {
    QString text;
    qsizetype paragraph;
    const char* flags;
    Words words;
};

PromptScript::Token token(const ExpectedToken& e) {
    const QString flags = QString::fromLatin1(e.flags);
    return {e.text, e.paragraph, flags.contains(u'b'), flags.contains(u'h'), flags.contains(u'c'), e.words,
            flags.contains(u'j')};
}

} // namespace

TEST(PromptScript, MarkupBecomesTokens) {
    const struct {
        QString text;
        std::vector<ExpectedToken> tokens;
    } cases[] = {
        {"Hello **big** world", {{"Hello", 0, "", {"hello"}}, {"big", 0, "b", {"big"}}, {"world", 0, "", {"world"}}}},
        {"Say ==this== now", {{"Say", 0, "", {"say"}}, {"this", 0, "h", {"this"}}, {"now", 0, "", {"now"}}}},
        {"a ** b", {{"a", 0, "", {"a"}}, {"b", 0, "b", {"b"}}}},
        {"**==Both==** plain", {{"Both", 0, "bh", {"both"}}, {"plain", 0, "", {"plain"}}}},
        {"**—** dash", {{"—", 0, "", {}}, {"dash", 0, "", {"dash"}}}}, // no letter inside the bold
        {"[pause]", {{"[pause]", 0, "c", {}}}},
        {"[look at camera] go",
         {{"[look", 0, "c", {}}, {"at", 0, "c", {}}, {"camera]", 0, "c", {}}, {"go", 0, "", {"go"}}}},
        {"a[b", {{"a[b", 0, "c", {}}}},
        {"[pause]after", {{"[pause]after", 0, "c", {}}}},
        {"Café-bar, don't", {{"Café-bar,", 0, "", {"cafe", "bar"}}, {"don't", 0, "", {"dont"}}}},
        // Japanese and Chinese break between characters, never before a closing mark or a small
        // kana; the pieces run on without spaces.
        {"録画を、開始", {{"録", 0, "", {"録"}}, {"画", 0, "j", {"画"}}, {"を、", 0, "j", {"を"}}, {"開", 0, "j", {"開"}},
                          {"始", 0, "j", {"始"}}}},
        {"ちょっと", {{"ちょっ", 0, "", {"ちょっ"}}, {"と", 0, "j", {"と"}}}},
        {"点击**保存**。OK", {{"点", 0, "", {"点"}}, {"击", 0, "j", {"击"}}, {"保", 0, "bj", {"保"}},
                               {"存。", 0, "bj", {"存"}}, {"OK", 0, "j", {"ok"}}}},
    };
    for (const auto& c : cases) {
        std::vector<PromptScript::Token> expected;
        for (const auto& e : c.tokens) expected.push_back(token(e));
        EXPECT_EQ(PromptScript(c.text).tokens, expected) << c.text.toStdString();
    }
}

TEST(PromptScript, ParagraphsAreSeparatedByBlankLines) {
    const struct {
        QString text;
        std::vector<qsizetype> paragraphs;
    } cases[] = {
        {"One\n\n\n\nTwo", {0, 1}},
        {"\n\n\nOne two\nthree", {0, 0, 0}},
        {"One\n \t \nTwo\n", {0, 1}},
        {"One\n\n**\n\nTwo", {0, 1}}, // a paragraph of markers only takes no index
        {"One\r\nTwo\r\nThree", {0, 1, 2}},
        {"One\u2029Two", {0, 0}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const PromptScript script(c.text);
        std::vector<qsizetype> paragraphs;
        for (const auto& t : script.tokens) paragraphs.push_back(t.paragraph);
        EXPECT_EQ(paragraphs, c.paragraphs) << c.text.toStdString();
        EXPECT_EQ(script.paragraphCount, c.paragraphs.empty() ? 0 : c.paragraphs.back() + 1);
    }
    // Markup states run on across paragraphs.
    EXPECT_TRUE(PromptScript("One\n\n**\n\nTwo").tokens.back().bold);
}

TEST(PromptScript, IndexTablesLinkWordsTokensAndParagraphs) {
    const PromptScript script("**Intro** [pause] hello there\n\nSecond part-two");
    EXPECT_EQ(script.words, (Words{"intro", "hello", "there", "second", "part", "two"}));
    EXPECT_EQ(script.tokenForWord, (std::vector<qsizetype>{0, 2, 3, 4, 5, 5}));
    EXPECT_EQ(script.wordForToken, (std::vector<qsizetype>{0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(script.paragraphStarts, (std::vector<qsizetype>{0, 4}));
    EXPECT_EQ(script.paragraphCount, 2);

    const struct {
        qsizetype index;
        qsizetype paragraphOfWord;
        qsizetype firstWordOfParagraph;
    } cases[] = {{-5, 0, 0}, {0, 0, 0}, {1, 0, 3}, {3, 1, 3}, {1000, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(script.paragraph(c.index), c.paragraphOfWord) << c.index;
        EXPECT_EQ(script.firstWord(c.index), c.firstWordOfParagraph) << c.index;
    }

    for (const PromptScript& wordless : {PromptScript(), PromptScript("[pause]\n\n[smile]")}) {
        EXPECT_EQ(wordless.paragraph(3), 0);
        EXPECT_EQ(wordless.firstWord(1), 0);
    }
}

TEST(PromptScript, NormalizedWords) {
    const struct {
        QString text;
        Words words;
    } cases[] = {
        {"COVID-19 and/or 3 cafés", {"covid", "19", "and", "or", "three", "cafes"}},
        {"—", {}},
        {" - / ", {}},
        {"one–two—three", {"one", "two", "three"}},
        {"Hello, world! It's “fine”.", {"hello", "world", "its", "fine"}},
        {"Nai\u0308ve \uFF26\uFF55\uFF4C\uFF4C width", {"naive", "full", "width"}},
        {"0 9 10 12 13 20 100 007", {"zero", "nine", "ten", "twelve", "13", "twenty", "hundred", "007"}},
        {"日本語 テキスト", {"日本語", "テキスト"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PromptScript::normalizedWords(c.text), c.words) << c.text.toStdString();
}
