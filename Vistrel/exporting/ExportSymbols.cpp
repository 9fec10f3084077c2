#include "Vistrel/exporting/ExportSymbols.h"

#include "Vistrel/design/symbols/StudioSymbol.h"

#include <QPainter>
#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel::ExportSymbols {

namespace {

// Strokes and fills in a 24-unit square, scaled into the box.
void draw(QPainter& p, const QString& name, const QColor& color) {
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const auto filled = [&] {
        p.setBrush(color);
        p.setPen(Qt::NoPen);
    };
    const auto cutOut = [&](const QPainterPath& mark) {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    if (name == u"square.and.arrow.up") {
        p.drawPolyline(QPolygonF({{8, 9}, {5, 9}, {5, 21}, {19, 21}, {19, 9}, {16, 9}}));
        p.drawLine(QPointF(12, 3), QPointF(12, 14));
        p.drawPolyline(QPolygonF({{8, 7}, {12, 3}, {16, 7}}));
    } else if (name == u"checkmark.circle.fill" || name == u"xmark.circle.fill" || name == u"xmark.circle") {
        if (name == u"xmark.circle") {
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.drawLine(QPointF(9, 9), QPointF(15, 15));
            p.drawLine(QPointF(15, 9), QPointF(9, 15));
            return;
        }
        filled();
        p.drawEllipse(QPointF(12, 12), 10, 10);
        QPainterPath mark;
        if (name == u"checkmark.circle.fill") {
            mark.moveTo(7.5, 12.5);
            mark.lineTo(10.5, 15.5);
            mark.lineTo(16.5, 8.5);
        } else {
            mark.moveTo(8.5, 8.5);
            mark.lineTo(15.5, 15.5);
            mark.moveTo(15.5, 8.5);
            mark.lineTo(8.5, 15.5);
        }
        cutOut(mark);
    } else if (name == u"play.rectangle.fill") {
        filled();
        p.drawRoundedRect(QRectF(2, 5, 20, 14), 3.5, 3.5);
        QPainterPath triangle;
        triangle.addPolygon(QPolygonF({{10, 9}, {15.5, 12}, {10, 15}, {10, 9}}));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawPath(triangle);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (name == u"iphone") {
        p.drawRoundedRect(QRectF(7, 2.5, 10, 19), 2.5, 2.5);
        p.drawLine(QPointF(10.5, 5.5), QPointF(13.5, 5.5));
    } else if (name == u"briefcase.fill") {
        p.drawRoundedRect(QRectF(9, 4, 6, 4), 1.5, 1.5);
        filled();
        p.drawRoundedRect(QRectF(3, 7, 18, 13), 2.5, 2.5);
    } else if (name == u"at") {
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        QPainterPath ring;
        ring.moveTo(15.5, 9);
        ring.lineTo(15.5, 13.5);
        ring.cubicTo(15.5, 17, 21, 17, 21, 12);
        ring.arcTo(QRectF(3, 3, 18, 18), 0, -300);
        p.drawPath(ring);
    } else if (name == u"photo.on.rectangle.angled" || name == u"photo.on.rectangle") {
        p.drawRoundedRect(QRectF(3, 6, 18, 14), 2.5, 2.5);
        p.drawPolyline(QPolygonF({{3.5, 18}, {9, 12}, {13, 16}, {16, 13}, {20.5, 17.5}}));
        filled();
        p.drawEllipse(QPointF(15.5, 9.8), 1.7, 1.7);
    } else if (name == u"film.stack") {
        p.drawRoundedRect(QRectF(3, 7, 18, 14), 2.5, 2.5);
        p.drawLine(QPointF(6, 4), QPointF(18, 4));
        p.drawLine(QPointF(8, 7), QPointF(8, 21));
        p.drawLine(QPointF(16, 7), QPointF(16, 21));
    } else if (name == u"square.stack") {
        p.drawRoundedRect(QRectF(4, 8, 13, 13), 2.5, 2.5);
        p.drawPolyline(QPolygonF({{8, 5}, {20, 5}, {20, 17}}));
    } else if (name == u"info.circle") {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        filled();
        p.drawEllipse(QPointF(12, 7.8), 1.2, 1.2);
    } else if (name == u"hand.draw") {
        QPainterPath wave;
        wave.moveTo(3, 16);
        wave.cubicTo(7, 6, 10, 6, 11, 12);
        wave.cubicTo(12, 18, 16, 18, 21, 8);
        p.drawPath(wave);
    } else if (name == u"captions.bubble" || name == u"translate") {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(2.5, 4, 19, 13), 3, 3);
        bubble.moveTo(7, 17);
        bubble.lineTo(6, 21);
        bubble.lineTo(11, 17);
        p.drawPath(bubble);
        if (name == u"translate") {
            p.drawText(QRectF(2.5, 4, 19, 13), Qt::AlignCenter, QStringLiteral("A"));
        } else {
            p.drawLine(QPointF(6.5, 9), QPointF(17.5, 9));
            p.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 12.5));
        }
    } else if (name == u"folder") {
        p.drawPolyline(QPolygonF({{3, 19}, {3, 5}, {9, 5}, {11, 8}, {21, 8}, {21, 19}, {3, 19}}));
    } else if (name == u"exclamationmark.triangle") {
        p.drawPolygon(QPolygonF({{12, 3}, {22, 20}, {2, 20}}));
        p.drawLine(QPointF(12, 9), QPointF(12, 14));
        p.drawPoint(QPointF(12, 17));
    } else if (name == u"checkmark.seal.fill") {
        filled();
        QPainterPath seal;
        for (int i = 0; i < 24; ++i) {
            const double angle = i * 3.14159265 / 12;
            const double r = i % 2 ? 8.5 : 10.5;
            const QPointF point(12 + r * std::cos(angle), 12 + r * std::sin(angle));
            i ? seal.lineTo(point) : seal.moveTo(point);
        }
        seal.closeSubpath();
        p.drawPath(seal);
        QPainterPath mark;
        mark.moveTo(8, 12.5);
        mark.lineTo(11, 15.5);
        mark.lineTo(16.5, 9);
        cutOut(mark);
    }
}

bool isOwn(const QString& name) {
    static const QStringList own = {
        QStringLiteral("square.and.arrow.up"), QStringLiteral("checkmark.circle.fill"), QStringLiteral("xmark.circle.fill"),
        QStringLiteral("xmark.circle"), QStringLiteral("play.rectangle.fill"), QStringLiteral("iphone"),
        QStringLiteral("briefcase.fill"), QStringLiteral("at"), QStringLiteral("photo.on.rectangle.angled"),
        QStringLiteral("photo.on.rectangle"), QStringLiteral("film.stack"), QStringLiteral("square.stack"),
        QStringLiteral("info.circle"), QStringLiteral("hand.draw"), QStringLiteral("captions.bubble"),
        QStringLiteral("translate"), QStringLiteral("folder"), QStringLiteral("exclamationmark.triangle"),
        QStringLiteral("checkmark.seal.fill")};
    return own.contains(name);
}

} // namespace

void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color) {
    if (!isOwn(name)) return StudioSymbol::paint(painter, box, name, color);
    const double side = std::min(box.width(), box.height());
    // Drawn into a layer of its own, so the cut-out marks clear only the symbol.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    QImage layer(QSize(int(std::ceil(side * ratio)), int(std::ceil(side * ratio))), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 24, side / 24);
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        draw(p, name, color);
    }
    painter.drawImage(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side), layer);
}

} // namespace vistrel::ExportSymbols
