#pragma once

// The drawers behind PropArt::draw, one family of kinds per source file, and the conventions
// they share. Each draws one request into the art rectangle R of a canvas in the art's y-down
// space; colours come from PropArtColors.h.

#include "Render/props/PropArtParams.h"
#include "Render/props/PropCanvas.h"

#include <QRectF>
#include <QStringView>
#include <QTransform>

#include <algorithm>
#include <span>

namespace vistrel::PropArt {

using Drawer = void (*)(const Params& params, const QRectF& rect, PropCanvas& canvas);

struct KindDrawer {
    QStringView id;
    Drawer draw;
};

// The kind tables of the families, together naming every kind of the catalogue once.
std::span<const KindDrawer> strokeKindDrawers();      // hand-drawn strokes: arrows, outlines, lines
std::span<const KindDrawer> pointerKindDrawers();     // rings, tap, badges and capsules
std::span<const KindDrawer> stickerKindDrawers();     // emoji, confetti and sparkle
std::span<const KindDrawer> highlighterKindDrawers(); // boxes, marker, spotlight, lens, shapes, privacy
std::span<const KindDrawer> calloutKindDrawers();     // bubbles, tags, notes, banners and panels
std::span<const KindDrawer> textKindDrawers();        // titles, words, bars, typewriter, chapter
std::span<const KindDrawer> socialKindDrawers();      // buttons, likes, progress, comment, poll, QR

// `rect` moved in by dx on the left and right and by dy at the top and bottom.
inline QRectF inset(const QRectF& rect, double dx, double dy) {
    return rect.adjusted(dx, dy, -dx, -dy);
}

// The largest square centred in `rect`.
inline QRectF centredSquare(const QRectF& rect) {
    const double side = std::min(rect.width(), rect.height());
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

// The 100-unit design box: the largest square centred in R, 100 units a side.
double boxUnit(const QRectF& rect);
QTransform boxTransform(const QRectF& rect);

// Key caps, step tracker, checklist, quote card and countdown.
void drawKeys(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawSteps(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawChecklist(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawQuote(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawTimer(const Params& params, const QRectF& rect, PropCanvas& canvas);

// The typewriter's line, chapter card, comment card, poll and QR code.
void drawTyperLine(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawChapter(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawComment(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawPoll(const Params& params, const QRectF& rect, PropCanvas& canvas);
void drawQRCode(const Params& params, const QRectF& rect, PropCanvas& canvas);

} // namespace vistrel::PropArt
