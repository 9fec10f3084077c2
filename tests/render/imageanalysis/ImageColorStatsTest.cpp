#include "Render/imageanalysis/ImageColorStats.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

using namespace vistrel;

namespace {

QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

QImage halves(QColor left, QColor right) {
    QImage image = filled({8, 4}, left);
    QPainter(&image).fillRect(4, 0, 4, 4, right);
    return image;
}

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + crc;
}

// A few hundred bytes that declare an RGB picture of `side` by `side` pixels.
QByteArray hugePng(quint32 side) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(side, header.data());
    qToBigEndian<quint32>(side, header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    const QByteArray pixels = qCompress(QByteArray(3 * 64 + 1, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) +
           pngChunk("IEND", {});
}

} // namespace

TEST(ImageColorStats, MeanChromaOfImages) {
    const struct {
        const char* label;
        QImage image;
        double chroma;
    } cases[] = {
        {"opaque red", filled({5, 3}, Qt::red), 1},
        {"grey", filled({5, 3}, QColor(128, 128, 128)), 0},
        {"black and white", halves(Qt::black, Qt::white), 0},
        {"greyscale format", filled({4, 4}, QColor(90, 90, 90), QImage::Format_Grayscale8), 0},
        {"fully transparent", filled({5, 3}, Qt::transparent), 0},
        {"half red, half grey", halves(Qt::red, QColor(128, 128, 128)), 0.5},
        {"translucent red", filled({3, 3}, QColor(255, 0, 0, 128)), 1},
        {"red beside transparent", halves(Qt::red, Qt::transparent), 1},
        {"indexed yellow", filled({4, 4}, Qt::yellow).convertToFormat(QImage::Format_Indexed8), 1},
        {"no pixels", QImage(), 0},
        {"no rows", QImage(4, 0, QImage::Format_ARGB32), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ImageColorStats::meanChroma(c.image, 1), c.chroma, 1e-9) << c.label;
}

TEST(ImageColorStats, StepSamplesEveryStepthRowAndColumn) {
    // Red columns at 0, 2, 4 ... and grey ones between: a step of 2 sees only red.
    QImage stripes = filled({6, 4}, QColor(128, 128, 128));
    for (int x = 0; x < 6; x += 2)
        for (int y = 0; y < 4; ++y)
            stripes.setPixelColor(x, y, Qt::red);
    const struct {
        std::int64_t step;
        double chroma;
    } cases[] = {{1, 0.5}, {0, 0.5}, {-4, 0.5}, {2, 1}, {4, 1}, {1000, 1}, {INT64_MAX, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ImageColorStats::meanChroma(stripes, c.step), c.chroma) << c.step;
}

TEST(ImageColorStats, MeanChromaOfFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("half.png"));
    ASSERT_TRUE(halves(Qt::red, QColor(128, 128, 128)).save(png));
    EXPECT_NEAR(ImageColorStats::meanChroma(png, 1).value_or(-1), 0.5, 1e-9);

    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    EXPECT_FALSE(ImageColorStats::meanChroma(text, 1));
    EXPECT_FALSE(ImageColorStats::meanChroma(dir.filePath(QStringLiteral("missing.png")), 1));
}

TEST(ImageColorStats, AFileDeclaringAHugePictureIsNotDecodedAtFullSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hugePng(60000)); // 14 GB of pixels at full size
    file.close();
    // Either refused or measured at a bounded scale; never a 14 GB allocation.
    const std::optional<double> chroma = ImageColorStats::meanChroma(path, 1);
    if (chroma) {
        EXPECT_EQ(*chroma, 0);
    }
}
