#include "Render/imageops/detail/Resampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vistrel::imageops::detail {

BlurPlan planBlur(double sigma) {
    // Below this the box passes are cheap enough at full resolution.
    constexpr double kReduceFrom = 8;
    if (!(sigma >= kReduceFrom)) return {1, sigma};
    const int factor = int(sigma / 4);
    const double k = factor;
    // Averaging over k pixels adds (k² - 1) / 12 of variance, interpolating back about k² / 6.
    const double reducedVariance = (sigma * sigma - (k * k - 1) / 12 - k * k / 6) / (k * k);
    return {factor, std::sqrt(reducedVariance)};
}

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
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const uchar* row = source.constScanLine(y);
            for (int cellX = 0; cellX < cellsAcross; ++cellX) {
                uint32_t* sum = sums.data() + cellX * channels;
                const int x1 = std::min(width, (cellX + 1) * factor);
                for (int x = cellX * factor; x < x1; ++x)
                    for (int c = 0; c < channels; ++c) sum[c] += row[x * channels + c];
            }
        }
        uchar* out = reduced.image.scanLine(margin + cellY) + margin * channels;
        for (int cellX = 0; cellX < cellsAcross; ++cellX) {
            const int columns = std::min(width, (cellX + 1) * factor) - cellX * factor;
            const uint32_t count = edges == EdgeMode::Clamp ? uint32_t(columns * (y1 - y0)) : uint32_t(factor * factor);
            for (int c = 0; c < channels; ++c)
                out[cellX * channels + c] = uchar((sums[cellX * channels + c] + count / 2) / count);
        }
    }

    if (edges == EdgeMode::Clamp && margin > 0) {
        QImage& image = reduced.image;
        const int bytes = channels;
        for (int y = margin; y < margin + cellsDown; ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < margin; ++x) {
                std::memcpy(row + x * bytes, row + margin * bytes, bytes);
                std::memcpy(row + (margin + cellsAcross + x) * bytes, row + (margin + cellsAcross - 1) * bytes, bytes);
            }
        }
        const qsizetype rowBytes = qsizetype(image.width()) * bytes;
        for (int y = 0; y < margin; ++y) {
            std::memcpy(image.scanLine(y), image.constScanLine(margin), rowBytes);
            std::memcpy(image.scanLine(margin + cellsDown + y), image.constScanLine(margin + cellsDown - 1), rowBytes);
        }
    }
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
      mixed_(size_t(source.width()) * channels_) {}

void BilinearRows::row(const AxisTap& rowTap, uchar* out) {
    const int channels = channels_;
    if (rowTap.firstWeight == 0 && rowTap.secondWeight == 0) {
        std::memset(out, 0, columns_.size() * channels);
        return;
    }
    if (rowTap.first != mixedTap_.first || rowTap.second != mixedTap_.second ||
        rowTap.firstWeight != mixedTap_.firstWeight || rowTap.secondWeight != mixedTap_.secondWeight) {
        const uchar* a = source_.constScanLine(rowTap.first);
        const uchar* b = source_.constScanLine(rowTap.second);
        for (size_t i = 0; i < mixed_.size(); ++i) mixed_[i] = rowTap.firstWeight * a[i] + rowTap.secondWeight * b[i];
        mixedTap_ = rowTap;
    }
    for (size_t o = 0; o < columns_.size(); ++o) {
        const AxisTap& tap = columns_[o];
        const uint32_t* first = mixed_.data() + tap.first * channels;
        const uint32_t* second = mixed_.data() + tap.second * channels;
        for (int c = 0; c < channels; ++c)
            out[o * channels + c] = uchar((tap.firstWeight * first[c] + tap.secondWeight * second[c] + 32768) >> 16);
    }
}

} // namespace vistrel::imageops::detail
