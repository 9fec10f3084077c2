// The frame panel on an editor model: what it shows for a look, that each control writes its
// field as one "Change look" step (one for a whole drag), the background kinds and their
// defaults, the crop editor's margins, and the screen framing card.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/BackgroundPresetGrid.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/tools/ClipLookCard.h"
#include "Vistrel/studio/tools/CropEditor.h"
#include "Vistrel/studio/tools/FramePanel.h"
#include "Vistrel/studio/tools/ScreenFramingCard.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = FrameBackgroundCard::Kind;
using CropEdges::Edge;

class FramePanelTest : public ::testing::Test {
protected:
    FramePanelTest()
        : model(fixture.open()), panel(*model, [this](QWidget*) {
              ++asked;
              return chosenImage;
          }) {
        panel.resize(316, 3000);
        panel.show();
    }
    const Look& look() const { return model->document().project().look(); }
    void setLook(const std::function<void(Look&)>& change) { model->edits().editLook(QStringLiteral("Set up"), change); }
    std::size_t steps() const { return model->document().undoStack().size(); }
    Kind shownKind() const { return Kind(background()->kinds()->selection().toInt()); }
    FrameBackgroundCard* background() const { return panel.background(); }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip " << value.toString().toStdString();
    }
    void chooseKind(Kind kind) { choose(background()->kinds(), int(kind)); }
    BackgroundPresetSwatch* preset(const QString& name) const {
        for (BackgroundPresetSwatch* swatch : background()->presets()->swatches())
            if (swatch->preset().name == name) return swatch;
        return nullptr;
    }
    QStringList markedPresets() const {
        QStringList names;
        for (BackgroundPresetSwatch* swatch : background()->presets()->swatches())
            if (swatch->isChecked()) names.append(swatch->preset().name);
        return names;
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    int asked = 0;
    std::optional<QString> chosenImage;
    FramePanel panel;
};

TEST_F(FramePanelTest, TheChipsShowTheStoredKindAndEachKindItsOwnControls) {
    setLook([](Look& l) { l.background = Background::solid(RGBAColor::violet()); });
    EXPECT_EQ(shownKind(), Kind::colour);
    EXPECT_TRUE(background()->colour()->isVisibleTo(&panel));
    EXPECT_TRUE(background()->presets()->isVisibleTo(&panel));
    EXPECT_FALSE(background()->wallpapers()->isVisibleTo(&panel));

    setLook([](Look& l) { l.background = Background::wallpaper(QStringLiteral("lagoon")); });
    EXPECT_EQ(shownKind(), Kind::wallpaper);
    EXPECT_TRUE(background()->wallpapers()->isVisibleTo(&panel));
    EXPECT_EQ(background()->wallpapers()->selected(), std::optional<QString>(QStringLiteral("lagoon")));
    EXPECT_TRUE(background()->wallpapers()->tile(QStringLiteral("lagoon"))->isSelected());
    EXPECT_FALSE(background()->presets()->isVisibleTo(&panel));

    // A tile writes its wallpaper as one step.
    const std::size_t before = steps();
    QTest::mouseClick(background()->wallpapers()->tile(QStringLiteral("ember")), Qt::LeftButton);
    EXPECT_EQ(look().background, Background::wallpaper(QStringLiteral("ember")));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_TRUE(background()->wallpapers()->tile(QStringLiteral("ember"))->isSelected());
}

TEST_F(FramePanelTest, ChoosingAKindStartsFromItsDefaultOnlyWhenTheKindChanges) {
    setLook([](Look& l) { l.background = Background::wallpaper(QStringLiteral("ember")); });
    std::size_t before = steps();
    chooseKind(Kind::gradient);
    EXPECT_EQ(look().background, Background::gradient(RGBAColor::parse(QStringLiteral("#6C3BFF")),
                                                      RGBAColor::parse(QStringLiteral("#FF5C7A")), 135));
    EXPECT_EQ(steps(), before + 1);
    chooseKind(Kind::gradient);
    EXPECT_EQ(steps(), before + 1) << "the kind already set records nothing";

    chooseKind(Kind::colour);
    EXPECT_EQ(look().background, Background::solid(RGBAColor::ink()));

    // None takes the padding and corners with it in one step; leaving None keeps them at 0.
    setLook([](Look& l) {
        l.padding = 0.1;
        l.cornerRadius = 0.02;
    });
    before = steps();
    chooseKind(Kind::none);
    EXPECT_EQ(look().background, Background::none());
    EXPECT_EQ(look().padding, 0);
    EXPECT_EQ(look().cornerRadius, 0);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_TRUE(background()->noneHint()->isVisibleTo(&panel));
    chooseKind(Kind::none);
    EXPECT_EQ(steps(), before + 1);
    chooseKind(Kind::wallpaper);
    EXPECT_EQ(look().background, Background::wallpaper(QStringLiteral("reactor")));
    EXPECT_EQ(look().padding, 0);
    EXPECT_EQ(look().cornerRadius, 0);
}

