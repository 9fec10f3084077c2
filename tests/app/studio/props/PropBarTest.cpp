#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropBar.h"
#include "Vistrel/studio/props/PropEdits.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/state/StudioState.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropPlacement.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// An open sample project (whose recording has clicks) and the bar of a prop added to it.
class PropBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        bar = std::make_unique<PropBar>(*model, studio);
    }
    QUuid add(const QString& kind) {
        model->props().addProp(kind, std::nullopt);
        const QUuid id = model->session().selection()->id;
        bar->showProp(id);
        return id;
    }
    // A prop annotation of no particular style, as older projects hold.
    QUuid addUnstyled() {
        Annotation plain(Annotation::Kind::prop, TimeRange(1, 3), NRect{0.4, 0.4, 0.2, 0.1}, QString(), RGBAColor::white);
        model->document().edit(QStringLiteral("Add"), [&plain](Project& p) { p.timeline.annotations.push_back(plain); });
        bar->showProp(plain.id);
        return plain.id;
    }
    Annotation prop(const QUuid& id) { return *model->props().annotation(id); }
    std::size_t steps() const { return model->document().undoStack().size(); }
    template <typename T> T* child(const QString& name) { return bar->findChild<T*>(name); }
    // The colour swatches shown now (the bar makes them afresh with each change).
    QList<QAbstractButton*> swatches() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bar->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^studio\\.prop\\.color\\.")));
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
    std::unique_ptr<PropBar> bar;
};

TEST(PropEditsTest, TheMenusOfferWhatTheKindCanPlay) {
    const std::vector<PropEnter> all = PropEdits::entrances(nullptr);
    EXPECT_EQ(all.size(), 5u) << "all five for an unknown kind";
    const std::vector<PropEnter> arrow = PropEdits::entrances(PropLibrary::kind(QStringLiteral("arrow")));
    EXPECT_EQ(std::count(arrow.begin(), arrow.end(), PropEnter::type), 0) << "no words to type out";
    const std::vector<PropEnter> title = PropEdits::entrances(PropLibrary::kind(QStringLiteral("title")));
    EXPECT_EQ(std::count(title.begin(), title.end(), PropEnter::type), 1);
    EXPECT_EQ(PropEdits::title(PropEnter::draw), "Draw on");
    EXPECT_EQ(PropEdits::title(PropEmphasis::none), "Still");
    EXPECT_EQ(PropEdits::title(PropExit::fade), "Fade out");
    EXPECT_EQ(PropEdits::textHelp(*PropLibrary::kind(QStringLiteral("hiword"))), "Put *stars* round the words to highlight");
    EXPECT_EQ(PropEdits::textHelp(*PropLibrary::kind(QStringLiteral("step"))), "The prop's text");
}

TEST_F(PropBarTest, APropWithoutAStyleShowsTheBoxDefaultsAndItsAnimationsCannotChange) {
    const QUuid id = addUnstyled();
    const PropStyle box(QStringLiteral("box"));
    EXPECT_EQ(child<VButton>(QStringLiteral("studio.prop.enter"))->text(), PropEdits::title(box.enter));
    EXPECT_EQ(child<VButton>(QStringLiteral("studio.prop.emphasis"))->text(), PropEdits::title(box.emphasis));
    const std::size_t before = steps();
    PropEdits::setEnter(*model, id, PropEnter::slide);
    PropEdits::setExit(*model, id, PropExit::shrink);
    EXPECT_EQ(steps(), before) << "no undo step for a change that changed nothing";
    EXPECT_TRUE(bar->textField()->isHidden()) << "no kind, no words";
}

