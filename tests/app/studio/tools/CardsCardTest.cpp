// The brand panel's cards and card design: switches and texts as steps of the video's own cards,
// the design's steps, the picture's frame and kind, and both drawn in a dark and a light theme
// (screenshots in /tmp/brand-shots for review by eye).

#include "Vistrel/studio/tools/CardsCard.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/brands/CardFontPicker.h"
#include "Vistrel/brands/CardPicture.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CardDesignCard.h"
#include "Vistrel/studio/tools/ChapterList.h"
#include "Vistrel/studio/tools/ChapterRow.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/app/studio/tools/PanelHost.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QSlider>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class CardsCardTest : public ::testing::Test {
protected:
    CardsCardTest() : model(fixture.open()), cards(*model), design(*model) {
        cards.resize(316, 900);
        cards.show();
    }
    const Project& project() const { return model->document().project(); }
    std::size_t steps() const { return model->document().undoStack().size(); }
    bool shown(QWidget* widget) const { return widget->isVisibleTo(&cards); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    CardsCard cards;
    CardDesignCard design;
};

TEST_F(CardsCardTest, SwitchesShowTheirFieldsAndTypingIsOneStep) {
    ASSERT_FALSE(project().cards);
    EXPECT_FALSE(cards.title()->isChecked() || cards.chapters()->isChecked() || cards.end()->isChecked());
    EXPECT_FALSE(shown(cards.titleText()));
    EXPECT_FALSE(shown(cards.headline()));

    cards.title()->click();
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add title card"));
    EXPECT_TRUE(shown(cards.titleText()));
    EXPECT_EQ(cards.titleText()->placeholderText(), project().titleCardText());
    const std::size_t before = steps();
    QTest::keyClicks(cards.titleText(), QStringLiteral("Welcome"));
    EXPECT_EQ(project().cards->title.text, QStringLiteral("Welcome"));
    EXPECT_EQ(steps(), before + 1) << "one step for the word";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Title card"));

    cards.title()->click();
    EXPECT_FALSE(shown(cards.titleText()));
    cards.title()->click();
    EXPECT_EQ(cards.titleText()->text(), QStringLiteral("Welcome")) << "kept while off";

    EXPECT_EQ(cards.titleLength()->valueText(), QStringLiteral("3 s"));
    cards.titleLength()->valueEdited(5.3);
    cards.titleLength()->valueEdited(5.6);
    EXPECT_EQ(project().cards->title.duration, 5.5) << "half seconds";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Title card length"));
    cards.chapters()->click();
    EXPECT_EQ(cards.chapterLength()->valueText(), QStringLiteral("2.5 s"));
    EXPECT_EQ(cards.chapterMode()->selection().toInt(), int(ChapterCardMode::overlay));

    cards.end()->click();
    EXPECT_EQ(cards.endLength()->valueText(), QStringLiteral("4 s"));
    EXPECT_TRUE(cards.endShowsLogo()->isChecked());
    EXPECT_EQ(cards.headline()->placeholderText(), QStringLiteral("Thanks for watching"));
    QTest::keyClicks(cards.handle(), QStringLiteral("@us"));
    EXPECT_EQ(project().cards->end.handle, QStringLiteral("@us"));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("End card"));
}

TEST_F(CardsCardTest, TheDesignIsTheVideosOwnAndARepeatedChoiceIsNoStep) {
    design.chapterStyle()->chosen(int(ChapterCardStyle::banner));
    EXPECT_EQ(project().cards->design.chapterStyle, ChapterCardStyle::banner);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Chapter card style"));
    const std::size_t after = steps();
    design.chapterStyle()->chosen(int(ChapterCardStyle::banner));
    EXPECT_EQ(steps(), after);

    // A family of its own, not one a built-in typeface is drawn with (offered once, as the built-in).
    QStringList families = BrandLibrary::installedFontFamilies();
    for (const CardFont& system : CardFont::systemFonts()) families.removeAll(CardFontPicker::label(system));
    ASSERT_FALSE(families.isEmpty());
    design.typeface()->activated(design.typeface()->findText(families.back()));
    EXPECT_EQ(project().cards->design.font, CardFont::named(families.back()));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Card typeface"));
    model->document().undo();
    EXPECT_EQ(design.typeface()->cardFont(), CardFont::sfPro()) << "follows undo";
}

TEST_F(CardsCardTest, ThePictureTakesTheVideosFormatAndShowsTheChosenCard) {
    const struct {
        AspectRatio aspect;
        double ratio;
    } formats[] = {{AspectRatio::r16x9, 16.0 / 9.0},
                   {AspectRatio::r9x16, 0.5625},
                   {AspectRatio::r1x1, 1},
                   {AspectRatio::r4x5, 0.8},
                   {AspectRatio::source, 1.6}};
    Project project;
    project.capture.pixelWidth = 2880;
    project.capture.pixelHeight = 1800;
    for (const auto& f : formats) {
        Look look = project.look();
        look.aspect = f.aspect;
        project.setLook(look);
        EXPECT_DOUBLE_EQ(CardsCard::previewAspect(project), f.ratio) << enumText(f.aspect).toStdString();
    }

    model->document().edit(QStringLiteral("No chapters"), [](Project& p) { p.meta.chapters.clear(); });
    cards.previewKind()->chosen(int(CardSpan::Kind::Type::chapter));
    ASSERT_TRUE(pumpUntil([&] { return cards.preview()->image().has_value(); }));
    EXPECT_EQ(std::min(cards.preview()->image()->width(), cards.preview()->image()->height()), 240)
        << "a chapter card although the video has no chapters";
}

