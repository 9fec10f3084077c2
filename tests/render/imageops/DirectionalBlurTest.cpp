#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/GaussianBlur.h"

#include "support/TestPaths.h"
#include "tests/render/imageops/ImageTestSupport.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

QImage dot(QSize size, QPoint at) {
    QImage image = solid(size, Qt::transparent);
    reinterpret_cast<QRgb*>(image.scanLine(at.y()))[at.x()] = 0xffffffff;
    return image;
}

// Red at a position (integers at pixel centres), bilinear, clamped to the image.
double redBetween(const QImage& image, double x, double y) {
    x = std::clamp(x, 0.0, image.width() - 1.0);
    y = std::clamp(y, 0.0, image.height() - 1.0);
    const int x0 = std::min(int(x), image.width() - 2), y0 = std::min(int(y), image.height() - 2);
    const double fx = x - x0, fy = y - y0;
    const auto at = [&](int px, int py) { return double(redAt(image, px, py)); };
    return (1 - fy) * ((1 - fx) * at(x0, y0) + fx * at(x0 + 1, y0)) +
           fy * ((1 - fx) * at(x0, y0 + 1) + fx * at(x0 + 1, y0 + 1));
}

// Red at a position like redBetween, with the pixels past the image empty.
double redBetweenOrNone(const QImage& image, double x, double y) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const auto at = [&](int px, int py) {
        return px < 0 || py < 0 || px >= image.width() || py >= image.height() ? 0.0
                                                                               : double(redAt(image, px, py));
    };
    return (1 - fy) * ((1 - fx) * at(x0, y0) + fx * at(x0 + 1, y0)) +
           fy * ((1 - fx) * at(x0, y0 + 1) + fx * at(x0 + 1, y0 + 1));
}

} // namespace

// The mean along the segment, computed directly, for a smooth picture at several angles, edges
// included: catches lines that are sheared or put back wrongly, and surroundings read along the
// wrong line. Sampling whole pixels rather than a continuous segment differs by a few levels.
// The long smear's boxes are too long for sixteen-bit sums; on the small picture it is clamped
// to the picture's longer side.
TEST(MotionBlur, MatchesTheMeanAlongTheSegment) {
    // The wide and the tall picture span several of the strips the lines are walked in, for
    // flat and for steep angles.
    for (QSize size : {QSize(90, 70), QSize(700, 24), QSize(24, 600)}) {
        const QImage picture = gaussianBlur(pattern(size), 1.5);
        for (const double asked : {6.0, 150.0})
            for (double angle : {0.0, 0.4, -0.9, kPi / 4, 1.3, 2.2, -2.8}) {
                const QImage blurred = motionBlur(picture, angle, asked);
                const double radius = std::min(asked, double(std::max(size.width(), size.height())));
                double worst = 0;
                for (int y = 0; y < picture.height(); y += 4)
                    for (int x = 0; x < picture.width(); x += 4) {
                        double sum = 0;
                        const int kSteps = std::max(120, int(8 * radius));
                        for (int i = 0; i <= kSteps; ++i) {
                            const double t = -radius + 2 * radius * i / kSteps;
                            sum += redBetween(picture, x + t * std::cos(angle), y + t * std::sin(angle));
                        }
                        worst = std::max(worst, std::abs(sum / (kSteps + 1) - redAt(blurred, x, y)));
                    }
                EXPECT_LT(worst, 8) << "angle " << angle << " width " << size.width() << " radius " << radius;
            }
    }
}

TEST(MotionBlur, SmearsADotAlongTheAngleOnly) {
    // Angles are measured towards y downwards: pi / 2 smears vertically, pi / 4 from top left
    // to bottom right. Opposite angles smear alike.
    const struct {
        double angle;
        int dx, dy; // one step along the smear
    } cases[] = {
        {0, 1, 0},       {kPi, 1, 0},       {kPi / 2, 0, 1},      {-kPi / 2, 0, 1},
        {kPi / 4, 1, 1}, {-kPi / 4, 1, -1}, {3 * kPi / 4, 1, -1}, {std::atan2(1.0, 2.0), 2, 1},
    };
    const QPoint centre(40, 40);
    for (const auto& c : cases) {
        const QImage blurred = motionBlur(dot(QSize(81, 81), centre), c.angle, 8, EdgeMode::Transparent);
        const auto alongAt = [&](int k) {
            return alphaAt(blurred, centre.x() + k * c.dx, centre.y() + k * c.dy);
        };
        const double stepLength = std::hypot(c.dx, c.dy);
        for (int k = 1; k * stepLength <= 7; ++k) {
            EXPECT_GT(alongAt(k), 0) << "angle " << c.angle << " step " << k;
            EXPECT_GT(alongAt(-k), 0) << "angle " << c.angle << " step " << -k;
        }
        EXPECT_EQ(alongAt(int(std::ceil(10 / stepLength))), 0) << "angle " << c.angle;
        // Across the smear nothing, and the alpha is kept.
        EXPECT_EQ(alphaAt(blurred, centre.x() - 3 * c.dy, centre.y() + 3 * c.dx), 0) << "angle " << c.angle;
        EXPECT_NEAR(double(alphaSum(blurred)), 255, 12) << "angle " << c.angle;
    }
}

