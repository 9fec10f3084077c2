// The shot editor model's edits: every edit undone exactly (shot.json byte for byte), merging
// and the 200-step history, gestures, marks, crops and the read-only rules.

#include "ShotEditorFixture.h"

#include "VistrelCore/support/FileOperations.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;
using Merge = ShotEditorModel::Merge;

ShotAnnotation boxAt(double x, double y) { return ShotAnnotation::mark(Known::box, {x, y, 0.2, 0.1}); }

// Lets the autosave run and answers what shot.json then holds.
QByteArray savedBytes(ShotEditorFixture& fixture, ShotEditorModel& model) {
    fixture.clock->advance(ShotEditorModel::autosaveDelaySeconds);
    EXPECT_FALSE(model.isDirty());
    return fixture.shotBytes();
}

TEST(ShotEditorModel, EveryEditIsUndoneToTheSameBytes) {
    struct Case {
        const char* name;
        std::function<void(ShotEditorModel&)> edit;
    };
    const std::vector<Case> cases{
        {"arrow", [](ShotEditorModel& m) { m.add(ShotAnnotation::arrow({0.1, 0.1}, {0.5, 0.4}, m.color()), ShotEditorModel::Select::yes); }},
        {"box", [](ShotEditorModel& m) { m.add(boxAt(0.2, 0.2), ShotEditorModel::Select::yes); }},
        {"step", [](ShotEditorModel& m) { m.add(ShotAnnotation::step({0.3, 0.3}, m.color()), ShotEditorModel::Select::yes); }},
        {"text", [](ShotEditorModel& m) {
             ShotAnnotation text = ShotAnnotation::mark(Known::text, {0.25, 0.75, 0, 0});
             text.text = QStringLiteral("Click here");
             m.add(text, ShotEditorModel::Select::yes);
         }},
        {"highlight", [](ShotEditorModel& m) { m.add(ShotAnnotation::mark(Known::highlight, {0.1, 0.2, 0.3, 0.05}), ShotEditorModel::Select::no); }},
        {"blur", [](ShotEditorModel& m) { m.add(ShotAnnotation::mark(Known::blur, {0.1, 0.2, 0.3, 0.05}), ShotEditorModel::Select::no); }},
        {"pixelate", [](ShotEditorModel& m) { m.add(ShotAnnotation::mark(Known::pixelate, {0.1, 0.2, 0.3, 0.05}), ShotEditorModel::Select::no); }},
        {"spotlight", [](ShotEditorModel& m) { m.add(ShotAnnotation::mark(Known::spotlight, {0.4, 0.4, 0.2, 0.2}), ShotEditorModel::Select::no); }},
        {"crop", [](ShotEditorModel& m) {
             m.setTool(ShotTool::crop);
             m.setCropDraft({0.1, 0.1, 0.6, 0.5});
             m.commitCrop();
         }},
        {"background", [](ShotEditorModel& m) { m.setBackground(Background::solid(RGBAColor::parse("#223344"))); }},
        {"look", [](ShotEditorModel& m) { m.editLook("Padding", Merge::allowed, [](ShotLook& look) { look.padding = 0.1; }); }},
        {"tilt", [](ShotEditorModel& m) {
             m.editLook("Tilt", Merge::allowed, [](ShotLook& look) { look.tilt = ShotTilt(AnglePosition::highLeft, 0.5); });
         }},
        {"title", [](ShotEditorModel& m) { m.edit("Rename", Merge::never, [](Shot& s) { s.title = "Renamed"; }); }},
    };
    // Edits of marks that already exist: the shot starts with a box, a step and a text.
    const std::vector<Case> onMarks{
        {"delete", [](ShotEditorModel& m) { m.setSelection(m.shot().annotations[0].id); m.deleteSelection(); }},
        {"duplicate", [](ShotEditorModel& m) { m.setSelection(m.shot().annotations[0].id); m.duplicateSelection(); }},
        {"colour", [](ShotEditorModel& m) { m.setSelection(m.shot().annotations[0].id); m.setColor(ShotEditorModel::swatches()[2]); }},
        {"nudge", [](ShotEditorModel& m) { m.setSelection(m.shot().annotations[0].id); m.nudgeSelection({10, 1}); }},
        {"step style", [](ShotEditorModel& m) { m.setStepStyle(ShotAnnotation::StepStyle::roman); }},
        {"retext", [](ShotEditorModel& m) {
             const QUuid id = m.shot().annotations[2].id;
             m.edit("Text", Merge::never, [&](Shot& s) { m.updateMark(id, s, [](ShotAnnotation& a) { a.text = "A longer label"; }); });
         }},
        {"gesture", [](ShotEditorModel& m) {
             m.beginGesture();
             m.editDuringGesture([](Shot& s) { s.annotations[0].rect.x += 0.1; });
             m.editDuringGesture([](Shot& s) { s.annotations[0].rect.x += 0.1; });
             m.endGesture();
         }},
    };
    for (const bool withMarks : {false, true}) {
        for (const Case& c : withMarks ? onMarks : cases) {
            SCOPED_TRACE(c.name);
            ShotEditorFixture fixture;
            std::unique_ptr<ShotEditorModel> model = fixture.open();
            if (withMarks) {
                model->add(boxAt(0.1, 0.1), ShotEditorModel::Select::no);
                model->add(ShotAnnotation::step({0.5, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
                ShotAnnotation text = ShotAnnotation::mark(Known::text, {0.6, 0.7, 0, 0});
                text.text = "Label";
                model->add(text, ShotEditorModel::Select::no);
            }
            const QByteArray before = savedBytes(fixture, *model);
            const int steps = model->undoCount();
            c.edit(*model);
            EXPECT_EQ(model->undoCount(), steps + 1);
            EXPECT_NE(savedBytes(fixture, *model), before);
            model->undo();
            EXPECT_EQ(savedBytes(fixture, *model), before);
            model->redo();
            EXPECT_NE(savedBytes(fixture, *model), before);
        }
    }
}

TEST(ShotEditorModel, StepsOfOneNameMergeWithinASecond) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    const auto pad = [&](double padding) {
        model->editLook("Padding", Merge::allowed, [padding](ShotLook& look) { look.padding = padding; });
    };
    pad(0.01);
    fixture.clock->advance(0.5);
    pad(0.02);
    EXPECT_EQ(model->undoCount(), 1);
    // A series keeps merging while each edit comes within a second of the last.
    for (int i = 0; i < 10; ++i) {
        fixture.clock->advance(0.9);
        pad(0.03 + i * 0.01);
    }
    EXPECT_EQ(model->undoCount(), 1);
    fixture.clock->advance(1.0);
    pad(0.2);
    EXPECT_EQ(model->undoCount(), 2);
    // Another name, or merging not allowed, is a step of its own.
    model->editLook("Corners", Merge::allowed, [](ShotLook& look) { look.cornerRadius = 0.05; });
    model->editLook("Corners", Merge::never, [](ShotLook& look) { look.cornerRadius = 0.06; });
    EXPECT_EQ(model->undoCount(), 4);
    // A slow slider drag is one step; the next drag another.
    for (int drag = 0; drag < 2; ++drag) {
        model->setContinuousEdit(true);
        for (int i = 0; i < 5; ++i) {
            fixture.clock->advance(1.5);
            pad(0.3 + drag * 0.05 + i * 0.001);
        }
        model->setContinuousEdit(false);
    }
    EXPECT_EQ(model->undoCount(), 6);
    // An edit that changes nothing keeps redo and the revision.
    model->undo();
    const qint64 revision = model->revision();
    pad(model->shot().look->padding);
    EXPECT_TRUE(model->canRedo());
    EXPECT_EQ(model->revision(), revision);
    // After undo the same name never merges into the step before.
    pad(0.39);
    EXPECT_FALSE(model->canRedo());
    EXPECT_EQ(model->undoCount(), 6);
}

TEST(ShotEditorModel, TheHistoryKeepsTheNewest200Steps) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    for (int i = 0; i < 205; ++i)
        model->edit("Rename", Merge::never, [i](Shot& s) { s.title = QString::number(i); });
    EXPECT_EQ(model->undoCount(), ShotEditorModel::undoLimit);
    while (model->canUndo()) model->undo();
    EXPECT_EQ(model->shot().title, "4"); // the first five states are gone
}

TEST(ShotEditorModel, MarksAddDeleteDuplicateAndDescribe) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    model->edit("Marks", Merge::never, [](Shot& shot) {
        shot.annotations = {ShotAnnotation::step({0.1, 0.1}, RGBAColor::coral(), ShotAnnotation::StepStyle::letters),
                            ShotAnnotation::step({0.2, 0.1}, RGBAColor::coral(), ShotAnnotation::StepStyle::roman)};
    });
    // A new step takes the style of the last one; new steps offer the first one's.
    model->add(ShotAnnotation::step({0.3, 0.1}, RGBAColor::coral()), ShotEditorModel::Select::yes);
    EXPECT_EQ(model->shot().annotations.back().stepStyle, ShotAnnotation::StepStyle::roman);
    EXPECT_EQ(model->currentStepStyle(), ShotAnnotation::StepStyle::letters);
    model->setStepStyle(ShotAnnotation::StepStyle::letters);
    model->edit("Text", Merge::never, [&](Shot& s) { s.annotations.back().text = "Open"; });
    EXPECT_EQ(model->describe(model->shot().annotations.back()), "Step C: Open");
    EXPECT_EQ(model->describe(model->shot().annotations.front()), "Step A");
    // The copy sits 16 points right and down, right after its mark.
    model->setSelection(model->shot().annotations[0].id);
    model->duplicateSelection();
    ASSERT_EQ(model->shot().annotations.size(), 4u);
    EXPECT_EQ(model->selection(), model->shot().annotations[1].id);
    EXPECT_NEAR(model->shot().annotations[1].from.x - model->shot().annotations[0].from.x, 16.0 / 400, 1e-9);
    EXPECT_NEAR(model->shot().annotations[1].rect.y - model->shot().annotations[0].rect.y, 16.0 / 250, 1e-9);
    // A text mark's box is its measured text, its origin kept.
    ShotAnnotation text = ShotAnnotation::mark(Known::text, {0.25, 0.75, 0, 0});
    text.text = "Save";
    model->add(text, ShotEditorModel::Select::yes);
    const ShotAnnotation& added = model->shot().annotations.back();
    EXPECT_EQ(added.rect.x, 0.25);
    EXPECT_GT(added.rect.width, 0.02);
    EXPECT_GT(added.rect.height, 0.02);
    // Two deletes in a row are two steps; undo brings the selection's mark back but not the selection.
    const int steps = model->undoCount();
    model->deleteSelection();
    model->setSelection(model->shot().annotations[0].id);
    model->deleteSelection();
    EXPECT_EQ(model->undoCount(), steps + 2);
    EXPECT_FALSE(model->selection());
    // Tab walks the marks round; Shift+Tab with nothing selected takes the last.
    model->selectNextMark(ShotEditorModel::Direction::backward);
    EXPECT_EQ(model->selection(), model->shot().annotations.back().id);
    model->selectNextMark(ShotEditorModel::Direction::forward);
    EXPECT_EQ(model->selection(), model->shot().annotations.front().id);
}

