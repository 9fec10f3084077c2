#include "Render/frame/PlanarPicture.h"

#include "Render/frame/CanvasSpace.h"
#include "Render/frame/PlanarRows.h"
#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/detail/Avx2Kernels.h"
#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/RowMixKernels.h"
#include "Render/media/detail/RgbToYuv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace vistrel {
namespace {

using namespace scaled_picture_detail;

// One plane's taps, with the weight of a pair whose second pixel is its first set to none, and
// for the vector form, each group of eight outputs whose pixels lie within sixteen bytes of the
// row: where those bytes start, and the shuffles that pick each output's pair from them.
struct PlaneTaps {
    Taps columns;
    Taps rows;
    std::vector<int> groupStart; // -1: the group's outputs are mixed one by one
    std::vector<uint8_t> firstPlace, secondPlace; // sixteen a group, the last eight unused
    std::vector<int16_t> laneWeights;             // eight a group: the second's weight times 128
};

constexpr int kGroup = 8;
constexpr int kGroupReach = 16;

void mixColumnsPortable(const uint8_t* row, const Taps& t, uint8_t* out, int begin, int end) {
    for (int i = begin; i < end; ++i) {
        const uint32_t w = t.weight[std::size_t(i)];
        out[i] = uint8_t((row[t.first[std::size_t(i)]] * (256 - w) + row[t.second[std::size_t(i)]] * w + 128) >> 8);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// ((256 - w) * a + w * b + 128) / 256 is a + (d * w + 128) >> 8 for d = b - a, which mulhrs
// makes from w * 128 as (d * w * 128 + 2^14) >> 15: the portable form's result exactly.
VISTREL_AVX2 inline void mixGroupAvx2(const uint8_t* row, const PlaneTaps& taps, int g, uint8_t* out) {
    const int begin = g * kGroup;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + taps.groupStart[std::size_t(g)]));
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.firstPlace.data() + g * kGroupReach));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.secondPlace.data() + g * kGroupReach));
    const __m128i a = _mm_cvtepu8_epi16(_mm_shuffle_epi8(bytes, first));
    const __m128i b = _mm_cvtepu8_epi16(_mm_shuffle_epi8(bytes, second));
    const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taps.laneWeights.data() + begin));
    const __m128i mixed = _mm_add_epi16(a, _mm_mulhrs_epi16(_mm_sub_epi16(b, a), weight));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + begin), _mm_packus_epi16(mixed, mixed));
}

// Two groups a step, one in each 128-bit lane.
VISTREL_AVX2 void mixGroupsAvx2(const uint8_t* row, const PlaneTaps& taps, uint8_t* out) {
    const int groups = int(taps.groupStart.size());
    const __m256i zero = _mm256_setzero_si256();
    int g = 0;
    for (; g + 1 < groups; g += 2) {
        const int start = taps.groupStart[std::size_t(g)], next = taps.groupStart[std::size_t(g) + 1];
        if (start < 0 || next < 0) {
            for (int h = g; h < g + 2; ++h)
                if (taps.groupStart[std::size_t(h)] < 0)
                    mixColumnsPortable(row, taps.columns, out, h * kGroup, (h + 1) * kGroup);
                else
                    mixGroupAvx2(row, taps, h, out);
            continue;
        }
        const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(row + next),
                                                  reinterpret_cast<const __m128i*>(row + start));
        const __m256i first =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.firstPlace.data() + g * kGroupReach));
        const __m256i second =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.secondPlace.data() + g * kGroupReach));
        const __m256i a = _mm256_unpacklo_epi8(_mm256_shuffle_epi8(bytes, first), zero);
        const __m256i b = _mm256_unpacklo_epi8(_mm256_shuffle_epi8(bytes, second), zero);
        const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps.laneWeights.data() + g * kGroup));
        const __m256i mixed = _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), weight));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + g * kGroup), _mm256_castsi256_si128(packed));
    }
    for (; g < groups; ++g)
        if (taps.groupStart[std::size_t(g)] < 0)
            mixColumnsPortable(row, taps.columns, out, g * kGroup, (g + 1) * kGroup);
        else
            mixGroupAvx2(row, taps, g, out);
}
#endif

