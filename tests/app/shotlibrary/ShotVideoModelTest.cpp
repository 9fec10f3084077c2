// The shot-to-video model: its stored settings, the file it proposes, the marks the camera visits,
// and its jobs (export, stop, a missing picture, a project that opens in the Studio).
#include "../shoteditor/ShotEditorFixture.h"
#include "Vistrel/shotlibrary/ShotVideoModel.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/ShotVideoPlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

// Long enough for a 1080p export of a few seconds on a busy machine.
constexpr int kJobMilliseconds = 180000;

class ShotVideoModelTest : public ::testing::Test {
protected:
    ShotVideoModel::Environment environment() {
        return {.settings = fixture.settings,
                .askDestination = [this](const QString& name, ShotVideoFormat) {
                    asked << name;
                    return answer;
                },
                .reveal = [this](const QString& path) { revealed << path; },
                .openProject = [this](const QString& path) { opened << path; },
                .projectsFolder = [this] { return fixture.temp.filePath(QStringLiteral("Projects")); },
                .workFolder = [this] { return fixture.temp.filePath(QStringLiteral("work")); }};
    }

    std::unique_ptr<ShotVideoModel> make(ShotVideoModel::Environment env) {
        auto model = std::make_unique<ShotVideoModel>(ShotPackage(fixture.package), shot(), std::nullopt, std::move(env));
        model->setClose([this] { ++closes; });
        return model;
    }
    std::unique_ptr<ShotVideoModel> make() { return make(environment()); }

    Shot shot() const { return ShotStore::read(ShotPackage(fixture.package)); }
    void markUp(int boxes) {
        ShotStore::modify(ShotPackage(fixture.package), [&](Shot& shot) {
            for (int i = 0; i < boxes; ++i)
                shot.annotations.push_back(ShotAnnotation::mark(Known::box, {0.02 + 0.09 * i, 0.4, 0.05, 0.05}));
        });
    }
    static bool idle(const ShotVideoModel& model) { return pumpUntil([&] { return !model.busy(); }, kJobMilliseconds); }

    ShotEditorFixture fixture;
    QStringList asked;
    std::optional<QString> answer;
    QStringList revealed;
    QStringList opened;
    int closes = 0;
};

TEST_F(ShotVideoModelTest, StoredSettingsAreReadByTheirRulesAndKeptForTheNextSheet) {
    const struct {
        std::optional<QString> stored;
        double length;
    } lengths[] = {{std::nullopt, 8}, {"0", 8}, {"3", 5}, {"100", 15}, {"7.4", 7},
                   {"7.5", 8},        {"inf", 8}, {"nan", 8}, {"-4", 8}, {"ten", 8}};
    for (const auto& c : lengths) EXPECT_EQ(ShotVideoModel::storedDuration(c.stored), c.length) << c.stored.value_or("none").toStdString();
    EXPECT_EQ(ShotVideoModel::storedMotion(QStringLiteral("pan")), ShotVideoMotion::pan);
    EXPECT_EQ(ShotVideoModel::storedMotion(QStringLiteral("Pan")), ShotVideoMotion::steps);
    EXPECT_EQ(ShotVideoModel::storedAspect(QStringLiteral("9:16")), ShotVideoAspect::r9x16);
    EXPECT_EQ(ShotVideoModel::storedAspect(QStringLiteral("16x9")), ShotVideoAspect::r16x9);
    EXPECT_EQ(ShotVideoModel::storedFormat(QStringLiteral("gif")), ShotVideoFormat::gif);
    EXPECT_EQ(ShotVideoModel::storedFormat(QStringLiteral("GIF")), ShotVideoFormat::mp4);
    EXPECT_EQ(ShotVideoModel::storedFormat(std::nullopt), ShotVideoFormat::mp4);

    auto first = make();
    first->setDuration(12);
    first->setMotion(ShotVideoMotion::pan);
    first->setAspect(ShotVideoAspect::r1x1);
    first->setFormat(ShotVideoFormat::gif);
    EXPECT_EQ(fixture.settings->text(ShotVideoModel::aspectKey), "1:1");
    const auto next = make();
    EXPECT_EQ(next->options(), (ShotVideoOptions{12, ShotVideoMotion::pan, ShotVideoAspect::r1x1, ShotVideoFormat::gif}));
}

TEST_F(ShotVideoModelTest, TheFileIsNamedAfterTheShotAndGoesToTheTestFolderUnderInterfaceTests) {
    EXPECT_EQ(ShotVideoModel::fileName(QStringLiteral("Billing/Plans: 2026"), ShotVideoFormat::mp4), "Billing-Plans. 2026.mp4");
    EXPECT_EQ(ShotVideoModel::fileName(QString(), ShotVideoFormat::gif), "Shot.gif");

    answer = fixture.temp.filePath(QStringLiteral("chosen.mp4"));
    EXPECT_EQ(make()->destination(ShotVideoFormat::mp4), answer);
    EXPECT_EQ(asked, QStringList{"Settings page.mp4"});

    const QString folder = fixture.temp.filePath(QStringLiteral("exports/nested"));
    qputenv("VISTREL_EXPORT_DIR", folder.toUtf8());
    ShotVideoModel::Environment testing = environment();
    testing.uiTesting = true;
    EXPECT_EQ(make(testing)->destination(ShotVideoFormat::gif), folder + "/Settings page.gif");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(asked.size(), 1) << "no dialog under interface tests";
    qunsetenv("VISTREL_EXPORT_DIR");
}

