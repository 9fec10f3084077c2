#pragma once

#include "Vistrel/hub/HubCapture.h"

#include <QWidget>

#include <functional>
#include <map>

class QHBoxLayout;

namespace vistrel {

class HubModel;
class MicBars;
class ShotCaptureStrip;
class VButton;
class VCardButton;
class VLabel;
class VSectionHeader;
class VToggle;

// The home page's "Capture" section: which source the next take records (display, window, area,
// iPhone; the number keys 1 to 4 choose them too) and its microphone, camera and system audio,
// with the microphone's live level. Every control writes the recorder's options at once; nothing
// here starts a take. In photo mode the section holds the shot capture strip instead: every kind of
// shot with its options.
class HubCaptureStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDevicesWidth = 300;
    static constexpr int kDevicesPadding = 12;
    static constexpr int kRowIconWidth = 18;
    static constexpr int kRowSpacing = 10;

    // `showNotes` opens the teleprompter's notes; without one the header offers no link to them.
    HubCaptureStrip(HubModel& hub, std::function<void()> showNotes, QWidget* parent = nullptr);

    VCardButton* sourceCard(HubCapture::Source source) const { return sources_.at(source); }
    VToggle* microphoneToggle() const { return microphone_; }
    VToggle* cameraToggle() const { return camera_; }
    VToggle* systemAudioToggle() const { return systemAudio_; }
    VButton* microphoneMenuButton() const { return microphoneMenu_; }
    VButton* cameraMenuButton() const { return cameraMenu_; }
    // None where the application has no GIF capture.
    VButton* recordGIFButton() const { return recordGIF_; }
    VLabel* cameraSubtitle() const { return cameraSubtitle_; }
    // The photo/video switch; none where the Hub takes no shots.
    VButton* videoModeButton() const { return video_; }
    VButton* photoModeButton() const { return photo_; }
    // The shot capture strip, shown in photo mode; none where the Hub takes no shots.
    ShotCaptureStrip* shotStrip() const { return shotStrip_; }

    static QString title(HubCapture::Source source);

private:
    VCardButton* makeSourceCard(HubCapture::Source source);
    // A card's picture, title, detail and key line; answers the title and the detail.
    std::pair<VLabel*, VLabel*> fillCard(VCardButton* card, std::function<void(QPainter&, const QRectF&, const QWidget*)> art,
                                         const QString& title, const QString& keyLine);
    QWidget* makeDevicesCard();
    QWidget* deviceRow(const QString& symbol, QWidget* title, VLabel* subtitle, QWidget* trailing);
    static void showDeviceName(VButton* button, const QString& name, int room);
    void popUpDevices(CaptureKind kind);
    void refresh();

    HubModel& hub_;
    HubCapture& capture_;
    std::map<HubCapture::Source, VCardButton*> sources_;
    std::map<HubCapture::Source, std::pair<VLabel*, VLabel*>> sourceTexts_;
    VButton* microphoneMenu_ = nullptr;
    QWidget* microphoneTrailing_ = nullptr;
    VButton* cameraMenu_ = nullptr;
    VButton* recordGIF_ = nullptr;
    VLabel* cameraSubtitle_ = nullptr;
    VToggle* microphone_ = nullptr;
    VToggle* camera_ = nullptr;
    VToggle* systemAudio_ = nullptr;
    MicBars* bars_ = nullptr;
    // The photo/video switch; none where the Hub takes no shots.
    VButton* video_ = nullptr;
    VButton* photo_ = nullptr;
    QWidget* sourceRow_ = nullptr;
    ShotCaptureStrip* shotStrip_ = nullptr;
    VSectionHeader* header_ = nullptr;
    QWidget* devicesCard_ = nullptr;
};

} // namespace vistrel
