#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <map>

namespace vistrel {

class HubCapture;
class PresetLibrary;
class VButton;
class VChip;

// The Hub's card for taking shots without the HUD. Its first row chooses the target (area,
// window, display, scrolling, each with its hot key), copies the text of an area, opens "Capture a
// web page", saves a frame of a recording, and takes the shot; its second row switches the
// options (self-timer, pointer, freeze, desktop icons, the look of new shots). Everything lives in
// the shot settings the HUD shares, so both show the same choice; the card keeps no state.
class ShotCaptureStrip : public VCard {
    Q_OBJECT
public:
    // The targets the strip offers, in their order.
    static constexpr ShotCaptureMode kTargets[] = {ShotCaptureMode::area, ShotCaptureMode::window,
                                                   ShotCaptureMode::display, ShotCaptureMode::scrolling};

    ShotCaptureStrip(HubCapture& capture, const PresetLibrary& presets, QWidget* parent = nullptr);

    VChip* targetChip(ShotCaptureMode mode) const { return targets_.at(mode); }
    // None where the application has no text capture.
    VChip* textChip() const { return text_; }
    VChip* webChip() const { return web_; }
    VChip* fromVideoChip() const { return fromVideo_; }
    VButton* takeButton() const { return take_; }
    VChip* timerChip() const { return timer_; }
    VChip* pointerChip() const { return pointer_; }
    VChip* freezeChip() const { return freeze_; }
    VChip* iconsChip() const { return icons_; }
    VChip* lookChip() const { return look_; }
    // "Look: <name>", "Look: None" when no look is set or its preset is gone.
    QString lookTitle() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    VChip* makeChip(const QString& title, const QString& symbol, const QString& identifier);
    void popUpLooks();
    void refresh();

    HubCapture& capture_;
    const PresetLibrary& presets_;
    std::map<ShotCaptureMode, VChip*> targets_;
    VChip* text_ = nullptr;
    VChip* web_ = nullptr;
    VChip* fromVideo_ = nullptr;
    VButton* take_ = nullptr;
    VChip* timer_ = nullptr;
    VChip* pointer_ = nullptr;
    VChip* freeze_ = nullptr;
    VChip* icons_ = nullptr;
    VChip* look_ = nullptr;
};

} // namespace vistrel
