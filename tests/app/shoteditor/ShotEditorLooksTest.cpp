// The shot's look taken from a project, its image background copied into the package, the tilt
// rule, and the cards that take a recording's angle, look and guide: shown once the recordings
// are listed, naming the recording the shot came from (else the newest), with a menu of the
// others.

#include "ShotEditorFixture.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/shoteditor/ShotItemTab.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"
#include "Vistrel/shoteditor/ShotTiltSection.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotGuide.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QMenu>
#include <QToolButton>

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

// A recording saved under `folder` as `name.vistrel`, angled as `angles` says.
Project saveRecording(const EditorFixture& studio, const QString& folder, const QString& name, const AngleSettings& angles) {
    Project project = ProjectPackage(studio.folder).load();
    project.id = QUuid::createUuid();
    project.name = name;
    project.timeline.zooms.clear();
    Look look = project.look();
    look.angles = angles;
    project.setLook(look);
    const ProjectPackage package(folder + u'/' + name + QStringLiteral(".vistrel"));
    QDir().mkpath(package.url);
    package.save(project);
    return package.load();
}

void takenFrom(const ShotEditorFixture& fixture, const Project& project) {
    ShotStore::modify(ShotPackage(fixture.package), [&project](Shot& shot) {
        shot.capture.mode = ShotCaptureMode::fromVideo;
        shot.source = ShotSource{.projectID = project.id, .projectName = project.name, .time = 2};
    });
}

// The recordings a card's menu offers, in its order.
QStringList offered(const ShotMatchCard& card) {
    QStringList names;
    for (const QAction* action : card.menuButton()->menu()->actions()) names << action->text();
    return names;
}

std::unique_ptr<ShotEditorModel> openListed(ShotEditorFixture& fixture, std::size_t recordings) {
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    pumpUntil([&] { return model->projects().size() == recordings; });
    return model;
}

TEST(ShotEditorLooks, MatchVideoAngleTiltsTheShotAsItsRecordingOrSaysItHasNoAngle) {
    EditorFixture studio;
    ShotEditorFixture fixture;
    const AngleSettings angled{.angle = ZoomAngle(AnglePosition::high, 0.4), .scope = AngleScope::wholeVideo};
    const Project video = saveRecording(studio, fixture.projectsFolder, "Onboarding", angled);
    saveRecording(studio, fixture.projectsFolder, "Flat", {});
    takenFrom(fixture, video);
    std::unique_ptr<ShotEditorModel> model = openListed(fixture, 2);
    ShotTiltSection tilt(*model);
    ASSERT_TRUE(tilt.matchVideo()->isVisibleTo(&tilt));
    EXPECT_TRUE(tilt.matchVideo()->isEnabled());
    EXPECT_EQ(tilt.matchVideo()->title(), "Match video angle");
    EXPECT_EQ(tilt.matchVideo()->detail(), "Uses the high angle from the video this shot came from.");
    // A reflection the shot had stays; the rest is the video's.
    model->editLook("Floor reflection", ShotEditorModel::Merge::never,
                    [](ShotLook& look) { ShotEditorModel::editTilt(look, [](ShotTilt& t) { t.reflection = true; }); });
    tilt.matchVideo()->button()->click();
    ASSERT_TRUE(model->shot().look && model->shot().look->tilt);
    const ShotTilt matched = *model->shot().look->tilt;
    EXPECT_EQ(matched.position, AnglePosition::high);
    EXPECT_DOUBLE_EQ(matched.depth, 0.4);
    EXPECT_TRUE(matched.matchVideo);
    EXPECT_TRUE(matched.reflection);
    EXPECT_EQ(model->undoCount(), 2);

    // Taken from the recording without angles: the card says so and is off; matching says why.
    ShotEditorFixture flatShot;
    flatShot.projectsFolder = fixture.projectsFolder;
    takenFrom(flatShot, ProjectPackage(fixture.projectsFolder + "/Flat.vistrel").load());
    std::unique_ptr<ShotEditorModel> flat = openListed(flatShot, 2);
    ShotTiltSection flatTilt(*flat);
    EXPECT_FALSE(flatTilt.matchVideo()->isEnabled());
    EXPECT_EQ(flatTilt.matchVideo()->detail(), "The video this shot came from has no angled zooms yet.");
    flat->matchVideoAngle();
    EXPECT_EQ(flat->message().value_or(""), "The video this shot came from has no angled zooms.");
    EXPECT_EQ(flat->undoCount(), 0);

    // A shot not taken from a video has no card, and matching does nothing at all.
    ShotEditorFixture plainShot;
    plainShot.projectsFolder = fixture.projectsFolder;
    std::unique_ptr<ShotEditorModel> plain = openListed(plainShot, 2);
    ShotTiltSection plainTilt(*plain);
    EXPECT_FALSE(plainTilt.matchVideo()->isVisibleTo(&plainTilt));
    plain->matchVideoAngle();
    EXPECT_FALSE(plain->message());
}

