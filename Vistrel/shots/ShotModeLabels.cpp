#include "Vistrel/shots/ShotModeLabels.h"

#include <QCoreApplication>

namespace vistrel::ShotModeLabels {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotModeLabels", text); }

} // namespace

QString symbol(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::area: return QStringLiteral("crop");
    case ShotCaptureMode::window: return QStringLiteral("macwindow");
    case ShotCaptureMode::display: return QStringLiteral("display");
    case ShotCaptureMode::scrolling: return QStringLiteral("arrow.up.and.down.text.horizontal");
    case ShotCaptureMode::fromVideo: return QStringLiteral("film");
    case ShotCaptureMode::web: return QStringLiteral("globe");
    }
    return {};
}

QString shotName(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::area: return tr("Area shot");
    case ShotCaptureMode::window: return tr("Window shot");
    case ShotCaptureMode::display: return tr("Display shot");
    case ShotCaptureMode::scrolling: return tr("Scrolling shot");
    case ShotCaptureMode::fromVideo: return tr("From video shot");
    case ShotCaptureMode::web: return tr("Web page shot");
    }
    return {};
}

QString help(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::scrolling: return tr("Scrolling shot: select an area, then scroll (or Auto-scroll)");
    case ShotCaptureMode::fromVideo: return tr("Save a frame of a recent recording as a shot");
    case ShotCaptureMode::web: return tr("Capture a web page from its address (no screen access needed)");
    case ShotCaptureMode::area:
    case ShotCaptureMode::window:
    case ShotCaptureMode::display: break;
    }
    return shotName(mode);
}

} // namespace vistrel::ShotModeLabels