// out[i] = the row's pair of output i mixed, for every output.
void mixColumns(const uint8_t* row, const PlaneTaps& taps, uint8_t* out) {
    const int count = int(taps.columns.first.size());
    int done = 0;
#ifdef VISTREL_AVX2_KERNELS
    if (imageops::detail::processorHasAvx2()) {
        mixGroupsAvx2(row, taps, out);
        done = int(taps.groupStart.size()) * kGroup;
    }
#endif
    mixColumnsPortable(row, taps.columns, out, done, count);
}

// `rowWidth` bytes of a source row may be read.
PlaneTaps planeTaps(Taps columns, Taps rows, int rowWidth) {
    PlaneTaps p{std::move(columns), std::move(rows), {}, {}, {}, {}};
    Taps& c = p.columns;
    for (std::size_t i = 0; i < c.first.size(); ++i)
        if (c.second[i] == c.first[i]) c.weight[i] = 0;
    const int groups = int(c.first.size()) / kGroup;
    p.groupStart.assign(std::size_t(groups), -1);
    p.firstPlace.assign(std::size_t(groups) * kGroupReach, 0x80);
    p.secondPlace.assign(std::size_t(groups) * kGroupReach, 0x80);
    p.laneWeights.resize(std::size_t(groups) * kGroup);
    for (int g = 0; g < groups; ++g) {
        const std::size_t begin = std::size_t(g) * kGroup;
        int low = c.first[begin], high = 0;
        for (std::size_t i = begin; i < begin + kGroup; ++i) {
            low = std::min({low, c.first[i], c.second[i]});
            high = std::max({high, c.first[i], c.second[i]});
        }
        const int start = std::min(low, rowWidth - kGroupReach);
        if (start < 0 || high - start >= kGroupReach) continue;
        p.groupStart[std::size_t(g)] = start;
        for (std::size_t i = 0; i < kGroup; ++i) {
            p.firstPlace[std::size_t(g) * kGroupReach + i] = uint8_t(c.first[begin + i] - start);
            p.secondPlace[std::size_t(g) * kGroupReach + i] = uint8_t(c.second[begin + i] - start);
            p.laneWeights[begin + i] = int16_t(c.weight[begin + i] * 128);
        }
    }
    return p;
}

// Source rows of one plane resampled to the destination columns; the last two asked for are kept.
class PlaneRows {
public:
    PlaneRows(const uint8_t* plane, int stride, const PlaneTaps& taps)
        : plane_(plane), stride_(stride), taps_(taps) {
        for (auto& row : rows_)
            row.resize(taps.columns.first.size());
    }
    const uint8_t* row(int index) {
        for (std::size_t s = 0; s < 2; ++s)
            if (index_[s] == index) return rows_[s].data();
        const std::size_t slot = next_;
        next_ ^= 1;
        index_[slot] = index;
        mixColumns(plane_ + std::ptrdiff_t(index) * stride_, taps_, rows_[slot].data());
        return rows_[slot].data();
    }

private:
    const uint8_t* plane_;
    int stride_;
    const PlaneTaps& taps_;
    std::array<std::vector<uint8_t>, 2> rows_;
    std::array<int, 2> index_{-1, -1};
    std::size_t next_ = 0;
};

// The samples of output row `r` into `into`.
void sampleRow(PlaneRows& rows, const PlaneTaps& taps, std::size_t r, uint8_t* into, std::size_t count) {
    const uint8_t* upper = rows.row(taps.rows.first[r]);
    const uint32_t weight = taps.rows.weight[r];
    if (weight == 0) {
        std::memcpy(into, upper, count);
        return;
    }
    const uint8_t* lower = rows.row(taps.rows.second[r]);
    imageops::detail::mixBytes(upper, 256 - weight, lower, weight, into, count);
}

// out = sample over out with coverage 0 ... 255.
void blendRow(uint8_t* out, const uint8_t* sample, const uint32_t* cover, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t c = cover[i];
        if (c == 255)
            out[i] = sample[i];
        else if (c != 0)
            out[i] = uint8_t((sample[i] * c + out[i] * (255 - c) + 127) / 255);
    }
}

