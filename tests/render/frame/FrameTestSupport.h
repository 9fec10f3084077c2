#pragma once

// A small fixture for frame tests: a 1920 x 1080 recording with a grid of coloured cells, a
// project around it, and pixel helpers with canvas coordinates y up.

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace vistrel::testing {

// The recording: 8 x 8 cells of 240 x 135 pixels, cell (cx, cy) coloured (30 cx, 30 cy, 200).
inline constexpr int kCells = 8;
inline QRgb cellColor(int cx, int cy) {
    return qRgb(30 * cx, 30 * cy, 200);
}
inline QImage gridRecording(QSize size = {1920, 1080}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = cellColor(x * kCells / size.width(), y * kCells / size.height());
    }
    return image;
}

// A camera picture: red on the left half, blue on the right.
inline QImage splitCameraPicture(QSize size = {640, 480}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = x < size.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
    }
    return image;
}

inline const RGBAColor kBackdrop{0.125, 0.25, 0.5, 1}; // #204080

// Screen only, solid backdrop, default padding, corners and soft shadow, no motion blur, no camera.
inline Project fixtureProject() {
    Project project(QStringLiteral("Fixture"));
    project.sourceDuration = 10;
    project.capture.pixelWidth = 1920;
    project.capture.pixelHeight = 1080;
    project.capture.scale = 1;
    project.updateLook([](Look& look) {
        look.background = Background::solid(kBackdrop);
        look.motionBlur = false;
        look.showShortcuts = false;
    });
    return project;
}

inline std::shared_ptr<const RenderScene> sceneOf(const Project& project, RenderScene::Options options = {}) {
    return RenderScene::make(project, QString(), InputLog::empty, options);
}

inline QRgb pixelUp(const QImage& frame, double x, double yUp) {
    return frame.pixel(int(std::floor(x)), int(std::floor(frame.height() - yUp)));
}

inline bool near(QRgb a, QRgb b, int tolerance = 2) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

inline QRgb rgbOf(const RGBAColor& color) {
    return toQColor(color).rgba();
}

// Where the frame tests leave pictures for a reviewer: beside the test binary, in the build tree.
inline QString renderedFramesDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/rendered-frames");
    QDir().mkpath(dir);
    return dir;
}

} // namespace vistrel::testing