TEST_F(PropBarTest, TypingJoinsOneStepWhileAPauseOrASwatchMakesItsOwn) {
    const QUuid id = add(QStringLiteral("title"));
    ASSERT_FALSE(bar->textField()->isHidden());
    const std::size_t before = steps();
    bar->textField()->editor()->selectAll();
    QTest::keyClicks(bar->textField()->editor(), QStringLiteral("Hi"));
    EXPECT_EQ(prop(id).text, "Hi");
    EXPECT_EQ(steps(), before + 1) << "characters typed within a second make one step";
    fixture.clock->advance(1.5);
    QTest::keyClicks(bar->textField()->editor(), QStringLiteral("!"));
    EXPECT_EQ(steps(), before + 2);
    EXPECT_EQ(model->document().lastUndoName(), "Prop text");

    ASSERT_EQ(swatches().size(), 6);
    EXPECT_TRUE(swatches()[0]->isChecked()) << "a new prop takes the first colour";
    QTest::mouseClick(swatches()[1], Qt::LeftButton);
    QTest::mouseClick(swatches()[2], Qt::LeftButton);
    EXPECT_EQ(steps(), before + 4) << "two quick swatch clicks are two steps";
    EXPECT_EQ(model->document().lastUndoName(), "Prop colour");
    EXPECT_TRUE(swatches()[2]->isChecked());
    EXPECT_FALSE(swatches()[0]->isChecked());
}

TEST_F(PropBarTest, AttachingSnapsToAClickAndSaysWhichAndDetachingLetsGo) {
    ASSERT_FALSE(PropPlacement::keptClicks(model->document().log(), model->document().project()).empty());
    const QUuid id = add(QStringLiteral("arrow")); // added at the playhead, free
    EXPECT_EQ(bar->attachButton()->text(), "Attach to click");
    ASSERT_TRUE(bar->attachButton()->isEnabled());

    bar->attachOrDetach();
    ASSERT_TRUE(prop(id).prop->click);
    const std::int64_t click = *prop(id).prop->click;
    const QString number = QString::number(model->props().clickNumber(click));
    ASSERT_TRUE(studio.toast());
    EXPECT_EQ(studio.toast()->text, QStringLiteral("Snapped to click %1 (“%2”).").arg(number, model->props().clickLabel(click)));
    EXPECT_EQ(studio.toast()->undoRevision, model->document().revision());
    EXPECT_EQ(bar->attachButton()->text(), QStringLiteral("Click ") + number);
    EXPECT_EQ(bar->attachButton()->kind(), VButton::Kind::prominent);

    const Annotation attached = prop(id);
    bar->attachOrDetach();
    EXPECT_FALSE(prop(id).prop->click);
    EXPECT_EQ(prop(id).rect, attached.rect) << "it stays where it is";
    EXPECT_EQ(prop(id).range, attached.range);
    EXPECT_EQ(studio.toast()->text, "Detached from the click. It now stays where you put it.");
    EXPECT_FALSE(studio.toast()->undoRevision);
}

TEST_F(PropBarTest, WithoutClicksAttachingIsOffAndSaysSo) {
    ProjectPackage(fixture.folder).saveInputLog(InputLog(), fixture.project);
    bar.reset();
    model = fixture.open();
    bar = std::make_unique<PropBar>(*model, studio);
    const QUuid id = add(QStringLiteral("arrow"));
    EXPECT_FALSE(bar->attachButton()->isEnabled());
    const std::int64_t revision = model->document().revision();
    bar->attachOrDetach();
    EXPECT_EQ(model->document().revision(), revision);
    ASSERT_TRUE(studio.toast());
    EXPECT_EQ(studio.toast()->text, "There are no clicks in this video to attach it to.");
    EXPECT_FALSE(prop(id).prop->click);
}

TEST_F(PropBarTest, AnAttachmentThatChangesNothingNamesNoClickSoItsToastCannotUndoTheEditBefore) {
    Annotation unknown(Annotation::Kind::prop, TimeRange(1, 3), NRect{0.4, 0.4, 0.2, 0.1}, QString(), RGBAColor::white);
    unknown.prop = PropStyle(QStringLiteral("no-such-kind"));
    model->document().edit(QStringLiteral("Add"), [&unknown](Project& p) { p.timeline.annotations.push_back(unknown); });
    const std::int64_t revision = model->document().revision();
    EXPECT_FALSE(model->props().toggleClickAttachment(unknown.id));
    EXPECT_EQ(model->document().revision(), revision);
}

TEST_F(PropBarTest, ScreenshotsInTheLooks) {
    add(QStringLiteral("title"));
    for (const auto& [name, theme] : StudioScreens::looks())
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(bar.get(), theme), QStringLiteral("prop-bar-") + name));
}

} // namespace
} // namespace vistrel
