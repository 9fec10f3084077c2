#pragma once

// Helpers for the prop tests: requests, drawing one kind's art into a known rectangle, and
// reading what was drawn.

#include "Render/frame/FontMap.h"
#include "Render/props/PropArt.h"
#include "Render/props/PropArtParams.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdlib>
#include <functional>

namespace vistrel::testing {

inline PropArt::Params propParams(const QString& id, double width, double height, double line = 2) {
    PropArt::Params params;
    params.id = id;
    params.width = width;
    params.height = height;
    params.line = line;
    params.color = RGBAColor{1, 0.5, 0, 1};
    return params;
}

// A transparent image of `size` with `paint` run on a canvas over it.
inline QImage drawnImage(QSize size, const std::function<void(PropCanvas&)>& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    FontMap::prepareForText(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PropCanvas canvas(painter);
    paint(canvas);
    return image;
}

// The art of a request drawn into `rect` of an image of `size`, with no margin logic involved.
inline QImage kindImage(const PropArt::Params& params, QSize size, const QRectF& rect) {
    return drawnImage(size, [&](PropCanvas& canvas) { PropArt::draw(params, rect, canvas); });
}

// The smallest rectangle holding every pixel whose alpha exceeds `minAlpha`; empty when none.
inline QRect inkBounds(const QImage& image, int minAlpha = 0) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > minAlpha) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline bool isBlank(const QImage& image) {
    return inkBounds(image).isEmpty();
}

inline double alphaSum(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
    return sum;
}

// The smallest rectangle holding every pixel that differs between two images of one size by
// more than `tolerance` in any channel.
inline QRect differenceBounds(const QImage& a, const QImage& b, int tolerance = 8) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

inline bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where the prop tests leave pictures for a reviewer: beside the test binary, in the build tree.
inline QString propPicturesDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/prop-pictures");
    QDir().mkpath(dir);
    return dir;
}

} // namespace vistrel::testing
