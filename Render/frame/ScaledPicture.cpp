#include "Render/frame/ScaledPicture.h"

#include "Render/frame/CanvasSpace.h"
#include "Render/frame/ImageCache.h"
#include "Render/imageops/ImageLimits.h"
#include "Render/imageops/detail/GatherKernels.h"
#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/Resampling.h"
#include "Render/imageops/detail/RowMixKernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {
namespace scaled_picture_detail {

Taps taps(int destinationStart, int count, double targetStart, double scale, double sampleStart,
          int clampStart, int clampEnd) {
    Taps t;
    t.first.resize(std::size_t(count));
    t.second.resize(std::size_t(count));
    t.weight.resize(std::size_t(count));
    for (std::size_t i = 0; i < std::size_t(count); ++i) {
        const double centre = destinationStart + double(i) + 0.5;
        const double u = std::clamp(sampleStart + (centre - targetStart) * scale - 0.5, double(clampStart),
                                    double(clampEnd - 1));
        const int base = int(std::floor(u));
        const auto weight = uint32_t(std::lround((u - base) * 256));
        // A weight of 256 is the next pixel on its own.
        t.first[i] = weight == 256 ? std::min(base + 1, clampEnd - 1) : base;
        t.second[i] = std::min(base + 1, clampEnd - 1);
        t.weight[i] = weight == 256 ? 0 : weight;
    }
    return t;
}

uint32_t coverage(double p, double lo, double hi) {
    return uint32_t(std::lround(std::clamp(std::min(p + 1, hi) - std::max(p, lo), 0.0, 1.0) * 255));
}

void rowCoverage(const QRectF& inFrame, const RoundedTarget& target, double radius, int y, int left,
                 const uint32_t* columnCover, uint32_t* cover, std::size_t count) {
    const uint32_t rowCover = coverage(y, inFrame.top(), inFrame.bottom());
    for (std::size_t i = 0; i < count; ++i)
        cover[i] = columnCover[i] * rowCover / 255;
    const double centreY = y + 0.5;
    const bool topBand = target.roundTop && centreY < inFrame.top() + radius;
    const bool bottomBand = target.roundBottom && centreY > inFrame.bottom() - radius;
    if ((topBand || bottomBand) && radius > 0) {
        const double dy = centreY - (topBand ? inFrame.top() + radius : inFrame.bottom() - radius);
        for (std::size_t i = 0; i < count; ++i) {
            const double centreX = left + double(i) + 0.5;
            const bool nearLeft = centreX < inFrame.left() + radius;
            if (!nearLeft && !(centreX > inFrame.right() - radius)) continue;
            const double dx = centreX - (nearLeft ? inFrame.left() + radius : inFrame.right() - radius);
            const double inside = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
            cover[i] = std::min(cover[i], uint32_t(std::lround(inside * 255)));
        }
    }
}

} // namespace scaled_picture_detail

namespace {

using namespace scaled_picture_detail;

using imageops::detail::mixBytes;
using imageops::detail::multiplyPixel;
using imageops::detail::sourceOver;

const uint8_t* bytesOf(const uint32_t* pixels) {
    return reinterpret_cast<const uint8_t*>(pixels);
}

// Bilinear sampling reads two source pixels per destination pixel, so a picture reduced further
// than this skips pixels and aliases: fine text shimmers as it moves.
constexpr double kLargestBilinearReduction = 1.5;

// Half-size levels of recent pictures. A held frame and a screen frame shown in several output
// frames come back as the same image, and are reduced once. They come back while the frames
// that show them are drawn together, so a few levels are enough; more would only hold memory.
ImageCache& halfLevels() {
    static ImageCache cache(qint64(16) * 1024 * 1024);
    return cache;
}

// The picture reduced by `factor` (a power of two) with 2 x 2 box averages per halving.
QImage reducedLevel(const QImage& picture, int factor) {
    const QString key = QStringLiteral("%1|%2").arg(picture.cacheKey()).arg(factor);
    return halfLevels().obtain(key, [&] {
        QImage level = picture;
        for (int f = 1; f < factor; f *= 2)
            level = imageops::detail::reduceByBoxes(level, 2, 0, imageops::EdgeMode::Clamp).image;
        return level;
    });
}

// The fully covered middle of an opaque picture's rows as drawn at one framing: a screen that
// did not change, drawn again where it was, is copied rather than sampled again. A framing is
// stored the second time it is drawn, so pictures drawn once (a moving screen) cost nothing.
class Interiors {
public:
    static Interiors& shared() {
        static Interiors interiors;
        return interiors;
    }

