#include "Render/imageops/detail/Resampling.h"

#include "Render/imageops/detail/FixedDivisor.h"
#include "Render/imageops/detail/PixelMath.h"
#include "Render/imageops/detail/Rounding.h"
#include "Render/imageops/detail/RowMixKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vistrel::imageops::detail {

BlurPlan planBlur(double sigma) {
    // The reduced blur keeps a sigma of at least 2.4 cells: enough that interpolating back is
    // smooth and that detail folded by the reduction is blurred away (to 3 % of its contrast
    // at worst).
    constexpr double kCellsPerSigma = 2.5;
    if (!(sigma >= 2 * kCellsPerSigma)) return {1, sigma};
    const int factor = int(std::min(sigma, 1e6) / kCellsPerSigma);
    const double k = factor;
    // Averaging over k pixels adds (k² - 1) / 12 of variance, interpolating back about k² / 6.
    const double reducedVariance = (sigma * sigma - (k * k - 1) / 12 - k * k / 6) / (k * k);
    return {factor, std::sqrt(reducedVariance)};
}

namespace {

// sums[i] += bytes[i]. The buffers never overlap, and blocks of a fixed size let the compiler
// vectorise them.
void addBytes(uint32_t* __restrict sums, const uchar* __restrict bytes, size_t count) {
    constexpr size_t kBlock = 16;
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (size_t j = i; j < i + kBlock; ++j)
            sums[j] += bytes[j];
    for (; i < count; ++i)
        sums[i] += bytes[i];
}

// Sums the cells of one row of cells into `cellSums` (cellsAcross x Channels): first the
// source rows into one row of column sums, then the columns of each cell. Cells that reach past
// the source count the missing pixels as copies of the edge (Clamp) or as empty.
template <int Channels>
void sumCellRow(const QImage& source, int factor, int y0, EdgeMode edges, std::vector<uint32_t>& columnSums,
                std::vector<uint32_t>& cellSums) {
    const int width = source.width(), height = source.height();
    const bool clamp = edges == EdgeMode::Clamp;
    std::fill(columnSums.begin(), columnSums.end(), 0);
    const int y1 = clamp ? y0 + factor : std::min(height, y0 + factor);
    for (int y = y0; y < y1; ++y)
        addBytes(columnSums.data(), source.constScanLine(std::min(y, height - 1)), columnSums.size());

    uint32_t* sum = cellSums.data();
    for (int x0 = 0; x0 < width; x0 += factor, sum += Channels) {
        const int x1 = std::min(width, x0 + factor);
        uint32_t cell[Channels] = {};
        for (int x = x0; x < x1; ++x)
#pragma GCC unroll 4
            for (int c = 0; c < Channels; ++c)
                cell[c] += columnSums[x * Channels + c];
        if (clamp)
            for (int c = 0; c < Channels; ++c)
                cell[c] += uint32_t(x0 + factor - x1) * columnSums[(width - 1) * Channels + c];
        for (int c = 0; c < Channels; ++c)
            sum[c] = cell[c];
    }
}

// Margin cells of a clamped reduction: the reduction of what lies beyond the edge, which is the
// edge row or column of pixels repeated outwards (the corner pixel beyond the corners).
void fillClampedMargins(QImage& plane, const QImage& source, int factor, int margin) {
    const int channels = source.depth() / 8;
    const int width = source.width(), height = source.height();
    const int cellsAcross = plane.width() - 2 * margin, cellsDown = plane.height() - 2 * margin;
    const auto edge = [&](int x, int y, int w, int h) {
        return reduceByBoxes(source.copy(x, y, w, h), factor, 0, EdgeMode::Clamp).image;
    };
    const QImage left = edge(0, 0, 1, height), right = edge(width - 1, 0, 1, height);
    const QImage top = edge(0, 0, width, 1), bottom = edge(0, height - 1, width, 1);
    const auto pixel = [&](const QImage& image, int x, int y) {
        return image.constScanLine(y) + x * channels;
    };

    for (int y = 0; y < plane.height(); ++y) {
        const int cellY = y - margin;
        const bool above = cellY < 0, below = cellY >= cellsDown;
        uchar* row = plane.scanLine(y);
        for (int x = 0; x < plane.width(); ++x) {
            const int cellX = x - margin;
            const bool before = cellX < 0, after = cellX >= cellsAcross;
            if (!above && !below && !before && !after) continue;
            const uchar* value;
            if (above || below) {
                const int sourceY = above ? 0 : height - 1;
                if (before || after)
                    value = pixel(source, before ? 0 : width - 1, sourceY);
                else
                    value = pixel(above ? top : bottom, cellX, 0);
            } else {
                value = pixel(before ? left : right, 0, cellY);
            }
            std::memcpy(row + x * channels, value, channels);
        }
    }
}

} // namespace

