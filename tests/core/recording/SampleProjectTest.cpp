#include "VistrelCore/recording/SampleProject.h"

#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/recording/SampleRecording.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// Plans made twice differ only in their fresh ids.
std::vector<ZoomSegment> withoutIds(std::vector<ZoomSegment> zooms) {
    for (ZoomSegment& zoom : zooms)
        zoom.id = QUuid();
    return zooms;
}

const RecordingPreset& defaultPreset() {
    static const RecordingPreset preset = [] {
        QTemporaryDir support;
        return PresetStore(support.path()).defaultPreset();
    }();
    return preset;
}

// Stands in for the encoder: a file that says which call wrote it.
struct FakeVideo {
    int calls = 0;
    SampleProject::VideoWriter writer() {
        return [this](const QString& path) {
            ++calls;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) throw VistrelError::exportFailed("sample");
            file.write("video");
        };
    }
};

class SampleProjectFolder : public ::testing::Test {
protected:
    QString root() const { return folder.path(); }
    QStringList packages() const { return QDir(root()).entryList({"*.vistrel"}, QDir::Dirs); }
    ProjectPackage packageNamed(const QString& projectName) const {
        const ProjectPackage package(ProjectStore::createPackage(projectName, root()));
        package.save(Project(projectName));
        return package;
    }

    QTemporaryDir folder;
    FakeVideo video;
};

} // namespace

TEST(SampleProjectContents, MatchTheSampleRecording) {
    const auto [log, project] = SampleProject::build(defaultPreset());
    EXPECT_EQ(log, SampleRecording::inputLog());

    EXPECT_EQ(project.name, "Welcome to Vistrel (sample)");
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.sourceDuration, 12);
    EXPECT_EQ(project.capture.pixelWidth, 1920);
    EXPECT_EQ(project.capture.pixelHeight, 1200);
    EXPECT_EQ(project.capture.scale, 1);
    EXPECT_EQ(project.capture.frameRate, 30);
    EXPECT_EQ(project.capture.targetDescription, "Sample recording");
    EXPECT_EQ(project.media.screen, "screen.mov");
    EXPECT_EQ(project.media.inputLog, "input.json");
    EXPECT_FALSE(project.media.microphone);
    EXPECT_FALSE(project.media.camera);

    EXPECT_EQ(project.look(), defaultPreset().look);
    EXPECT_EQ(project.autoZoom, defaultPreset().autoZoom);
    EXPECT_EQ(withoutIds(project.timeline.zooms), withoutIds(ZoomEngine::plan(log, project.autoZoom, 12)));
    EXPECT_FALSE(project.timeline.zooms.empty()) << "the clicks and the typing make zooms";

    ASSERT_TRUE(project.transcript);
    EXPECT_EQ(project.transcript->language, "en");
    EXPECT_EQ(project.transcript->engine, "sample");
    EXPECT_EQ(project.transcript->words.size(), 21u);
    EXPECT_TRUE(project.captions.burnIn);

    ASSERT_TRUE(project.guide);
    EXPECT_EQ(project.guide->title, "Create a project in Parq");
    EXPECT_FALSE(project.guide->steps.empty());
    EXPECT_EQ(project.meta.title, "Create a project in Parq");
    EXPECT_EQ(project.meta.description, SampleProject::description);
    ASSERT_EQ(project.meta.chapters.size(), 2u);
    EXPECT_EQ(project.meta.chapters[0].start, 0);
    EXPECT_EQ(project.meta.chapters[0].title, "Start a new project");
    EXPECT_EQ(project.meta.chapters[1].start, 3.4);
    EXPECT_EQ(project.meta.chapters[1].title, "Name it and create");
    EXPECT_NE(project.meta.chapters[0].id, project.meta.chapters[1].id);
    EXPECT_FALSE(project.meta.chapters[0].card);
    EXPECT_EQ(project.tags, QStringList{"Sample"});
}

TEST_F(SampleProjectFolder, IsMadeOnceAndFoundAgain) {
    const ProjectPackage first = SampleProject::create(root(), defaultPreset(), video.writer());
    const ProjectPackage second = SampleProject::create(root(), defaultPreset(), video.writer());
    EXPECT_EQ(first, second);
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(packages(), QStringList{"Welcome to Vistrel (sample).vistrel"});

    const Project saved = first.load();
    EXPECT_EQ(saved.tags, QStringList{"Sample"});
    EXPECT_EQ(first.readInputLog(saved), SampleRecording::inputLog());
    EXPECT_TRUE(QFile::exists(first.fileURL("screen.mov")));
}

TEST_F(SampleProjectFolder, FindsAProjectByTheSampleTitlesAndSkipsDamagedPackages) {
    const ProjectPackage damaged(ProjectStore::createPackage("Broken", root()));
    QFile file(damaged.projectFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    packageNamed("Something else");

    for (const QString& name : {SampleProject::title, *SampleProject::legacyTitles().begin()}) {
        SCOPED_TRACE(name.toStdString());
        const ProjectPackage existing = packageNamed(name);
        EXPECT_EQ(SampleProject::create(root(), defaultPreset(), video.writer()), existing);
        QDir(existing.url).removeRecursively();
    }
    EXPECT_EQ(video.calls, 0);

    // With only the damaged and the other package left, a new sample is made.
    SampleProject::create(root(), defaultPreset(), video.writer());
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(packages().size(), 3);
}

TEST_F(SampleProjectFolder, AFailedVideoLeavesNoPackageBehind) {
    const SampleProject::VideoWriter failing = [](const QString& path) {
        QFile(path).open(QIODevice::WriteOnly); // a half-written file inside the package
        throw VistrelError::exportFailed("sample video writer stopped");
    };
    try {
        SampleProject::create(root(), defaultPreset(), failing);
        FAIL() << "expected the writer's error";
    } catch (const VistrelError& error) {
        EXPECT_EQ(error.description(), "Export failed: sample video writer stopped");
    }
    EXPECT_TRUE(packages().isEmpty());
}
