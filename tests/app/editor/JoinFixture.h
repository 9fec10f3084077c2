#pragma once

// A two-second plain recording at 320 × 240 with no camera, microphone or transcript, and a
// one-second video file beside it to join.

#include "EditorFixture.h"
#include "JobMedia.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QDir>
#include <QPainter>

namespace vistrel {

inline QImage joinFixtureFrame(QColor colour, int index) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(index * 4, 100, 40, 40, Qt::white);
    return image;
}

struct JoinFixture : EditorFixture {
    JoinFixture() {
        const ProjectPackage package(folder);
        JobMedia::writeVideo(package.fileURL(project.media.screen), 320, 240, 30, 60,
                             [](int i) { return joinFixtureFrame(QColor(0x20, 0x40, 0x80), i); });
        project.sourceDuration = 2;
        project.capture.pixelWidth = 320;
        project.capture.pixelHeight = 240;
        project.media.camera.reset();
        project.media.microphone.reset();
        project.transcript.reset();
        project.timeline = Timeline();
        package.save(project);
        added = temp.filePath("Added clip.mp4");
        JobMedia::writeVideo(added, 320, 240, 30, 30,
                             [](int i) { return joinFixtureFrame(QColor(0x80, 0x20, 0x20), i); });
    }
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    QString added;
};

} // namespace vistrel
