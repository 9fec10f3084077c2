#include "Vistrel/design/art/PresetThumbnail.h"

#include "Render/frame/CameraLayout.h"
#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/AspectRatio.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vistrel {

namespace {

constexpr double kWindowAspect = 1.6;
const QColor kScreenFill(255, 255, 255, 235);

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QColor grey(double level, double opacity = 1) { return QColor::fromRgbF(level, level, level, opacity); }

} // namespace

PresetThumbnail::Geometry PresetThumbnail::geometry(const Look& look, bool hasCamera, const QRectF& space) {
    Geometry g;
    const double r = AspectRatios::ratio(look.aspect).value_or(16.0 / 9.0);
    const double h = std::min(space.width() / r, space.height());
    const double w = r * h;
    g.picture = QRectF(space.center().x() - w / 2, space.center().y() - h / 2, w, h);

    const LayoutSegment::Layout layout =
        hasCamera ? look.camera.defaultLayout : LayoutSegment::Layout::screenOnly;
    const CameraLayout::Geometry arranged = CameraLayout::arrange(layout, look, hasCamera, QSizeF(w, h));
    // The layout's rectangles rise from the bottom left; the picture's fall from the top left.
    const auto flipped = [&](const QRectF& rect) {
        return QRectF(g.picture.left() + rect.left(), g.picture.top() + h - rect.bottom(), rect.width(), rect.height());
    };
    const double pad = arranged.screenPadding;
    const QRectF area = flipped(arranged.screenRegion).adjusted(pad, pad, -pad, -pad);
    const double windowWidth = std::max(1.0, std::min(area.height() * kWindowAspect, area.width()));
    const double windowHeight = std::max(1.0, windowWidth / kWindowAspect);
    g.window = QRectF(0, 0, windowWidth, windowHeight);
    g.window.moveCenter(area.center());

    g.blackBackground = look.edgeToEdge;
    g.windowRadius = look.edgeToEdge ? 0 : std::max(1.0, std::min(w, h) * look.cornerRadius);
    g.frame = look.edgeToEdge ? DeviceFrame::none : look.deviceFrame;
    if (arranged.cameraRect) {
        g.camera = flipped(*arranged.cameraRect);
        g.cameraRadius = std::min(g.camera->width(), g.camera->height()) * arranged.cameraRadius;
    }
    return g;
}

void PresetThumbnail::paint(QPainter& painter, const QRectF& space, const Look& look, bool hasCamera,
                            const QWidget* themed) {
    const Geometry g = geometry(look, hasCamera, space);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = rounded(g.picture, 3);
    painter.save();
    painter.setClipPath(outline);
    if (g.blackBackground) painter.fillRect(g.picture, Qt::black);
    else BackgroundSwatch::paint(painter, g.picture, look.background, themed);

    // The window, with its bezel and base for a laptop or its bar for a browser.
    const QRectF& win = g.window;
    const double radius = g.windowRadius;
    QRectF outer = win;
    if (g.frame == DeviceFrame::macBook) {
        const double bezel = std::max(1.0, win.width() * 0.035);
        outer = win.adjusted(-bezel, -bezel, bezel, bezel);
    }
    if (look.shadowStyle != ShadowStyle::none) {
        const double opacity = std::min(1.0, look.shadowOpacity) * 0.7;
        painter.setPen(Qt::NoPen);
        for (int step = 2; step >= 1; --step) {
            painter.setBrush(QColor::fromRgbF(0, 0, 0, opacity / 3));
            painter.drawPath(rounded(outer.translated(0, 1).adjusted(-step, -step + 1, step, step), radius + step));
        }
    }
    painter.setPen(Qt::NoPen);
    switch (g.frame) {
    case DeviceFrame::none:
        painter.setBrush(kScreenFill);
        painter.drawPath(rounded(win, radius));
        break;
    case DeviceFrame::macBook: {
        const double bezel = (outer.width() - win.width()) / 2;
        painter.setBrush(grey(0.12));
        painter.drawPath(rounded(outer, radius + bezel));
        painter.setBrush(kScreenFill);
        painter.drawPath(rounded(win, radius));
        const double baseWidth = win.width() * 1.14;
        const double baseHeight = std::max(1.5, win.height() * 0.06);
        painter.setBrush(grey(0.72));
        const QRectF base(outer.center().x() - baseWidth / 2, outer.bottom(), baseWidth, baseHeight);
        painter.drawRoundedRect(base, baseHeight / 2, baseHeight / 2);
        break;
    }
    case DeviceFrame::browser: {
        const double bar = std::max(3.0, win.height() * 0.12);
        painter.save();
        painter.setClipPath(rounded(win, radius), Qt::IntersectClip);
        painter.fillRect(QRectF(win.left(), win.top(), win.width(), bar), grey(0.86));
        painter.fillRect(QRectF(win.left(), win.top() + bar, win.width(), std::max(1.0, win.height() - bar)), kScreenFill);
        const double dot = bar * 0.4;
        double x = win.left() + bar * 0.35;
        for (const char* colour : {"#FF5F57", "#FEBC2E", "#28C840"}) {
            painter.setBrush(hexColor(QLatin1String(colour)));
            painter.drawEllipse(QRectF(x, win.top() + (bar - dot) / 2, dot, dot));
            x += dot + std::max(1.0, bar * 0.25);
        }
        painter.restore();
        break;
    }
    }

    // The camera bubble with a person in it.
    if (g.camera) {
        painter.setBrush(QColor(15, 18, 34, 217));
        painter.drawPath(rounded(*g.camera, g.cameraRadius));
        const double glyph = std::max(4.0, std::min(g.camera->width(), g.camera->height()) * 0.45);
        QRectF place(0, 0, glyph, glyph);
        place.moveCenter(g.camera->center());
        SymbolRegistry::paint(painter, place, QStringLiteral("person.fill"), QColor(255, 255, 255, 204));
    }
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 64), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

PresetThumbnail::PresetThumbnail(const Look& look, bool hasCamera, QWidget* parent)
    : QWidget(parent), look_(look), hasCamera_(hasCamera) {
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PresetThumbnail::setLook(const Look& look, bool hasCamera) {
    look_ = look;
    hasCamera_ = hasCamera;
    update();
}

void PresetThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), look_, hasCamera_, this);
}

} // namespace vistrel