TEST(MotionBlur, HorizontalSmearIsAnExactBox) {
    const QImage blurred = motionBlur(dot(QSize(41, 5), QPoint(20, 2)), 0, 3, EdgeMode::Transparent);
    for (int x = 17; x <= 23; ++x)
        EXPECT_EQ(alphaAt(blurred, x, 2), 36) << x; // 255 / 7
    EXPECT_EQ(alphaAt(blurred, 16, 2), 0);
    EXPECT_EQ(alphaAt(blurred, 20, 1), 0);
}

TEST(MotionBlur, EdgesAndUniformImages) {
    const QImage field = solid(QSize(60, 40), QColor(30, 60, 90, 200));
    for (double angle : {0.0, 0.3, kPi / 4, 1.2, kPi / 2, 2.5})
        EXPECT_EQ(maxDifference(motionBlur(field, angle, 6), field), 0) << angle;

    // Transparent edges: a horizontal smear thins the left and right borders only.
    const QImage opaque = solid(QSize(60, 40), Qt::white);
    const QImage smeared = motionBlur(opaque, 0, 6, EdgeMode::Transparent);
    EXPECT_EQ(alphaAt(smeared, 30, 0), 255);
    EXPECT_NEAR(alphaAt(smeared, 0, 20), 255 * 7 / 13, 2);
}

TEST(MotionBlur, UnusableParameters) {
    const QImage image = pattern(QSize(30, 20));
    for (double radius : {kNaN, 0.0, -2.0})
        EXPECT_EQ(motionBlur(image, 0.5, radius), image) << radius;
    for (double angle : {kNaN, kInfinity})
        EXPECT_EQ(motionBlur(image, angle, 4), image);
    // An endless smear is clamped to the image's size: a uniform image stays uniform, at every
    // slope, with boxes whose sums of full bytes outgrow sixteen bits.
    const QImage field = solid(QSize(300, 20), Qt::white);
    for (const double angle : {0.0, 0.3, 1.0, kPi / 2})
        EXPECT_EQ(maxDifference(motionBlur(field, angle, kInfinity), field), 0) << angle;
    EXPECT_TRUE(motionBlur(QImage(), 0, 3).isNull());
}

TEST(ZoomBlur, SmearsRadiallyAndKeepsTheCentre) {
    // A dot 200 pixels right of the centre smears along the ray (horizontally) over 4 % of its
    // distance, 8 pixels, and not across it.
    const QPoint centre(100, 60);
    const QImage blurred = zoomBlur(dot(QSize(400, 120), QPoint(300, 60)), centre, 4, EdgeMode::Transparent);
    EXPECT_GT(alphaAt(blurred, 297, 60), 0);
    EXPECT_GT(alphaAt(blurred, 303, 60), 0);
    EXPECT_EQ(alphaAt(blurred, 307, 60), 0);
    EXPECT_EQ(alphaAt(blurred, 300, 57), 0);
    EXPECT_NEAR(double(alphaSum(blurred)), 255, 30);

    // The pixels at the centre hardly move.
    const QImage image = pattern(QSize(200, 120));
    const QImage zoomed = zoomBlur(image, centre, 4);
    EXPECT_LE(maxDifference(zoomed.copy(99, 59, 2, 2), image.copy(99, 59, 2, 2)), 2);
    EXPECT_GT(maxDifference(zoomed, image), 20);
}

