#include "Render/export/VersionExport.h"

#include "tests/render/export/ExportPlanTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;
using exporttesting::projectWithAspect;

namespace {

using C = ExportSettings::Codec;
using F = ExportSettings::Format;

const QString kFolder = QStringLiteral("/home/a/Videos");
const QString kDash = QStringLiteral(" \u2013 ");
const ExportSettings kChoice(F::mov, C::hevc, 2160, 30, 480, 10);

Project twoVersions() {
    Project project = projectWithAspect(AspectRatio::r16x9);
    project.meta.title = QStringLiteral("Demo");
    project.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
    return project;
}

QStringList fileNames(const std::vector<Exporter::VersionExport>& plan) {
    QStringList names;
    for (const auto& row : plan)
        names.append(row.fileName);
    return names;
}

} // namespace

TEST(VersionExport, EveryVersionAsMovieAndGIF) {
    const Project project = twoVersions();
    const auto plan = Exporter::planVersionExports(project, kFolder, kChoice, true, 12);
    ASSERT_EQ(fileNames(plan), (QStringList{"Demo" + kDash + "16x9.mp4", "Demo" + kDash + "16x9.gif",
                                            "Demo" + kDash + "9x16.mp4", "Demo" + kDash + "9x16.gif"}));

    const ExportSettings movie(F::mp4, C::hevc, 2160, 30, 960, 15);
    const ExportSettings gif(F::gif, C::h264, 720, 15, 640, 15);
    const std::vector<ExportSettings> settings = {movie, gif, movie, gif};
    const std::vector<AspectRatio> aspects = {AspectRatio::r16x9, AspectRatio::r16x9, AspectRatio::r9x16,
                                              AspectRatio::r9x16};
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].destination, kFolder + u'/' + plan[i].fileName);
        EXPECT_EQ(plan[i].settings, settings[i]) << i;
        EXPECT_EQ(plan[i].version, project.versions()[i / 2]);
        EXPECT_EQ(plan[i].project, project.withVersion(plan[i].version));
        EXPECT_EQ(plan[i].project.look().aspect, aspects[i]) << i;
    }
    EXPECT_EQ(project.look().aspect, AspectRatio::r16x9); // the project itself is unchanged
}

TEST(VersionExport, GIFsOnlyWhenTheEditFitsOne) {
    const Project project = twoVersions();
    const struct {
        bool alsoGIF;
        double duration;
        size_t rows;
    } cases[] = {{false, 12, 2}, {true, 60.5, 4}, {true, 60.6, 2},
                 {true, 0, 4},   {true, NAN, 4},  {true, -3, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(Exporter::planVersionExports(project, kFolder, kChoice, c.alsoGIF, c.duration).size(),
                  c.rows)
            << c.alsoGIF << " " << c.duration;
}

TEST(VersionExport, SmallHeightsKeepTheirGIFHeight) {
    const ExportSettings choice(F::mp4, C::h264, 480, 60);
    const auto plan =
        Exporter::planVersionExports(projectWithAspect(AspectRatio::r1x1), kFolder, choice, true, 5);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[1].settings.height, 480);
}

TEST(VersionExport, OneVersionKeepsItsSettings) {
    const Project project = twoVersions();
    const OutputVersion portrait = project.versions()[1];
    const ExportSettings settings(F::gif, C::h264, 1080, 30, 800, 12);
    const Exporter::VersionExport row = Exporter::planVersionExport(project, portrait, kFolder, settings);
    EXPECT_EQ(row.fileName, "Demo" + kDash + "9x16.gif");
    EXPECT_EQ(row.settings, settings);
    EXPECT_EQ(row.project.look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(row.project.currentVersionID(), portrait.id);
}

TEST(VersionExport, TitlesCannotLeaveTheFolder) {
    Project project = projectWithAspect(AspectRatio::r16x9);
    for (const char* title : {"../../etc/passwd", "/", "..", "a/../../b"}) {
        project.meta.title = title;
        const Exporter::VersionExport row =
            Exporter::planVersionExport(project, project.currentVersion(), kFolder, kChoice);
        EXPECT_EQ(QFileInfo(row.destination).path(), kFolder) << title;
        EXPECT_FALSE(row.fileName.contains(u'/')) << title;
    }
}
