#include "Render/imageops/detail/Resampling.h"

#include "Render/imageops/detail/FixedDivisor.h"
#include "Render/imageops/detail/PixelMath.h"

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

// Sums the cells of one row of cells into `sums` (cellsAcross x Channels).
template <int Channels>
void sumCellRow(const QImage& source, int factor, int y0, int y1, std::vector<uint32_t>& sums) {
    const int width = source.width();
    std::fill(sums.begin(), sums.end(), 0);
    for (int y = y0; y < y1; ++y) {
        const uchar* row = source.constScanLine(y);
        uint32_t* sum = sums.data();
        for (int x0 = 0; x0 < width; x0 += factor, sum += Channels) {
            const int x1 = std::min(width, x0 + factor);
            uint32_t cell[Channels] = {};
            for (int x = x0; x < x1; ++x)
#pragma GCC unroll 4
                for (int c = 0; c < Channels; ++c) cell[c] += row[x * Channels + c];
            for (int c = 0; c < Channels; ++c) sum[c] += cell[c];
        }
    }
}

void fillMargins(QImage& image, int margin, int channels) {
    const int cellsAcross = image.width() - 2 * margin, cellsDown = image.height() - 2 * margin;
    for (int y = margin; y < margin + cellsDown; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < margin; ++x) {
            std::memcpy(row + x * channels, row + margin * channels, channels);
            std::memcpy(row + (margin + cellsAcross + x) * channels, row + (margin + cellsAcross - 1) * channels, channels);
        }
    }
    const qsizetype rowBytes = qsizetype(image.width()) * channels;
    for (int y = 0; y < margin; ++y) {
        std::memcpy(image.scanLine(y), image.constScanLine(margin), rowBytes);
        std::memcpy(image.scanLine(margin + cellsDown + y), image.constScanLine(margin + cellsDown - 1), rowBytes);
    }
}

void mixPixelColumns(const uint32_t* mixed, const std::vector<AxisTap>& columns, uchar* out) {
    auto* pixels = reinterpret_cast<uint32_t*>(out);
    const AxisTap* taps = columns.data();
    for (size_t o = 0; o < columns.size(); ++o) {
        const AxisTap tap = taps[o];
        pixels[o] = mixPixels256(mixed[tap.first], tap.firstWeight, mixed[tap.second], tap.secondWeight);
    }
}

void mixByteColumns(const uchar* mixed, const std::vector<AxisTap>& columns, uchar* out) {
    const AxisTap* taps = columns.data();
    for (size_t o = 0; o < columns.size(); ++o) {
        const AxisTap tap = taps[o];
        out[o] = uchar((tap.firstWeight * mixed[tap.first] + tap.secondWeight * mixed[tap.second] + 128) >> 8);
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

    std::vector<uint32_t> sums(size_t(cellsAcross) * channels);
    for (int cellY = 0; cellY < cellsDown; ++cellY) {
        const int y0 = cellY * factor;
        const int y1 = std::min(height, y0 + factor);
        if (channels == 4) sumCellRow<4>(source, factor, y0, y1, sums);
        else sumCellRow<1>(source, factor, y0, y1, sums);
        uchar* out = reduced.image.scanLine(margin + cellY) + margin * channels;
        const auto countFor = [&](int columns) { return edges == EdgeMode::Clamp ? uint64_t(columns * (y1 - y0)) : uint64_t(factor * factor); };
        const FixedDivisor fullCell(countFor(factor));
        const FixedDivisor lastCell(countFor(width - (cellsAcross - 1) * factor));
        for (int cellX = 0; cellX < cellsAcross; ++cellX) {
            const FixedDivisor& divide = cellX + 1 < cellsAcross ? fullCell : lastCell;
            for (int c = 0; c < channels; ++c) out[cellX * channels + c] = uchar(divide(sums[cellX * channels + c]));
        }
    }
    if (edges == EdgeMode::Clamp && margin > 0) fillMargins(reduced.image, margin, channels);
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
        uint32_t secondWeight = uint32_t(std::lround((position - first) * 256));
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
    : source_(source), columns_(std::move(columns)), channels_(source.depth() / 8),
      mixed_((size_t(source.width()) * channels_ + 3) / 4) {}

void BilinearRows::row(const AxisTap& rowTap, uchar* out) {
    if (rowTap.firstWeight == 0 && rowTap.secondWeight == 0) {
        std::memset(out, 0, columns_.size() * channels_);
        return;
    }
    if (rowTap.first != mixedTap_.first || rowTap.second != mixedTap_.second ||
        rowTap.firstWeight != mixedTap_.firstWeight || rowTap.secondWeight != mixedTap_.secondWeight) {
        const uchar* a = source_.constScanLine(rowTap.first);
        const uchar* b = source_.constScanLine(rowTap.second);
        const uint32_t wa = rowTap.firstWeight, wb = rowTap.secondWeight;
        auto* mixed = reinterpret_cast<uchar*>(mixed_.data());
        const size_t bytes = size_t(source_.width()) * channels_;
        for (size_t i = 0; i < bytes; ++i) mixed[i] = uchar((wa * a[i] + wb * b[i] + 128) >> 8);
        mixedTap_ = rowTap;
    }
    if (channels_ == 4) mixPixelColumns(mixed_.data(), columns_, out);
    else mixByteColumns(reinterpret_cast<const uchar*>(mixed_.data()), columns_, out);
}

} // namespace vistrel::imageops::detail
