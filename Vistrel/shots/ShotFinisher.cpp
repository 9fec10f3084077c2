#include "Vistrel/shots/ShotFinisher.h"

#include "Vistrel/support/DateTimeText.h"

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDateTime>
#include <QThreadPool>

namespace vistrel {

Shot ShotFinisher::makeShot(const ShotGrab& grab, const ShotSettings& settings, const std::optional<BrandPreset>& brand) {
    Shot shot;
    shot.created = QDateTime::currentDateTime();
    shot.title = grab.title.value_or(ShotStore::defaultTitle(shotTime(shot.created)));
    shot.capture = ShotCapture(grab.mode, grab.scale, grab.image.width(), grab.image.height(), grab.appName,
                               grab.windowTitle, settings.showsCursor, grab.frozen);
    shot.lookID = settings.lookID;
    if (brand) shot.applyBrandWatermark(*brand);
    return shot;
}

ShotFinisher::Result ShotFinisher::finish(const ShotGrab& grab, const ShotSettings& settings) const {
    if (settings.shutterSound && !services_.uiTesting && services_.playShutter) services_.playShutter();

    const std::optional<QByteArray> png = ShotImaging::encode(grab.image, ShotImaging::Format::png, grab.scale);
    if (grab.image.isNull() || !png) return {std::nullopt, tr("The shot couldn't be encoded: the picture is empty.")};

    const bool wantsCopy = settings.copyToClipboard && !services_.uiTesting && services_.copy;
    const Shot shot = makeShot(grab, settings, services_.defaultBrand ? services_.defaultBrand() : std::nullopt);
    std::optional<ShotPackage> package;
    try {
        package = ShotStore::create(*png, shot, services_.folder.isEmpty() ? ShotStore::folderURL() : services_.folder);
    } catch (const std::exception& error) {
        // The picture is not lost: it stays on the clipboard when it can go there, and the
        // message says which of the two happened.
        const bool copied = wantsCopy && services_.copy(*png, QString());
        return {std::nullopt, copied ? tr("The shot was copied but couldn't be saved: %1").arg(describe(error))
                                     : tr("The shot couldn't be saved: %1").arg(describe(error))};
    }
    const bool copied = wantsCopy && services_.copy(*png, package->url);
    render(*package, shot, copied);
    return {Finished{*package, shot, copied}, QString()};
}

void ShotFinisher::render(const ShotPackage& package, const Shot& shot, bool copied) const {
    const Shot::LookLookup presets = services_.presetLook;
    // Only a look that changes the picture makes a better copy than the one already taken.
    const bool improvesCopy = copied && services_.stillCopied && shot.needsRender(presets);
    // The render and thumbnail the library shows, made off the main thread so the capsule need
    // not wait for them (it shows the picture taken); calls for one package wait for each other.
    QThreadPool::globalInstance()->start([package, shot, presets, improvesCopy, copy = services_.copy,
                                          stillCopied = services_.stillCopied] {
        const std::optional<QString> rendered = ShotImaging::cachedRender(package, shot, ShotImaging::kThumbnailSide, presets);
        if (!improvesCopy || !rendered) return;
        QByteArray png;
        try {
            png = FileOperations::readFile(*rendered);
        } catch (const std::exception&) {
            return; // the raw picture stays on the clipboard
        }
        if (png.isEmpty()) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [png, path = package.url, copy, stillCopied] {
                if (stillCopied()) copy(png, path);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel
