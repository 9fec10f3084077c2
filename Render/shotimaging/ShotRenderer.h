#pragma once

#include "Render/shotimaging/ShotLayout.h"
#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/shots/Shot.h"

#include <QImage>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// Draws a finished shot: the picture cropped, redactions applied, set in its look (background,
// padding, shadow, rounded corners, frame, watermark) with the video renderer's art, and its
// marks drawn with the annotation art, so shots and videos look alike. Safe on any thread once
// a QGuiApplication exists.
class ShotRenderer {
public:
    struct Options {
        std::optional<double> scale;  // output pixels per point; the capture scale when absent
        std::optional<int> maxPixel;  // longest side of the canvas
        bool ignoresCrop = false;
        bool includesSteps = true;
        bool appliesLook = true;
        QSet<QUuid> hidden;                // marks left out (the one being edited, say)
        std::optional<QString> directory;  // where relative background pictures are
        bool flattensTilt = false;
        std::vector<BrandPreset> brandKits;
        QString defaultBrandID;
        Shot::LookLookup presetLook;
    };

    struct Result {
        QImage image;
        ShotLayout layout;
    };

    // Nothing when the picture is null or the canvas cannot be made.
    static std::optional<Result> draw(const Shot& shot, const QImage& original, const Options& options);

    // The size of a step badge for `label` at `fontSize` pixels: 1.75 x the font size tall, and
    // as wide as the label at 0.95 x the font size plus 0.9 x the font size, never narrower than tall.
    static QSizeF stepBadgeSize(const QString& label, double fontSize);
    // The box a text mark's label takes at `fontSize` pixels, on one line per line of text; an
    // empty box for an empty text or a font size that is not finite and positive.
    static QSizeF textSize(const QString& text, double fontSize);
};

} // namespace vistrel
