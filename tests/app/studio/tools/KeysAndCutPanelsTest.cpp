// The keys and cut panels over an editor model on the sample: the keys sample and its hints,
// the style card following "Show shortcuts", the removed parts' order and titles, restoring a
// word cut through its words, and the trim suggestion's wording.

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/KeysSample.h"
#include "Vistrel/studio/tools/RemovedCard.h"
#include "Vistrel/studio/tools/TrimCard.h"
#include "Vistrel/support/ListText.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(KeysPanelTest, TheSampleShowsTheFirstShortcutAndTheHintCountsEveryPress) {
    InputLog log;
    const auto key = [](std::optional<QString> shortcut) {
        KeyEvent event;
        event.shortcut = std::move(shortcut);
        return event;
    };
    log.keys = {key(std::nullopt), key(QStringLiteral("A")), key(QStringLiteral("B")), key(std::nullopt),
                key(QStringLiteral("A"))};
    EXPECT_EQ(KeysPanel::shortcuts(log), (QStringList{"A", "B", "A"}));
    EXPECT_TRUE(KeysPanel::shortcuts(InputLog()).isEmpty());
    EXPECT_NEAR(KeysSample::fontSize(0.08), 26.67, 0.01);
    EXPECT_NEAR(KeysSample::fontSize(0.025), 8.33, 0.01);
}

TEST(KeysPanelTest, TurningShortcutsOffDisablesTheStyleCardAndOneStepIsRecorded) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    KeysPanel panel(*model);
    panel.resize(316, 700);
    panel.show();
    ASSERT_TRUE(model->document().project().look().showShortcuts);
    EXPECT_TRUE(panel.styleCard()->isEnabled());
    QTest::mouseClick(panel.showShortcuts(), Qt::LeftButton);
    EXPECT_FALSE(model->document().project().look().showShortcuts);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    EXPECT_FALSE(panel.styleCard()->isEnabled());
    EXPECT_EQ(panel.sample()->opacity(), 0.4);
    model->document().undo();
    EXPECT_TRUE(panel.showShortcuts()->isChecked()) << "the switch shows the undone value";
    EXPECT_TRUE(panel.styleCard()->isEnabled());
    EXPECT_EQ(panel.sample()->opacity(), 1);
}

TEST(CutPanelTest, RemovedPartsAreListedByStartKeepingStoredOrderForTies) {
    const Cut a(TimeRange(4, 5.5), Cut::Reason::silence);
    const Cut b(TimeRange(1, 2), Cut::Reason::manual);
    const Cut c(TimeRange(4, 4.5), Cut::Reason::filler);
    const std::vector<Cut> list = RemovedCard::ordered({a, b, c});
    EXPECT_EQ(list[0].id, b.id);
    EXPECT_EQ(list[1].id, a.id);
    EXPECT_EQ(list[2].id, c.id);
    EXPECT_EQ(RemovedCard::title({}), QStringLiteral("Removed"));
    EXPECT_EQ(RemovedCard::title({a}), QStringLiteral("Removed · 1.5 s"));
}

TEST(CutPanelTest, ARemovedPartsGoThereMovesThePlayheadToIt) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit(QStringLiteral("Set up"), [](Project& project) {
        project.timeline.cuts = {Cut(TimeRange(6, 7), Cut::Reason::manual)};
    });
    RemovedCard card(*model);
    card.show();
    auto* row = card.findChild<QAbstractButton*>(QStringLiteral("cut.removed"));
    ASSERT_NE(row, nullptr);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
    ASSERT_TRUE(spoken->actionInterface()->actionNames().contains(QStringLiteral("Go there")));
    spoken->actionInterface()->doAction(QStringLiteral("Go there"));
    EXPECT_NEAR(model->playback().playhead(), 6, 0.05);
}

TEST(CutPanelTest, RestoringAWordCutBringsBackOnlyWordsWhoseMiddleLiesInIt) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    // Three deleted words; the last one's middle sits exactly at the cut's end and stays deleted.
    Transcript transcript;
    const auto word = [](double start, double end) {
        Transcript::Word w;
        w.text = QStringLiteral("um");
        w.start = start;
        w.end = end;
        w.deleted = true;
        return w;
    };
    transcript.words = {word(1.0, 1.4), word(1.5, 1.9), word(1.9, 2.1)};
    Cut cut(TimeRange(1.0, 2.0), Cut::Reason::filler);
    model->document().edit(QStringLiteral("Set up"), [&](Project& project) {
        project.transcript = transcript;
        project.timeline.cuts = {cut};
    });
    model->edits().restoreCut(cut);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit transcript"));
    const std::vector<Transcript::Word>& words = model->document().project().transcript->words;
    EXPECT_FALSE(words[0].deleted);
    EXPECT_FALSE(words[1].deleted);
    EXPECT_TRUE(words[2].deleted);

    // Without a transcript the cut itself goes.
    model->document().edit(QStringLiteral("Set up"), [&](Project& project) {
        project.transcript.reset();
        project.timeline.cuts = {cut};
    });
    model->edits().restoreCut(cut);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Restore cut"));
    EXPECT_TRUE(model->document().project().timeline.cuts.empty());
    const std::size_t steps = model->document().undoStack().size();
    model->edits().restoreCut(cut);
    EXPECT_EQ(model->document().undoStack().size(), steps) << "a cut no longer there records nothing";
}

TEST(CutPanelTest, TheTrimSuggestionListsItsPartsInTheLocalesStyle) {
    SlowEdges both;
    both.start = 2.5;
    both.end = 12;
    both.trimStart = 3;
    both.trimEnd = 40;
    SlowEdges startOnly = both;
    startOnly.trimEnd.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TrimCard::summary(both), QStringLiteral("2.5 s at the start and 12 s at the end"));
    EXPECT_EQ(TrimCard::summary(startOnly), QStringLiteral("2.5 s at the start"));
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(conjunctionList({"a", "b", "c"}, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("a, b, and c"));
    EXPECT_EQ(conjunctionList({"a", "b", "c"}, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("a, b und c"));
}

} // namespace
} // namespace vistrel
