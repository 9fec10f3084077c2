#pragma once

// Shot taking as the application runs it: the capturer with the desktop's target lock, area
// selector, countdown badge, shutter sound, clipboard and capsule. Every entry point (hot keys,
// tray, Hub, HUD, links, D-Bus) ends in take(). Main thread only; what it is given must outlive it.

#include "Vistrel/shots/ShotCapsuleView.h"
#include "Vistrel/shots/ShotCapturer.h"

#include "VistrelCore/privacy/PIIDetector.h"

#include <QObject>

#include <functional>
#include <memory>

namespace vistrel {

class AudioOutput;
class DesktopCompositing;
class DisplayScreens;
class ElementLocator;
class FinishChime;
class PointerSnapshot;
class RecordingOverlays;
class ScreenGrabber;
class ShotCapsuleController;
class ShotCapsulePanel;
class SyntheticEvents;
struct ShotCapsuleEntry;

class ShotDesk : public QObject {
    Q_OBJECT
public:
    struct Services {
        ScreenGrabber& grabber;
        const DesktopCompositing& compositing;
        const DisplayScreens& screens;
        // The pointer's picture for shots that show it; none never draws it.
        PointerSnapshot* pointer = nullptr;
        // The elements of windows the area selector highlights; none: whole windows only.
        ElementLocator* elements = nullptr;
        // The pointer and wheel that scrolling shots turn pages with; none: not offered.
        SyntheticEvents* input = nullptr;
        // Bare keys held while a countdown or a scrolling shot runs, and their release.
        std::function<void(std::function<void(ShotCapturer::HeldKey)>)> holdKeys;
        std::function<void()> releaseKeys;
        // The sound output the shutter plays on; none is silent.
        std::function<std::shared_ptr<AudioOutput>()> audioOutput;
        // Opens a saved shot (the capsule's Edit).
        std::function<void(const QString& packagePath)> openShot;
        // Opens a saved shot and asks Nilo there (the capsule's Ask Nilo field); none leaves the
        // field out.
        std::function<void(const QString& packagePath, const QString& request)> askAboutShot;
        // Pins a shot over every window or takes its pin away; none leaves the capsule's Pin out.
        std::function<void(const ShotPackage&, const Shot&)> togglePin;
        std::function<bool(const QUuid& shotID)> isPinned;
        // The kinds of private data a new shot shows, looked for off the main thread; none: the
        // system's text recognizer and detector.
        std::function<PIIDetector::Kinds(const QImage&)> scanPrivate;
        // The default brand kit, whose watermark new shots get when the kit says so; none: no
        // watermark.
        std::function<std::optional<BrandPreset>()> defaultBrand;
        // Offers the recordings to save a frame of; none: shots from videos are not offered.
        std::function<void()> fromVideo;
        // Shows a failure where the user sees it.
        std::function<void(const QString&)> report;
        // A shot was saved (the library lists it).
        std::function<void()> libraryChanged;
        bool uiTesting = false;
    };

    explicit ShotDesk(Services services, QObject* parent = nullptr);
    ~ShotDesk() override;

    // False when a take is already running (its countdown is then cancelled).
    bool take(const ShotRequest& request, ShotCapturer::Done done = {});

    // A shot saved by another road (a web page's): the library hears of it and the capsule
    // shows it, as after a take. `copied` says whether the clipboard holds it.
    void showSaved(const ShotPackage& package, const Shot& shot, const QImage& picture, bool copied);
    void showCapsule(const ShotPackage& package, const Shot& shot, const QImage& picture, bool copied);

    ShotCapturer& capturer() { return *capturer_; }
    ShotCapsuleController& capsule() { return *capsule_; }

    // Made with the first capsule shown; null before.
    ShotCapsulePanel* capsulePanel() const { return panel_.get(); }

private:
    void saveCopy(const ShotCapsuleEntry& entry);

    Services services_;
    ShotGrabber grabber_;
    std::unique_ptr<FinishChime> shutter_;
    std::unique_ptr<RecordingOverlays> overlays_;
    std::unique_ptr<ShotCapsuleController> capsule_;
    ShotCapsuleView::Actions capsuleActions_;
    std::unique_ptr<ShotCapsulePanel> panel_;
    std::unique_ptr<ShotCapturer> capturer_;
};

} // namespace vistrel
