#include "Render/export/GIFFrameChange.h"

#include "Render/imageops/PaletteQuantizer.h"

#include <algorithm>
#include <cstring>

namespace vistrel {

namespace {

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The bounding rectangle of the pixels that differ; empty when none does.
QRect changedArea(const QImage& before, const QImage& after) {
    const auto rowBytes = std::size_t(after.width()) * sizeof(QRgb);
    int top = 0;
    while (top < after.height() && std::memcmp(row(before, top), row(after, top), rowBytes) == 0)
        ++top;
    if (top == after.height()) return {};
    int bottom = after.height() - 1;
    while (std::memcmp(row(before, bottom), row(after, bottom), rowBytes) == 0)
        --bottom;
    int left = after.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* a = row(before, y);
        const QRgb* b = row(after, y);
        int x = 0;
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = after.width() - 1;
        while (x > right && a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

GIFFrame wholePicture(const QImage& picture, int delayHundredths) {
    imageops::IndexedImage indexed = imageops::quantize(picture);
    return {picture.rect(), std::move(indexed.palette), std::move(indexed.indices), std::nullopt,
            delayHundredths};
}

} // namespace

GIFFrame gifFrameOfChange(const QImage& previousPicture, const QImage& newPicture, int delayHundredths) {
    const QImage picture = newPicture.convertToFormat(QImage::Format_RGB32);
    if (previousPicture.isNull() || previousPicture.size() != picture.size())
        return wholePicture(picture, delayHundredths);
    const QImage previous = previousPicture.convertToFormat(QImage::Format_RGB32);
    const QRect area = changedArea(previous, picture);
    if (area.isEmpty()) return {QRect(0, 0, 1, 1), {qRgb(0, 0, 0), qRgb(0, 0, 0)}, {1}, 1, delayHundredths};

    std::vector<std::uint8_t> changed(std::size_t(area.width()) * std::size_t(area.height()));
    auto out = changed.begin();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* a = row(previous, y) + area.left();
        const QRgb* b = row(picture, y) + area.left();
        for (int x = 0; x < area.width(); ++x)
            *out++ = a[x] != b[x];
    }
    const bool someUnchanged = std::find(changed.begin(), changed.end(), 0) != changed.end();
    // The area's pixels in place: the picture outlives this read-only view of them.
    const QImage pixels(picture.constScanLine(area.top()) + std::size_t(area.left()) * sizeof(QRgb),
                        area.width(), area.height(), picture.bytesPerLine(), QImage::Format_RGB32);
    imageops::IndexedImage indexed = imageops::quantize(pixels, changed, someUnchanged ? 255 : 256);
    if (!someUnchanged)
        return {area, std::move(indexed.palette), std::move(indexed.indices), std::nullopt, delayHundredths};

    const auto transparent = std::uint8_t(indexed.palette.size());
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (!changed[i]) indexed.indices[i] = transparent;
    indexed.palette.push_back(qRgb(0, 0, 0));
    return {area, std::move(indexed.palette), std::move(indexed.indices), transparent, delayHundredths};
}

} // namespace vistrel
