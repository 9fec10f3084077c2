// The captions panel on an editor model: the short form that offers to transcribe, the full
// form once there is a transcript, and that each control writes its field as one "Captions"
// step (one for a quick run of size, words-a-line or colour changes).

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/CaptionsPanel.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/support/QStringPrinter.h"

#include "Render/platform/testing/FakeTranscriber.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QColorDialog>
#include <QDir>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void drag(VSlider* slider, double value) {
    const double fraction = (value - slider->minimum()) / (slider->maximum() - slider->minimum());
    emit slider->slider()->sliderMoved(int(std::lround(fraction * VSlider::kSteps)));
}

class CaptionsPanelTest : public ::testing::Test {
protected:
    CaptionsPanelTest() : model(fixture.open()), panel(*model) {
        panel.resize(316, 1200);
        panel.show();
    }
    void addTranscript() {
        model->document().edit(QStringLiteral("Set up"), [](Project& project) {
            Transcript transcript;
            transcript.language = QStringLiteral("en-US");
            transcript.words = {Transcript::Word(QStringLiteral("Hello"), 0.5, 0.9),
                                Transcript::Word(QStringLiteral("there"), 1.0, 1.4)};
            project.transcript = transcript;
        });
        fixture.clock->advance(2);
    }
    const CaptionSettings& captions() const { return model->document().project().captions; }
    std::size_t steps() const { return model->document().undoStack().size(); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    CaptionsPanel panel;
};

TEST_F(CaptionsPanelTest, WithoutATranscriptOnlyTranscribingIsOfferedAndAJobDisablesIt) {
    model->document().edit(QStringLiteral("Set up"), [](Project& project) { project.transcript.reset(); });
    ASSERT_FALSE(model->document().project().transcript);
    ASSERT_TRUE(panel.transcribeButton());
    EXPECT_EQ(panel.transcribeButton()->text(), QStringLiteral("Transcribe narration"));
    EXPECT_FALSE(panel.burnIn());
    EXPECT_FALSE(panel.styles());
    model->jobs().showBusy(QStringLiteral("Enhancing voice\u2026"));
    EXPECT_FALSE(panel.transcribeButton()->isEnabled());
    model->jobs().clearBusy();
    EXPECT_TRUE(panel.transcribeButton()->isEnabled());

    addTranscript();
    ASSERT_TRUE(panel.burnIn()) << "the full form follows the transcript";
    EXPECT_EQ(panel.transcribeButton()->text(), QStringLiteral("Transcribe again"));
    model->jobs().showBusy(QStringLiteral("Enhancing voice\u2026"));
    EXPECT_FALSE(panel.transcribeButton()->isEnabled());
    model->jobs().clearBusy();
}

TEST_F(CaptionsPanelTest, ChoicesAreStepsOfTheirOwnAndDragsJoinIntoOne) {
    addTranscript();
    QStringList styles;
    for (VGridChip* chip : panel.styles()->chips())
        styles.append(chip->text());
    EXPECT_EQ(styles, (QStringList{"Pill", "Outline", "Word by word", "Box", "Highlight", "Gradient bar",
                                   "Typewriter", "Minimal"}));
    // Named by the fonts drawn on Linux, never by the look's original names.
    QStringList fonts;
    for (VGridChip* chip : panel.fonts()->chips()) fonts.append(chip->text());
    EXPECT_TRUE(fonts.contains(QStringLiteral("Inter Display"))) << fonts.join(u',').toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Noto Serif")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVu Sans Mono")));
    for (const QString& name : fonts) EXPECT_FALSE(name.startsWith(QStringLiteral("SF "))) << name.toStdString();

    std::size_t before = steps();
    const bool burnedIn = captions().burnIn;
    QTest::mouseClick(panel.burnIn(), Qt::LeftButton);
    EXPECT_NE(captions().burnIn, burnedIn);
    QTest::mouseClick(panel.styles()->chips()[2], Qt::LeftButton);
    QTest::mouseClick(panel.styles()->chips()[3], Qt::LeftButton);
    QTest::mouseClick(panel.positions()->chips()[1], Qt::LeftButton);
    EXPECT_EQ(captions().style, CaptionSettings::Style::box);
    EXPECT_EQ(captions().position, CaptionSettings::Position::top);
    EXPECT_EQ(steps(), before + 4) << "switch, two styles and a place: four steps";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Captions"));
    EXPECT_TRUE(panel.styles()->chips()[3]->isSelected());

    fixture.clock->advance(2);
    before = steps();
    EXPECT_EQ(panel.size()->valueText(), QStringLiteral("45"));
    for (double size = 0.025; size <= 0.0801; size += 0.005) {
        fixture.clock->advance(0.3);
        drag(panel.size(), size);
    }
    EXPECT_NEAR(captions().fontSize, 0.08, 1e-4);
    EXPECT_EQ(panel.size()->valueText(), QStringLiteral("80"));
    EXPECT_EQ(steps(), before + 1) << "one drag, one step";

    fixture.clock->advance(2);
    panel.highlightColor()->click();
    ASSERT_TRUE(panel.highlightColor()->dialog());
    panel.highlightColor()->dialog()->setCurrentColor(QColor(0, 128, 255, 128));
    panel.highlightColor()->dialog()->setCurrentColor(QColor(255, 0, 0, 255));
    panel.highlightColor()->dialog()->accept();
    EXPECT_EQ(steps(), before + 2) << "colours picked in a row are one step";
    EXPECT_EQ(captions().highlightColor, (RGBAColor{1, 0, 0, 1}));
    EXPECT_EQ(srgbComponents(QColor()), (RGBAColor{0, 0, 0, 1})) << "no colour is stored as opaque black";
    EXPECT_EQ(srgbComponents(QColor::fromHsvF(0, 1, 1)), (RGBAColor{1, 0, 0, 1}));
}

