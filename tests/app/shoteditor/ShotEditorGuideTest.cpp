// Use in Guide from the shot editor: the shot's numbered steps become guide steps of a closed
// project's file or of a project open in the Studio (one undo step there), a second send
// replaces the first, and a Studio that refuses the change is reported without a false claim.

#include "ShotEditorFixture.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotGuide.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void addSteps(ShotEditorModel& model) {
    for (const double x : {0.2, 0.4, 0.6}) model.add(ShotAnnotation::step({x, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model.edit("Text", ShotEditorModel::Merge::never, [](Shot& shot) { shot.annotations[0].text = "Open the menu"; });
}

// The guide steps that show this shot's picture.
std::vector<GuideStep> stepsOf(const Project& project, const Shot& shot) {
    std::vector<GuideStep> found;
    if (project.guide)
        for (const GuideStep& step : project.guide->steps)
            if (step.image == ShotGuide::imagePath(shot)) found.push_back(step);
    return found;
}

bool sent(ShotEditorModel& model) {
    return pumpUntil([&] { return model.message() && model.message() != std::optional<QString>("Sending"); });
}

TEST(ShotEditorGuide, StepsGoToAClosedProjectsFileAndReplaceAnEarlierSend) {
    EditorFixture project;
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    model->addStepsToGuide(project.folder, "Onboarding");
    EXPECT_EQ(model->message().value_or(""), "Add numbered steps (N) first.");
    addSteps(*model);
    model->setMessage(QString("Sending"));
    model->addStepsToGuide(project.folder, "Onboarding");
    ASSERT_TRUE(sent(*model));
    EXPECT_EQ(*model->message(), "Added 3 steps to the guide of “Onboarding”.");
    const std::vector<GuideStep> steps = stepsOf(ProjectPackage(project.folder).load(), model->shot());
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].title, "Open the menu");
    EXPECT_EQ(steps[1].title, "Step 2");
    EXPECT_TRUE(QFile::exists(project.folder + "/" + steps[0].image.value_or("")));
    // Sent again, the shot's steps are replaced, not doubled.
    model->setMessage(QString("Sending"));
    model->addStepsToGuide(project.folder, "Onboarding");
    ASSERT_TRUE(sent(*model));
    EXPECT_EQ(stepsOf(ProjectPackage(project.folder).load(), model->shot()).size(), 3u);
}

TEST(ShotEditorGuide, AProjectOpenInTheStudioTakesTheStepsAsOneUndoStep) {
    EditorFixture project;
    const std::unique_ptr<EditorModel> studio = project.open();
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    addSteps(*model);
    const std::size_t before = studio->document().undoStack().size();
    model->setMessage(QString("Sending"));
    model->addStepsToGuide(project.folder, "Onboarding");
    ASSERT_TRUE(sent(*model));
    EXPECT_EQ(*model->message(), "Added 3 steps to the guide of “Onboarding”.");
    EXPECT_EQ(stepsOf(studio->document().project(), model->shot()).size(), 3u);
    EXPECT_EQ(studio->document().undoStack().size(), before + 1);
    // A send that only replaces the same steps ran, and is reported as done, not as refused.
    model->setMessage(QString("Sending"));
    model->addStepsToGuide(project.folder, "Onboarding");
    ASSERT_TRUE(sent(*model));
    EXPECT_FALSE(model->message()->startsWith("Couldn't"));
    studio->document().undo();
    studio->document().undo();
    EXPECT_TRUE(stepsOf(studio->document().project(), model->shot()).empty());
}

TEST(ShotEditorGuide, AStudioThatRefusesTheChangeIsReportedAndNothingChanges) {
    EditorFixture project;
    const std::unique_ptr<EditorModel> studio = project.open();
    studio->document().setPackageGone(true);
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    addSteps(*model);
    const std::size_t before = studio->document().undoStack().size();
    model->setMessage(QString("Sending"));
    model->addStepsToGuide(project.folder, "Onboarding");
    ASSERT_TRUE(sent(*model));
    EXPECT_EQ(*model->message(), "Couldn't add the steps: The project can't be changed right now.");
    EXPECT_EQ(studio->document().undoStack().size(), before);
}

} // namespace
} // namespace vistrel