#ifdef VISTREL_AVX2_KERNELS
// Eight pixels a step. Within each 128-bit lane the shuffle puts the four pixels' bytes of each
// row together, and the permute joins the two lanes' halves of every row: a row's eight bytes a
// quarter of the register. Packing runs the same two steps backwards.
VISTREL_AVX2 int packAvx2(const uint8_t* const in[4], uint32_t* out, int width) {
    const __m256i rowsToPixels = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1,
                                                  5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m256i halvesToLanes = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        long long q[4];
        for (int k = 0; k < 4; ++k)
            std::memcpy(&q[k], in[k] + x, 8);
        const __m256i rows = _mm256_setr_epi64x(q[0], q[1], q[2], q[3]);
        const __m256i lanes = _mm256_permutevar8x32_epi32(rows, halvesToLanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_shuffle_epi8(lanes, rowsToPixels));
    }
    return x;
}

VISTREL_AVX2 int unpackAvx2(const uint32_t* in, uint8_t* const out[4], int width) {
    const __m256i pixelsToRows = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1,
                                                  5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m256i lanesToHalves = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        const __m256i rows = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(pixels, pixelsToRows), lanesToHalves);
        alignas(32) uint8_t bytes[32];
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes), rows);
        for (int k = 0; k < 4; ++k)
            if (out[k]) std::memcpy(out[k] + x, bytes + 8 * k, 8);
    }
    return x;
}
#endif

void packRows(const uint8_t* row0, const uint8_t* row1, const uint8_t* row2, const uint8_t* row3, uint32_t* out,
              int width) {
    const uint8_t* const in[4] = {row0, row1, row2, row3};
    int done = 0;
#ifdef VISTREL_AVX2_KERNELS
    if (imageops::detail::processorHasAvx2()) done = packAvx2(in, out, width);
#endif
    planar_rows::pack(row0 + done, row1 + done, row2 + done, row3 + done, out + done, width - done);
}

void unpackRow(const uint32_t* in, uint8_t* const out[4], int width) {
    int done = 0;
#ifdef VISTREL_AVX2_KERNELS
    if (imageops::detail::processorHasAvx2()) done = unpackAvx2(in, out, width);
#endif
    const auto from = [&](int k) { return out[k] ? out[k] + done : nullptr; };
    planar_rows::unpack(in + done, from(0), from(1), from(2), from(3), width - done);
}

// Rows `first` ... first + count - 1 of a plane.
struct Band {
    uint8_t* plane = nullptr;
    int stride = 0;
    int planeHeight = 0;
    int first = 0;
    int count = 0;
};

// The motion blur of four bands of planes `width` wide at once, each a byte of the pixels of one
// premultiplied ARGB image (the blur mixes every byte alike): each band with as many rows of its
// plane above and below as the smear reaches, the plane's edge rows held beyond its edges as the
// blur holds the image's, so that every band blurs as its whole plane would.
void blurBands(const std::array<Band, 4>& bands, int width, double angleRadians, double radius) {
    const int margin = int(std::ceil(radius)) + 3;
    int rows = 0;
    for (const Band& band : bands)
        rows = std::max(rows, band.count);
    if (rows == 0 || width == 0) return;
    QImage packed(width, rows + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    if (packed.isNull()) return;
    const auto rowOf = [&](const Band& band, int y) {
        return band.plane + std::ptrdiff_t(std::clamp(band.first + y, 0, band.planeHeight - 1)) * band.stride;
    };
    for (int y = 0; y < packed.height(); ++y)
        packRows(rowOf(bands[0], y - margin), rowOf(bands[1], y - margin), rowOf(bands[2], y - margin),
                 rowOf(bands[3], y - margin), reinterpret_cast<uint32_t*>(packed.scanLine(y)), width);
    imageops::motionBlurInPlace(packed, angleRadians, radius);
    for (int y = 0; y < rows; ++y) {
        uint8_t* out[4];
        for (std::size_t k = 0; k < 4; ++k)
            out[k] = y < bands[k].count ? bands[k].plane + std::ptrdiff_t(bands[k].first + y) * bands[k].stride : nullptr;
        unpackRow(reinterpret_cast<const uint32_t*>(packed.constScanLine(margin + y)), out, width);
    }
}

} // namespace

