#include "Render/platform/linux/opencv/OpenCVFaceDetector.h"
#include "Render/platform/testing/FakeFaceDetector.h"
#include "Render/platform/testing/FakeTextRecognizer.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "Render/vision/PIIScanner.h"
#include "support/DrawnFace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

namespace vistrel {
namespace {

using K = PIIDetector::Kind;

TEST(PIIScanner, FindingsCoverTheirWordsAndSkipTinyTextAndWeakFaces) {
    FakeTextRecognizer text({FakeTextRecognizer::line("Mail ana@example.com now", {0.1, 0.1, 0.48, 0.04}),
                             FakeTextRecognizer::line("tiny bob@example.com", {0.1, 0.5, 0.4, 0.005})});
    FakeFaceDetector faces({{{0.6, 0.6, 0.1, 0.1}, 0.9}, {{0.2, 0.7, 0.1, 0.1}, 0.5}});
    const auto findings = PIIScanner::scan(QImage(100, 100, QImage::Format_RGB32), PIIDetector::defaultKinds(), &text, &faces);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].kind, K::email);
    EXPECT_NEAR(findings[0].rect.x, 0.1 + 0.48 / 24 * 5, 1e-9); // the second word of 24 characters
    EXPECT_NEAR(findings[0].rect.width, 0.48 / 24 * 15, 1e-9);
    EXPECT_EQ(findings[0].maskedText(), QString::fromUtf8("a••@example.com"));
    EXPECT_EQ(findings[1].kind, K::face);
    EXPECT_EQ(findings[1].text, "face 1");

    EXPECT_TRUE(PIIScanner::scan(QImage(), PIIDetector::defaultKinds(), &text, &faces).empty());
    // Faces alone never ask for text.
    FakeTextRecognizer unused;
    PIIScanner::scan(QImage(10, 10, QImage::Format_RGB32), {K::face}, &unused, &faces);
    EXPECT_EQ(unused.calls(), 0);
}

TEST(PIIScanner, NamesOnScreenAreFoundWhenAskedForAndCoverTheirWords) {
    FakeTextRecognizer text({FakeTextRecognizer::line("Owner Maria Garcia", {0.1, 0.1, 0.36, 0.04})});
    // Asking for names alone still reads the text.
    const auto findings = PIIScanner::scan(QImage(100, 100, QImage::Format_RGB32), {K::name}, &text, nullptr);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, K::name);
    EXPECT_EQ(findings[0].text, QStringLiteral("Maria Garcia"));
    EXPECT_NEAR(findings[0].rect.x, 0.1 + 0.36 / 18 * 6, 1e-9); // the last two words of 18 characters
    EXPECT_TRUE(PIIScanner::scan(QImage(100, 100, QImage::Format_RGB32), PIIDetector::defaultKinds(), &text, nullptr).empty())
        << "names are found only when asked for";
}

TEST(PIIScanner, LargePicturesAreReadDownscaled) {
    FakeTextRecognizer text;
    PIIScanner::scan(QImage(6400, 1600, QImage::Format_RGB32), {K::email}, &text, nullptr);
    EXPECT_EQ(text.lastSize(), QSize(3200, 800));
}

TEST(ShotImaging, RecognizeTextOfARegionGivesBoxesOverTheWholePicture) {
    FakeTextRecognizer text({FakeTextRecognizer::line("Hello", {0, 0, 1, 1})});
    const auto lines = ShotImaging::recognizeText(QImage(200, 100, QImage::Format_RGB32), NRect{0.5, 0.5, 0.5, 0.5}, &text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].box, QRectF(0.5, 0.5, 0.5, 0.5));
    EXPECT_EQ(text.lastSize(), QSize(100, 50));
}

// The real engine reads the sample page: its words, and the private details on it.
TEST(ShotImaging, ReadsTheSamplePageWithTheSystemRecognizer) {
    ASSERT_TRUE(TextRecognizer::system()) << "Tesseract with English data is needed";
    const QImage page = ShotSampleImage::make();
    QStringList read;
    for (const auto& line : ShotImaging::recognizeText(page)) read << line.text;
    const QString all = read.join(u'\n');
    for (const QString& expected : ShotSampleImage::lines()) EXPECT_TRUE(all.contains(expected)) << all.toStdString();

    const auto findings = ShotImaging::detectPrivateData(page);
    QStringList kinds;
    for (const auto& f : findings) kinds << PIIDetector::rawValue(f.kind) + u'=' + f.text;
    EXPECT_TRUE(kinds.contains("email=ana.lopez@example.com")) << kinds.join(", ").toStdString();
    EXPECT_TRUE(kinds.contains("phone=+44 20 7946 0958")) << kinds.join(", ").toStdString();
    EXPECT_TRUE(kinds.contains("card=4111 1111 1111 1111")) << kinds.join(", ").toStdString();
    for (const auto& f : findings) {
        // Every box lies in the form's column.
        EXPECT_GT(f.rect.x, 0.24);
        EXPECT_LT(f.rect.x + f.rect.width, 0.93);
    }
}

TEST(OpenCVFaceDetector, FindsTheFaceInAFixturePicture) {
    const auto detector = OpenCVFaceDetector::make();
    ASSERT_TRUE(detector) << "the frontal-face cascade of opencv-data is needed";
    const QImage face = drawnFace();
    const auto faces = detector->detect(face);
    ASSERT_FALSE(faces.empty());
    EXPECT_TRUE(faces.front().box.contains(QPointF(0.5, 0.5)));
    EXPECT_GT(faces.front().confidence, 0.5);
    EXPECT_TRUE(detector->detect(ShotSampleImage::make()).empty());
}

} // namespace
} // namespace vistrel
