// The device frames as drawings: a dark laptop with its silver base, and a light browser window
// with its toolbar. Each is drawn with y upwards in a bitmap sized for the screen in whole
// pixels, from the proportions below (fractions of the screen's width u), and cached in the
// shared art store under the family "device".

#include "Render/frame/ArtColor.h"
#include "Render/frame/DeviceChrome.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace vistrel::DeviceChrome {
namespace {

struct Stop {
    double at;
    const char* color;
};

struct Light {
    double x; // from the window's left edge
    const char* color;
};

constexpr struct {
    double lidOverhang = 0.022; // beyond the screen's left and right edges
    double lidBelow = 0.03;     // below the screen; the lid ends as far above it
    double lidRadius = 0.03;
    double bezelLine = 0.002;   // at least one pixel
    double cameraAbove = 0.015; // the camera's centre above the screen
    double cameraRadius = 0.0045;
    double lensShare = 0.4; // of the camera's radius
    double baseHeight = 0.028;
    double notchWidth = 0.15;
    double notchHeight = 0.32; // of the base's height, as is the radius
    double notchRadius = 0.16;
    const char* lid = "#17181D";
    const char* bezel = "#474A55";
    const char* camera = "#2C2E37";
    const char* lens = "#3E5A8A";
    const char* notch = "#A3A6AF";
    std::array<Stop, 3> base = {{{0, "#E6E8EE"}, {0.55, "#B9BCC5"}, {1, "#8F929B"}}}; // top to bottom
} kLaptop;

constexpr struct {
    double cornerRadius = 0.014;
    double line = 0.0015;         // at least one pixel
    double toolbarMiddle = 0.029; // above the screen: half the toolbar's height
    double lightRadius = 0.0075;
    std::array<Light, 3> lights = {{{0.03, "#FF6B6B"}, {0.052, "#FFC24B"}, {0.074, "#3ECF8E"}}};
    double fieldWidth = 0.42;
    double fieldHeight = 0.03; // t: the lock and the address text are measured in it
    double placeholderWidth = 0.15;
    const char* window = "#F4F5F8";
    const char* border = "#D3D6DF";
    const char* field = "#FFFFFF";
    const char* fieldEdge = "#DADDE5";
    const char* lock = "#9AA0AD";
    const char* placeholder = "#C5C9D3";
    const char* separator = "#E1E3EA";
} kBrowser;

QColor hex(const char* text) {
    return toQColor(RGBAColor::parse(QString::fromLatin1(text)));
}

double maxY(const QRectF& up) {
    return up.y() + up.height();
}

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const char* color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(hex(color));
    painter.drawRoundedRect(rect, radius, radius);
}

// The outline of `rect` drawn inside it: inset by half the line width.
void strokeRounded(QPainter& painter, const QRectF& rect, double radius, double width, const char* color) {
    painter.setPen(QPen(hex(color), width));
    painter.setBrush(Qt::NoBrush);
    const double h = width / 2;
    painter.drawRoundedRect(rect.adjusted(h, h, -h, -h), radius, radius);
}

void fillDisc(QPainter& painter, QPointF centre, double radius, const char* color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(hex(color));
    painter.drawEllipse(centre, radius, radius);
}

// The painter has y upwards; `screen` is where the screen goes, `frameWidth` the whole width.
void drawLaptop(QPainter& painter, const QRectF& screen, double frameWidth) {
    const auto& k = kLaptop;
    const double u = screen.width();
    const QRectF lid(screen.x() - k.lidOverhang * u, screen.y() - k.lidBelow * u, u * (1 + 2 * k.lidOverhang),
                     screen.height() + 2 * k.lidBelow * u);
    fillRounded(painter, lid, k.lidRadius * u, k.lid);
    strokeRounded(painter, lid, k.lidRadius * u, std::max(1.0, k.bezelLine * u), k.bezel);

    const QPointF camera(screen.center().x(), maxY(screen) + k.cameraAbove * u);
    fillDisc(painter, camera, k.cameraRadius * u, k.camera);
    fillDisc(painter, camera, k.lensShare * k.cameraRadius * u, k.lens);

    // The base: flat on top, its bottom corners rounded by half its height.
    const double b = k.baseHeight * u;
    QPainterPath base;
    base.moveTo(0, b);
    base.lineTo(frameWidth, b);
    base.arcTo(QRectF(frameWidth - b, 0, b, b), 0, 90);
    base.arcTo(QRectF(0, 0, b, b), 90, 90);
    base.closeSubpath();

    painter.save();
    painter.setClipPath(base);
    QLinearGradient shine(0, b, 0, 0);
    for (const Stop& stop : k.base)
        shine.setColorAt(stop.at, hex(stop.color));
    painter.fillRect(QRectF(0, 0, frameWidth, b), shine);
    const QRectF notch(frameWidth / 2 - k.notchWidth * u / 2, (1 - k.notchHeight) * b, k.notchWidth * u,
                       k.notchHeight * b);
    fillRounded(painter, notch, k.notchRadius * b, k.notch);
    painter.restore();
}

