#include "Vistrel/shots/ShotDesk.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/design/windows/WindowsAside.h"
#include "Vistrel/exporting/FinishChime.h"
#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/platform/SyntheticEvents.h"
#include "Vistrel/recording/hud/TargetLock.h"
#include "Vistrel/recording/overlays/RecordingOverlays.h"
#include "Vistrel/recording/panel/WindowPicker.h"
#include "Vistrel/shots/ShotCapsuleController.h"
#include "Vistrel/shots/ShotCapsulePanel.h"
#include "Vistrel/shots/ShotClipboard.h"
#include "Vistrel/shots/ShotSelector.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCursor>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace vistrel {
namespace {

// The file name a copy of the shot is offered under.
QString copyName(const Shot& shot) {
    const QString name = ShotStore::fileTitle(shot.title);
    return name.isEmpty() ? QStringLiteral("Shot") : name;
}

// What a shot about to be shared most often gives away: addresses, keys and account numbers.
PIIDetector::Kinds scanForCapsule(const QImage& picture) {
    using K = PIIDetector::Kind;
    PIIDetector::Kinds kinds;
    for (const ImageFinding& finding :
         ShotImaging::detectPrivateData(ShotImaging::downscaled(picture, 3200), {K::email, K::secret, K::card, K::iban}))
        kinds.insert(finding.kind);
    return kinds;
}

} // namespace

ShotDesk::ShotDesk(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)), grabber_(services_.grabber) {
    shutter_ = std::make_unique<FinishChime>(FinishChime::themeSound(QStringLiteral("camera-shutter")),
                                             services_.audioOutput);
    overlays_ = std::make_unique<RecordingOverlays>(services_.screens, services_.compositing);
    capsule_ = std::make_unique<ShotCapsuleController>();

    ShotCapsuleView::Actions& actions = capsuleActions_;
    actions.markUp = [this](const ShotCapsuleEntry& entry) {
        if (services_.openShot) services_.openShot(entry.package.url);
        capsule_->dismiss(entry.id);
    };
    actions.saveCopy = [this](const ShotCapsuleEntry& entry) { saveCopy(entry); };
    if (services_.askAboutShot)
        actions.ask = [this](const ShotCapsuleEntry& entry, const QString& request) {
            services_.askAboutShot(entry.package.url, request);
            capsule_->dismiss(entry.id);
        };
    if (services_.togglePin && services_.isPinned) {
        actions.togglePin = [this](const ShotCapsuleEntry& entry) { services_.togglePin(entry.package, entry.shot); };
        actions.isPinned = [this](const ShotCapsuleEntry& entry) { return services_.isPinned(entry.shot.id); };
    }

    ShotFinisher::Services finishing;
    finishing.playShutter = [this] { shutter_->play(); };
    finishing.copy = [](const QByteArray& png, const QString& path) { return ShotClipboard::copyPNG(png, path); };
    finishing.stillCopied = &ShotClipboard::holdsLastCopy;
    finishing.defaultBrand = services_.defaultBrand;
    finishing.uiTesting = services_.uiTesting;

    ShotCapturer::Services taking;
    taking.pointer = [] { return std::optional<QPoint>(QCursor::pos()); };
    if (services_.pointer) taking.pointerPicture = [this] { return services_.pointer->current(); };
    taking.pickWindow = [this](std::function<void(std::optional<std::uint32_t>)> picked) {
        auto pick = [this, picked = std::move(picked)] {
            std::vector<ScreenWindow> windows;
            try {
                windows = services_.grabber.windows();
            } catch (const std::exception&) {
                // No display server: nothing to pick.
            }
            TargetLock::pick(TargetLock::targets(windows, WindowPicker::ownIdentifier()),
                             tr("Click a window to take a shot"),
                             [picked](std::optional<TargetLock::Target> target) {
                                 picked(target ? std::optional<std::uint32_t>(target->id) : std::nullopt);
                             },
                             &services_.compositing);
        };
        // Without a compositor the lock shows a picture of the desktop: the windows that ours,
        // just stepped aside, uncovered draw themselves again first.
        if (services_.compositing.isCompositing()) pick();
        else QTimer::singleShot(TargetLock::kRedrawBeforePictureMs, this, pick);
    };
    taking.selectArea = [this](const std::vector<ShotGrabber::DisplayImage>& frozen,
                               std::function<void(std::optional<ShotCapturer::AreaChoice>)> chosen) {
        ShotSelector::select({.screens = services_.screens,
                              .compositing = services_.compositing,
                              .grabber = &grabber_,
                              .elements = services_.elements,
                              .frozen = frozen,
                              .grabbing = {.showsDesktopIcons = ShotSettings::stored().showsDesktopIcons}},
                             [chosen = std::move(chosen)](std::optional<ShotSelectionModel::Choice> choice) {
                                 if (!choice) return chosen(std::nullopt);
                                 chosen(ShotCapturer::AreaChoice{choice->displayID, choice->rect});
                             });
    };
    taking.stepAside = [this](std::function<void(std::function<void()>)> grab) {
        // A grabber that leaves our windows out waits for them to be gone before its first
        // picture, and no longer than that.
        const WindowsAside::Wait wait =
            grabber_.screens().keepsOwnWindowsOut() ? WindowsAside::Wait::none : WindowsAside::Wait::forUnmapping;
        WindowsAside::stepAside(
            [grab = std::move(grab)](WindowsAside::Hold hold) {
                // The hold brings the windows back when called and, at the latest, when dropped.
                grab([hold] { hold->bringBack(); });
            },
            wait);
    };
    if (services_.input) {
        taking.pointAt = [this](QPoint point) { services_.input->movePointer(point); };
        taking.turnWheel = [this](int clicks) { services_.input->scroll(clicks); };
    }
    taking.holdKeys = services_.holdKeys;
    taking.releaseKeys = services_.releaseKeys;
    taking.countdown = [this](std::optional<int> number, std::optional<std::uint32_t> displayID) {
        if (number) overlays_->showCountdown(*number, displayID);
        else overlays_->hideCountdown();
    };
    taking.taken = [this](const ShotFinisher::Finished& finished, const QImage& picture) {
        showSaved(finished.package, finished.shot, picture, finished.copied);
    };
    taking.report = [this](const QString& message) {
        if (services_.report) services_.report(message);
    };
    taking.fromVideo = services_.fromVideo;
    taking.uiTesting = services_.uiTesting;
    capturer_ = std::make_unique<ShotCapturer>(grabber_, ShotFinisher(finishing), taking);
}

