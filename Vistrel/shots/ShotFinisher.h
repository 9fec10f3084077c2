#pragma once

// The common end of every shot: the shutter sound, the picture encoded as PNG, the shot with the
// look chosen for new shots and the default brand kit's watermark, the package written into a
// temporary folder of the Shots folder and moved into place (so a failure leaves nothing
// half-written), the copy on the clipboard, and the render and thumbnail made in the background;
// when the look changes the picture, the rendered look then takes the raw picture's place on the
// clipboard unless something else was copied meanwhile. What follows (capsule, editor) is the
// caller's. Main thread; the package is written on the caller's thread.

#include "Vistrel/shots/ShotGrab.h"
#include "Vistrel/shots/ShotSettings.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace vistrel {

class ShotFinisher {
    Q_DECLARE_TR_FUNCTIONS(ShotFinisher)
public:
    struct Services {
        // Where packages go; empty: ShotStore::folderURL().
        QString folder;
        // Plays the shutter sound; none is silent.
        std::function<void()> playShutter;
        // Puts the picture and the package on the clipboard; answers whether it took them.
        std::function<bool(const QByteArray& png, const QString& packagePath)> copy;
        // Whether the clipboard still holds what `copy` last put there; none: the rendered look
        // never replaces the copy.
        std::function<bool()> stillCopied;
        // The default brand kit, whose watermark new shots get when the kit says so; none: no
        // watermark.
        std::function<std::optional<BrandPreset>()> defaultBrand;
        // The looks of the presets a lookID names; none: the installed ones (ShotPresetLooks).
        Shot::LookLookup presetLook;
        // Under the user-interface tests nothing sounds and nothing is copied.
        bool uiTesting = false;
    };

    struct Finished {
        ShotPackage package;
        Shot shot;
        bool copied = false;
    };
    struct Result {
        std::optional<Finished> finished;
        // Why nothing was saved, for the user; empty when saved.
        QString problem;
    };

    explicit ShotFinisher(Services services) : services_(std::move(services)) {}

    Result finish(const ShotGrab& grab, const ShotSettings& settings) const;

    // The shot a grab becomes: titled, dated now, with the capture's facts, the look chosen for
    // new shots and the brand kit's watermark when the kit puts one on new shots.
    static Shot makeShot(const ShotGrab& grab, const ShotSettings& settings,
                         const std::optional<BrandPreset>& brand = std::nullopt);

private:
    // The render and thumbnail, off the main thread; then the rendered look on the clipboard.
    void render(const ShotPackage& package, const Shot& shot, bool copied) const;

    Services services_;
};

} // namespace vistrel
