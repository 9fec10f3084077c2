#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/library/Wallpaper.h"

#include <cmath>

using namespace vistrel;
using namespace vistrel::testing;

TEST(NiloL10n, ResolvesToATranslationOrEnglish) {
    const QStringList available = NiloL10n::availableLanguages();
    EXPECT_TRUE(available.contains("ja"));
    const std::vector<std::pair<std::optional<QString>, QString>> cases = {
        {std::nullopt, "en"}, {QString(), "en"}, {"en-GB", "en"}, {"ja-JP", "ja"}, {"ja", "ja"}, {"de", "en"},
        {"zh-Hans-CN", "zh-Hans"}, {"ZH-HANS", "ZH-HANS"}, {"zh_Hans", "en"},
    };
    for (const auto& [requested, code] : cases)
        EXPECT_EQ(NiloL10n::resolve(requested), code) << requested.value_or("none").toStdString();
}

TEST(NiloL10n, SettingTheLanguageTakesEffectOnTheNextText) {
    LanguageScope english;
    EXPECT_EQ(NiloL10n::text("Cut the pauses"), "Cut the pauses");
    EXPECT_TRUE(NiloL10n::isEnglish());
    NiloL10n::setLanguage(QStringLiteral("ja-JP"));
    EXPECT_EQ(NiloL10n::languageCode(), "ja");
    EXPECT_NE(NiloL10n::text("Cut the pauses"), "Cut the pauses");
    EXPECT_EQ(NiloL10n::text("A text without a translation"), "A text without a translation");
    EXPECT_EQ(NiloL10n::fullStop(), "。");
}

TEST(NiloL10n, EnglishCountsTakeTheSingularForOne) {
    LanguageScope english;
    EXPECT_EQ(NiloL10n::counted("%n zooms in all", 1), "1 zoom in all");
    EXPECT_EQ(NiloL10n::counted("%n zooms in all", 1200), "1,200 zooms in all");
    EXPECT_EQ(NiloL10n::counted("%n chapter cards, over the video for %1 each", 1).arg("2 s"),
              "1 chapter card, over the video for 2 s");
}

TEST(NiloL10n, ListsAndNames) {
    LanguageScope english;
    EXPECT_EQ(NiloL10n::andList({}), "");
    EXPECT_EQ(NiloL10n::andList({"a"}), "a");
    EXPECT_EQ(NiloL10n::andList({"a", "b"}), "a and b");
    EXPECT_EQ(NiloL10n::andList({"a", "b", "c"}), "a, b and c");
    EXPECT_EQ(NiloL10n::joinedList({"a", "b"}), "a, b");
    EXPECT_EQ(NiloL10n::lowercasedFirst("API key"), "API key");
    EXPECT_EQ(NiloL10n::lowercasedFirst("Email"), "email");
    EXPECT_EQ(NiloL10n::lowercasedFirst(""), "");
    const std::vector<std::pair<PIIDetector::Kind, const char*>> phrases = {
        {PIIDetector::Kind::email, "an email address"}, {PIIDetector::Kind::phone, "a phone number"},
        {PIIDetector::Kind::secret, "an API key or secret"}, {PIIDetector::Kind::iban, "a bank account (IBAN)"},
        {PIIDetector::Kind::ip, "an IP address"}, {PIIDetector::Kind::name, "a person's name"},
    };
    for (const auto& [kind, phrase] : phrases) EXPECT_EQ(NiloL10n::privacyKindPhrase(kind), phrase);
    EXPECT_EQ(NiloL10n::privacyKindName(PIIDetector::Kind::iban), "bank account (IBAN)");
    EXPECT_EQ(NiloL10n::privacyKindName(PIIDetector::Kind::ip), "IP address");
    EXPECT_EQ(NiloL10n::clickEffectName(CursorStyle::ClickEffect::spark), "Vistrel spark");
    EXPECT_EQ(NiloServices::title(NiloService::audioLevels), "Read the narration's loudness");
    NiloL10n::setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(NiloL10n::joinedList({"a", "b"}), "a、b");
    EXPECT_EQ(NiloL10n::deviceFrameName(DeviceFrame::macBook), "MacBook");
    EXPECT_EQ(NiloL10n::cameraShapeName(CameraStyle::Shape::r16x9), "16:9");
}