TEST(ShotEditorModel, CropsAreMadeSafeAndTheWholePictureIsNoCrop) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    model->setTool(ShotTool::crop);
    EXPECT_EQ(model->cropDraft(), NRect::unit);
    model->setCropDraft({0.2, 0.2, 0.01, 0.5});
    model->commitCrop();
    EXPECT_EQ(model->tool(), ShotTool::select);
    EXPECT_FALSE(model->cropDraft());
    ASSERT_TRUE(model->shot().crop);
    EXPECT_DOUBLE_EQ(model->shot().crop->rect.width, 0.05);
    const int steps = model->undoCount();
    model->setTool(ShotTool::crop);
    model->commitCrop(); // the same crop: no step
    EXPECT_EQ(model->undoCount(), steps);
    model->setTool(ShotTool::crop);
    model->setCropDraft({0.0005, 0, 0.9995, 1});
    model->commitCrop();
    EXPECT_FALSE(model->shot().crop);
    // Undo while cropping shows the restored crop in the draft.
    model->setTool(ShotTool::crop);
    model->undo();
    ASSERT_TRUE(model->cropDraft());
    EXPECT_DOUBLE_EQ(model->cropDraft()->width, 0.05);
    model->cancelCrop();
    EXPECT_EQ(model->tool(), ShotTool::select);
}