void motionBlurPlanes(const PlanarPicture& frame, double angleRadians, double radius) {
    if (!frame.data[0] || !(radius > 0)) return;
    const auto quarters = [](uint8_t* plane, int stride, int height) {
        const int rows = (height + 3) / 4;
        std::array<Band, 4> bands;
        for (int k = 0; k < 4; ++k) {
            const int first = std::min(k * rows, height);
            bands[std::size_t(k)] = {plane, stride, height, first, std::min(rows, height - first)};
        }
        return bands;
    };
    blurBands(quarters(frame.data[0], frame.stride[0], frame.height), frame.width, angleRadians, radius);
    // Cb's halves and Cr's, at the planes' half size.
    const int chromaHeight = (frame.height + 1) / 2;
    const int half = (chromaHeight + 1) / 2;
    const std::array<Band, 4> chroma = {
        Band{frame.data[1], frame.stride[1], chromaHeight, 0, half},
        Band{frame.data[1], frame.stride[1], chromaHeight, half, chromaHeight - half},
        Band{frame.data[2], frame.stride[2], chromaHeight, 0, half},
        Band{frame.data[2], frame.stride[2], chromaHeight, half, chromaHeight - half}};
    blurBands(chroma, (frame.width + 1) / 2, angleRadians, radius / 2);
}

void zoomBlurPlanes(const PlanarPicture& frame, QPointF centre, double amount) {
    if (!frame.data[0] || !(amount > 0)) return;
    // The blur's lines run through one centre, so the planes go through it together: every pixel
    // its luma and its block's chroma, the chroma then averaged back over each block.
    QImage packed(frame.width, frame.height, QImage::Format_ARGB32_Premultiplied);
    if (packed.isNull()) return;
    std::vector<uint8_t> cb(std::size_t(frame.width)), cr(std::size_t(frame.width));
    for (int y = 0; y < frame.height; ++y) {
        planar_rows::spread(frame.data[1] + std::ptrdiff_t(y / 2) * frame.stride[1], cb.data(), frame.width);
        planar_rows::spread(frame.data[2] + std::ptrdiff_t(y / 2) * frame.stride[2], cr.data(), frame.width);
        const uint8_t* luma = frame.data[0] + std::ptrdiff_t(y) * frame.stride[0];
        packRows(luma, cb.data(), cr.data(), luma, reinterpret_cast<uint32_t*>(packed.scanLine(y)), frame.width);
    }
    imageops::zoomBlurInPlace(packed, centre, amount);
    for (int y = 0; y + 1 < frame.height; y += 2) {
        const auto* top = reinterpret_cast<const uint32_t*>(packed.constScanLine(y));
        const auto* bottom = reinterpret_cast<const uint32_t*>(packed.constScanLine(y + 1));
        uint8_t* const lumaTop[4] = {frame.data[0] + std::ptrdiff_t(y) * frame.stride[0], nullptr, nullptr, nullptr};
        uint8_t* const lumaBottom[4] = {lumaTop[0] + frame.stride[0], nullptr, nullptr, nullptr};
        unpackRow(top, lumaTop, frame.width);
        unpackRow(bottom, lumaBottom, frame.width);
        planar_rows::blockMeans(top, bottom, 8, frame.data[1] + std::ptrdiff_t(y / 2) * frame.stride[1], frame.width / 2);
        planar_rows::blockMeans(top, bottom, 16, frame.data[2] + std::ptrdiff_t(y / 2) * frame.stride[2], frame.width / 2);
    }
}

QImage planarImage(const QImage& rgb) {
    if (rgb.isNull() || rgb.width() % 2 || rgb.height() % 2) return {};
    const QImage source = rgb.format() == QImage::Format_ARGB32_Premultiplied || rgb.format() == QImage::Format_RGB32 ||
                                  rgb.format() == QImage::Format_ARGB32
                              ? rgb
                              : rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage planar(rgb.width(), rgb.height() * 3 / 2, QImage::Format_Grayscale8);
    if (planar.isNull()) return {};
    const PlanarSource planes = planesOf(planar);
    uint8_t* const data[3] = {planar.bits(), const_cast<uint8_t*>(planes.data[1]), const_cast<uint8_t*>(planes.data[2])};
    media_detail::rgb32ToYuv420(source.constBits(), source.bytesPerLine(), source.width(), source.height(), data,
                                planes.stride);
    return planar;
}