    std::optional<QImage> find(const QString& key) { return cache_.find(key); }

    // Whether the framing under `key` was drawn before (and should be stored this time).
    bool seenBefore(const QString& key) {
        const std::lock_guard lock(mutex_);
        if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return true;
        seen_[next_] = key;
        next_ = (next_ + 1) % seen_.size();
        return false;
    }

    void insert(const QString& key, const QImage& interior) { cache_.insert(key, interior); }

private:
    // Three 1080p interiors: the frames drawn together share one or two.
    ImageCache cache_{qint64(24) * 1024 * 1024};
    std::mutex mutex_;
    std::array<QString, 8> seen_;
    std::size_t next_ = 0;
};

QString interiorKey(const QImage& picture, QPoint frameOrigin, QSize frameSize, const QRect& crop,
                    const RoundedTarget& target) {
    const QRectF& r = target.rect;
    return QStringList{QString::number(picture.cacheKey()),
                       QString::number(frameOrigin.x()),
                       QString::number(frameOrigin.y()),
                       QString::number(frameSize.width()),
                       QString::number(frameSize.height()),
                       QString::number(crop.x()),
                       QString::number(crop.y()),
                       QString::number(crop.width()),
                       QString::number(crop.height()),
                       keyNumber(r.x()),
                       keyNumber(r.y()),
                       keyNumber(r.width()),
                       keyNumber(r.height()),
                       keyNumber(target.radius),
                       QString::number(int(target.roundTop) * 2 + int(target.roundBottom))}
        .join(u'|');
}

// Source rows resampled to the destination columns; the last two asked for are kept.
class RowCache {
public:
    RowCache(const QImage& picture, const Taps& columns)
        : picture_(picture), columns_(columns.first, columns.second, columns.weight, picture.width()) {
        for (auto& row : rows_)
            row.resize(columns.first.size());
    }
    const uint32_t* row(int index) {
        for (std::size_t s = 0; s < 2; ++s)
            if (index_[s] == index) return rows_[s].data();
        const std::size_t slot = next_;
        next_ ^= 1;
        index_[slot] = index;
        columns_.mixRow(reinterpret_cast<const uint32_t*>(picture_.constScanLine(index)), rows_[slot].data());
        return rows_[slot].data();
    }

private:
    const QImage& picture_;
    const imageops::detail::GatherColumns columns_;
    std::array<std::vector<uint32_t>, 2> rows_;
    std::array<int, 2> index_{-1, -1};
    std::size_t next_ = 0;
};

// Whether every pixel of [begin, end) is opaque: a decoded recording's pictures are, though their
// format could hold transparency, and an opaque row is copied rather than blended pixel by pixel.
bool allOpaque(const uint32_t* pixels, std::size_t begin, std::size_t end) {
    uint32_t all = 0xff000000u;
    for (std::size_t i = begin; i < end; ++i)
        all &= pixels[i];
    return (all >> 24) == 0xff;
}

// Blends `sample` with the given coverage onto `out` over [begin, end).
void composite(uint32_t* out, const uint32_t* sample, const uint32_t* cover, std::size_t begin,
               std::size_t end, bool opaque) {
    for (std::size_t i = begin; i < end; ++i) {
        const uint32_t c = cover[i];
        if (c == 255 && opaque)
            out[i] = sample[i];
        else if (c != 0)
            out[i] = sourceOver(out[i], c == 255 ? sample[i] : multiplyPixel(sample[i], c));
    }
}

} // namespace

