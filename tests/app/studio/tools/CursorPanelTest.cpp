// The cursor panel on an editor model: what it shows for a look, and that each control writes
// its field as one named step (one for a whole slider drag).

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/CursorPanel.h"
#include "Vistrel/studio/tools/CursorThemeChip.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Effect = CursorStyle::ClickEffect;

class CursorPanelTest : public ::testing::Test {
protected:
    CursorPanelTest() : model(fixture.open()), panel(*model) {
        panel.resize(316, 1200);
        panel.show();
    }
    const CursorStyle& cursor() const { return model->document().project().look().cursor; }
    const Look& look() const { return model->document().project().look(); }
    void setLook(const std::function<void(Look&)>& change) { model->edits().editLook(QStringLiteral("Set up"), change); }
    QStringList effectTitles() const {
        QStringList titles;
        for (VGridChip* chip : panel.effects()->chips())
            titles.append(chip->text());
        return titles;
    }
    void choose(VChipGrid* chips, const QString& title) {
        for (VGridChip* chip : chips->chips())
            if (chip->text() == title) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip " << title.toStdString();
    }
    CursorThemeChip* theme(CursorTheme theme) const {
        for (CursorThemeChip* chip : panel.themes())
            if (chip->theme() == theme) return chip;
        return nullptr;
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    CursorPanel panel;
};

TEST_F(CursorPanelTest, ThemesFollowTheLookAndEachChoiceIsOneStep) {
    ASSERT_EQ(cursor().theme, CursorTheme::system);
    ASSERT_EQ(panel.themes().size(), 10u);
    EXPECT_TRUE(theme(CursorTheme::system)->isChecked());
    EXPECT_EQ(theme(CursorTheme::classic)->accessibleName(), QStringLiteral("Cursor style: Classic"));
    EXPECT_EQ(panel.themeHint()->text(), QStringLiteral("System keeps the pointer as it was recorded."));
    const std::size_t steps = model->document().undoStack().size();
    QTest::mouseClick(theme(CursorTheme::classic), Qt::LeftButton);
    QTest::mouseClick(theme(CursorTheme::neon), Qt::LeftButton);
    EXPECT_EQ(cursor().theme, CursorTheme::neon);
    EXPECT_EQ(model->document().undoStack().size(), steps + 2) << "two themes, two steps";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_TRUE(theme(CursorTheme::neon)->isChecked());
    EXPECT_FALSE(theme(CursorTheme::system)->isChecked());
    EXPECT_EQ(panel.themeHint()->text(), QStringLiteral("Restyles the pointer. Text and resize cursors stay as recorded."));
    model->document().undo();
    EXPECT_TRUE(theme(CursorTheme::classic)->isChecked()) << "the chips follow the undone look";
}

TEST_F(CursorPanelTest, HighlightIsOfferedOnlyWhileItIsTheEffectAndSparkHasItsHint) {
    const QStringList six = {"Ripple", "Pulse", "Vistrel spark", "Ring", "Press", "None"};
    EXPECT_EQ(effectTitles(), six);
    EXPECT_FALSE(panel.sparkHint()->isVisibleTo(&panel));
    setLook([](Look& look) { look.cursor.clickEffect = Effect::highlight; });
    EXPECT_EQ(effectTitles(), (QStringList{"Ripple", "Pulse", "Vistrel spark", "Ring", "Press", "Highlight", "None"}));
    EXPECT_EQ(panel.effects()->selection().toInt(), static_cast<int>(Effect::highlight));
    choose(panel.effects(), QStringLiteral("Ring"));
    EXPECT_EQ(cursor().clickEffect, Effect::ring);
    EXPECT_EQ(effectTitles(), six);
    EXPECT_EQ(panel.effects()->selection().toInt(), static_cast<int>(Effect::ring));
    choose(panel.effects(), QStringLiteral("Vistrel spark"));
    EXPECT_TRUE(panel.sparkHint()->isVisibleTo(&panel));

    panel.clickSound()->click();
    EXPECT_TRUE(cursor().clickSound);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Click sounds"));
}

TEST_F(CursorPanelTest, TheResponseChipShowsTheNearestSmoothingAndWritesItsOwn) {
    const struct {
        double smoothing;
        const char* response;
    } cases[] = {{0, "Responsive"}, {0.5, "Balanced"}, {0.7, "Balanced"}, {0.725, "Balanced"}, {0.75, "Steady"}, {1, "Steady"}};
    for (const auto& c : cases) {
        setLook([&c](Look& look) { look.cursor.smoothing = c.smoothing; });
        const QVariant shown = panel.responses()->selection();
        EXPECT_EQ(CursorStyle::displayName(static_cast<CursorStyle::Response>(shown.toInt())), QString::fromLatin1(c.response))
            << c.smoothing;
    }
    choose(panel.responses(), QStringLiteral("Responsive"));
    EXPECT_EQ(cursor().smoothing, 0.3);
    EXPECT_EQ(panel.smoothing()->valueText(), QStringLiteral("30%")) << "the slider shows the same field";

    // A drag of a slider is one step (a step of another name comes between, so nothing else
    // within the second joins it).
    setLook([](Look& look) { look.cursor.smoothing = 0.5; });
    const std::size_t steps = model->document().undoStack().size();
    for (double size : {1.8, 2.4, 3.0})
        emit panel.size()->valueEdited(size);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    EXPECT_EQ(cursor().size, 3.0);
    EXPECT_EQ(panel.size()->valueText(), QStringLiteral("3.0×"));
    setLook([](Look& look) { look.cursor.size = 0.6; });
    EXPECT_EQ(panel.size()->valueText(), QStringLiteral("0.6×"));
}

TEST_F(CursorPanelTest, PointerBlurFollowsTheLookUntilSetAndHidePointerIsShowCursorReversed) {
    ASSERT_FALSE(cursor().motionBlur.has_value());
    setLook([](Look& look) { look.motionBlur = true; });
    EXPECT_TRUE(panel.pointerBlur()->isChecked());
    panel.zoomBlur()->click();
    EXPECT_FALSE(look().motionBlur);
    EXPECT_FALSE(panel.pointerBlur()->isChecked()) << "an unset pointer blur follows the look's";
    panel.pointerBlur()->click();
    EXPECT_EQ(cursor().motionBlur, std::optional<bool>(true));
    panel.zoomBlur()->click();
    panel.zoomBlur()->click();
    EXPECT_TRUE(panel.pointerBlur()->isChecked()) << "once set, the pointer keeps its own";

    ASSERT_TRUE(cursor().visible);
    EXPECT_FALSE(panel.hidePointer()->isChecked());
    panel.hidePointer()->click();
    EXPECT_FALSE(cursor().visible);
    EXPECT_FALSE(panel.showCursor()->isChecked());
    panel.showCursor()->click();
    EXPECT_TRUE(cursor().visible);
    EXPECT_FALSE(panel.hidePointer()->isChecked());
}

} // namespace
} // namespace vistrel