PlanarSource planesOf(const QImage& planar) {
    PlanarSource p;
    if (planar.isNull()) return p;
    const int height = planar.height() * 2 / 3;
    const int stride = int(planar.bytesPerLine());
    const uint8_t* bits = planar.constBits();
    p.data[0] = bits;
    p.data[1] = bits + std::ptrdiff_t(height) * stride;
    p.data[2] = p.data[1] + planar.width() / 2;
    p.stride[0] = p.stride[1] = p.stride[2] = stride;
    p.width = planar.width();
    p.height = height;
    return p;
}

void convertInto(const QImage& rgb, const QRect& area, const PlanarPicture& to) {
    const QRect r = area.intersected(QRect(0, 0, std::min(rgb.width(), to.width), std::min(rgb.height(), to.height)));
    if (r.isEmpty() || r.left() % 2 || r.top() % 2 || r.width() % 2 || r.height() % 2) return;
    uint8_t* const planes[3] = {to.data[0] + std::ptrdiff_t(r.top()) * to.stride[0] + r.left(),
                                to.data[1] + std::ptrdiff_t(r.top() / 2) * to.stride[1] + r.left() / 2,
                                to.data[2] + std::ptrdiff_t(r.top() / 2) * to.stride[2] + r.left() / 2};
    media_detail::rgb32ToYuv420(rgb.constScanLine(r.top()) + std::ptrdiff_t(r.left()) * 4, rgb.bytesPerLine(), r.width(),
                                r.height(), planes, to.stride);
}

void copyPlanes(const PlanarSource& from, const PlanarPicture& to) {
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? to.width : (to.width + 1) / 2;
        const int height = plane == 0 ? to.height : (to.height + 1) / 2;
        for (int y = 0; y < height; ++y)
            std::memcpy(to.data[plane] + std::ptrdiff_t(y) * to.stride[plane],
                        from.data[plane] + std::ptrdiff_t(y) * from.stride[plane], std::size_t(width));
    }
}