TEST_F(CardsCardTest, ChaptersAreListedByStartWithACardBoxEach) {
    model->document().edit(QStringLiteral("No chapters"), [](Project& p) { p.meta.chapters.clear(); });
    cards.chapters()->click();
    EXPECT_TRUE(shown(cards.chaptersHint()));
    const Chapter late(30, QStringLiteral("Late")), first(10, QStringLiteral("First ten")),
        second(10, QString());
    model->document().edit(QStringLiteral("Chapters"), [&](Project& p) {
        p.meta.chapters = {late, first, second, late};
    });
    EXPECT_FALSE(shown(cards.chaptersHint()));
    const std::vector<ChapterRow*>& rows = cards.chapterList()->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->id(), first.id);
    EXPECT_EQ(rows[1]->id(), second.id) << "equal starts keep their stored order";
    EXPECT_EQ(rows[2]->id(), late.id);
    EXPECT_EQ(project().meta.chapters.front().id, late.id) << "the stored list is not reordered";
    EXPECT_TRUE(
        rows[1]->timeButton()->accessibleName().startsWith(QStringLiteral("Go to Untitled chapter, ")));

    QCheckBox* box = rows[0]->cardBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked()) << "no setting reads as a card";
    box->click();
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Hide chapter card"));
    EXPECT_EQ(project().meta.chapters[1].card, false);
    cards.chapterList()->rows()[0]->cardBox()->click();
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Show chapter card"));
    EXPECT_EQ(project().meta.chapters[1].card, std::nullopt) << "never stored as true";

    cards.chapterList()->rows()[2]->removeButton()->click();
    EXPECT_EQ(project().meta.chapters.size(), 2u) << "both chapters of that id";
    model->document().undo();
    EXPECT_EQ(cards.chapterList()->rows()[2]->id(), late.id) << "back in its sorted place";
}

TEST_F(CardsCardTest, AChapterStartThatIsNoNumberShowsAtTheVideosBeginningOrEnd) {
    model->document().edit(QStringLiteral("No chapters"), [](Project& p) { p.meta.chapters.clear(); });
    cards.chapters()->click();
    const Chapter lost(std::nan(""), QStringLiteral("Lost")), far(INFINITY, QStringLiteral("Far")),
        middle(10, QStringLiteral("Middle"));
    model->document().edit(QStringLiteral("Chapters"), [&](Project& p) { p.meta.chapters = {far, middle, lost}; });
    const std::vector<ChapterRow*>& rows = cards.chapterList()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id(), lost.id) << "no number sorts as the beginning";
    EXPECT_EQ(rows[1]->id(), middle.id);
    EXPECT_EQ(rows[2]->id(), far.id);
    EXPECT_EQ(rows[0]->timeButton()->text(), QStringLiteral("0:00"));
    const QString end = clockText(model->document().timeMap().outputDuration());
    EXPECT_EQ(rows[2]->timeButton()->text(), end) << "held to the video's end";
}

TEST_F(CardsCardTest, EachLengthSliderIsNamedForItsCard) {
    EXPECT_EQ(cards.titleLength()->slider()->accessibleName(), QStringLiteral("Title card length"));
    EXPECT_EQ(cards.chapterLength()->slider()->accessibleName(), QStringLiteral("Chapter card length"));
    EXPECT_EQ(cards.endLength()->slider()->accessibleName(), QStringLiteral("End card length"));
    EXPECT_EQ(cards.title()->accessibleDescription(), QStringLiteral("A card with the video's title before it starts"));
}

TEST(CardsCardScreens, TheBrandPanelDrawsInADarkAndALightTheme) {
    const QString folder = QStringLiteral("/tmp/brand-shots");
    QDir().mkpath(folder);
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir support;
    BrandLibrary library{BrandStore(support.path())};
    library.setOpenEditor([] {});
    BrandPreset harbor(QStringLiteral("h"), QStringLiteral("Harbor"),
                       RGBAColor::parse(QStringLiteral("#0A64C8")),
                       RGBAColor::parse(QStringLiteral("#F0B400")));
    ASSERT_TRUE(library.save(harbor));
    library.apply(harbor, *model);
    ASSERT_TRUE(pumpUntil([&] { return model->document().project().cards.has_value(); }));
    model->edits().editCards(QStringLiteral("Screens"), [](VideoCards& cards) {
        cards.title.enabled = true;
        cards.title.text = QStringLiteral("Setting up your workspace");
        cards.end.enabled = true;
        cards.end.handle = QStringLiteral("harbor.example");
        cards.chapters.enabled = true;
    });
    model->document().edit(QStringLiteral("Screens"), [](Project& project) {
        project.meta.chapters = {Chapter(0, QStringLiteral("Open the settings")), Chapter(4, QString())};
    });
    StudioState studio;
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        auto* panel = new BrandPanel(*model, studio, library);
        PanelHost host(panel);
        ASSERT_TRUE(pumpUntil([&] { return panel->cardsCard()->preview()->image().has_value(); }));
        QTest::qWait(int(CardPicture::kFadeSeconds * 1000) + 100);
        const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
        EXPECT_TRUE(image.save(QStringLiteral("%1/brand-panel-%2.png").arg(folder, look)))
            << look.toStdString();
    }
}

} // namespace
} // namespace vistrel
