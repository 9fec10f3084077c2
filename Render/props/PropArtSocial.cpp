// Social kinds: subscribe and follow buttons, the like burst and the progress bar, and the
// comment card, poll and QR code drawn elsewhere.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropArtText.h"
#include "Render/props/PropKindDrawers.h"
#include "Render/props/PropTextParsing.h"
#include "VistrelCore/project/Easing.h"

#include <QPainterPath>

#include <algorithm>

namespace vistrel::PropArt {
namespace {

// The bar fills over this many seconds; a text without a number fills it to this share.
constexpr double kProgressFillSeconds = 1.2;
constexpr double kDefaultProgress = 0.68;

void drawSubscribe(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawCapsule(canvas, rect, color(QStringLiteral("#FF0033")), std::nullopt, 0);
    drawText(canvas, params, color(QStringLiteral("#FFFFFF")), 1, QStringLiteral("\U0001F514 "),
             inset(rect, 0.42 * rect.height(), 0.22 * rect.height()), 0.62, 0, true);
}

void drawFollow(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    drawCapsule(canvas, rect, color(QStringLiteral("#FFFFFF")), std::nullopt, 0);
    const double d = 0.56 * rect.height();
    QPainterPath avatar;
    avatar.addEllipse(QRectF(rect.left() + 0.3 * rect.height(), rect.center().y() - d / 2, d, d));
    canvas.fillPath(avatar, color(params.color));
    const QRectF label(rect.left() + 0.3 * rect.height() + 1.3 * d, rect.top() + 0.22 * rect.height(),
                       rect.width() - 0.65 * rect.height() - 1.3 * d, 0.56 * rect.height());
    drawText(canvas, params, color(QStringLiteral("#1B1D2E")), 1, {}, label, 0.62, 0, true);
}

// A heart at the bottom left and a count badge at the top right.
void drawLikes(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const double d = std::min(rect.width(), rect.height());
    drawEmoji(canvas, QStringLiteral("\u2764\uFE0F"), QRectF(rect.left(), rect.bottom() - 0.85 * d, 0.85 * d, 0.85 * d));
    const QRectF badge(rect.right() - 0.62 * d, rect.top() + 0.02 * d, 0.62 * d, 0.28 * d);
    drawCapsule(canvas, badge, color(QStringLiteral("#FF4D6D")), std::nullopt, 0);
    drawText(canvas, params, color(QStringLiteral("#FFFFFF")), 1, {},
             inset(badge, 0.25 * badge.height(), 0.16 * badge.height()), 0.8, 0, true);
}

void drawProgress(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const std::optional<double> percent = percentValue(params.text);
    const double share = percent ? *percent / 100 : kDefaultProgress;
    const double grown = Easing::easeOutCubic(std::min(params.elapsed / kProgressFillSeconds, 1.0));
    const double b = std::max(0.3 * rect.height(), std::min(6.0, rect.height()));
    const QRectF track(rect.left(), rect.center().y() - b / 2, rect.width(), b);
    drawCapsule(canvas, track, color(QStringLiteral("#FFFFFF"), 0.15), std::nullopt, 0);
    const double filled = std::max(track.width() * share * grown, 0.0);
    if (!(filled > 0.5)) return;
    canvas.save();
    canvas.clip(roundedRectPath(track, b / 2));
    drawCapsule(canvas, QRectF(track.left(), track.top(), std::max(filled, b), b), color(params.color), std::nullopt, 0);
    canvas.restore();
}

const KindDrawer kDrawers[] = {
    {u"subscribe", drawSubscribe}, {u"follow", drawFollow},   {u"likes", drawLikes}, {u"comment", drawComment},
    {u"progress", drawProgress},   {u"poll", drawPoll},       {u"qr", drawQRCode},
};

} // namespace

std::span<const KindDrawer> socialKindDrawers() {
    return kDrawers;
}

} // namespace vistrel::PropArt
