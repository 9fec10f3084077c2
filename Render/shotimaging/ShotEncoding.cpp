#include "Render/shotimaging/ShotImaging.h"

#include "Render/shotimaging/PngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace vistrel::ShotImaging {
namespace {

constexpr int kPNGWriterQuality = 80;

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

double dotsPerInch(double scale) { return 72 * std::max(std::isfinite(scale) ? scale : 1, 1.0); }

int dotsPerMeter(double scale) { return int(std::lround(dotsPerInch(scale) / 0.0254)); }

std::optional<QByteArray> write(const QImage& image, const char* format, double scale, int quality) {
    QImage marked = image;
    marked.setDotsPerMeterX(dotsPerMeter(scale));
    marked.setDotsPerMeterY(dotsPerMeter(scale));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(marked)) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> encode(const QImage& image, Format format, double scale, int quality) {
    if (image.isNull()) return std::nullopt;
    // PNG is lossless: Qt reads its "quality" as the inverse of the zlib level, and 90 would
    // store the pixels uncompressed (a 4K shot as 33 MB). 80 is zlib's fastest real level.
    // An opaque picture is stored without its alpha channel: a quarter less to compress, and no
    // unpremultiplying on the way.
    if (format == Format::png) {
        const QImage stored = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
        // Qt's writer keeps a colour profile and text; our own writes the rest on several threads.
        if (!stored.colorSpace().isValid() && stored.textKeys().isEmpty()) {
            const QImage::Format f = stored.format();
            const bool direct = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
            if (auto bytes = PngEncoder::encode(direct ? stored : stored.convertToFormat(QImage::Format_ARGB32), dotsPerMeter(scale)))
                return bytes;
        }
        return write(stored, "png", scale, kPNGWriterQuality);
    }
    // JPEG has no transparency: flatten onto white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return write(flat, "jpeg", scale, quality);
}

QString rawValue(ExportFormat format) {
    switch (format) {
    case ExportFormat::png: return QStringLiteral("png");
    case ExportFormat::jpeg: return QStringLiteral("jpeg");
    case ExportFormat::pdf: return QStringLiteral("pdf");
    case ExportFormat::webp: return QStringLiteral("webp");
    }
    return {};
}

std::optional<ExportFormat> exportFormat(const QString& raw) {
    for (const ExportFormat f : {ExportFormat::png, ExportFormat::jpeg, ExportFormat::pdf, ExportFormat::webp})
        if (rawValue(f) == raw) return f;
    return std::nullopt;
}

QString mediaType(ExportFormat format) {
    return format == ExportFormat::pdf ? QStringLiteral("application/pdf") : QStringLiteral("image/") + rawValue(format);
}

QString fileExtension(ExportFormat format) { return format == ExportFormat::jpeg ? QStringLiteral("jpg") : rawValue(format); }

bool canWriteWebP() { return QImageWriter::supportedImageFormats().contains("webp"); }

std::vector<ExportFormat> availableFormats() {
    std::vector<ExportFormat> formats = {ExportFormat::png, ExportFormat::jpeg, ExportFormat::pdf};
    if (canWriteWebP()) formats.push_back(ExportFormat::webp);
    return formats;
}

std::optional<QByteArray> exportImage(const QImage& image, ExportFormat format, double scale) {
    if (image.isNull()) return std::nullopt;
    switch (format) {
    case ExportFormat::png: return encode(image, Format::png, scale);
    case ExportFormat::jpeg: return encode(image, Format::jpeg, scale);
    case ExportFormat::webp: return canWriteWebP() ? write(image, "webp", scale, 90) : std::nullopt;
    case ExportFormat::pdf: break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const double dpi = dotsPerInch(scale);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(int(std::lround(dpi)));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(image.width() / dpi * 72, image.height() / dpi * 72), QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&pdf)) return std::nullopt;
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image);
    painter.end();
    return bytes;
}

} // namespace vistrel::ShotImaging
