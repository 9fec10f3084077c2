// The PNG writer that compresses bands of rows on several threads: any decoder reads back the very
// pixels (opaque pictures as RGB, translucent ones as straight RGBA) and the resolution, the file
// stays within 10 % of Qt's own writer at the fastest level, and what it cannot write it refuses.

#include "Render/shotimaging/PngEncoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

using namespace vistrel;

namespace {

// A screen of panels and text-like bars, as shots are.
QImage screen(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor("#F4F5F8"));
    QPainter p(&image);
    p.fillRect(0, 0, size.width(), 40, QColor("#2B2F3A"));
    p.fillRect(0, 40, size.width() / 5, size.height(), QColor("#E3E6EC"));
    for (int row = 0; 60 + row * 18 < size.height(); ++row)
        p.fillRect(size.width() / 4, 60 + row * 18, 80 + (row * 37) % (size.width() / 2), 9, QColor("#9AA0AE"));
    p.setPen(Qt::black);
    for (int row = 0; 64 + row * 30 < size.height(); ++row) p.drawText(size.width() / 3, 64 + row * 30, QStringLiteral("Row %1 of the report").arg(row));
    return image;
}

QImage noise(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = random.generate() | (format == QImage::Format_RGB32 ? 0xFF000000u : 0);
    }
    return image.convertToFormat(format);
}

QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QByteArray qtWriter(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // zlib's level 1
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

} // namespace

TEST(PngEncoder, ReadsBackAsTheSamePixels) {
    QImage translucent = screen({333, 257}).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&translucent);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(20, 20, 200, 100, QColor(40, 120, 200, 90));
        p.fillRect(240, 30, 60, 60, Qt::transparent);
    }
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"a tall screen in many bands", screen({1200, 3000})},
        {"noise", noise({640, 480}, QImage::Format_RGB32)},
        {"translucent noise", noise({301, 199}, QImage::Format_ARGB32)},
        {"premultiplied, with clear parts", translucent},
        {"one pixel", noise({1, 1}, QImage::Format_ARGB32)},
        {"one column", noise({1, 5000}, QImage::Format_RGB32)},
        {"one row", noise({9000, 1}, QImage::Format_RGB32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> bytes = PngEncoder::encode(c.image, 5669);
        ASSERT_TRUE(bytes);
        const QImage back = decoded(*bytes);
        ASSERT_FALSE(back.isNull());
        const bool opaque = c.image.format() == QImage::Format_RGB32;
        EXPECT_EQ(back.hasAlphaChannel(), !opaque);
        const QImage::Format compared = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
        EXPECT_EQ(back.convertToFormat(compared), c.image.convertToFormat(compared));
        EXPECT_EQ(back.dotsPerMeterX(), 5669);
        EXPECT_EQ(back.dotsPerMeterY(), 5669);
    }
    EXPECT_EQ(decoded(*PngEncoder::encode(noise({50, 40}, QImage::Format_RGB32), 0)).size(), QSize(50, 40));
}

TEST(PngEncoder, StaysWithinATenthOfQtsWriter) {
    for (const QImage& image : {screen({3840, 2160}), noise({800, 600}, QImage::Format_RGB32),
                                screen({1000, 700}).convertToFormat(QImage::Format_ARGB32)}) {
        const qsizetype ours = PngEncoder::encode(image, 2835)->size(), qt = qtWriter(image).size();
        EXPECT_LE(double(ours), 1.1 * double(qt)) << image.width() << " × " << image.height();
    }
}

TEST(PngEncoder, RefusesWhatItCannotWrite) {
    EXPECT_FALSE(PngEncoder::encode(QImage(), 0));
    EXPECT_FALSE(PngEncoder::encode(QImage(10, 10, QImage::Format_RGB888), 0));
    EXPECT_FALSE(PngEncoder::encode(QImage(10, 10, QImage::Format_Indexed8), 0));
}