TEST(ShotEditorLooks, SameLookAndUseInGuideNameTheShotsRecordingAndOfferTheOthers) {
    EditorFixture studio;
    ShotEditorFixture fixture;
    // Without recordings the tabs say how to get one.
    {
        std::unique_ptr<ShotEditorModel> none = fixture.open();
        ShotLookTab look(*none, nullptr);
        ShotItemTab item(*none);
        EXPECT_TRUE(look.sameLookHint()->isVisibleTo(&look));
        EXPECT_FALSE(look.sameLook()->isVisibleTo(&look));
        EXPECT_TRUE(item.useInGuideHint()->isVisibleTo(&item));
        EXPECT_FALSE(item.useInGuide()->isVisibleTo(&item));
    }
    const Project source = saveRecording(studio, fixture.projectsFolder, "Onboarding", {});
    // Changed later, so listed first: the newest, which a shot from no video is matched with.
    const Project newer = saveRecording(studio, fixture.projectsFolder, "Billing", {});
    ProjectPackage(fixture.projectsFolder + "/Billing.vistrel").save(newer);
    takenFrom(fixture, source);
    std::unique_ptr<ShotEditorModel> model = openListed(fixture, 2);
    ASSERT_TRUE(model->sourceProject());
    EXPECT_EQ(model->sourceProject()->project.name, "Onboarding");
    ShotLookTab look(*model, nullptr);
    ASSERT_TRUE(look.sameLook()->isVisibleTo(&look));
    EXPECT_FALSE(look.sameLookHint()->isVisibleTo(&look));
    EXPECT_EQ(look.sameLook()->title(), "Same look as “Onboarding”");
    EXPECT_EQ(look.sameLook()->button()->objectName(), "shot.look.same");
    ASSERT_TRUE(look.sameLook()->menuButton()->isVisibleTo(&look));
    EXPECT_EQ(look.sameLook()->menuButton()->accessibleName(), "Same look as another project");
    EXPECT_EQ(offered(*look.sameLook()), QStringList({"Billing", "Onboarding"}));
    look.sameLook()->button()->click();
    EXPECT_EQ(model->message().value_or(""), "Using the look of “Onboarding”.");
    look.sameLook()->menuButton()->menu()->actions().front()->trigger();
    EXPECT_EQ(model->message().value_or(""), "Using the look of “Billing”.");

    ShotItemTab item(*model);
    ShotMatchCard& guide = *item.useInGuide();
    ASSERT_TRUE(guide.isVisibleTo(&item));
    EXPECT_EQ(guide.title(), "Use in Guide");
    EXPECT_EQ(guide.detail(), "Add numbered steps (N); they become the guide's step list, with these titles.");
    EXPECT_FALSE(guide.isEnabled());
    for (const double x : {0.3, 0.6}) model->add(ShotAnnotation::step({x, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
    EXPECT_TRUE(guide.isEnabled());
    EXPECT_EQ(guide.detail(), "Adds 2 steps to the guide of “Onboarding”, with this shot.");
    guide.button()->click();
    ASSERT_TRUE(pumpUntil([&] { return model->message().value_or("").startsWith("Added"); }));
    EXPECT_EQ(*model->message(), "Added 2 steps to the guide of “Onboarding”.");
    const Project sent = ProjectPackage(fixture.projectsFolder + "/Onboarding.vistrel").load();
    ASSERT_TRUE(sent.guide);
    EXPECT_EQ(std::count_if(sent.guide->steps.begin(), sent.guide->steps.end(),
                            [&](const GuideStep& step) { return step.image == ShotGuide::imagePath(model->shot()); }),
              2);
    // The list is read again after a send: the recording just changed is now the newest.
    ASSERT_TRUE(pumpUntil([&] { return offered(guide) == QStringList({"Onboarding", "Billing"}); }))
        << offered(guide).join(u',').toStdString();
    // The other recording, from the menu.
    guide.menuButton()->menu()->actions().back()->trigger();
    ASSERT_TRUE(pumpUntil([&] { return model->message().value_or("").contains("Billing"); }));
    EXPECT_EQ(*model->message(), "Added 2 steps to the guide of “Billing”.");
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
