// The shot's look taken from a project, its image background copied into the package, and the
// tilt rule.

#include "ShotEditorFixture.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

Project projectWithBackground(const QString& folder, const QString& path) {
    Project project = ProjectPackage(folder).load();
    Look look = project.look();
    look.background = Background::image(path);
    look.padding = 0.1;
    look.edgeToEdge = false;
    project.setLook(look);
    return project;
}

TEST(ShotEditorLooks, AProjectsImageBackgroundIsCopiedInEachTime) {
    EditorFixture studio;
    ShotEditorFixture fixture;
    ASSERT_TRUE(drawnScreen({64, 48}).save(studio.folder + "/wall.png"));
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    const Project project = projectWithBackground(studio.folder, "wall.png");
    model->useLook(studio.folder, project);
    ASSERT_TRUE(model->shot().look);
    const auto* image = std::get_if<Background::Image>(&model->shot().look->background.value);
    ASSERT_TRUE(image);
    EXPECT_TRUE(QRegularExpression("^background-[0-9A-F]{8}\\.png$").match(image->path).hasMatch()) << image->path.toStdString();
    EXPECT_TRUE(QFile::exists(fixture.package + "/" + image->path));
    EXPECT_DOUBLE_EQ(model->shot().look->padding, 0.1);
    EXPECT_EQ(model->message().value_or(""), "Using the look of “" + project.name + "”.");
    EXPECT_EQ(model->undoCount(), 1);
    // Taken again: copied again under a new name.
    model->useLook(studio.folder, project);
    EXPECT_EQ(QDir(fixture.package).entryList({"background-*"}).size(), 2);
    // A path that leads out of the project gives no background.
    model->useLook(studio.folder, projectWithBackground(studio.folder, "../../../etc/passwd"));
    EXPECT_EQ(model->shot().look->background, Background::none());
}

TEST(ShotEditorLooks, ATiltThatDoesNothingIsDropped) {
    struct Case {
        std::function<void(ShotTilt&)> change;
        bool kept;
    };
    for (const Case& c : {Case{[](ShotTilt& t) { t.position = AnglePosition::highLeft; }, true},
                          Case{[](ShotTilt& t) { t.depth = 0.0005; }, false},
                          Case{[](ShotTilt& t) { t.turn = 0.02; }, true},
                          Case{[](ShotTilt& t) { t.reflection = true; }, true},
                          Case{[](ShotTilt& t) { t.matchVideo = true; }, false}}) {
        ShotLook look;
        ShotEditorModel::editTilt(look, c.change);
        EXPECT_EQ(look.tilt.has_value(), c.kept);
    }
    ShotLook tilted;
    ShotEditorModel::editTilt(tilted, [](ShotTilt& t) { t.position = AnglePosition::low; });
    EXPECT_DOUBLE_EQ(tilted.tilt->depth, 0.6);
    ShotEditorModel::editTilt(tilted, [](ShotTilt& t) { t.depth = 0; });
    EXPECT_FALSE(tilted.tilt);
}

} // namespace
} // namespace vistrel
