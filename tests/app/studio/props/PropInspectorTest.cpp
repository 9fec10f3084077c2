#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropEdits.h"
#include "Vistrel/studio/props/PropInspector.h"
#include "Vistrel/studio/props/PropsTab.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/state/StudioState.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class PropInspectorTest : public ::testing::Test {
protected:
    void SetUp() override { model = fixture.open(); }
    QUuid add(const QString& kind) {
        model->props().addProp(kind, std::nullopt);
        return model->session().selection()->id;
    }
    Annotation prop(const QUuid& id) { return *model->props().annotation(id); }
    std::size_t steps() const { return model->document().undoStack().size(); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(PropInspectorTest, TheTurnIsStoredWithinAHalfTurnEitherWay) {
    const QUuid id = add(QStringLiteral("arrow"));
    PropInspector inspector(*model, id);
    const std::vector<std::pair<double, double>> cases{{-180, 180}, {0.0004, 0}, {190, -170}, {-540, 180}, {45, 45}};
    for (const auto& [dragged, stored] : cases) {
        fixture.clock->advance(2);
        emit inspector.turn()->valueEdited(dragged);
        EXPECT_DOUBLE_EQ(prop(id).prop->rotation, stored) << dragged;
        EXPECT_DOUBLE_EQ(inspector.turn()->value(), stored) << "the slider shows what was stored";
    }
    EXPECT_EQ(inspector.turn()->valueText(), "45°");
}

TEST_F(PropInspectorTest, ADragIsOneStepAndMovingByTheNumbersLetsGoOfTheClick) {
    const QUuid id = add(QStringLiteral("arrow"));
    ASSERT_TRUE(model->props().toggleClickAttachment(id)) << "the sample recording has clicks";
    PropInspector inspector(*model, id);
    const std::size_t before = steps();
    for (double x : {0.1, 0.12, 0.14}) {
        fixture.clock->advance(0.3);
        emit inspector.frame()[0]->valueEdited(x);
    }
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), "Move prop");
    EXPECT_DOUBLE_EQ(prop(id).rect.x, 0.14);
    EXPECT_FALSE(prop(id).prop->click) << "a prop placed by hand no longer follows its click";
}

TEST_F(PropInspectorTest, AKindWithoutWordsHasNoTextFieldAndNoTypeOutChip) {
    const QUuid arrow = add(QStringLiteral("arrow"));
    PropInspector inspector(*model, arrow);
    EXPECT_FALSE(inspector.textField());
    for (const VGridChip* chip : inspector.entrances()->chips()) EXPECT_NE(chip->text(), "Type out");
    EXPECT_EQ(inspector.exits()->chips().size(), 2);
    EXPECT_EQ(inspector.emphases()->chips().size(), 5);

    const QUuid title = add(QStringLiteral("title"));
    PropInspector words(*model, title);
    ASSERT_TRUE(words.textField());
    EXPECT_EQ(words.textField()->text(), prop(title).text);
    emit words.entrances()->chosen(static_cast<int>(PropEnter::type));
    EXPECT_EQ(prop(title).prop->enter, PropEnter::type);
    EXPECT_EQ(model->document().lastUndoName(), "Prop entrance");
}

TEST_F(PropInspectorTest, ThePropsTabLeadsWithTheSelectedPropsInspector) {
    StudioState studio;
    PropsTab tab(*model, studio);
    EXPECT_FALSE(tab.inspector());
    const QUuid id = add(QStringLiteral("title"));
    ASSERT_TRUE(tab.inspector());
    EXPECT_EQ(tab.inspector()->prop(), id);
    model->session().setSelection(std::nullopt);
    EXPECT_FALSE(tab.inspector());

    add(QStringLiteral("title"));
    tab.hide();
    for (const auto& [name, theme] : StudioScreens::looks())
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&tab, theme, 340), QStringLiteral("props-tab-inspector-") + name));
}

} // namespace
} // namespace vistrel