TEST_F(ShotVideoModelTest, TheCameraVisitsAsManyMarksAsTheLengthAllowsAndNoneWhilePanning) {
    EXPECT_EQ(make()->visitedMarks(), 0);
    markUp(10);
    const auto model = make();
    for (const auto& [length, visited] : {std::pair{5, 1}, std::pair{8, 3}, std::pair{15, 7}}) {
        model->setDuration(length);
        EXPECT_EQ(model->visitedMarks(), visited) << length;
    }
    EXPECT_EQ(model->totalMarks(), 10);
    model->setMotion(ShotVideoMotion::pan);
    EXPECT_EQ(model->visitedMarks(), 0);
}

TEST_F(ShotVideoModelTest, AnExportWritesTheFileOnceAndACancelledDialogKeepsTheOutcome) {
    markUp(2);
    const auto model = make();
    model->setDuration(5);
    answer = fixture.temp.filePath(QStringLiteral("video.mp4"));
    model->exportVideo();
    EXPECT_TRUE(model->busy());
    model->exportVideo();
    model->saveAsProject();
    EXPECT_EQ(asked.size(), 1) << "one job at a time";
    ASSERT_TRUE(idle(*model));
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_EQ(model->exported(), answer);
    EXPECT_EQ(model->progress(), 1);
    EXPECT_TRUE(QFileInfo(*answer).size() > 0);
    EXPECT_TRUE(opened.isEmpty());
    model->reveal();
    EXPECT_EQ(revealed, QStringList{*answer});

    answer.reset();
    model->exportVideo();
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->exported(), fixture.temp.filePath(QStringLiteral("video.mp4")));
}

TEST_F(ShotVideoModelTest, StopEndsTheJobWithoutAMessageAndCloseOnlyWhenIdle) {
    const auto model = make();
    answer = fixture.temp.filePath(QStringLiteral("stopped.mp4"));
    model->exportVideo();
    ASSERT_TRUE(model->busy());
    model->stopOrClose();
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(idle(*model));
    EXPECT_EQ(model->error(), std::nullopt);
    EXPECT_EQ(model->exported(), std::nullopt);
    EXPECT_FALSE(QFile::exists(*answer));
    EXPECT_TRUE(QDir(fixture.temp.filePath(QStringLiteral("work"))).isEmpty());
    model->stopOrClose();
    EXPECT_EQ(closes, 1);
}

TEST_F(ShotVideoModelTest, AMissingPictureIsSaidPlainlyAndNothingOpens) {
    const auto model = make(); // the sheet was opened without the picture, which goes afterwards
    ASSERT_TRUE(QFile::remove(ShotPackage(fixture.package).originalURL()));
    model->saveAsProject();
    ASSERT_TRUE(idle(*model));
    EXPECT_EQ(model->error(), "Couldn't make the video: original.png is missing from the shot.");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(QDir(fixture.temp.filePath(QStringLiteral("Projects"))).isEmpty());
}

TEST_F(ShotVideoModelTest, AProjectMadeFromTheShotOpensInTheStudioWithItsStepsAsZooms) {
    ShotStore::modify(ShotPackage(fixture.package), [](Shot& shot) {
        shot.annotations = {ShotAnnotation::step({0.2, 0.3}, RGBAColor::violet()),
                            ShotAnnotation::step({0.6, 0.5}, RGBAColor::violet()),
                            ShotAnnotation::mark(Known::box, {0.5, 0.7, 0.3, 0.2})};
    });
    const auto model = make();
    model->setDuration(10);
    model->saveAsProject();
    ASSERT_TRUE(idle(*model));
    ASSERT_EQ(model->error(), std::nullopt);
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.front()).fileName(), "Settings page.vistrel");

    StudioWindow studio(opened.front());
    const Project& project = studio.model().document().project();
    EXPECT_EQ(project.tags, QStringList{"shot"});
    const std::vector<ZoomSegment> planned =
        ShotVideoPlan::zoomSegments(shot(), ShotVideoAspect::r16x9, ShotVideoMotion::steps, 10);
    const std::vector<NRect> marks = ShotVideoPlan::stepSegments(shot());
    ASSERT_EQ(project.timeline.zooms.size(), 3u);
    ASSERT_EQ(planned.size(), 3u);
    for (size_t i = 0; i < planned.size(); ++i) {
        const ZoomSegment& zoom = project.timeline.zooms[i];
        EXPECT_EQ(zoom.range, planned[i].range) << i;
        EXPECT_DOUBLE_EQ(zoom.scale, planned[i].scale) << i;
        ASSERT_TRUE(zoom.focus.fixedPoint) << i;
        EXPECT_NEAR(zoom.focus.fixedPoint->x, marks[i].center().x, 1e-9) << i; // the steps first, in order
        EXPECT_NEAR(zoom.focus.fixedPoint->y, marks[i].center().y, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(project.sourceDuration, 10);
}

} // namespace
} // namespace vistrel