TEST(ShotEditorModel, AGestureIsOneUnnamedStepOrNone) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    model->add(boxAt(0.1, 0.1), ShotEditorModel::Select::yes);
    const int steps = model->undoCount();
    model->beginGesture();
    model->editDuringGesture([](Shot& s) { s.annotations[0].rect.x = 0.3; });
    model->editDuringGesture([](Shot& s) { s.annotations[0].rect.x = 0.1; });
    model->endGesture();
    EXPECT_EQ(model->undoCount(), steps); // back where it began
    model->beginGesture();
    model->editDuringGesture([](Shot& s) { s.annotations[0].rect.x = 0.3; });
    EXPECT_FALSE(model->isDirty() && model->undoCount() != steps); // nothing recorded mid-drag
    model->endGesture();
    EXPECT_EQ(model->undoCount(), steps + 1);
    // A named edit right after never merges into the gesture.
    model->setColor(ShotEditorModel::swatches()[1]);
    model->setColor(ShotEditorModel::swatches()[2]);
    EXPECT_EQ(model->undoCount(), steps + 2);
}

TEST(ShotEditorModel, ABackgroundOnABareShotBringsRoomCornersAndShadow) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    model->setBackground(Background::solid(RGBAColor::parse("#112233")));
    ASSERT_TRUE(model->shot().look);
    EXPECT_DOUBLE_EQ(model->shot().look->padding, 0.07);
    EXPECT_GE(model->shot().look->cornerRadius, 0.018);
    EXPECT_GE(model->shot().look->shadow, 0.45);
    model->editLook("Padding", Merge::never, [](ShotLook& look) { look.padding = 0.2; });
    model->setBackground(Background::solid(RGBAColor::parse("#445566")));
    EXPECT_DOUBLE_EQ(model->shot().look->padding, 0.2);
    EXPECT_TRUE(model->sizeLabel().startsWith("400 × 250 → ")) << model->sizeLabel().toStdString();
}