TEST_F(CaptionsPanelTest, WordsALineStayBetweenThreeAndFourteen) {
    addTranscript();
    QSpinBox* words = panel.wordsPerLine();
    EXPECT_EQ(panel.wordsTitle()->text(), QStringLiteral("At most 7 words a line"));
    const std::size_t before = steps();
    for (int i = 0; i < 10; ++i)
        words->stepDown();
    EXPECT_EQ(captions().maxWordsPerLine, 3);
    for (int i = 0; i < 20; ++i)
        words->stepUp();
    EXPECT_EQ(captions().maxWordsPerLine, 14);
    EXPECT_EQ(panel.wordsTitle()->text(), QStringLiteral("At most 14 words a line"));
    EXPECT_EQ(steps(), before + 1) << "a quick run of steps is one undo step";
}

TEST(CaptionsPanelTranscribeTest, TranscribingMakesOneStepAndShowsTheFullForm) {
    EditorFixture fixture;
    fixture.transcriber = std::make_shared<FakeTranscriber>(std::vector<Transcript::Word>{
        Transcript::Word(QStringLiteral("Open"), 0.2, 0.5), Transcript::Word(QStringLiteral("settings"), 0.9, 1.4)});
    JobMedia::writeNarration(QDir(fixture.folder).filePath("narration.m4a"),
                             std::vector<float>(JobMedia::kSampleRate, 0.0f));
    fixture.project.media.microphone = QStringLiteral("narration.m4a");
    fixture.project.audio.useEnhancedMic = false;
    fixture.project.transcript.reset();
    ProjectPackage(fixture.folder).save(fixture.project);
    std::unique_ptr<EditorModel> model = fixture.open();
    CaptionsPanel panel(*model);
    panel.show();
    QTest::mouseClick(panel.transcribeButton(), Qt::LeftButton, {}, panel.transcribeButton()->rect().center());
    ASSERT_TRUE(pumpUntil([&] { return model->document().project().transcript.has_value(); }, 10000));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Transcribe"));
    EXPECT_TRUE(panel.burnIn());
}

} // namespace
} // namespace vistrel
