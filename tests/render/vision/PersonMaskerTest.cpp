#include "Render/platform/testing/FakeFaceDetector.h"
#include "Render/platform/testing/FakeForegroundSegmenter.h"
#include "Render/vision/PersonGuess.h"
#include "Render/vision/PersonMasker.h"
#include "support/DrawnPerson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Guess = ForegroundSegmenter::Guess;

// The person as drawn: where the picture differs from the empty room of the same grain.
QImage truth(QSize size, QPointF face, double scale, std::uint32_t seed) {
    const QImage person = drawnPerson(size, face, scale, seed);
    const QImage room = drawnCameraPicture(size, face, scale, seed, Sitter::away);
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = person.pixel(x, y), b = room.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            mask.scanLine(y)[x] = d > 30 ? 255 : 0;
        }
    return mask;
}

QImage fitted(const QImage& mask, QSize size) {
    return mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Intersection over union of the two masks' white halves.
double overlap(const QImage& a, const QImage& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = a.constScanLine(y)[x] >= 128, inB = b.constScanLine(y)[x] >= 128;
            both += inA && inB;
            either += inA || inB;
        }
    return either ? double(both) / either : 0;
}

// The share of pixels on different sides of one half in the two masks.
double flipped(const QImage& a, const QImage& b) {
    int flips = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            flips += (a.constScanLine(y)[x] >= 128) != (b.constScanLine(y)[x] >= 128);
    return double(flips) / (a.width() * a.height());
}

int level(const QImage& mask, QPointF normalised) {
    return mask.constScanLine(int(normalised.y() * (mask.height() - 1)))[int(normalised.x() * (mask.width() - 1))];
}

constexpr QSize kCamera{320, 180}; // a 1280 × 720 camera as the compositor hands it over
constexpr double kFrame = 1.0 / 30;

TEST(PersonMasker, OutlinesADrawnPersonAndStaysStillWhileTheyDo) {
    if (!FaceDetector::system() || !ForegroundSegmenter::system()) GTEST_SKIP() << "OpenCV is needed";
    PersonMasker masker;
    QImage before;
    for (int i = 0; i < 20; ++i) {
        // The same sitter, in a new grain each picture: a real camera's noise.
        const QImage mask = masker.next(drawnPerson(kCamera, {160, 75}, 0.33, i + 1), i * kFrame);
        ASSERT_FALSE(mask.isNull()) << "picture " << i;
        const QImage shown = fitted(mask, kCamera);
        EXPECT_GE(overlap(shown, truth(kCamera, {160, 75}, 0.33, i + 1)), 0.9) << "picture " << i;
        if (!before.isNull()) {
            EXPECT_LE(flipped(before, shown), 0.005) << "flicker at picture " << i;
        }
        before = shown;
    }
}

TEST(PersonMasker, FollowsAPersonLeaningAcross) {
    if (!FaceDetector::system() || !ForegroundSegmenter::system()) GTEST_SKIP() << "OpenCV is needed";
    PersonMasker masker;
    for (int i = 0; i < 45; ++i) {
        const QPointF face(160 + 40 * std::sin(i * 0.1), 75);
        const QImage mask = masker.next(drawnPerson(kCamera, face, 0.33, i + 1), i * kFrame);
        ASSERT_FALSE(mask.isNull()) << "picture " << i;
        EXPECT_GE(overlap(fitted(mask, kCamera), truth(kCamera, face, 0.33, i + 1)), 0.85) << "picture " << i;
    }
}

struct Fakes {
    std::shared_ptr<FakeFaceDetector> faces = std::make_shared<FakeFaceDetector>(
        std::vector<FaceDetector::Face>{{QRectF(0.4, 0.2, 0.2, 0.3), 0.9}});
    std::shared_ptr<FakeForegroundSegmenter> segmenter = std::make_shared<FakeForegroundSegmenter>();
    PersonMasker::Backends backends() const { return {faces, segmenter}; }
};

QImage grey(QSize size = kCamera) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture;
}

TEST(PersonMasker, FindsNoOneWithoutAFaceABackendOrRoomForAFace) {
    Fakes fakes;
    fakes.faces->setFaces({});
    EXPECT_TRUE(PersonMasker::single(grey(), fakes.backends()).isNull()) << "no face";
    EXPECT_EQ(fakes.segmenter->cuts, 0);
    Fakes found;
    EXPECT_TRUE(PersonMasker::single(grey(QSize(40, 20)), found.backends()).isNull()) << "too small for a face";
    EXPECT_TRUE(PersonMasker::single(grey(), {found.faces, nullptr}).isNull()) << "no segmenter";
    EXPECT_TRUE(PersonMasker::single(grey(), {nullptr, found.segmenter}).isNull()) << "no face detector";
    const QImage mask = PersonMasker::single(grey(), found.backends());
    ASSERT_FALSE(mask.isNull());
    EXPECT_EQ(mask.size(), QSize(PersonMasker::kDetectionSide, 180)) << "the picture's shape at the search's size";
    EXPECT_EQ(level(mask, {0.5, 0.4}), 255) << "the face";
    EXPECT_EQ(level(mask, {0.02, 0.05}), 0) << "a far corner";
}

