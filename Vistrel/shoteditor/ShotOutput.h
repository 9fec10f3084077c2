#pragma once

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotBrandKits.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel::ShotOutput {

using BrandKits = ShotBrandKits;

// What a shot's look is drawn from besides the shot: the brand kits of its watermark and the
// preset looks its lookID names (none: the installed ones, ShotPresetLooks).
struct LookSources {
    BrandKits brands;
    Shot::LookLookup presetLook;
};

// The finished shot as copies, exports and the canvas show it: cropped, with its look, steps
// and marks, its look's files found in `folder`, at `scale` output pixels per point (the
// capture's scale when none). Nothing when it cannot be drawn. Any thread.
std::optional<QImage> render(const Shot& shot, const QImage& original, const QString& folder,
                             std::optional<double> scale, const LookSources& looks = {});

// Renders the shot afresh at `scale` from its full captured picture (the package's
// original.png, as the editor holds it) and writes it to `path` atomically in `format`.
// Answers why it failed, nothing when it was written. Any thread.
std::optional<QString> exportFile(const ShotPackage& package, const Shot& shot, const QImage& original,
                                  ShotImaging::ExportFormat format, double scale, const QString& path,
                                  const LookSources& looks = {});

} // namespace vistrel::ShotOutput
