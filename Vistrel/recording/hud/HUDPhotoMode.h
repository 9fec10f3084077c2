#pragma once

// The HUD's photo mode: while it is on, the console sets up and takes shots instead of
// recordings. It keeps the shot settings the console shows (target, timer, pointer, freeze,
// desktop icons, look for new shots), stores every change under "shots.*", answers the photo
// keys, and takes the shot through the application's shot taking. Main thread only.

#include "Vistrel/shots/ShotSettings.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class HUDPhotoMode : public QObject {
    Q_OBJECT
public:
    using Take = std::function<void(ShotCaptureMode mode)>;

    explicit HUDPhotoMode(Take take, QObject* parent = nullptr);

    // The targets the console offers, in the order of its chips: area, window, display,
    // scrolling, from video, web page.
    static const std::vector<ShotCaptureMode>& targets();
    // A target's key, the same digit wherever shot targets are chosen by key: 1 display,
    // 2 window, 3 area, 4 scrolling, 5 from video, 6 web page.
    static QChar key(ShotCaptureMode mode);
    // The keys of the offered targets for the key legend, runs joined by an en dash: "1–6".
    static QString keysText();

    bool isOn() const { return settings_.photoMode; }
    const ShotSettings& settings() const { return settings_; }
    // Reads the stored settings again, photo mode with them: the Hub switches it too, and the
    // console opens in the mode the Hub shows.
    void reload();

    void toggle();
    void setTarget(ShotCaptureMode mode);
    void stepTimer();
    void togglePointer();
    void toggleFreeze();
    void toggleDesktopIcons();
    void setLook(const std::optional<QString>& presetID);

    // The photo keys (a lower-case character): the target keys, T timer, C pointer, F freeze, I desktop
    // icons. False for any other key.
    bool handleKey(QChar key);
    // Takes a shot of `mode`, else of the chosen target.
    void shoot(std::optional<ShotCaptureMode> mode = std::nullopt);

signals:
    void changed();

private:
    void update(const std::function<void(ShotSettings&)>& change);

    Take take_;
    ShotSettings settings_;
};

} // namespace vistrel
