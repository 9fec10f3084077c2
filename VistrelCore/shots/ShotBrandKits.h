#pragma once

#include "VistrelCore/look/BrandPreset.h"

#include <QString>

#include <vector>

namespace vistrel {

// The brand kits a shot's watermark is drawn from: its own kit, else the default one.
struct ShotBrandKits {
    std::vector<BrandPreset> kits;
    QString defaultID;

    // The kits a picture of a shot is drawn with when it is given none. The application installs
    // the user's kits, so the cached render (the clipboard copy, the capsule's drag-out, the cards)
    // shows the watermark an export shows; nothing installed draws no kit's watermark. Safe on any
    // thread.
    static void install(ShotBrandKits kits);
    static ShotBrandKits installed();
};

} // namespace vistrel
