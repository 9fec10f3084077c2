#pragma once

#include "Render/shotimaging/ShotLayout.h"
#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/shots/Shot.h"

#include <QImage>
#include <QRect>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class QPainter;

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

    // One mark of `shot` (not a redaction) as draw() draws it, on a painter in the canvas units of
    // `layout`, clipped to the layout's content: the shot editor's canvas paints the mark a drag
    // moves itself, over a preview that leaves it out, so it follows the pointer in the same frame.
    static void drawMark(QPainter& painter, const Shot& shot, const ShotAnnotation& mark, const ShotLayout& layout);
    // The redaction `mark` (blur or pixelate) applied to `region` of `picture`, a picture at
    // `scale` of the captured one's pixels (1 for the captured picture itself); the patch for
    // `region`.
    static QImage redacted(const QImage& picture, const ShotAnnotation& mark, const QRect& region, double scale);

    // The size of a step badge for `label` at `fontSize` pixels: 1.75 x the font size tall, and
    // as wide as the label at 0.95 x the font size plus 0.9 x the font size, never narrower than tall.
    static QSizeF stepBadgeSize(const QString& label, double fontSize);
    // The box a text mark's label takes at `fontSize` pixels, on one line per line of text; an
    // empty box for an empty text or a font size that is not finite and positive.
    static QSizeF textSize(const QString& text, double fontSize);
};

} // namespace vistrel
