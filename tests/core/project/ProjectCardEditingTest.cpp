#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/project/Project.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

std::vector<RGBAColor> grays(int count) {
    std::vector<RGBAColor> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back({i / 10.0, i / 10.0, i / 10.0, 1});
    return colors;
}

BrandPreset acme() {
    BrandPreset preset("ACME-1", "Acme", RGBAColor::white, RGBAColor::black);
    preset.font = CardFont::newYork();
    preset.chapterStyle = ChapterCardStyle::banner;
    preset.chapterMode = ChapterCardMode::pause;
    preset.endHeadline = "See you";
    preset.endHandle = "acme.example";
    preset.endShowLogo = false;
    return preset;
}

} // namespace

TEST(ProjectCardEditing, EditDropsOnlyAWholeDefaultValue) {
    Project project;
    project.editCards([](VideoCards&) {});
    EXPECT_FALSE(project.cards);

    project.editCards([](VideoCards& cards) { cards.design.font = CardFont::newYork(); });
    ASSERT_TRUE(project.cards);
    EXPECT_FALSE(project.cards->hasAnyCard());

    project.editCards([](VideoCards& cards) { cards.design.font = CardFont::sfPro(); });
    EXPECT_FALSE(project.cards);
}

TEST(ProjectCardEditing, TurningTheLastCardOffKeepsWhatWasTyped) {
    Project project;
    project.setTitleCard(QStringLiteral("Welcome"), QStringLiteral("to the tour"), std::nullopt);
    project.removeCards(CardRemoval::title);
    ASSERT_TRUE(project.cards);
    EXPECT_FALSE(project.cards->title.enabled);

    project.setTitleCard(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(project.cards->title.text, "Welcome");
    EXPECT_EQ(project.cards->title.subtitle, "to the tour");

    project.editCards([](VideoCards& cards) { cards.title.enabled = false; });
    EXPECT_EQ(project.cards->title.text, "Welcome");
}

TEST(ProjectCardEditing, RemovingCards) {
    VideoCards allOn;
    allOn.title.enabled = allOn.chapters.enabled = allOn.end.enabled = true;
    VideoCards branded = allOn;
    branded.design.kitID = "ACME-1";

    const struct {
        VideoCards before;
        CardRemoval which;
        std::optional<VideoCards> expected;
    } cases[] = {
        {allOn, CardRemoval::all, std::nullopt},
        {branded, CardRemoval::all,
         [&] {
             VideoCards off = branded;
             off.title.enabled = off.chapters.enabled = off.end.enabled = false;
             return off;
         }()},
        {allOn, CardRemoval::chapters,
         [&] {
             VideoCards off = allOn;
             off.chapters.enabled = false;
             return off;
         }()},
    };
    for (const auto& c : cases) {
        Project project;
        project.cards = c.before;
        project.removeCards(c.which);
        EXPECT_EQ(project.cards, c.expected) << static_cast<int>(c.which);
    }
}

TEST(ProjectCardEditing, AssistantEditsTurnTheirCardOnAndReplaceOnlyWhatIsGiven) {
    Project project;
    project.setEndCard(QStringLiteral("Bye"), std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(project.cards);
    VideoCards expected;
    expected.end.enabled = true;
    expected.end.headline = "Bye";
    EXPECT_EQ(*project.cards, expected);

    project.setEndCard(std::nullopt, QStringLiteral("More soon"), QStringLiteral("@me"), 30);
    EXPECT_EQ(project.cards->end.headline, "Bye");
    EXPECT_EQ(project.cards->end.handle, "@me");
    EXPECT_EQ(project.cards->end.duration, 30); // clamped where it is used, not here

    project.setChapterCards(ChapterCardMode::pause, std::nullopt);
    EXPECT_TRUE(project.cards->chapters.enabled);
    EXPECT_EQ(project.cards->chapters.mode, ChapterCardMode::pause);
    EXPECT_EQ(project.cards->chapters.duration, 2.5);

    project.setTitleCard(std::nullopt, std::nullopt, 0.2);
    EXPECT_TRUE(project.cards->title.enabled);
    EXPECT_EQ(project.cards->title.duration, 0.2);
}

TEST(ProjectCardEditing, ApplyingABrandReplacesTheFirstTwoBrandColours) {
    const struct {
        int before;
        int after;
    } cases[] = {{0, 2}, {1, 2}, {5, 5}, {8, 8}, {12, 8}};
    for (const auto& c : cases) {
        Project project;
        project.updateLook([&](Look& look) { look.brand.colors = grays(c.before); });
        project.applyBrand(acme(), std::nullopt);
        const std::vector<RGBAColor>& colors = project.look().brand.colors;
        ASSERT_EQ(colors.size(), static_cast<std::size_t>(c.after)) << c.before;
        EXPECT_EQ(colors[0], RGBAColor::white);
        EXPECT_EQ(colors[1], RGBAColor::black);
        for (std::size_t i = 2; i < colors.size(); ++i)
            EXPECT_EQ(colors[i], grays(c.before)[i]);
    }
}

TEST(ProjectCardEditing, ApplyingABrandSetsTheCardsAndMaybeTheVideoLogo) {
    Project project;
    project.setTitleCard(QStringLiteral("Hello"), std::nullopt, std::nullopt);
    project.cards->design.logo = "old.png";
    project.updateLook([](Look& look) { look.brand.logo = "video.png"; });

    BrandPreset preset = acme();
    preset.introDuration = 0.5;
    preset.outroDuration = 30;
    preset.chapterDuration = std::numeric_limits<double>::quiet_NaN();
    project.applyBrand(preset, QStringLiteral("brand-logo-1.png"));

    const VideoCards& cards = *project.cards;
    EXPECT_EQ(cards.design, preset.cardDesign(QStringLiteral("brand-logo-1.png")));
    EXPECT_EQ(cards.design.kitID, "ACME-1");
    EXPECT_EQ(cards.design.kitName, "Acme");
    EXPECT_EQ(project.look().brand.logo, "video.png"); // the kit keeps its logo off the video
    EXPECT_TRUE(cards.title.enabled);
    EXPECT_EQ(cards.title.text, "Hello");
    EXPECT_EQ(cards.title.duration, 1);
    EXPECT_EQ(cards.chapters.duration, 1);
    EXPECT_EQ(cards.chapters.mode, ChapterCardMode::pause);
    EXPECT_FALSE(cards.chapters.enabled);
    EXPECT_EQ(cards.end.duration, 15);
    EXPECT_EQ(cards.end.headline, "See you");
    EXPECT_EQ(cards.end.handle, "acme.example");
    EXPECT_FALSE(cards.end.showLogo);

    preset.logoOnVideo = true;
    project.applyBrand(preset, std::nullopt);
    EXPECT_FALSE(project.cards->design.logo);
    EXPECT_EQ(project.look().brand.logo, "video.png");
    project.applyBrand(preset, QStringLiteral("brand-logo-2.png"));
    EXPECT_EQ(project.look().brand.logo, "brand-logo-2.png");
}

TEST(ProjectCardEditing, ApplyingABrandCreatesCards) {
    Project project;
    project.applyBrand(BrandPreset::builtInDefault(), std::nullopt);
    ASSERT_TRUE(project.cards);
    EXPECT_FALSE(project.cards->hasAnyCard());
    EXPECT_EQ(project.cards->design.kitID, "vistrel");
}

TEST(ProjectCardEditing, CopiesLibraryLogosIntoThePackageOnce) {
    QTemporaryDir dir;
    const BrandStore store(dir.path() + "/support");
    const QString library = store.logosFolder() + "/logo-AAAA0000.PNG";
    QFile file(library);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("logo");
    file.close();
    const QString package = dir.path() + "/Take.vistrel";
    ASSERT_TRUE(QDir().mkpath(package));

    Project project;
    project.cards = VideoCards::defaults();
    project.cards->design.logo = library;
    project.updateLook([&](Look& look) { look.brand.logo = library; });
    const Project copied = project.copyingLogos(package, store);

    const QString name = copied.look().brand.logo.value_or(QString());
    EXPECT_TRUE(QRegularExpression("^brand-logo-[0-9A-F]{8}\\.PNG$").match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(copied.cards->design.logo, name);
    EXPECT_EQ(QDir(package).entryList(QDir::Files), QStringList{name});
    EXPECT_EQ(project.look().brand.logo, library);

    const QString kept[] = {
        dir.path() + "/elsewhere.png",          // outside the logos folder
        "brand-logo-12345678.png",              // already a package file
        store.logosFolder() + "/logo-gone.png", // missing
    };
    for (const QString& reference : kept) {
        project.cards->design.logo = reference;
        project.updateLook([&](Look& look) { look.brand.logo = reference; });
        const Project unchanged = project.copyingLogos(package, store);
        EXPECT_EQ(unchanged.cards->design.logo, reference);
        EXPECT_EQ(unchanged.look().brand.logo, reference);
    }
    project.cards->design.logo = library;
    EXPECT_EQ(project.copyingLogos(dir.path() + "/no-package", store), project); // the copy fails
    EXPECT_EQ(QDir(package).entryList(QDir::Files).size(), 1);
}