TEST(PersonMasker, EasesOverACutThatFlipsForOnePicture) {
    int picture = 0;
    Fakes fakes;
    fakes.segmenter = std::make_shared<FakeForegroundSegmenter>([&](const QImage& p, const QImage& guess) {
        QImage cut = FakeForegroundSegmenter().segment(p, guess, 1);
        if (picture == 5) cut.fill(0); // the cut loses the person once
        return cut;
    });
    PersonMasker masker(fakes.backends());
    for (; picture < 10; ++picture) {
        const QImage mask = masker.next(grey(), picture * kFrame);
        ASSERT_FALSE(mask.isNull());
        EXPECT_GT(level(mask, {0.5, 0.4}), 128) << "picture " << picture;
    }
}

TEST(PersonMasker, AnswersAPictureShownAgainAndStartsAfreshAfterASeek) {
    Fakes fakes;
    bool seeked = false;
    fakes.segmenter = std::make_shared<FakeForegroundSegmenter>([&](const QImage& p, const QImage& guess) {
        QImage cut = FakeForegroundSegmenter().segment(p, guess, 1);
        if (seeked) cut.fill(255);
        return cut;
    });
    PersonMasker masker(fakes.backends());
    for (int i = 0; i < 5; ++i) masker.next(grey(), 1 + i * kFrame);
    const int cuts = fakes.segmenter->cuts;
    const QImage last = masker.next(grey(), 1 + 4 * kFrame);
    EXPECT_EQ(fakes.segmenter->cuts, cuts) << "the same picture again is not cut again";
    EXPECT_EQ(last, masker.next(grey(), 1 + 4 * kFrame));

    // Back to the start: the new cut is taken as it is, not eased towards.
    seeked = true;
    EXPECT_EQ(level(masker.next(grey(), 0), {0.02, 0.05}), 255) << "after a seek back";
    seeked = false;
    EXPECT_EQ(level(masker.next(grey(), 3), {0.02, 0.05}), 0) << "after a jump ahead";
}

TEST(PersonMasker, HoldsALostFaceThenFadesToTheWholePicture) {
    Fakes fakes;
    PersonMasker masker(fakes.backends());
    double t = 0;
    for (; t < 0.5; t += kFrame) ASSERT_FALSE(masker.next(grey(), t).isNull());
    fakes.faces->setFaces({});
    const double lost = t;
    for (; t < lost + PersonMasker::kFaceHold - 0.1; t += kFrame)
        ASSERT_EQ(level(masker.next(grey(), t), {0.02, 0.05}), 0) << "held at " << t;
    int corner = 0;
    QImage mask;
    for (; t < lost + PersonMasker::kFaceHold + 10 * PersonMasker::kFadeOut; t += kFrame) {
        mask = masker.next(grey(), t);
        if (mask.isNull()) break;
        EXPECT_GE(level(mask, {0.02, 0.05}), corner) << "fading at " << t;
        corner = level(mask, {0.02, 0.05});
    }
    EXPECT_TRUE(mask.isNull()) << "once the mask is the whole picture there is no mask";
    EXPECT_GT(corner, 200) << "the background came back gradually";
}

TEST(PersonGuess, DrawsHeadAndShouldersAroundTheFace) {
    const QSize size(200, 120);
    const QRectF face(80, 20, 40, 40);
    const QImage guess = PersonGuess::make(size, face);
    ASSERT_EQ(guess.format(), QImage::Format_Grayscale8);
    const auto at = [&](int x, int y) { return Guess(guess.constScanLine(y)[x]); };
    struct Case {
        QPoint point;
        Guess expected;
        const char* what;
    } cases[] = {
        {{100, 42}, Guess::foreground, "the middle of the face"},
        {{100, 110}, Guess::foreground, "the chest below the face"},
        {{100, 10}, Guess::likelyForeground, "the hair above the face"},
        {{50, 110}, Guess::likelyForeground, "a shoulder"},
        {{100 + 33, 40}, Guess::likelyBackground, "just beside the head"},
        {{5, 5}, Guess::background, "a top corner"},
        {{195, 60}, Guess::background, "far to the side"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.point.x(), c.point.y()), c.expected) << c.what;

    // The mask before takes what it had as background out of the likely person, and nothing
    // more: a shoulder gone stays likely background, the band beside the head is not taken in.
    std::vector<float> before(size_t(size.width() * size.height()), 1.0f);
    before[size_t(110 * size.width() + 50)] = 0.0f;
    const QImage followed = PersonGuess::make(size, face, before);
    EXPECT_EQ(Guess(followed.constScanLine(110)[50]), Guess::likelyBackground) << "the shoulder gone";
    EXPECT_EQ(Guess(followed.constScanLine(40)[133]), Guess::likelyBackground) << "beside the head";
    EXPECT_EQ(Guess(followed.constScanLine(42)[100]), Guess::foreground) << "the face is kept";
    EXPECT_EQ(Guess(followed.constScanLine(10)[100]), Guess::likelyForeground) << "the hair is kept";

    EXPECT_TRUE(PersonGuess::make(size, QRectF(10, 10, 0, 0)).isNull()) << "an empty face";
}

} // namespace
} // namespace vistrel
