#include "Render/export/GuideRenderer.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

QImage flatPicture(int width, int height, QColor colour = QColor(40, 120, 200)) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

GuideStep step(QString title, std::optional<NPoint> marker = std::nullopt) {
    GuideStep s(1.0, marker, std::nullopt, std::move(title), QStringLiteral("Then **wait**."));
    s.zoomed = false;
    return s;
}

QString exportFailedMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const VistrelError& error) {
        return error.description();
    }
    return {};
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(GuideStepImage, SizesCropsAndMarks) {
    const struct {
        QSize source;
        std::optional<NPoint> marker;
        bool zoomed;
        double maxWidth;
        QSize size;
    } cases[] = {
        {{2880, 1800}, NPoint{0.5, 0.5}, false, 1600, {1600, 1000}},
        {{3200, 1800}, NPoint{0.9, 0.5}, true, 1600, {1600, 1000}}, // 1760 x 1100 window
        {{2880, 1800}, std::nullopt, true, 1600, {1600, 1000}},      // no marker: no zoom
        {{800, 500}, NPoint{0.2, 0.2}, false, 1600, {800, 500}},     // never enlarged
    };
    for (const auto& c : cases) {
        GuideStep s = step(QStringLiteral("Click"), c.marker);
        s.zoomed = c.zoomed;
        const QImage image = GuideRenderer::stepImage(flatPicture(c.source.width(), c.source.height()), s, 1,
                                                      false, c.maxWidth);
        EXPECT_EQ(image.size(), c.size) << c.source.width();
    }

    // The zoomed window is pushed left against the right edge: the marker stays on its content.
    GuideStep zoomed = step(QStringLiteral("Zoom"), NPoint{0.9, 0.5});
    zoomed.zoomed = true;
    const QImage image = GuideRenderer::stepImage(flatPicture(3200, 1800, Qt::black), zoomed, 1, true, 1600);
    // The marker's dot is coral at its centre, about 1309 px from the left and halfway up.
    const QColor centre = image.pixelColor(1309, 500);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 140);
}

TEST(GuideStepImage, RedactionsPixellateUpToTheEdgeAndMissingPicturesFail) {
    QImage source(200, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) source.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    GuideStep s = step(QStringLiteral("Hide"));
    s.redactions = {NRect{0.5, 0, 0.5, 0.5}};
    const QImage image = GuideRenderer::stepImage(source, s, 1, false, 1600);
    // Inside the redaction the checkerboard becomes flat cells; outside it is untouched.
    EXPECT_EQ(image.pixelColor(199, 0), image.pixelColor(198, 0));
    EXPECT_GT(image.pixelColor(199, 0).red(), 60); // not darkened at the edge
    EXPECT_NE(image.pixelColor(10, 10), image.pixelColor(11, 10));

    PackageFixture fixture;
    for (const QString& path : {QStringLiteral("/etc/passwd"), QStringLiteral("~/x.png"),
                               QStringLiteral("../outside.png"), QStringLiteral("missing.png"), QString()}) {
        EXPECT_EQ(exportFailedMessage([&] { GuideRenderer::picture(path, fixture.package); }),
                  QStringLiteral("Export failed: The picture for a guide step (%1) is missing from the project.")
                      .arg(path));
    }
    EXPECT_EQ(exportFailedMessage([&] {
                  GuideRenderer::stepImage(QImage(), step(QStringLiteral("Open **Settings**")), 1, false, 100);
              }),
              QStringLiteral("Export failed: Couldn't render the screenshot for “Open Settings”."));
}

namespace {

class GuideExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        ASSERT_TRUE(fixture.add(countingVideo("screen-3s.mov", 3), "screen.mov"));
        fixture.project.sourceDuration = 3;
        guide.title = QStringLiteral("Set up <script>alert(1)</script>");
        guide.intro = QStringLiteral("A short tour.");
        for (int i = 0; i < 4; ++i) {
            GuideStep s = step(QStringLiteral("Click <script>x</script> %1").arg(i + 1), NPoint{0.3, 0.4});
            s.time = 0.5 * i;
            s.highlight = NRect{0.2, 0.3, 0.2, 0.2};
            guide.steps.push_back(s);
        }
    }
    QString output(const QString& name) const { return QDir(fixture.folder.path()).filePath(name); }

    QString exportAs(GuideRenderer::Format format, const QString& name, std::vector<double>* progress = nullptr) {
        return GuideRenderer::exportGuide(guide, format, fixture.project, fixture.package, output(name),
                                          [&](double value) {
                                              if (progress) progress->push_back(value);
                                          });
    }

    PackageFixture fixture;
    Guide guide;
};

} // namespace