void drawScaledPlanes(const PlanarPicture& frame, const PlanarSource& picture, const QRect& crop,
                      const RoundedTarget& target) {
    const QRect source = crop.intersected(QRect(0, 0, picture.width, picture.height));
    const QRectF& rect = target.rect;
    if (source.isEmpty() || !frame.data[0] || !isDrawableRect(rect) || !(rect.width() > 0 && rect.height() > 0))
        return;
    if (!std::isfinite(crop.width() / rect.width()) || !std::isfinite(crop.height() / rect.height())) return;
    const QRect touched = QRect(QPoint(int(std::floor(rect.left())), int(std::floor(rect.top()))),
                                QPoint(int(std::ceil(rect.right())) - 1, int(std::ceil(rect.bottom())) - 1))
                              .intersected(QRect(0, 0, frame.width, frame.height));
    if (touched.isEmpty()) return;
    const double radius = std::clamp(target.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const double scaleX = crop.width() / rect.width();
    const double scaleY = crop.height() / rect.height();

    // The luma pixels' coverage: a row inside the rectangle and clear of its rounded corners is
    // covered as its columns are, and only its partly covered ends are blended.
    const std::size_t width = std::size_t(touched.width());
    std::vector<uint32_t> columnCover(width);
    for (std::size_t i = 0; i < width; ++i)
        columnCover[i] = coverage(touched.left() + double(i), rect.left(), rect.right());
    const auto isInterior = [&](int y) {
        const double centreY = y + 0.5;
        return coverage(y, rect.top(), rect.bottom()) == 255 && !(target.roundTop && centreY < rect.top() + radius) &&
               !(target.roundBottom && centreY > rect.bottom() - radius);
    };
    const auto fullRun = [](const std::vector<uint32_t>& cover) {
        const auto first = std::find(cover.begin(), cover.end(), 255u);
        const auto last = std::find_if(first, cover.end(), [](uint32_t c) { return c != 255; });
        return std::pair(std::size_t(first - cover.begin()), std::size_t(last - cover.begin()));
    };
    // Samples over `cover`, its full run [fullStart, fullEnd) copied.
    const auto place = [](uint8_t* out, const uint8_t* sample, const uint32_t* cover, std::size_t count,
                          std::size_t fullStart, std::size_t fullEnd) {
        blendRow(out, sample, cover, fullStart);
        std::memcpy(out + fullStart, sample + fullStart, fullEnd - fullStart);
        blendRow(out + fullEnd, sample + fullEnd, cover + fullEnd, count - fullEnd);
    };

    // Luma: drawScaledPicture's own sampling positions.
    {
        const PlaneTaps taps = planeTaps(
            scaled_picture_detail::taps(touched.left(), touched.width(), rect.left(), scaleX, source.left(),
                                        source.left(), source.left() + source.width()),
            scaled_picture_detail::taps(touched.top(), touched.height(), rect.top(), scaleY, source.top(),
                                        source.top(), source.top() + source.height()),
            picture.width);
        const auto [fullStart, fullEnd] = fullRun(columnCover);
        PlaneRows rows(picture.data[0], picture.stride[0], taps);
        std::vector<uint8_t> line(width);
        std::vector<uint32_t> cover(width);
        for (int j = 0; j < touched.height(); ++j) {
            const int y = touched.top() + j;
            uint8_t* out = frame.data[0] + std::ptrdiff_t(y) * frame.stride[0] + touched.left();
            sampleRow(rows, taps, std::size_t(j), line.data(), width);
            if (isInterior(y)) {
                place(out, line.data(), columnCover.data(), width, fullStart, fullEnd);
                continue;
            }
            rowCoverage(rect, target, radius, y, touched.left(), columnCover.data(), cover.data(), width);
            blendRow(out, line.data(), cover.data(), width);
        }
    }

    // Chroma: one sample for every two by two pixels, centred on them, over the samples the
    // touched pixels reach, with their pixels' mean coverage.
    const QRect chroma = QRect(QPoint(touched.left() / 2, touched.top() / 2),
                               QPoint(touched.right() / 2, touched.bottom() / 2))
                             .intersected(QRect(0, 0, (frame.width + 1) / 2, (frame.height + 1) / 2));
    const PlaneTaps taps = planeTaps(
        scaled_picture_detail::taps(chroma.left(), chroma.width(), rect.left() / 2, scaleX, source.left() / 2.0,
                                    source.left() / 2, (source.left() + source.width() + 1) / 2),
        scaled_picture_detail::taps(chroma.top(), chroma.height(), rect.top() / 2, scaleY, source.top() / 2.0,
                                    source.top() / 2, (source.top() + source.height() + 1) / 2),
        (picture.width + 1) / 2);
    const std::size_t count = std::size_t(chroma.width());
    const int offset = touched.left() - 2 * chroma.left(); // 0 or 1
    // A luma row's coverage over the chroma samples' pixels, none beyond the touched rectangle.
    std::vector<uint32_t> pixels(width);
    const auto pixelRow = [&](int y, std::vector<uint32_t>& into) {
        std::fill(into.begin(), into.end(), 0u);
        if (y < touched.top() || y > touched.bottom()) return;
        const uint32_t* cover = columnCover.data();
        if (!isInterior(y)) {
            rowCoverage(rect, target, radius, y, touched.left(), columnCover.data(), pixels.data(), width);
            cover = pixels.data();
        }
        std::copy(cover, cover + width, into.begin() + offset);
    };
    const auto meanOf = [&](const std::vector<uint32_t>& upper, const std::vector<uint32_t>& lower,
                            std::vector<uint32_t>& into) {
        for (std::size_t i = 0; i < count; ++i)
            into[i] = (upper[2 * i] + upper[2 * i + 1] + lower[2 * i] + lower[2 * i + 1] + 2) / 4;
    };
    std::vector<uint32_t> upper(2 * count + 2), lower(2 * count + 2), interiorCover(count), cover(count);
    {
        std::fill(upper.begin(), upper.end(), 0u);
        std::copy(columnCover.begin(), columnCover.end(), upper.begin() + offset);
        meanOf(upper, upper, interiorCover);
    }
    const auto [fullStart, fullEnd] = fullRun(interiorCover);
    PlaneRows cbRows(picture.data[1], picture.stride[1], taps);
    PlaneRows crRows(picture.data[2], picture.stride[2], taps);
    std::vector<uint8_t> line(count);
    for (int j = 0; j < chroma.height(); ++j) {
        const int cy = chroma.top() + j;
        const bool interior = 2 * cy >= touched.top() && 2 * cy + 1 <= touched.bottom() && isInterior(2 * cy) &&
                              isInterior(2 * cy + 1);
        if (!interior) {
            pixelRow(2 * cy, upper);
            pixelRow(2 * cy + 1, lower);
            meanOf(upper, lower, cover);
        }
        for (int plane = 1; plane < 3; ++plane) {
            PlaneRows& rows = plane == 1 ? cbRows : crRows;
            uint8_t* out = frame.data[plane] + std::ptrdiff_t(cy) * frame.stride[plane] + chroma.left();
            sampleRow(rows, taps, std::size_t(j), line.data(), count);
            if (interior)
                place(out, line.data(), interiorCover.data(), count, fullStart, fullEnd);
            else
                blendRow(out, line.data(), cover.data(), count);
        }
    }
}

QImage planarLayer(const QImage& layer) {
    if (layer.isNull() || layer.format() != QImage::Format_ARGB32_Premultiplied || layer.width() % 2 ||
        layer.height() % 2)
        return {};
    const int width = layer.width(), height = layer.height();
    QImage converted(width, 3 * height, QImage::Format_Grayscale8);
    if (converted.isNull()) return {};
    const int stride = int(converted.bytesPerLine());
    uint8_t* const luma = converted.bits();
    uint8_t* const alpha = luma + std::ptrdiff_t(height) * stride;
    uint8_t* const chroma = alpha + std::ptrdiff_t(height) * stride;
    uint8_t* const mean = chroma + std::ptrdiff_t(height / 2) * stride;
    // The layer's own colour (a clear pixel is luma 16, chroma 128) and what it lets through.
    uint8_t* const planes[3] = {luma, chroma, chroma + width / 2};
    const int strides[3] = {stride, stride, stride};
    media_detail::rgb32ToYuv420(layer.constBits(), layer.bytesPerLine(), width, height, planes, strides);
    for (int y = 0; y < height; y += 2) {
        const auto* top = reinterpret_cast<const uint32_t*>(layer.constScanLine(y));
        const auto* bottom = reinterpret_cast<const uint32_t*>(layer.constScanLine(y + 1));
        planar_rows::alphaOf(top, alpha + std::ptrdiff_t(y) * stride, width);
        planar_rows::alphaOf(bottom, alpha + std::ptrdiff_t(y + 1) * stride, width);
        planar_rows::meanAlpha(top, bottom, mean + std::ptrdiff_t(y / 2) * stride, width / 2);
    }
    return converted;
}

void blendPlanarLayer(const PlanarPicture& frame, const QImage& converted, QPoint at) {
    if (converted.isNull() || converted.format() != QImage::Format_Grayscale8) return;
    const int width = converted.width(), height = converted.height() / 3;
    if (width % 2 || height % 2 || at.x() % 2 || at.y() % 2 || at.x() < 0 || at.y() < 0 ||
        at.x() + width > frame.width || at.y() + height > frame.height)
        return;
    const int stride = int(converted.bytesPerLine());
    const uint8_t* const luma = converted.constBits();
    const uint8_t* const alpha = luma + std::ptrdiff_t(height) * stride;
    const uint8_t* const chroma = alpha + std::ptrdiff_t(height) * stride;
    const uint8_t* const mean = chroma + std::ptrdiff_t(height / 2) * stride;
    for (int y = 0; y < height; ++y)
        planar_rows::blendThrough(frame.data[0] + std::ptrdiff_t(at.y() + y) * frame.stride[0] + at.x(),
                                  luma + std::ptrdiff_t(y) * stride, alpha + std::ptrdiff_t(y) * stride, 16, width);
    for (int y = 0; y < height / 2; ++y) {
        const std::ptrdiff_t row = at.y() / 2 + y;
        const uint8_t* own = chroma + std::ptrdiff_t(y) * stride;
        const uint8_t* through = mean + std::ptrdiff_t(y) * stride;
        planar_rows::blendThrough(frame.data[1] + row * frame.stride[1] + at.x() / 2, own, through, 128, width / 2);
        planar_rows::blendThrough(frame.data[2] + row * frame.stride[2] + at.x() / 2, own + width / 2, through, 128,
                                  width / 2);
    }
}

void blendLayer(const PlanarPicture& frame, const QImage& layer, QPoint at) {
    blendPlanarLayer(frame, planarLayer(layer), at);
}

} // namespace vistrel