void forgetReducedPictures() { halfLevels().clear(); }

int scaledPictureReduction(const QRect& crop, QSize pictureSize, const QRectF& target) {
    // A picture reduced by more than the bilinear limit is sampled from an area-averaged level
    // that halves it as often as needed.
    const QRect source = crop.intersected(QRect(QPoint(0, 0), pictureSize));
    int factor = 1;
    while (crop.width() / (factor * target.width()) > kLargestBilinearReduction &&
           crop.height() / (factor * target.height()) > kLargestBilinearReduction &&
           source.width() >= 2 * factor && source.height() >= 2 * factor)
        factor *= 2;
    return factor;
}

void drawScaledPicture(QImage& frame, QPoint frameOrigin, const QImage& picture, const QRect& crop,
                       const RoundedTarget& target) {
    const QRect source = crop.intersected(picture.rect());
    const QRectF& rect = target.rect;
    if (source.isEmpty() || frame.isNull() || !isDrawableRect(rect) || !(rect.width() > 0 && rect.height() > 0))
        return;
    // A target so thin that its scale is not a number draws nothing either.
    if (!std::isfinite(crop.width() / rect.width()) || !std::isfinite(crop.height() / rect.height())) return;
    if (frame.format() != QImage::Format_ARGB32_Premultiplied) return;
    const bool opaque = picture.format() == QImage::Format_RGB32;
    const QImage full = opaque ? picture : imageops::toPremultiplied(picture);

    const QRectF inFrame = rect.translated(-frameOrigin);
    const double left = inFrame.left();
    const double right = inFrame.right();
    const double top = inFrame.top();
    const double bottom = inFrame.bottom();
    const QRect touched = QRect(QPoint(int(std::floor(left)), int(std::floor(top))),
                                QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1))
                              .intersected(frame.rect());
    if (touched.isEmpty()) return;

    const int factor = scaledPictureReduction(crop, picture.size(), rect);
    const QImage pixels = factor == 1 ? full : reducedLevel(full, factor);
    const auto levelEnd = [&](int end) { return (end + factor - 1) / factor; };
    const Taps columns = taps(touched.left(), touched.width(), left, crop.width() / rect.width() / factor,
                              double(source.left()) / factor, source.left() / factor,
                              levelEnd(source.left() + source.width()));
    const Taps rows =
        taps(touched.top(), touched.height(), top, crop.height() / rect.height() / factor,
             double(source.top()) / factor, source.top() / factor, levelEnd(source.top() + source.height()));
    const double radius = std::clamp(target.radius, 0.0, std::min(rect.width(), rect.height()) / 2);

    const std::size_t width = std::size_t(touched.width());
    std::vector<uint32_t> columnCover(width);
    for (std::size_t i = 0; i < width; ++i)
        columnCover[i] = coverage(touched.left() + double(i), left, right);

    // The columns the rectangle covers completely.
    const auto firstFull = std::find(columnCover.begin(), columnCover.end(), 255u);
    const std::size_t fullStart = std::size_t(firstFull - columnCover.begin());
    const std::size_t fullEnd = fullStart + std::size_t(std::find_if(firstFull, columnCover.end(),
                                                                     [](uint32_t c) { return c != 255; }) -
                                                        firstFull);

    // An opaque picture's fully covered rows, as sampled by an earlier drawing at the same
    // framing, or into `storing` for the next one.
    const QString key = opaque ? interiorKey(picture, frameOrigin, frame.size(), crop, target) : QString();
    const std::optional<QImage> stored = opaque ? Interiors::shared().find(key) : std::nullopt;
    QImage storing;
    if (opaque && !stored && Interiors::shared().seenBefore(key))
        storing = QImage(int(width), touched.height(), QImage::Format_RGB32);

    RowCache cache(pixels, columns);
    std::vector<uint32_t> line(width);
    std::vector<uint32_t> cover(width);
    for (int j = 0; j < touched.height(); ++j) {
        const int y = touched.top() + j;
        const std::size_t r = std::size_t(j);
        auto* out = reinterpret_cast<uint32_t*>(frame.scanLine(y)) + touched.left();
        const uint32_t rowCover = coverage(y, top, bottom);
        const double centreY = y + 0.5;
        const bool topBand = target.roundTop && centreY < top + radius;
        const bool bottomBand = target.roundBottom && centreY > bottom - radius;
        if (rowCover == 255 && !topBand && !bottomBand && opaque && stored) {
            const auto* samples = reinterpret_cast<const uint32_t*>(stored->constScanLine(j));
            composite(out, samples, columnCover.data(), 0, fullStart, true);
            std::memcpy(out + fullStart, samples + fullStart, (fullEnd - fullStart) * sizeof(uint32_t));
            composite(out, samples, columnCover.data(), fullEnd, width, true);
            continue;
        }
        const uint32_t* upper = cache.row(rows.first[r]);
        const uint32_t weight = rows.weight[r];
        const uint32_t* lower = weight != 0 ? cache.row(rows.second[r]) : upper;
        // The row's samples over [begin, end), written to `into` at the same places.
        const auto sampleInto = [&](uint32_t* into, std::size_t begin, std::size_t end) {
            if (begin >= end) return;
            if (weight == 0)
                std::memcpy(into + begin, upper + begin, (end - begin) * sizeof(uint32_t));
            else
                mixBytes(bytesOf(upper + begin), 256 - weight, bytesOf(lower + begin), weight,
                         reinterpret_cast<uchar*>(into + begin), (end - begin) * 4);
        };

        if (rowCover == 255 && !topBand && !bottomBand && opaque) {
            // An opaque picture's fully covered pixels are made straight in the frame.
            sampleInto(line.data(), 0, fullStart);
            composite(out, line.data(), columnCover.data(), 0, fullStart, true);
            sampleInto(out, fullStart, fullEnd);
            sampleInto(line.data(), fullEnd, width);
            composite(out, line.data(), columnCover.data(), fullEnd, width, true);
            if (!storing.isNull()) {
                auto* samples = reinterpret_cast<uint32_t*>(storing.scanLine(j));
                std::memcpy(samples, line.data(), fullStart * sizeof(uint32_t));
                std::memcpy(samples + fullStart, out + fullStart, (fullEnd - fullStart) * sizeof(uint32_t));
                std::memcpy(samples + fullEnd, line.data() + fullEnd, (width - fullEnd) * sizeof(uint32_t));
            }
            continue;
        }
        const uint32_t* sample = upper;
        if (weight != 0) {
            sampleInto(line.data(), 0, width);
            sample = line.data();
        }
        if (rowCover == 255 && !topBand && !bottomBand) {
            // Most rows: only the partly covered pixels at the ends need blending.
            composite(out, sample, columnCover.data(), 0, fullStart, false);
            if (allOpaque(sample, fullStart, fullEnd))
                std::memcpy(out + fullStart, sample + fullStart, (fullEnd - fullStart) * sizeof(uint32_t));
            else
                composite(out, sample, columnCover.data(), fullStart, fullEnd, false);
            composite(out, sample, columnCover.data(), fullEnd, width, false);
            continue;
        }

        // Rows at the rectangle's top and bottom edges and beside its rounded corners.
        rowCoverage(inFrame, target, radius, y, touched.left(), columnCover.data(), cover.data(), width);
        composite(out, sample, cover.data(), 0, width, opaque);
    }
    if (!storing.isNull()) Interiors::shared().insert(key, storing);
}

} // namespace vistrel