ShotDesk::~ShotDesk() = default;

bool ShotDesk::take(const ShotRequest& request, ShotCapturer::Done done) {
    return capturer_->take(request, std::move(done));
}

void ShotDesk::showSaved(const ShotPackage& package, const Shot& shot, const QImage& picture, bool copied) {
    // The capsule first: the library's listing and the Hub's repaint can follow it.
    showCapsule(package, shot, picture, copied);
    if (services_.libraryChanged) services_.libraryChanged();
}

void ShotDesk::showCapsule(const ShotPackage& package, const Shot& shot, const QImage& picture, bool copied) {
    if (!ShotSettings::stored().showsCapsule) return;
    ShotCapsuleEntry entry;
    entry.package = package;
    entry.shot = shot;
    entry.copied = copied;
    // The picture taken: the package's thumbnail is still being made.
    entry.thumbnail = ShotImaging::downscaled(picture, 640);
    const QUuid id = entry.id;
    // Made for the first shot, not at launch: the first screen does not wait for a panel it never shows.
    if (!panel_) panel_ = std::make_unique<ShotCapsulePanel>(*capsule_, capsuleActions_);
    capsule_->show(std::move(entry));
    // The capsule warns of what would leak if the shot were shared as it is.
    auto scan = services_.scanPrivate ? services_.scanPrivate : &scanForCapsule;
    runInBackground<PIIDetector::Kinds>(
        this, [scan, picture] { return scan(picture); },
        [this, id](PIIDetector::Kinds kinds) { capsule_->setPrivateKinds(kinds, id); });
}

void ShotDesk::saveCopy(const ShotCapsuleEntry& entry) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString chosen = ThemedFileDialog::saveFileName(
        nullptr, tr("Save a copy of the shot"), folder + u'/' + copyName(entry.shot) + QStringLiteral(".png"),
        tr("PNG image (*.png);;JPEG image (*.jpg *.jpeg)"));
    if (chosen.isEmpty()) return;
    try {
        const std::optional<QString> render = ShotImaging::cachedRender(entry.package, entry.shot);
        const QImage picture(render.value_or(entry.package.originalURL()));
        const QString suffix = QFileInfo(chosen).suffix().toLower();
        const bool asJPEG = suffix == u"jpg" || suffix == u"jpeg";
        const std::optional<QByteArray> bytes = ShotImaging::encode(
            picture, asJPEG ? ShotImaging::Format::jpeg : ShotImaging::Format::png, entry.shot.capture.scale);
        if (!bytes) throw UserFacingError(tr("the picture can't be read"));
        FileOperations::writeFileAtomically(chosen, *bytes);
    } catch (const std::exception& error) {
        if (services_.report) services_.report(tr("Couldn't save the shot: %1").arg(describe(error)));
    }
}

} // namespace vistrel