ReducedPlane reduceByBoxes(const QImage& source, int factor, int margin, EdgeMode edges) {
    const int channels = source.depth() / 8;
    const int width = source.width();
    const int height = source.height();
    const int cellsAcross = (width + factor - 1) / factor;
    const int cellsDown = (height + factor - 1) / factor;
    ReducedPlane reduced;
    reduced.factor = factor;
    reduced.origin = QPoint(-margin * factor, -margin * factor);
    reduced.image = QImage(cellsAcross + 2 * margin, cellsDown + 2 * margin, source.format());
    reduced.image.fill(0);

    std::vector<uint32_t> columnSums(size_t(width) * channels), sums(size_t(cellsAcross) * channels);
    const FixedDivisor divide(uint64_t(factor) * factor);
    for (int cellY = 0; cellY < cellsDown; ++cellY) {
        if (channels == 4)
            sumCellRow<4>(source, factor, cellY * factor, edges, columnSums, sums);
        else
            sumCellRow<1>(source, factor, cellY * factor, edges, columnSums, sums);
        uchar* out = reduced.image.scanLine(margin + cellY) + margin * channels;
        for (size_t i = 0; i < sums.size(); ++i)
            out[i] = uchar(divide(sums[i]));
    }
    if (edges == EdgeMode::Clamp && margin > 0) fillClampedMargins(reduced.image, source, factor, margin);
    return reduced;
}

std::vector<AxisTap> axisTaps(int count, double start, double step, int sourceCount, EdgeMode edges) {
    std::vector<AxisTap> taps(std::max(count, 0));
    const auto place = [&](int index, uint32_t weight, int& slot, uint32_t& slotWeight) {
        if (index >= 0 && index < sourceCount) {
            slot = index;
            slotWeight = weight;
        } else {
            slot = std::clamp(index, 0, std::max(sourceCount - 1, 0));
            slotWeight = edges == EdgeMode::Clamp ? weight : 0;
        }
    };
    for (int o = 0; o < count; ++o) {
        // Far outside the source both samples are past the edge; clamping first keeps the
        // integer conversion in range.
        const double position = std::clamp(start + o * step, -2.0, sourceCount + 1.0);
        int first = int(std::floor(position));
        uint32_t secondWeight = roundedNonNegative((position - first) * 256);
        if (secondWeight == 256) {
            ++first;
            secondWeight = 0;
        }
        AxisTap& tap = taps[o];
        place(first, 256 - secondWeight, tap.first, tap.firstWeight);
        place(first + 1, secondWeight, tap.second, tap.secondWeight);
    }
    return taps;
}

BilinearRows::BilinearRows(const QImage& source, std::vector<AxisTap> columns)
    : source_(source), columns_(std::move(columns)), channels_(source.depth() / 8) {
    for (WidenedRow& row : rows_)
        row.words.resize((columns_.size() * channels_ + 3) / 4);
}

const uchar* BilinearRows::widened(int index, int keep) {
    for (const WidenedRow& row : rows_)
        if (row.index == index) return reinterpret_cast<const uchar*>(row.words.data());
    WidenedRow& row = rows_[0].index == keep ? rows_[1] : rows_[0];
    row.index = index;
    const AxisTap* taps = columns_.data();
    const size_t count = columns_.size();
    if (channels_ == 4) {
        const auto* in = reinterpret_cast<const uint32_t*>(source_.constScanLine(index));
        for (size_t o = 0; o < count; ++o) {
            const AxisTap tap = taps[o];
            row.words[o] = mixPixels256(in[tap.first], tap.firstWeight, in[tap.second], tap.secondWeight);
        }
    } else {
        const uchar* in = source_.constScanLine(index);
        auto* out = reinterpret_cast<uchar*>(row.words.data());
        for (size_t o = 0; o < count; ++o) {
            const AxisTap tap = taps[o];
            out[o] = uchar((tap.firstWeight * in[tap.first] + tap.secondWeight * in[tap.second] + 128) >> 8);
        }
    }
    return reinterpret_cast<const uchar*>(row.words.data());
}

void BilinearRows::row(const AxisTap& rowTap, uchar* out) {
    const size_t bytes = columns_.size() * channels_;
    if (rowTap.firstWeight == 0 && rowTap.secondWeight == 0) {
        std::memset(out, 0, bytes);
        return;
    }
    const uchar* a = widened(rowTap.first, rowTap.second);
    const uchar* b = widened(rowTap.second, rowTap.first);
    mixBytes(a, rowTap.firstWeight, b, rowTap.secondWeight, out, bytes);
}

} // namespace vistrel::imageops::detail
