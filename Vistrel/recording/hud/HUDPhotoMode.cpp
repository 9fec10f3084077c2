#include "Vistrel/recording/hud/HUDPhotoMode.h"

#include <QStringList>

#include <algorithm>

namespace vistrel {

HUDPhotoMode::HUDPhotoMode(Take take, QObject* parent)
    : QObject(parent), take_(std::move(take)), settings_(ShotSettings::stored()) {
    // The console offers only the targets it can take.
    const auto& offered = targets();
    if (std::find(offered.begin(), offered.end(), settings_.mode) == offered.end()) settings_.mode = offered.front();
}

const std::vector<ShotCaptureMode>& HUDPhotoMode::targets() {
    static const std::vector<ShotCaptureMode> modes{ShotCaptureMode::area,      ShotCaptureMode::window,
                                                    ShotCaptureMode::display,   ShotCaptureMode::scrolling,
                                                    ShotCaptureMode::fromVideo, ShotCaptureMode::web};
    return modes;
}

QChar HUDPhotoMode::key(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::display: return u'1';
    case ShotCaptureMode::window: return u'2';
    case ShotCaptureMode::area: return u'3';
    case ShotCaptureMode::scrolling: return u'4';
    case ShotCaptureMode::fromVideo: return u'5';
    case ShotCaptureMode::web: return u'6';
    }
    return {};
}

QString HUDPhotoMode::keysText() {
    QStringList runs;
    // The legend reads the keys in their own order, whatever the order of the chips.
    std::vector<ShotCaptureMode> offered = targets();
    std::sort(offered.begin(), offered.end(),
              [](ShotCaptureMode a, ShotCaptureMode b) { return key(a).unicode() < key(b).unicode(); });
    for (std::size_t i = 0; i < offered.size();) {
        std::size_t end = i;
        while (end + 1 < offered.size() && key(offered[end + 1]).unicode() == key(offered[end]).unicode() + 1) ++end;
        runs << (end == i ? QString(key(offered[i])) : QString(key(offered[i])) + u'–' + key(offered[end]));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

void HUDPhotoMode::reload() {
    const ShotCaptureMode mode = settings_.mode;
    settings_ = ShotSettings::stored();
    const auto& offered = targets();
    if (std::find(offered.begin(), offered.end(), settings_.mode) == offered.end()) settings_.mode = mode;
    emit changed();
}

void HUDPhotoMode::update(const std::function<void(ShotSettings&)>& change) {
    change(settings_);
    settings_.store();
    emit changed();
}

void HUDPhotoMode::toggle() {
    update([](ShotSettings& s) { s.photoMode = !s.photoMode; });
}

void HUDPhotoMode::setTarget(ShotCaptureMode mode) {
    update([mode](ShotSettings& s) { s.mode = mode; });
}

void HUDPhotoMode::stepTimer() {
    update([](ShotSettings& s) { s.timer = ShotSettings::next(s.timer); });
}

void HUDPhotoMode::togglePointer() {
    update([](ShotSettings& s) { s.showsCursor = !s.showsCursor; });
}

void HUDPhotoMode::toggleFreeze() {
    update([](ShotSettings& s) { s.freeze = !s.freeze; });
}

void HUDPhotoMode::toggleDesktopIcons() {
    update([](ShotSettings& s) { s.showsDesktopIcons = !s.showsDesktopIcons; });
}

void HUDPhotoMode::setLook(const std::optional<QString>& presetID) {
    update([presetID](ShotSettings& s) { s.lookID = presetID; });
}

bool HUDPhotoMode::handleKey(QChar key) {
    for (const ShotCaptureMode target : targets())
        if (HUDPhotoMode::key(target) == key) {
            setTarget(target);
            return true;
        }
    switch (key.unicode()) {
    case u't': stepTimer(); return true;
    case u'c': togglePointer(); return true;
    case u'f': toggleFreeze(); return true;
    case u'i': toggleDesktopIcons(); return true;
    default: return false;
    }
}

void HUDPhotoMode::shoot(std::optional<ShotCaptureMode> mode) {
    if (take_) take_(mode.value_or(settings_.mode));
}

} // namespace vistrel
