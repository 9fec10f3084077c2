#include "Render/export/GIFFrameChange.h"

#include "Render/imageops/PaletteQuantizer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vistrel {

namespace {

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The bounding rectangle of the pixels that differ at all; empty when none does.
QRect differingArea(const QImage& before, const QImage& after) {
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

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > GIFChanges::kTolerance ||
           std::abs(qGreen(a) - qGreen(b)) > GIFChanges::kTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > GIFChanges::kTolerance;
}

} // namespace

GIFChanges::Change GIFChanges::next(const QImage& newPicture) {
    const QImage picture = newPicture.convertToFormat(QImage::Format_RGB32);
    if (drawnFrom_.isNull() || drawnFrom_.size() != picture.size()) {
        drawnFrom_ = picture.copy();
        return {true, picture.rect(), {}};
    }
    const QRect candidates = differingArea(drawnFrom_, picture);
    if (candidates.isEmpty()) return {};

    std::vector<std::uint8_t> mask(std::size_t(candidates.width()) * std::size_t(candidates.height()));
    QRect area;
    for (int y = candidates.top(); y <= candidates.bottom(); ++y) {
        const QRgb* now = row(picture, y) + candidates.left();
        auto* drawn = reinterpret_cast<QRgb*>(drawnFrom_.scanLine(y)) + candidates.left();
        std::uint8_t* out = mask.data() + std::size_t(y - candidates.top()) * std::size_t(candidates.width());
        for (int x = 0; x < candidates.width(); ++x) {
            if (!differs(drawn[x], now[x])) continue;
            out[x] = 1;
            drawn[x] = now[x];
            area |= QRect(candidates.left() + x, y, 1, 1);
        }
    }
    if (area.isEmpty()) return {};
    Change change{false, area, std::vector<std::uint8_t>(std::size_t(area.width()) * std::size_t(area.height()))};
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(change.changed.data() + std::size_t(y - area.top()) * std::size_t(area.width()),
                    mask.data() + std::size_t(y - candidates.top()) * std::size_t(candidates.width()) +
                        std::size_t(area.left() - candidates.left()),
                    std::size_t(area.width()));
    return change;
}

GIFFrame gifFrameOfChange(const QImage& newPicture, const GIFChanges::Change& change, int delayHundredths) {
    const QImage picture = newPicture.convertToFormat(QImage::Format_RGB32);
    if (change.whole) {
        imageops::IndexedImage indexed = imageops::quantize(picture);
        return {picture.rect(), std::move(indexed.palette), std::move(indexed.indices), std::nullopt,
                delayHundredths};
    }
    if (change.area.isEmpty()) return {QRect(0, 0, 1, 1), {qRgb(0, 0, 0), qRgb(0, 0, 0)}, {1}, 1, delayHundredths};

    const QRect area = change.area;
    const bool someUnchanged = std::find(change.changed.begin(), change.changed.end(), 0) != change.changed.end();
    // The area's pixels in place: the picture outlives this read-only view of them.
    const QImage pixels(picture.constScanLine(area.top()) + std::size_t(area.left()) * sizeof(QRgb),
                        area.width(), area.height(), picture.bytesPerLine(), QImage::Format_RGB32);
    imageops::IndexedImage indexed = imageops::quantize(pixels, change.changed, someUnchanged ? 255 : 256);
    if (!someUnchanged)
        return {area, std::move(indexed.palette), std::move(indexed.indices), std::nullopt, delayHundredths};

    const auto transparent = std::uint8_t(indexed.palette.size());
    for (std::size_t i = 0; i < change.changed.size(); ++i)
        if (!change.changed[i]) indexed.indices[i] = transparent;
    indexed.palette.push_back(qRgb(0, 0, 0));
    return {area, std::move(indexed.palette), std::move(indexed.indices), transparent, delayHundredths};
}

GIFFrame gifFrameOfChange(const QImage& previous, const QImage& picture, int delayHundredths) {
    GIFChanges changes;
    if (!previous.isNull()) changes.next(previous);
    return gifFrameOfChange(picture, changes.next(picture), delayHundredths);
}

} // namespace vistrel
