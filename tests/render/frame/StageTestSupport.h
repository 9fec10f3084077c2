#pragma once

// Projects and scenes for the stage geometry and overlay tests, on the frame fixture: a
// 1920 x 1080 recording of ten seconds, drawn on a 1280 x 720 canvas unless a test says otherwise.

#include "FrameTestSupport.h"

#include "VistrelCore/project/Transcript.h"

#include <QStringList>

namespace vistrel::testing {

inline constexpr QSize kStage{1280, 720};

// A picture-in-picture camera recording with the bubble at `anchor`.
inline Project cameraProject(CameraStyle::Anchor anchor = CameraStyle::Anchor::bottomRight) {
    Project project = fixtureProject();
    project.media.camera = QStringLiteral("camera.mov");
    project.updateLook([&](Look& look) {
        look.camera.visible = true;
        look.camera.anchor = anchor;
        look.camera.defaultLayout = LayoutSegment::Layout::pictureInPicture;
    });
    return project;
}

// The whole video tilted to the right, so every frame has a perspective.
inline Project tiltedProject() {
    Project project = fixtureProject();
    project.updateLook([](Look& look) {
        look.angles.angle = ZoomAngle(AnglePosition::right, 1);
        look.angles.scope = AngleScope::wholeVideo;
    });
    return project;
}

// Burnt-in captions from a transcript of `words`, one word a second from `start`.
inline void addCaptions(Project& project, const QStringList& words, double start = 0) {
    Transcript transcript;
    transcript.language = QStringLiteral("en-US");
    for (qsizetype i = 0; i < words.size(); ++i)
        transcript.words.emplace_back(words[i], start + double(i), start + double(i) + 0.9);
    project.transcript = transcript;
    project.captions.burnIn = true;
    project.captions.maxWordsPerLine = 20;
    project.captions.maxLineDuration = 30;
}

// A log whose cursor rests at `point` for the whole recording.
inline InputLog restingCursor(NPoint point) {
    InputLog log;
    for (int t = 0; t <= 10; ++t)
        log.cursor.push_back({double(t), point.x, point.y, 0});
    return log;
}

} // namespace vistrel::testing
