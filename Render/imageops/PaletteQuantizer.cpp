#include "Render/imageops/PaletteQuantizer.h"

#include <algorithm>
#include <array>

namespace vistrel::imageops {

namespace {

constexpr int kBins = 1 << 15;

int binOf(QRgb pixel) {
    return ((qRed(pixel) >> 3) << 10) | ((qGreen(pixel) >> 3) << 5) | (qBlue(pixel) >> 3);
}

int channelOf(int bin, int channel) {
    return (bin >> (10 - 5 * channel)) & 31;
}

struct Histogram {
    std::vector<std::uint32_t> count = std::vector<std::uint32_t>(kBins, 0);
    // Sums of the exact 8-bit channels, so a bin holding one colour keeps it exactly.
    std::vector<std::array<std::uint64_t, 3>> sum = std::vector<std::array<std::uint64_t, 3>>(kBins);
};

// A run of `bins` (indices into the used bins) that becomes one palette colour.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint64_t pixels = 0;
    int widestChannel = 0;
    int spread = 0;
};

void measure(Box& box, const std::vector<int>& bins, const Histogram& histogram) {
    std::array<int, 3> low{31, 31, 31}, high{0, 0, 0};
    box.pixels = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channelOf(bins[i], c));
            high[c] = std::max(high[c], channelOf(bins[i], c));
        }
        box.pixels += histogram.count[std::size_t(bins[i])];
    }
    box.spread = -1;
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.spread) {
            box.spread = high[c] - low[c];
            box.widestChannel = c;
        }
    }
}

// `counted` null counts every pixel.
IndexedImage quantizeCounting(const QImage& source, const std::vector<std::uint8_t>* counted, int maxColors) {
    if (source.isNull()) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return {};
    const int colours = std::clamp(maxColors, 2, 256);

    Histogram histogram;
    auto mask = counted ? counted->begin() : std::vector<std::uint8_t>::const_iterator();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (counted && *mask++ == 0) continue;
            const auto bin = std::size_t(binOf(row[x]));
            ++histogram.count[bin];
            histogram.sum[bin][0] += std::uint64_t(qRed(row[x]));
            histogram.sum[bin][1] += std::uint64_t(qGreen(row[x]));
            histogram.sum[bin][2] += std::uint64_t(qBlue(row[x]));
        }
    }
    std::vector<int> bins;
    for (int bin = 0; bin < kBins; ++bin)
        if (histogram.count[std::size_t(bin)] > 0) bins.push_back(bin);
    if (bins.empty()) return {};

    std::vector<Box> boxes(1, Box{0, bins.size()});
    measure(boxes.front(), bins, histogram);
    while (int(boxes.size()) < colours) {
        // Split the box with the widest spread, weighted by the pixels it covers.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return double(a.spread) * double(a.pixels) < double(b.spread) * double(b.pixels);
        });
        if (widest->spread <= 0) break;
        Box box = *widest;
        const auto first = bins.begin() + std::ptrdiff_t(box.begin);
        const auto last = bins.begin() + std::ptrdiff_t(box.end);
        std::sort(first, last, [&](int a, int b) {
            return channelOf(a, box.widestChannel) < channelOf(b, box.widestChannel);
        });
        // The median pixel, kept off both ends so each half holds at least one bin.
        std::uint64_t seen = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += histogram.count[std::size_t(bins[i])];
            split = i + 1;
            if (seen * 2 >= box.pixels) break;
        }
        Box lower{box.begin, split}, upper{split, box.end};
        measure(lower, bins, histogram);
        measure(upper, bins, histogram);
        *widest = lower;
        boxes.push_back(upper);
    }

    IndexedImage result;
    result.width = image.width();
    result.height = image.height();
    std::vector<std::uint8_t> paletteOfBin(kBins, 0);
    for (const Box& box : boxes) {
        std::array<std::uint64_t, 3> total{0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const auto bin = std::size_t(bins[i]);
            for (int c = 0; c < 3; ++c) total[std::size_t(c)] += histogram.sum[bin][std::size_t(c)];
            paletteOfBin[bin] = std::uint8_t(result.palette.size());
        }
        const std::uint64_t pixels = std::max<std::uint64_t>(box.pixels, 1);
        const auto mean = [&](int c) { return int((total[std::size_t(c)] + pixels / 2) / pixels); };
        result.palette.push_back(qRgb(mean(0), mean(1), mean(2)));
    }

    result.indices.resize(std::size_t(result.width) * std::size_t(result.height));
    auto out = result.indices.begin();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) *out++ = paletteOfBin[std::size_t(binOf(row[x]))];
    }
    return result;
}

} // namespace

IndexedImage quantize(const QImage& image, int maxColors) {
    return quantizeCounting(image, nullptr, maxColors);
}

IndexedImage quantize(const QImage& image, const std::vector<std::uint8_t>& counted, int maxColors) {
    if (counted.size() != std::size_t(std::max(0, image.width())) * std::size_t(std::max(0, image.height())))
        return {};
    return quantizeCounting(image, &counted, maxColors);
}

} // namespace vistrel::imageops
