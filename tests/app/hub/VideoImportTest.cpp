#include "HubFixture.h"

#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/VideoImport.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

// A short silent MP4 of the given size, made once per name in the fixture's folder.
QString writeMovie(const HubFixture& fixture, const QString& name, int width, int height, int fps = 25) {
    const QString path = fixture.temp.filePath(name);
    JobMedia::writeVideo(path, width, height, fps, 25, [width, height](int index) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(index * 12 % 360, 160, 220));
        return image;
    });
    return path;
}

TEST(VideoImportTest, AMovieBecomesAProjectDescribingIt) {
    HubFixture fixture;
    const QString movie = writeMovie(fixture, QStringLiteral("Talk.MP4"), 640, 360);
    const ProjectPackage package = VideoImport::importVideo(movie, fixture.projects());
    EXPECT_EQ(package.url, fixture.projects() + QStringLiteral("/Talk.vistrel"));
    const Project project = package.load();
    EXPECT_EQ(project.name, "Talk");
    EXPECT_EQ(project.media.screen, "screen.MP4");
    EXPECT_EQ(project.capture.targetDescription, "Imported video");
    EXPECT_EQ(project.capture.scale, 1.0);
    EXPECT_EQ(project.capture.pixelWidth, 640);
    EXPECT_EQ(project.capture.pixelHeight, 360);
    EXPECT_EQ(project.capture.frameRate, 25);
    EXPECT_NEAR(project.sourceDuration, 1.0, 0.05);
    EXPECT_FALSE(project.look().cursor.visible);
    QFile original(movie);
    QFile copy(package.fileURL(QStringLiteral("screen.MP4")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), copy.readAll());
    EXPECT_TRUE(QFileInfo(package.fileURL(project.media.inputLog)).isFile());

    // The same file again takes the next free name.
    EXPECT_EQ(VideoImport::importVideo(movie, fixture.projects()).url, fixture.projects() + QStringLiteral("/Talk 2.vistrel"));
}

TEST(VideoImportTest, AFileWithoutAnExtensionIsStoredAsAMov) {
    HubFixture fixture;
    const QString movie = writeMovie(fixture, QStringLiteral("clip.mp4"), 320, 240);
    const QString bare = fixture.temp.filePath(QStringLiteral("Clip"));
    ASSERT_TRUE(QFile::rename(movie, bare));
    const Project project = VideoImport::importVideo(bare, fixture.projects()).load();
    EXPECT_EQ(project.media.screen, "screen.mov");
    EXPECT_EQ(project.name, "Clip");
}

TEST(VideoImportTest, AFileThatIsNotAMovieFailsAndLeavesNothing) {
    HubFixture fixture;
    const QString text = fixture.temp.filePath(QStringLiteral("notes.mp4"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a movie at all");
    file.close();
    EXPECT_ANY_THROW(VideoImport::importVideo(text, fixture.projects()));
    EXPECT_TRUE(QDir(fixture.projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(VideoImportTest, FrameRatesAreTruncatedAndOddOnesFallBackTo30) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::optional<double>, int> cases[] = {
        {30000.0 / 1001.0, 29}, {60.0, 60}, {23.976, 23}, {std::nullopt, 30}, {nan, 30}, {inf, 30}, {0.0, 30},
        {-5.0, 30},             {90000.0, 30},
    };
    for (const auto& [declared, expected] : cases) EXPECT_EQ(VideoImport::frameRate(declared), expected);
}

TEST(VideoImportTest, TheHubOpensAnImportedMovieOrSaysWhyNot) {
    HubFixture fixture;
    HubModel hub(*fixture.state, [&] { return fixture.projects(); });
    hub.actions().importVideo(writeMovie(fixture, QStringLiteral("Walkthrough.mp4"), 320, 240));
    ASSERT_TRUE(waitUntil([&] { return fixture.state->editorToOpen().has_value(); }));
    EXPECT_EQ(QFileInfo(*fixture.state->editorToOpen()).fileName(), "Walkthrough.vistrel");
    EXPECT_EQ(fixture.state->libraryVersion(), 1);

    hub.actions().importVideo(fixture.temp.filePath(QStringLiteral("missing.mov")));
    ASSERT_TRUE(waitUntil([&] { return fixture.state->notice().has_value(); }));
    EXPECT_TRUE(fixture.state->notice()->startsWith("Couldn't import: ")) << fixture.state->notice()->toStdString();
}

} // namespace
} // namespace vistrel