// The mean along the ray, computed directly, with the centre inside the picture, on its corner
// and outside it, for both edge modes: catches copies scaled about another point or by other
// factors, and passes that lose what lies beyond the picture's edge in the one below. Where the
// ray leaves the picture the passes see its edge through bilinear reads of their own, so the
// pictures with centres outside them, and the largest amount, are held to looser bounds.
TEST(ZoomBlur, MatchesTheMeanAlongTheRay) {
    const struct {
        QPointF centre;
        double amount;
        EdgeMode edges;
        double worst, mean; // limits of the errors, in levels of red
    } cases[] = {
        {{70, 40}, 4, EdgeMode::Clamp, 4, 1},           {{70, 40}, 12, EdgeMode::Transparent, 6, 1.5},
        {{20, 60}, 30, EdgeMode::Clamp, 8, 2},          {{0, 0}, 12, EdgeMode::Clamp, 8, 2},
        {{-60, 40}, 12, EdgeMode::Clamp, 14, 2},        {{-60, 40}, 12, EdgeMode::Transparent, 14, 2},
        {{400, -300}, 4, EdgeMode::Transparent, 90, 5}, {{150, 90}, kMaxZoomAmount, EdgeMode::Clamp, 30, 6},
    };
    const QImage picture = gaussianBlur(pattern(QSize(160, 100)), 1.5);
    for (const auto& c : cases) {
        const QImage blurred = zoomBlur(picture, c.centre, c.amount, c.edges);
        const double spread = c.amount / 200;
        double worst = 0, total = 0;
        int count = 0;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3) {
                double sum = 0;
                constexpr int kSteps = 200;
                for (int i = 0; i <= kSteps; ++i) {
                    const double scale = 1 - spread + 2 * spread * i / kSteps;
                    const double sx = c.centre.x() + (x - c.centre.x()) * scale;
                    const double sy = c.centre.y() + (y - c.centre.y()) * scale;
                    sum += c.edges == EdgeMode::Clamp ? redBetween(picture, sx, sy)
                                                      : redBetweenOrNone(picture, sx, sy);
                }
                const double error = std::abs(sum / (kSteps + 1) - redAt(blurred, x, y));
                worst = std::max(worst, error);
                total += error;
                ++count;
            }
        EXPECT_LT(worst, c.worst) << c.centre.x() << "," << c.centre.y() << " amount " << c.amount;
        EXPECT_LT(total / count, c.mean) << c.centre.x() << "," << c.centre.y() << " amount " << c.amount;
    }
}

TEST(ZoomBlur, UniformImagesAndUnusableParameters) {
    const QImage field = solid(QSize(80, 50), QColor(10, 200, 100));
    for (QPointF centre : {QPointF(40, 25), QPointF(-500, 2000), QPointF(1e300, 0)})
        EXPECT_EQ(maxDifference(zoomBlur(field, centre, 30), field), 0);

    const QImage image = pattern(QSize(30, 20));
    for (double amount : {kNaN, 0.0, -3.0})
        EXPECT_EQ(zoomBlur(image, QPointF(15, 10), amount), image) << amount;
    EXPECT_EQ(zoomBlur(image, QPointF(kNaN, 10), 4), image);
    // A smear shorter than two pixels is left out.
    EXPECT_EQ(zoomBlur(image, QPointF(15, 10), 0.5), image);
    EXPECT_EQ(zoomBlur(image, QPointF(15, 10), kInfinity), zoomBlur(image, QPointF(15, 10), kMaxZoomAmount));
}