void drawBrowser(QPainter& painter, const QRectF& screen, QSizeF frame) {
    const auto& k = kBrowser;
    const double u = screen.width();
    const double line = std::max(1.0, k.line * u);
    const QRectF window(QPointF(0, 0), frame);
    fillRounded(painter, window, k.cornerRadius * u, k.window);
    strokeRounded(painter, window, k.cornerRadius * u, line, k.border);

    const double cy = maxY(screen) + k.toolbarMiddle * u;
    for (const Light& light : k.lights)
        fillDisc(painter, {light.x * u, cy}, k.lightRadius * u, light.color);

    const double t = k.fieldHeight * u;
    const QRectF field(frame.width() / 2 - k.fieldWidth * u / 2, cy - t / 2, k.fieldWidth * u, t);
    fillRounded(painter, field, t / 2, k.field);
    strokeRounded(painter, field, t / 2, line, k.fieldEdge);

    const QRectF body(field.x() + 0.55 * t, cy - 0.17 * t, 0.3 * t, 0.26 * t);
    painter.fillRect(body, hex(k.lock));
    const double shackle = 0.32 * body.width();
    const QRectF around(body.center().x() - shackle, maxY(body) - shackle, 2 * shackle, 2 * shackle);
    QPainterPath arc;
    arc.arcMoveTo(around, 0);
    arc.arcTo(around, 0, -180); // the upper half, with y upwards
    painter.setPen(QPen(hex(k.lock), std::max(0.75, 0.06 * t), Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);

    const QRectF placeholder(body.x() + body.width() + 0.35 * t, cy - 0.1 * t, k.placeholderWidth * u,
                             0.2 * t);
    fillRounded(painter, placeholder, placeholder.height() / 2, k.placeholder);
    painter.fillRect(QRectF(screen.x(), maxY(screen), u, line), hex(k.separator));
}

// The scale the frame is drawn at: 1 up to 1.001, else the next power of the square root of 2.
double drawingScale(double scale) {
    return scale > 1.001 ? std::pow(2.0, std::ceil(2 * std::log2(scale)) / 2) : 1;
}

} // namespace

std::optional<PlacedArt> image(DeviceFrame style, QSizeF points, double scale, Artwork& art) {
    const double width = points.width();
    const double height = points.height();
    if (style == DeviceFrame::none || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(scale) || width <= 4 || height <= 4 || scale <= 0)
        return std::nullopt;
    const double q = drawingScale(scale);
    const double w = std::round(width * q);
    const double h = std::round(height * q);
    const Insets i = insets(style);
    const double frameWidth = (1 + i.left + i.right) * w;
    const double frameHeight = h + (i.top + i.bottom) * w;
    if (!(frameWidth * frameHeight < kMaxFramePixels)) return std::nullopt;

    const ArtKey key(QStringLiteral("device"),
                     {ArtKey::text(enumText(style)), ArtKey::number(w), ArtKey::number(h)});
    const auto drawn = art.cache().findOrDraw(key, [&] {
        QImage bitmap(std::max(1, int(std::ceil(frameWidth))), std::max(1, int(std::ceil(frameHeight))),
                      QImage::Format_ARGB32_Premultiplied);
        if (bitmap.isNull()) return bitmap;
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform(1, 0, 0, -1, 0, bitmap.height())); // y upwards from the bottom edge
        const QRectF screen(i.left * w, i.bottom * w, w, h);
        if (style == DeviceFrame::macBook)
            drawLaptop(painter, screen, frameWidth);
        else
            drawBrowser(painter, screen, {frameWidth, frameHeight});
        return bitmap;
    });
    if (!drawn) return std::nullopt;
    const double r = scale / q;
    return PlacedArt{*drawn, r == 1 ? QTransform() : QTransform::fromScale(r, r)};
}

void draw(QPainter& painter, DeviceFrame style, QSizeF points, double scale, QPointF frameOrigin,
          CanvasSpace space) {
    const auto frame = image(style, points, scale);
    if (!frame) return;
    const double drawnHeight = frame->transform.mapRect(QRectF(frame->image.rect())).height();
    const QPointF topLeft = space.toImage(QPointF(frameOrigin.x(), frameOrigin.y() + drawnHeight));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(frame->transform * QTransform::fromTranslate(topLeft.x(), topLeft.y()), true);
    painter.drawImage(QPointF(0, 0), frame->image);
    painter.restore();
}

} // namespace vistrel::DeviceChrome
