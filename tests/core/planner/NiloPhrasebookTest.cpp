#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTerm.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/planner/NiloPhrasebook.h"
#include "core/tools/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QHash>

#include <ostream>

namespace vistrel {

void PrintTo(const NiloPhrasebook::Part& part, std::ostream* os) {
    *os << "(" << part.english.toStdString() << ", " << part.original.toStdString() << ")";
}

namespace {

using Parts = std::vector<NiloPhrasebook::Part>;

NiloPhrasebook::Part part(const char* english, const char* original) {
    return {QString::fromUtf8(english), QString::fromUtf8(original)};
}

std::optional<Parts> partsOf(const char* request, bool forShots = false) {
    return NiloPhrasebook::parts(QString::fromUtf8(request), forShots);
}

TEST(NiloPhrasebook, RewritesRequestsIntoEnglishParts) {
    struct Case {
        const char* request;
        bool forShots;
        Parts expected;
    };
    const std::vector<Case> cases = {
        {"ＡＢＣ", false, {part("ABC", "ABC")}},
        {"お願いします", false, {}},
        {"冒頭をカット", false, {part("trim start", "冒頭をカット")}},
        {"剪掉开头", false, {part("trim start", "剪掉开头")}},
        {"删除最后5秒", false, {part("remove last 5 seconds", "删除last 5 seconds")}},
        {"剪掉最后的部分", false, {part("trim end", "剪掉最后的部分")}},
        {"剪掉开头5秒", false, {part("cut first 5 seconds", "剪掉first 5 seconds")}},
        {"把视频改成竖屏，然后去掉停顿",
         false,
         {part("vertical", "把视频改成竖屏"), part("remove pauses", "去掉停顿")}},
        {"ズームとカット", false, {part("cut zoom and", "ズームandカット")}},
        {"保存ボタンにズーム", false, {part("button zoom on 保存 button", "保存ボタンにズーム")}},
        {"放大保存按钮", false, {part("button zoom on 保存 button", "放大保存按钮")}},
        {"ボタンにズーム", false, {part("button zoom", "ボタンにズーム")}},
        {"「保存」ボタンにズームして", false, {part("“保存” button zoom on 保存", "「保存」ボタンにズーム")}},
        {"カメラを拡大", false, {part("camera bigger", "カメラを拡大")}},
        {"2倍速で再生", false, {part("2x", "2xで"), part("生", "生")}},
        {"トリミングして", true, {part("crop", "トリミング")}},
        {"トリミングして", false, {part("trim", "トリミング")}},
        {"“设置”按钮加箭头", true, {part("add a “设置” button arrow at 设置", "「设置」按钮加箭头")}},
        // The name before a Chinese verb that goes with the target.
        {"保存按钮加箭头", true, {part("add a button arrow at 保存 button", "保存按钮加箭头")}},
        // と and って after a quote say what it reads; between two quotes と is still "and".
        {"上部に「ようこそ」とラベル", true, {part("top “ようこそ” label", "上部に「ようこそ」とラベル")}},
        {"『ようこそ』ってラベル", true, {part("“ようこそ” label", "「ようこそ」ってラベル")}},
        {"「保存」と「開く」に番号",
         true,
         {part("“保存” and “開く” number 保存", "「保存」and「開く」に番号")}},
        // 増やす / 減らす come first, and て after them still breaks the clause.
        {"余白を増やして影を付けて",
         true,
         {part("more padding", "余白を増やし"), part("add a shadow", "影を付けて")}},
        {"余白を減らす", true, {part("less padding", "余白を減らす")}},
    };
    for (const Case& c : cases) {
        const auto parts = partsOf(c.request, c.forShots);
        ASSERT_TRUE(parts.has_value()) << c.request;
        EXPECT_EQ(*parts, c.expected) << c.request;
    }
    EXPECT_EQ(partsOf("make it vertical"), std::nullopt);
    EXPECT_EQ(NiloPhrasebook::english(QStringLiteral("make it vertical"), false), QStringLiteral("make it vertical"));
}

TEST(NiloPhrasebook, RewritesTimesSpeedsAndRanges) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"5秒", " 5 seconds "},
        {"1分30秒", " 1 min 30 s "},
        {"10分間", " 10 minutes "},
        {"3分", " 3 minutes "},
        {"1分半", "1分半"},
        {"3分の1", " 3 minutes の1"},
        {"2倍速", " 2x "},
        {"1.5倍", " 1.5x "},
        {"两倍速", " 2x "},
        {"半速", " half speed "},
        {"10秒から20秒まで", " from 10 seconds to 20 seconds "},
        {"从1:30到2:00", " from 1:30 to 2:00 "},
        {"10~20秒", " from 10 to 20 seconds "},
        {"5-10秒", " from 5 to 10 seconds "},
        {"从10秒开始", " from 10 seconds "},
        {"30秒以降", "  from 30 seconds  "},
        {"最初の5秒", " first 5 seconds "},
        {"前5秒", " first 5 seconds "},
        {"后5秒", " last 5 seconds "},
        {"最後の5秒", " last 5 seconds "},
        {"5秒前", " 5 seconds 前"},
        {"第3章", " 3章"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(NiloPhrasebook::rewriteTimes(QString::fromUtf8(input)).simplified(), QString::fromUtf8(expected).simplified())
            << input;
    // Spaces matter where a form meets its neighbours.
    EXPECT_EQ(NiloPhrasebook::rewriteTimes(QStringLiteral("第3章")), QStringLiteral(" 3章"));
    EXPECT_EQ(NiloPhrasebook::rewriteTimes(QStringLiteral("5秒前")), QStringLiteral(" 5 seconds 前"));
}

// A request is answered in the language it is written in; Chinese is told Simplified or
// Traditional by the characters only one of them writes.
TEST(NiloPhrasebook, TellsTheLanguageOfARequest) {
    const struct {
        const char* request;
        std::optional<QString> language;
    } cases[] = {
        {"cut the pauses", std::nullopt},
        {"間をカットして", QStringLiteral("ja")},
        {"字幕を翻訳", QStringLiteral("ja")},
        {"去掉停顿", QStringLiteral("zh-Hans")},
        {"去掉停頓", QStringLiteral("zh-Hant")},
        {"把字幕翻译成日文", QStringLiteral("zh-Hans")},
        {"把字幕翻譯成日文", QStringLiteral("zh-Hant")},
        {"字幕", QStringLiteral("zh-Hans")}, // written alike: the fallback
    };
    for (const auto& c : cases) EXPECT_EQ(NiloPhrasebook::language(QString::fromUtf8(c.request)), c.language) << c.request;
    EXPECT_EQ(NiloPhrasebook::language(QStringLiteral("字幕"), QStringLiteral("zh-Hant")), QStringLiteral("zh-Hant"));
}

TEST(NiloPhrasebook, JoinsTargetNames) {
    const auto text = [](QStringList pieces, bool button = false) { return NiloPhrasebook::targetText(pieces, button); };
    EXPECT_EQ(text({QStringLiteral("字")}), std::nullopt);
    EXPECT_EQ(text({QStringLiteral("3d")}), std::nullopt);
    EXPECT_EQ(text({QStringLiteral("16:9")}), std::nullopt);
    EXPECT_EQ(text({}), std::nullopt);
    EXPECT_EQ(text({QStringLiteral("Save"), QStringLiteral("as")}), QStringLiteral("Save as"));
    EXPECT_EQ(text({QStringLiteral("保"), QStringLiteral("存")}, true), QStringLiteral("保存 button"));
}

TEST(NiloPhrasebook, TellsUndoAndScripts) {
    for (const char* yes : {"元に戻してください。", "取り消して", "撤销一下"}) EXPECT_TRUE(NiloPhrasebook::isUndo(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"元に戻してから保存", "undo"}) EXPECT_FALSE(NiloPhrasebook::isUndo(QString::fromUtf8(no))) << no;
    EXPECT_TRUE(NiloPhrasebook::hasCJK(QStringLiteral("ＡＢＣ")));
    EXPECT_FALSE(NiloPhrasebook::hasCJK(QStringLiteral("ｱｲｳ"))); // half-width katakana
    EXPECT_FALSE(NiloPhrasebook::hasCJK(QStringLiteral("한국어")));
    EXPECT_TRUE(NiloPhrasebook::hasKana(QStringLiteral("ズーム")));
    EXPECT_FALSE(NiloPhrasebook::hasKana(QStringLiteral("放大")));
    // A stray placeholder character with a huge digit run is read as ordinary characters.
    const QString stray = QString(QChar(0xE000)) + QStringLiteral("99999999999999999999") + QChar(0xE001) + QStringLiteral("カット");
    EXPECT_TRUE(NiloPhrasebook::parts(stray, false).has_value());
}

// Each form of each phrase row, alone, reads as that row's English (or as nothing for breaks and
// filler); a form two rows list belongs to the later row.
TEST(NiloPhrasebook, EveryFormAloneReadsAsItsRow) {
    for (const bool forShots : {false, true}) {
        std::vector<const NiloPhrasebook::Phrase*> rows;
        for (const auto& phrase : NiloPhrasebook::basePhrases()) rows.push_back(&phrase);
        for (const auto& phrase : forShots ? NiloPhrasebook::shotPhrases() : NiloPhrasebook::studioPhrases()) rows.push_back(&phrase);
        QHash<QString, const NiloPhrasebook::Phrase*> owner;
        for (const auto* phrase : rows)
            for (const QStringList* forms : {&phrase->ja, &phrase->zhHans, &phrase->zhHant})
                for (const QString& form : *forms) owner[form] = phrase;
        int checked = 0;
        for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
            const QString& form = it.key();
            const auto* phrase = it.value();
            if (!NiloPhrasebook::hasCJK(form) || phrase->english.isEmpty()) continue;
            const auto parts = NiloPhrasebook::parts(form, forShots);
            ASSERT_TRUE(parts.has_value());
            // Forms that end in a clause break ("で、") or a filler read as their content only.
            ASSERT_EQ(parts->size(), 1u) << form.toStdString();
            EXPECT_EQ(parts->front().english, phrase->english) << form.toStdString();
            ++checked;
        }
        EXPECT_GT(checked, forShots ? 150 : 700);
        int breaks = 0;
        for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
            if (!it.value()->english.isEmpty()) continue;
            // A connector alone joins two empty pieces with "and", which stays as its own text.
            const Parts expected = it.value()->kind == NiloPhrasebook::Kind::soft ? Parts{part("and", "and")} : Parts{};
            EXPECT_EQ(NiloPhrasebook::parts(it.key(), forShots), expected) << it.key().toStdString();
            ++breaks;
        }
        EXPECT_GT(breaks, 60);
    }
}

TEST(NiloPhrasebook, ReadsWallpaperNamesInTheAssistantsLanguage) {
    const Wallpaper& first = Wallpaper::all().front();
    NiloL10n::setTranslator([&first](const NiloTerm& term) -> std::optional<QString> {
        if (term.kind == NiloTerm::Kind::wallpaper && term.value == first.id) return QStringLiteral("原子炉");
        return QStringLiteral("Latin only");
    });
    EXPECT_EQ(NiloPhrasebook::rewriteCatalogueNames(QStringLiteral("原子炉の壁紙")), u' ' + first.name + QStringLiteral(" の壁紙"));
    EXPECT_EQ(NiloPhrasebook::rewriteCatalogueNames(QStringLiteral("Latin only")), QStringLiteral("Latin only"));
    NiloL10n::setTranslator({});
}

} // namespace
} // namespace vistrel
