// A clip look: a look segment over one clip changes that clip's frames and leaves the others
// exactly as they were.

#include "EditorFixture.h"
#include "JobMedia.h"

#include "Render/export/FrameImages.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ClipLook, ChangesTheFramesOfItsClipOnly) {
    EditorFixture fixture;
    const ProjectPackage package(fixture.folder);
    JobMedia::writeVideo(package.fileURL(fixture.project.media.screen), 320, 180, 10, 40, [](int) {
        QImage image(320, 180, QImage::Format_RGB32);
        image.fill(QColor(0x30, 0x60, 0x90));
        return image;
    });
    Project project = fixture.project;
    project.sourceDuration = 4;
    project.capture.pixelWidth = 320;
    project.capture.pixelHeight = 180;
    project.media.camera.reset();
    project.media.microphone.reset();
    project.transcript.reset();
    project.timeline = Timeline();
    project.timeline.splits = {2.0};
    project.updateLook([](Look& look) {
        look.padding = 0.05;
        look.edgeToEdge = false;
    });
    Project withLook = project;
    withLook.timeline.setLookSegment(LookSegment(TimeRange(0, 2), std::nullopt, 0.3));

    // Inside the clip (past the cross-fade) the wider padding shows; in the next clip nothing changed.
    EXPECT_TRUE(Exporter::frameImage(withLook, package, 180, 1.0) != Exporter::frameImage(project, package, 180, 1.0));
    EXPECT_TRUE(Exporter::frameImage(withLook, package, 180, 3.0) == Exporter::frameImage(project, package, 180, 3.0));
}

} // namespace
} // namespace vistrel