// The motion blurs against images made by their earlier, slower form (written by
// bench_directional_blur --expected): the steep smear walked down sheared columns must keep
// the look (the zoom blur is held to the mean along the ray instead, above). Rounding in another order may
// move a channel by a level or two per pass, never more, and the mean stays far below one level.
TEST(DirectionalBlur, KeepsTheLookOfItsEarlierForm) {
    struct Case {
        const char* name;
        std::function<QImage(const QImage&)> blur;
    };
    const Case cases[] = {
        {"motion-steep-clamp", [](const QImage& i) { return motionBlur(i, 1.2, 10); }},
        {"motion-steep-up-transparent",
         [](const QImage& i) { return motionBlur(i, -1.9, 3.3, EdgeMode::Transparent); }},
        {"motion-vertical-clamp", [](const QImage& i) { return motionBlur(i, kPi / 2, 6.5); }},
        {"motion-diagonal-clamp", [](const QImage& i) { return motionBlur(i, 2.4, 8); }},
    };
    const QImage picture = pattern(QSize(64, 48));
    for (const Case& c : cases) {
        QFile file(vistrel::testpaths::fixtures(u"/imageops/%1.argb.z").arg(QLatin1String(c.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray expectedBytes = qUncompress(file.readAll());
        ASSERT_EQ(expectedBytes.size(), picture.sizeInBytes()) << c.name;
        const QImage expected(reinterpret_cast<const uchar*>(expectedBytes.constData()), picture.width(),
                              picture.height(), QImage::Format_ARGB32_Premultiplied);

        const QImage blurred = c.blur(picture);
        long long total = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                for (int shift = 0; shift < 32; shift += 8)
                    total += std::abs(channel(blurred, x, y, shift) - channel(expected, x, y, shift));
        EXPECT_LE(maxDifference(blurred, expected), 3) << c.name;
        EXPECT_LT(double(total) / (picture.width() * picture.height() * 4), 0.2) << c.name;
        EXPECT_TRUE(isPremultipliedValid(blurred)) << c.name;
    }
}

// Blurred in place, an image must end up exactly as the returned blur of it: a row or a strip
// of columns put back while a later one still reads what it replaced would show here. The
// picture is wider than a strip of columns and taller than the rows held; another image that
// shares its pixels must keep them.
TEST(DirectionalBlur, InPlaceEqualsTheReturnedBlur) {
    struct Blur {
        std::string name;
        std::function<QImage(const QImage&)> returned;
        std::function<void(QImage&)> inPlace;
    };
    std::vector<Blur> blurs;
    for (const EdgeMode edges : {EdgeMode::Clamp, EdgeMode::Transparent}) {
        const std::string mode = edges == EdgeMode::Clamp ? " clamp" : " transparent";
        for (const double angle : {0.0, 0.3, kPi / 4, -kPi / 4, 1.2, kPi / 2, -1.9, 2.4, kPi})
            for (const double radius : {10.0, 3.3, 0.4, 1e6})
                blurs.push_back({"motion " + std::to_string(angle) + " r " + std::to_string(radius) + mode,
                                 [=](const QImage& i) { return motionBlur(i, angle, radius, edges); },
                                 [=](QImage& i) { motionBlurInPlace(i, angle, radius, edges); }});
        for (const QPointF centre : {QPointF(150, 80), QPointF(0, 0), QPointF(-40, 260), QPointF(-5e3, 1e5)})
            for (const double amount : {4.0, 30.0, kMaxZoomAmount})
                blurs.push_back({"zoom " + std::to_string(centre.x()) + "," + std::to_string(centre.y()) +
                                     " " + std::to_string(amount) + mode,
                                 [=](const QImage& i) { return zoomBlur(i, centre, amount, edges); },
                                 [=](QImage& i) { zoomBlurInPlace(i, centre, amount, edges); }});
    }
    const QImage textured = pattern(QSize(300, 170));
    const QImage pictures[] = {textured,
                               textured.convertToFormat(QImage::Format_ARGB32),
                               pattern(QSize(1, 1)),
                               pattern(QSize(1, 37)),
                               pattern(QSize(37, 1)),
                               pattern(QSize(6, 300))};
    for (const QImage& picture : pictures) {
        const QImage untouched = picture.copy();
        for (const Blur& blur : blurs) {
            QImage image = picture; // shares the picture's pixels
            blur.inPlace(image);
            const std::string where =
                blur.name + " on " + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
            EXPECT_EQ(image, blur.returned(picture)) << where;
            EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied) << where;
            ASSERT_EQ(picture, untouched) << where;
        }
    }
}

// The blurs of a frame-sized picture at the strengths the renderer uses, by hash: work that makes
// them faster must leave every byte as it was. The portable kernels run this too and must agree.
TEST(DirectionalBlur, BlursFramesByteForByteAsBefore) {
    struct Case {
        const char* name;
        std::function<void(QImage&)> blur;
        const char* sha1;
    };
    const Case cases[] = {
        {"zoom in, centre off the middle", [](QImage& i) { zoomBlurInPlace(i, QPointF(700.5, 431.25), 3.1); },
         "660db78a857699b8419f573b5c43c2bab8ea6fbc"},
        {"zoom, centre outside",
         [](QImage& i) { zoomBlurInPlace(i, QPointF(-90, 1200), 1.4, EdgeMode::Transparent); },
         "f8c0144767c8bbc628e0959f9b7313424913b6e8"},
        {"strong zoom, centre far out", [](QImage& i) { zoomBlurInPlace(i, QPointF(-400, 300), 30); },
         "c650ed51e23ee7b57e4daffc96a65464204d47b1"},
        {"strongest zoom, centre far out, transparent",
         [](QImage& i) { zoomBlurInPlace(i, QPointF(2500, -700), kMaxZoomAmount, EdgeMode::Transparent); },
         "c54c30a886b90b883d9ae36b8064ac75031fcb94"},
        {"shallow smear", [](QImage& i) { motionBlurInPlace(i, 0.31, 7.6); },
         "1001a6a416500386990f309771023696ea6cb234"},
        {"shallow smear upwards, transparent",
         [](QImage& i) { motionBlurInPlace(i, -2.9, 10, EdgeMode::Transparent); },
         "091a69795a4a890f5dee4590ff9e5724fba2dd9a"},
        {"steep smear", [](QImage& i) { motionBlurInPlace(i, 1.2, 4.3); },
         "45d8fdffa4214bf2c12960d8cefe712c938af6f8"},
        {"across", [](QImage& i) { motionBlurInPlace(i, 0, 9.5); },
         "e234ea27243f85310501ef5ad66abf0d14369deb"},
    };
    const QImage picture = pattern(QSize(1920, 1080));
    for (const Case& c : cases) {
        QImage image = picture.copy();
        c.blur(image);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int y = 0; y < image.height(); ++y)
            hash.addData(
                QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
        EXPECT_EQ(hash.result().toHex().toStdString(), c.sha1) << c.name;
    }
}