TEST(ShotEditorModel, SizesAndToolKeys) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    EXPECT_EQ(model->sizeLabel(), "400 × 250");
    EXPECT_NEAR(model->normalizedSize({16, 16}).width(), 0.04, 1e-12);
    EXPECT_EQ(ShotTools::fromShortcutKey("c"), ShotTool::crop);
    EXPECT_FALSE(ShotTools::fromShortcutKey("C"));
    EXPECT_FALSE(ShotTools::fromShortcutKey("cc"));
    EXPECT_FALSE(ShotTools::fromShortcutKey(""));
}

TEST(ShotEditorModel, ANewerShotIsShownButNotChanged) {
    ShotEditorFixture fixture;
    QJsonObject stored = QJsonDocument::fromJson(fixture.shotBytes()).object();
    stored["formatVersion"] = 2;
    const QByteArray bytes = QJsonDocument(stored).toJson();
    FileOperations::writeFileAtomically(fixture.shotFile(), bytes);
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    EXPECT_TRUE(model->isReadOnly());
    model->add(boxAt(0.1, 0.1), ShotEditorModel::Select::no);
    EXPECT_TRUE(model->shot().annotations.empty());
    EXPECT_EQ(model->message().value_or(""), model->readOnlyReason().value_or("-"));
    EXPECT_TRUE(model->readOnlyReason()->contains("newer version"));
    model->close();
    EXPECT_EQ(fixture.shotBytes(), bytes);
}

} // namespace
} // namespace vistrel
