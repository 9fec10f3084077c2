#include "Render/shotimaging/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace vistrel::PngEncoder {
namespace {

// Zlib's fastest level: 1 is what the encoder used before it ran on several threads.
constexpr int kLevel = 1;
// Rows are compressed in bands of about this many bytes: large enough that starting each band
// with an empty history costs next to nothing, small enough to share among the threads.
constexpr qsizetype kBandBytes = 512 * 1024;
constexpr unsigned kMaxThreads = 8;
constexpr qsizetype kChunkBytes = 1 << 20;

void put32(QByteArray& out, quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void chunk(QByteArray& out, const char* type, const char* data, qsizetype size) {
    put32(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(data, size);
    put32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(size + 4))));
}

// One row of the picture as PNG bytes: RGB, or straight RGBA.
void unpack(const QImage& image, int y, bool alpha, uchar* out) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    if (alpha) {
        for (int x = 0; x < width; ++x, out += 4) {
            const QRgb p = line[x];
            out[0] = uchar(qRed(p)), out[1] = uchar(qGreen(p)), out[2] = uchar(qBlue(p)), out[3] = uchar(qAlpha(p));
        }
    } else {
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb p = line[x];
            out[0] = uchar(qRed(p)), out[1] = uchar(qGreen(p)), out[2] = uchar(qBlue(p));
        }
    }
}

uchar paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uchar(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// How far a filtered row is from zero, bytes read as signed: the smaller, the better it packs.
quint64 cost(const uchar* row, qsizetype n) {
    quint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) sum += row[i] < 128 ? row[i] : 256 - row[i];
    return sum;
}

// Writes the filter byte and the filtered row to `out` (n + 1 bytes), choosing among the five
// filters the one of smallest cost; `prev` is the row above (zeros for the first).
void filterRow(const uchar* cur, const uchar* prev, qsizetype n, int bpp, std::array<std::vector<uchar>, 5>& trial, uchar* out) {
    uchar* sub = trial[1].data();
    uchar* up = trial[2].data();
    uchar* average = trial[3].data();
    uchar* pa = trial[4].data();
    for (qsizetype i = 0; i < n; ++i) {
        const int left = i >= bpp ? cur[i - bpp] : 0, above = prev[i], corner = i >= bpp ? prev[i - bpp] : 0;
        sub[i] = uchar(cur[i] - left);
        up[i] = uchar(cur[i] - above);
        average[i] = uchar(cur[i] - ((left + above) >> 1));
        pa[i] = uchar(cur[i] - paeth(left, above, corner));
    }
    int best = 0;
    quint64 bestCost = cost(cur, n);
    for (int f = 1; f < 5; ++f) {
        const quint64 c = cost(trial[std::size_t(f)].data(), n);
        if (c < bestCost) bestCost = c, best = f;
    }
    out[0] = uchar(best);
    std::memcpy(out + 1, best == 0 ? cur : trial[std::size_t(best)].data(), std::size_t(n));
}

struct Band {
    int firstRow = 0;
    int rows = 0;
    QByteArray deflated;
    uLong adler = 1;
    qsizetype filteredBytes = 0;
    bool ok = false;
};

// Filters and compresses one band; every band but the last ends on a byte boundary without
// closing the stream, so the bands follow one another as one stream.
void encodeBand(const QImage& image, bool alpha, Band& band, bool last) {
    const int bpp = alpha ? 4 : 3;
    const qsizetype n = qsizetype(image.width()) * bpp;
    std::vector<uchar> prev(std::size_t(n), 0);
    std::vector<uchar> cur(std::size_t(n), 0);
    std::array<std::vector<uchar>, 5> trial;
    for (auto& t : trial) t.resize(std::size_t(n));
    if (band.firstRow > 0) unpack(image, band.firstRow - 1, alpha, prev.data());
    std::vector<uchar> filtered(std::size_t((n + 1) * band.rows));
    for (int r = 0; r < band.rows; ++r) {
        unpack(image, band.firstRow + r, alpha, cur.data());
        filterRow(cur.data(), prev.data(), n, bpp, trial, filtered.data() + (n + 1) * r);
        std::swap(prev, cur);
    }
    band.filteredBytes = qsizetype(filtered.size());
    band.adler = adler32(1, filtered.data(), uInt(filtered.size()));
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.deflated.resize(qsizetype(deflateBound(&stream, uLong(filtered.size()))) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = uInt(filtered.size());
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    band.deflated.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
}

} // namespace

std::optional<QByteArray> encode(const QImage& source, int dotsPerMeter) {
    if (source.isNull()) return std::nullopt;
    const QImage::Format format = source.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const bool alpha = format != QImage::Format_RGB32;
    const QImage image = format == QImage::Format_ARGB32_Premultiplied ? source.convertToFormat(QImage::Format_ARGB32) : source;
    const qsizetype rowBytes = qsizetype(image.width()) * (alpha ? 4 : 3) + 1;
    const int bandRows = int(std::clamp<qsizetype>(kBandBytes / rowBytes, 1, image.height()));
    std::vector<Band> bands;
    for (int y = 0; y < image.height(); y += bandRows) bands.push_back({y, std::min(bandRows, image.height() - y)});

    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < bands.size(); i = next++) encodeBand(image, alpha, bands[i], i + 1 == bands.size());
    };
    const unsigned threads = std::min<unsigned>({kMaxThreads, std::max(1u, std::thread::hardware_concurrency()), unsigned(bands.size())});
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();

    QByteArray stream;
    stream.append(char(0x78)).append(char(0x01)); // deflate, 32 KB window, fastest level
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return std::nullopt;
        stream.append(band.deflated);
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    }
    put32(stream, quint32(adler));

    QByteArray out;
    out.reserve(stream.size() + 1024);
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, quint32(image.width()));
    put32(header, quint32(image.height()));
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(char(0)).append(char(0)).append(char(0));
    chunk(out, "IHDR", header.constData(), header.size());
    if (dotsPerMeter > 0) {
        QByteArray physical;
        put32(physical, quint32(dotsPerMeter));
        put32(physical, quint32(dotsPerMeter));
        physical.append(char(1)); // per metre
        chunk(out, "pHYs", physical.constData(), physical.size());
    }
    for (qsizetype at = 0; at < stream.size(); at += kChunkBytes)
        chunk(out, "IDAT", stream.constData() + at, std::min(kChunkBytes, stream.size() - at));
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace vistrel::PngEncoder
