// The QR code prop: the code of the prop's text on a white rounded square, module by module.

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtShapes.h"
#include "Render/props/PropKindDrawers.h"

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace vistrel::PropArt {
namespace {

// White modules around the code, on top of the square's own margin.
constexpr int kQuietModules = 1;

struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

void drawQRCode(const Params& params, const QRectF& rect, PropCanvas& canvas) {
    const QRectF square = centredSquare(rect);
    const double side = square.width();
    drawRoundedRect(canvas, square, color(QStringLiteral("#FFFFFF")), std::nullopt, std::min(0.08 * side, side / 2), 0);

    const QByteArray message = params.text.trimmed().toUtf8();
    if (message.isEmpty()) return;
    // Text too long for any code version gives none, and the square stays empty.
    const std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeData(
        int(message.size()), reinterpret_cast<const unsigned char*>(message.constData()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0) return;

    const QRectF area = inset(square, 0.06 * side, 0.06 * side);
    const int modules = code->width;
    const int span = modules + 2 * kQuietModules;
    canvas.draw([&](QPainter& painter) {
        // Module edges fall on whole device pixels, without smoothing, so the code stays sharp.
        const QRectF device = painter.worldTransform().mapRect(area);
        const double step = device.width() / span;
        const auto edge = [&](double origin, int index) { return std::round(origin + (index + kQuietModules) * step); };
        painter.save();
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int y = 0; y < modules; ++y)
            for (int x = 0; x < modules; ++x)
                if (code->data[y * modules + x] & 1) {
                    const double left = edge(device.left(), x);
                    const double top = edge(device.top(), y);
                    painter.fillRect(QRectF(left, top, edge(device.left(), x + 1) - left, edge(device.top(), y + 1) - top),
                                     Qt::black);
                }
        painter.restore();
    });
}

} // namespace vistrel::PropArt