TEST_F(FramePanelTest, ImageAlwaysAsksAndACancelLeavesTheBackgroundAndItsChip) {
    const QString picture = fixture.temp.filePath(QStringLiteral("backdrop.png"));
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));

    setLook([](Look& l) { l.background = Background::presets().front().background; });
    const std::size_t before = steps();
    chooseKind(Kind::image);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shownKind(), Kind::gradient) << "cancelled: the stored kind stays selected";
    EXPECT_EQ(steps(), before);

    // A file that is no picture is refused with the reason, and nothing changes.
    const QString text = fixture.temp.filePath(QStringLiteral("notes.png"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    chosenImage = text;
    chooseKind(Kind::image);
    EXPECT_EQ(model->session().message().value_or(QString()),
              QStringLiteral("Couldn't use that image: this computer can't read it as a picture."));
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(shownKind(), Kind::gradient);

    chosenImage = picture;
    chooseKind(Kind::image);
    ASSERT_TRUE(pumpUntil([&] { return std::holds_alternative<Background::Image>(look().background.value); }))
        << "the picture is copied into the package off the main thread";
    const QString stored = std::get<Background::Image>(look().background.value).path;
    EXPECT_TRUE(stored.startsWith(QStringLiteral("background-"))) << stored.toStdString();
    EXPECT_TRUE(QFile::exists(fixture.folder + u'/' + stored));
    EXPECT_EQ(shownKind(), Kind::image);
    EXPECT_EQ(background()->imageName()->text(), stored);

    // Image again asks again; a cancel keeps the image.
    chosenImage.reset();
    chooseKind(Kind::image);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(shownKind(), Kind::image);
    EXPECT_EQ(std::get<Background::Image>(look().background.value).path, stored);
    QTest::mouseClick(background()->replace(), Qt::LeftButton);
    EXPECT_EQ(asked, 5);
}

TEST_F(FramePanelTest, APresetIsMarkedOnlyWhileItIsTheBackgroundExactly) {
    setLook([](Look& l) { l.background = Background::presets().front().background; });
    EXPECT_EQ(markedPresets(), QStringList{QStringLiteral("Vistrel")});
    EXPECT_EQ(preset(QStringLiteral("Ink"))->accessibleName(), QStringLiteral("Background: Ink"));
    emit background()->angle()->valueEdited(136);
    EXPECT_EQ(std::get<Background::Gradient>(look().background.value).angle, 136);
    EXPECT_TRUE(markedPresets().isEmpty());

    // A solid preset switches the chips to Colour.
    QTest::mouseClick(preset(QStringLiteral("Ink")), Qt::LeftButton);
    EXPECT_EQ(shownKind(), Kind::colour);
    EXPECT_EQ(background()->colour()->color(), RGBAColor::ink());
    EXPECT_EQ(markedPresets(), QStringList{QStringLiteral("Ink")});
}

TEST_F(FramePanelTest, GradientPartsChangeAloneAndColourPickingJoinsOneStep) {
    setLook([](Look& l) { l.background = Background::gradient(RGBAColor::violet(), RGBAColor::coral(), 135.9); });
    EXPECT_EQ(background()->angle()->valueText(), QStringLiteral("135°"));
    EXPECT_EQ(background()->from()->color(), RGBAColor::violet());
    const std::size_t before = steps();
    emit background()->from()->colorEdited(RGBAColor::black);
    emit background()->from()->colorEdited(RGBAColor::ink());
    emit background()->to()->colorEdited(RGBAColor::black);
    emit background()->angle()->valueEdited(90);
    EXPECT_EQ(look().background, Background::gradient(RGBAColor::ink(), RGBAColor::black, 90));
    EXPECT_EQ(steps(), before + 1) << "on the manual clock the moves follow each other at once";
    EXPECT_EQ(background()->to()->color(), RGBAColor::black);
}

TEST_F(FramePanelTest, SlidersShowTheirValuesAndADragIsOneStep) {
    setLook([](Look& l) {
        l.padding = 0.07;
        l.cornerRadius = 0.018;
        l.shadowOpacity = 0.45;
    });
    EXPECT_EQ(panel.padding()->valueText(), QStringLiteral("7%"));
    EXPECT_EQ(panel.cornerRadius()->valueText(), QStringLiteral("18"));
    EXPECT_EQ(panel.strength()->valueText(), QStringLiteral("45%"));
    const std::size_t before = steps();
    for (double padding : {0.08, 0.12, 0.2}) emit panel.padding()->valueEdited(padding);
    EXPECT_EQ(look().padding, 0.2);
    EXPECT_EQ(steps(), before + 1);

    // No shadow, no strength; Soft brings the slider back with the strength as it was.
    choose(panel.shadows(), int(ShadowStyle::none));
    EXPECT_FALSE(panel.strength()->isEnabled());
    choose(panel.shadows(), int(ShadowStyle::soft));
    EXPECT_TRUE(panel.strength()->isEnabled());
    EXPECT_EQ(look().shadowOpacity, 0.45);
    EXPECT_EQ(steps(), before + 3);

    choose(panel.deviceFrames(), int(DeviceFrame::browser));
    EXPECT_EQ(look().deviceFrame, DeviceFrame::browser);
    EXPECT_EQ(panel.deviceFrames()->chips().at(1)->text(), DeviceFrames::displayName(DeviceFrame::macBook));
}

TEST_F(FramePanelTest, EdgeToEdgeDimsTheFramingCardsUnderANoticeThatTurnsItOff) {
    EXPECT_FALSE(panel.edgeNotice()->isVisibleTo(&panel));
    setLook([](Look& l) {
        l.edgeToEdge = true;
        l.padding = 0.1;
    });
    EXPECT_TRUE(panel.edgeNotice()->isVisibleTo(&panel));
    EXPECT_LT(panel.edgeNotice()->y(), background()->y()) << "the notice comes first";
    for (QWidget* card : panel.framingCards()) EXPECT_FALSE(card->isEnabled());
    EXPECT_TRUE(panel.clipLook()->isEnabled());
    EXPECT_TRUE(panel.crop()->isEnabled());

    const Look before = look();
    const std::size_t count = steps();
    QTest::mouseClick(panel.onBackground(), Qt::LeftButton);
    EXPECT_EQ(steps(), count + 1);
    Look expected = before;
    expected.edgeToEdge = false;
    EXPECT_EQ(look(), expected) << "nothing else changes";
    EXPECT_FALSE(panel.edgeNotice()->isVisibleTo(&panel));
    for (QWidget* card : panel.framingCards()) EXPECT_TRUE(card->isEnabled());
}

TEST_F(FramePanelTest, TheCropByItsMarginsWithAResetAndHandlesOnTheVideoAsAViewSetting) {
    setLook([](Look& l) { l.crop = {0.1, 0.2, 0.5, 0.6}; });
    CropEditor* crop = panel.crop();
    EXPECT_EQ(crop->slider(Edge::left)->valueText(), QStringLiteral("10%"));
    EXPECT_EQ(crop->slider(Edge::right)->valueText(), QStringLiteral("40%"));
    EXPECT_EQ(crop->slider(Edge::top)->valueText(), QStringLiteral("20%"));
    EXPECT_EQ(crop->slider(Edge::bottom)->valueText(), QStringLiteral("20%"));
    EXPECT_TRUE(crop->reset()->isVisibleTo(&panel));

    // A drag of Left moves the left edge alone and is one step.
    const std::size_t before = steps();
    for (double margin : {0.15, 0.3, 0.45}) emit crop->slider(Edge::left)->valueEdited(margin);
    EXPECT_NEAR(look().crop.x, 0.45, 1e-12);
    EXPECT_NEAR(look().crop.maxX(), 0.6, 1e-12);
    EXPECT_EQ(steps(), before + 1);

    QTest::mouseClick(crop->reset(), Qt::LeftButton);
    EXPECT_EQ(look().crop, NRect::unit);
    EXPECT_FALSE(crop->reset()->isVisibleTo(&panel));
    setLook([](Look& l) { l.crop = {0, 0, 1, 0.9999999}; });
    EXPECT_TRUE(crop->reset()->isVisibleTo(&panel)) << "any difference from the whole picture";

    const std::size_t count = steps();
    QTest::mouseClick(panel.cropOnVideo(), Qt::LeftButton, {},
                      panel.cropOnVideo()->rect().center() + QPoint(panel.cropOnVideo()->width() / 2 - 12, 0));
    EXPECT_TRUE(model->session().cropEditing());
    EXPECT_EQ(steps(), count) << "showing the handles is no edit";
    model->session().setCropEditing(false);
    EXPECT_FALSE(panel.cropOnVideo()->isChecked());
}

TEST(ScreenFramingCardTest, EdgeToEdgeIsOneStepAndTheHintFollowsTheLook) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ScreenFramingCard card(*model);
    card.show();
    ASSERT_FALSE(model->document().project().look().edgeToEdge);
    EXPECT_EQ(card.hint()->text(), QStringLiteral("The screen sits on the Frame background with padding, corners and a shadow."));
    const std::size_t before = model->document().undoStack().size();
    QTest::mouseClick(card.chips()->chips().at(1), Qt::LeftButton);
    EXPECT_TRUE(model->document().project().look().edgeToEdge);
    EXPECT_EQ(model->document().undoStack().size(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_EQ(card.hint()->text(), QStringLiteral("The screen fills the frame: no padding, background, corners or shadow."));
    QTest::mouseClick(card.chips()->chips().at(1), Qt::LeftButton);
    EXPECT_EQ(model->document().undoStack().size(), before + 1) << "the option already chosen records nothing";
    model->document().undo();
    EXPECT_EQ(card.chips()->selection().toBool(), false);
    EXPECT_EQ(card.hint()->text(), QStringLiteral("The screen sits on the Frame background with padding, corners and a shadow."));
}

} // namespace
} // namespace vistrel