TEST_F(GuideExportTest, WritesEveryFormat) {
    std::vector<double> progress;
    const QString markdown = exportAs(GuideRenderer::Format::markdown, "Guide.md", &progress);
    EXPECT_EQ(markdown, output("Guide/guide.md"));
    const QString text = QString::fromUtf8(readAll(markdown));
    EXPECT_TRUE(text.contains("images/step-04.png"));
    EXPECT_FALSE(text.contains("<script>"));
    for (int i = 1; i <= 4; ++i) {
        const QImage picture(output(QStringLiteral("Guide/images/step-%1.png").arg(i, 2, 10, QChar('0'))));
        EXPECT_EQ(picture.size(), QSize(320, 180)) << i;
    }
    EXPECT_EQ(QDir(output("Guide")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"guide.md", "images"})); // no staging folder left
    EXPECT_EQ(progress, (std::vector<double>{0.225, 0.45, 0.675, 0.9, 1.0}));

    for (const auto format : {GuideRenderer::Format::html, GuideRenderer::Format::interactive}) {
        const QString name = enumText(format) + ".html";
        EXPECT_EQ(exportAs(format, name), output(name));
        const QString page = QString::fromUtf8(readAll(output(name)));
        EXPECT_TRUE(page.contains("data:image/jpeg;base64,")) << name.toStdString();
        EXPECT_FALSE(page.contains("<script>alert(1)")) << name.toStdString();
        EXPECT_TRUE(page.contains("&lt;script&gt;")) << name.toStdString();
    }

    const QString pdf = exportAs(GuideRenderer::Format::pdf, "guide.pdf");
    const QByteArray bytes = readAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Creator"));
    EXPECT_FALSE(QFile::exists(output(".guide.vistrel-partial.pdf")));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!pdftoppm.isEmpty()) {
        QProcess render;
        render.start(pdftoppm, {"-r", "20", "-png", pdf, output("page")});
        ASSERT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(output("page-1.png")) || QFile::exists(output("page-01.png")));
    }
}

TEST_F(GuideExportTest, AFailureOrStopLeavesTheOlderGuideAndSendsNoCompletion) {
    exportAs(GuideRenderer::Format::markdown, "Guide");
    exportAs(GuideRenderer::Format::pdf, "old.pdf");
    const QByteArray oldMarkdown = readAll(output("Guide/guide.md"));
    const QByteArray oldPicture = readAll(output("Guide/images/step-01.png"));
    const QByteArray oldPDF = readAll(output("old.pdf"));

    guide.title = QStringLiteral("Changed");
    guide.steps[0].marker = NPoint{0.8, 0.8};
    guide.steps[2].image = QStringLiteral("missing.png");
    for (const auto& [format, name] : {std::pair{GuideRenderer::Format::markdown, "Guide"},
                                       std::pair{GuideRenderer::Format::pdf, "old.pdf"}}) {
        std::vector<double> progress;
        EXPECT_THROW(exportAs(format, name, &progress), VistrelError);
        EXPECT_EQ(progress.size(), 2u); // two steps made it; no 1.0
    }
    EXPECT_EQ(readAll(output("Guide/guide.md")), oldMarkdown);
    EXPECT_EQ(readAll(output("Guide/images/step-01.png")), oldPicture);
    EXPECT_EQ(readAll(output("old.pdf")), oldPDF);

    guide.steps[2].image.reset();
    std::stop_source stop;
    std::vector<double> progress;
    EXPECT_THROW(GuideRenderer::exportGuide(guide, GuideRenderer::Format::markdown, fixture.project, fixture.package,
                                            output("Guide"),
                                            [&](double value) {
                                                progress.push_back(value);
                                                if (progress.size() == 3) stop.request_stop();
                                            },
                                            stop.get_token()),
                 CancellationError);
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_EQ(readAll(output("Guide/guide.md")), oldMarkdown);
}

// A Markdown guide that fails or stops leaves nothing under its name and no staging beside it.
TEST_F(GuideExportTest, AFailedNewMarkdownGuideLeavesNoFolder) {
    const QStringList before = QDir(fixture.folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    guide.steps[2].image = QStringLiteral("missing.png");
    EXPECT_THROW(exportAs(GuideRenderer::Format::markdown, "Fresh"), VistrelError);
    guide.steps[2].image.reset();
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(GuideRenderer::exportGuide(guide, GuideRenderer::Format::markdown, fixture.project, fixture.package,
                                            output("Fresh"), {}, stop.get_token()),
                 CancellationError);
    EXPECT_EQ(QDir(fixture.folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(GuideExportTest, AGuideWithoutStepsGivesItsTitlePageAndEmptyImages) {
    guide.steps.clear();
    std::vector<double> progress;
    const QString markdown = exportAs(GuideRenderer::Format::markdown, "Empty", &progress);
    EXPECT_EQ(markdown, output("Empty/guide.md"));
    EXPECT_TRUE(QDir(output("Empty/images")).isEmpty());
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_TRUE(readAll(exportAs(GuideRenderer::Format::pdf, "empty.pdf")).startsWith("%PDF"));
}

TEST(GuideRendererFormat, ConvertsExactlyItsFourTexts) {
    for (const auto format : {GuideRenderer::Format::markdown, GuideRenderer::Format::html,
                              GuideRenderer::Format::pdf, GuideRenderer::Format::interactive})
        EXPECT_EQ(enumFromText<GuideRenderer::Format>(enumText(format)), format);
    EXPECT_FALSE(enumFromText<GuideRenderer::Format>(u"PDF"));
    EXPECT_FALSE(enumFromText<GuideRenderer::Format>(u"md"));
}
