#pragma once

// The short texts the export views show for lengths, sizes, times and settings.

#include "Render/export/ExportSettings.h"

#include <QSizeF>
#include <QString>

#include <cstdint>

namespace vistrel::ExportTexts {

// Whole seconds as "m:ss", minutes not wrapped into hours; negative or not finite reads 0:00.
QString lengthText(double seconds);
// "~12 s" below 90 seconds (at least 1), else "~3 min"; halves round away from zero.
QString exportTimeText(double seconds);
// "~" and the byte count in decimal units ("~12.4 MB").
QString sizeText(std::int64_t bytes);
// "up to 21.5 MB": a size the export stays under, before it is measured.
QString upToSizeText(std::int64_t bytes);
// "1920×1080": whole pixels, fractions dropped.
QString dimensionsText(const QSizeF& size);
// "4K" for 2160 (and above), else "1080p"; "GIF" for the GIF format.
QString resolutionLabel(const ExportSettings& settings);
// "4K" for 2160, else "<height>p".
QString heightLabel(int height);
// One line about a preset: "16:9 · H.264 · 1080p60", "MOV · HEVC · 4K60", "960 px · 15 fps".
QString presetSummary(const ExportSettings::Preset& preset);
// "Demo · 1:23 · 2 versions".
QString subtitle(const QString& title, double outputSeconds, qsizetype versionCount);

} // namespace vistrel::ExportTexts