TEST(NiloL10n, CatalogueTerms) {
    LanguageScope english;
    const Wallpaper& first = Wallpaper::all().front();
    NiloL10n::setTranslator([](const NiloTerm& term) -> std::optional<QString> {
        if (term.kind == NiloTerm::Kind::wallpaper) return QStringLiteral("訳:") + term.value;
        return std::nullopt;
    });
    EXPECT_EQ(NiloL10n::term(first.name), first.name); // English keeps every name
    NiloL10n::setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(NiloL10n::term(first.name), QStringLiteral("訳:") + first.id);
    EXPECT_EQ(NiloL10n::term(QStringLiteral("Not a wallpaper")), "Not a wallpaper");
    NiloL10n::setTranslator({});
    EXPECT_EQ(NiloL10n::term(first.name), first.name);
}

TEST(NiloTools, DurationText) {
    LanguageScope english;
    const std::vector<std::pair<double, const char*>> cases = {
        {59.6, "60 s"}, {60.0, "1 min 0 s"}, {-5, "0.0 s"}, {65.8, "1 min 5 s"}, {12.5, "13 s"}, {4.2, "4.2 s"},
        {std::nan(""), "0.0 s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NiloTools::durationText(seconds), text) << seconds;
}

TEST(NiloTools, JoinSentences) {
    LanguageScope english;
    EXPECT_EQ(NiloTools::joinSentences({"A.", "", "B."}), "A. B.");
    NiloL10n::setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(NiloTools::joinSentences({"A。", "B。"}), "A。B。");
}

TEST(NiloTools, CleanTarget) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"“the save button”", "Save button"}, {"my Export menu", "Export menu"}, {" “a my the thing” ", "Thing"},
        {"", ""}, {"\"\"", ""}, {"'Save'", "Save"},
    };
    for (const auto& [target, cleaned] : cases) EXPECT_EQ(NiloTools::cleanTarget(QString::fromUtf8(target)), cleaned) << target;
}

TEST(NiloTools, BackgroundByName) {
    const Wallpaper& first = Wallpaper::all().front();
    EXPECT_EQ(NiloTools::background(first.name)->name, first.name);
    EXPECT_EQ(NiloTools::background(first.name + " wallpaper")->background, Background::wallpaper(first.id));
    EXPECT_EQ(NiloTools::background(first.id.toUpper())->name, first.name);
    EXPECT_FALSE(NiloTools::background(QStringLiteral("Wallpaper")));
    EXPECT_FALSE(NiloTools::background(QStringLiteral("no such thing at all")));
    const auto sunset = NiloTools::background(QStringLiteral("sunset-warm"));
    ASSERT_TRUE(sunset);
    EXPECT_EQ(Wallpaper::withID(*sunset->background.wallpaperID())->family, Wallpaper::Family::sunset);
    const NamedBackground& preset = Background::presets().front();
    EXPECT_EQ(NiloTools::background(preset.name)->background, preset.background);
}

TEST(NiloL10n, TranslatedTextsAndCounts) {
    LanguageScope english;
    struct Case {
        const char* language;
        QString title;
        QString counted;
    };
    const std::vector<Case> cases = {
        {"en", "Cut the pauses", "Removes 3 zooms."},
        {"ja", "間を詰める", "3個のズームを削除します。"},
        {"zh-Hans", "去掉停顿", "删除 3 个缩放。"},
        {"zh-Hant-TW", "去掉停頓", "刪除 3 個縮放。"},
    };
    for (const Case& c : cases) {
        NiloL10n::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(NiloTools::title(call("remove_pauses")), c.title) << c.language;
        EXPECT_EQ(NiloL10n::counted("Removes %n zooms.", 3), c.counted) << c.language;
    }
}
