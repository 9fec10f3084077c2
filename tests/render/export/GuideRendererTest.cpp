#include "Render/export/DocumentSymbols.h"
#include "Render/export/GuideRenderer.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"
#include "support/QStringPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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
    // The marker's dot is coral at its centre, on the click: about 1309 px from the left, halfway up.
    const QColor centre = image.pixelColor(1309, 500);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 140);
}

// A click in a dialog over a browser shows the dialog, not the browser around it: the picture
// keeps to the window on top where it is smaller than the zoom's own window.
TEST(GuideStepImage, AClickInASmallWindowIsCroppedToThatWindow) {
    QImage source = flatPicture(1920, 1200, Qt::black);
    const QRect dialog(800, 450, 307, 310);
    QPainter(&source).fillRect(dialog, Qt::white);
    const NRect window{800.0 / 1920, 450.0 / 1200, 307.0 / 1920, 310.0 / 1200};
    const struct {
        const char* why;
        NPoint click;
        std::optional<NRect> window;
        QSize size;
    } cases[] = {
        {"inside the dialog", NPoint{0.45, 0.5}, window, {307, 310}},
        {"outside it: the usual zoom", NPoint{0.1, 0.1}, window, {1056, 660}},
        {"no window known", NPoint{0.45, 0.5}, std::nullopt, {1056, 660}},
    };
    for (const auto& c : cases) {
        GuideStep s(1, c.click, std::nullopt, QStringLiteral("Click **OK**"), QString());
        s.window = c.window;
        const QImage image = GuideRenderer::stepImage(source, s, 1, true, 1600);
        EXPECT_EQ(image.size(), c.size) << c.why;
        if (c.size == dialog.size()) {
            EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << c.why;
        }
    }
    // A window wider than the zoom's own keeps the zoom, inside the window.
    GuideStep wide(1, NPoint{0.5, 0.5}, std::nullopt, QStringLiteral("Click"), QString());
    wide.window = NRect{0.1, 0.3, 0.8, 0.3};
    EXPECT_EQ(GuideRenderer::stepImage(source, wide, 1, true, 1600).size(), QSize(1056, 360));
}

// The numbered marker is on the control pressed and covers neither its label nor a neighbour's:
// at the corner of its outline where the picture is plainest, never in the gap between two
// buttons; without a control it is on the press itself; a page-wide group draws no outline.
TEST(GuideStepImage, TheMarkerIsOnThePressedControlAndLeavesLabelsInSight) {
    const auto coral = [](QColor c) { return c.red() > 200 && c.green() < 140 && c.blue() < 160; };
    const auto purple = [](QColor c) { return c.blue() > 200 && c.red() < 150 && c.green() < 100; };
    const QRect cancel(1100, 900, 160, 50), ok(1280, 900, 160, 50), field(620, 470, 300, 50);
    const QRect cancelLabel(1140, 915, 80, 20), okLabel(1330, 915, 60, 20), sendLabel(500, 480, 100, 30);
    const auto normalised = [](QRect r) { return NRect{r.x() / 1600.0, r.y() / 1000.0, r.width() / 1600.0, r.height() / 1000.0}; };
    const struct {
        const char* why;
        std::optional<NRect> control;
        QPoint click;
        std::optional<QRect> near; // the dot's centre lies on this outline's corner or side
    } cases[] = {
        {"OK beside Cancel", normalised(ok), ok.center(), ok},
        {"a field after its label", normalised(field), QPoint(700, 495), field},
        {"no control known", std::nullopt, QPoint(300, 300), std::nullopt},
        {"a page-wide group", NRect{-0.1, 0.2, 1.2, 0.6}, QPoint(300, 300), std::nullopt},
    };
    for (const auto& c : cases) {
        QImage source = flatPicture(1600, 1000, Qt::black);
        {
            QPainter painter(&source);
            painter.setPen(QColor(128, 128, 128));
            for (const QRect& button : {cancel, ok, field})
                painter.drawRect(button);
            for (const QRect& label : {cancelLabel, okLabel, sendLabel})
                painter.fillRect(label, Qt::white);
        }
        GuideStep s(1, NPoint{c.click.x() / 1600.0, c.click.y() / 1000.0}, c.control, QStringLiteral("Click"),
                    QString());
        s.zoomed = false;
        const QImage image = GuideRenderer::stepImage(source, s, 4, false, 1600);
        for (const QRect& label : {cancelLabel, okLabel, sendLabel})
            for (int y = label.top(); y <= label.bottom(); y += 4)
                for (int x = label.left(); x <= label.right(); x += 4)
                    ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << c.why << ": label covered at " << x << "," << y;
        QRectF dots;
        int purples = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor colour = image.pixelColor(x, y);
                if (coral(colour)) dots |= QRectF(x, y, 2, 2);
                purples += purple(colour);
            }
        ASSERT_FALSE(dots.isEmpty()) << c.why;
        const QPointF centre = dots.center();
        if (c.near) {
            const QRectF outline = QRectF(*c.near).adjusted(-8, -8, 8, 8);
            EXPECT_TRUE(outline.adjusted(-4, -4, 4, 4).contains(centre) && !outline.adjusted(12, 12, -12, -12).contains(centre))
                << c.why << ": the dot at " << centre.x() << "," << centre.y() << " is not on the outline";
            EXPECT_GT(purples, 0) << c.why;
        } else {
            EXPECT_LT(QLineF(centre, c.click).length(), 4) << c.why << ": the dot is not on the press";
            EXPECT_EQ(purples, 0) << c.why << ": an outline was drawn";
        }
    }
    // The gap between Cancel and OK stays empty.
    const QImage buttons = [&] {
        QImage source = flatPicture(1600, 1000, Qt::black);
        GuideStep s(1, NPoint{ok.center().x() / 1600.0, ok.center().y() / 1000.0}, normalised(ok), QStringLiteral("Click"), QString());
        s.zoomed = false;
        return GuideRenderer::stepImage(source, s, 4, false, 1600);
    }();
    EXPECT_FALSE(coral(buttons.pixelColor(1270, 925)));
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

// The PDF's text layer, read back by poppler's extractor, is the text its pages show: symbols
// the text face draws with its own glyph forms (arrows, dashes, colons, brackets) copy and
// search as they were written, and so do emoji, beyond the first plane as well.
TEST(GuidePDFText, AnOutsideExtractorReadsTheStepsAsWritten) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Guide guide;
    guide.title = QStringLiteral("<Sync> setup in 5 minutes \U0001F680 done \u2705");
    guide.intro = QStringLiteral("Times like 12:30 and ranges like A-Z stay whole.");
    const std::vector<std::pair<QString, QString>> steps = {
        {QStringLiteral("Choose **File -> Save As**"), QStringLiteral("Sort A-Z at 12:30.")},
        {QStringLiteral("Press **<Help>** then [Options]"), QStringLiteral("Then \u201Cnext\u201D \u2192 done \u2014 or \u2190 back.")},
        {QStringLiteral("Click **Launch**"), QStringLiteral("It's 100% (or ~99.5%) = {done}; a/b | c & d # 1 * 2 + 3!")},
    };
    std::vector<QByteArray> images;
    for (const auto& [title, detail] : steps) {
        guide.steps.push_back(GuideStep(1, std::nullopt, std::nullopt, title, detail));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        flatPicture(320, 200).save(&buffer, "PNG");
        images.push_back(png);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("guide.pdf"));
    GuideRenderer::writePDF(guide, images, pdf);

    QProcess extract;
    extract.start(pdftotext, {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(extract.waitForFinished(60000));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();

    QStringList expected = {guide.title, guide.intro};
    for (std::size_t i = 0; i < steps.size(); ++i)
        expected << QStringLiteral("%1. %2").arg(i + 1).arg(QString(steps[i].first).remove(QStringLiteral("**")))
                 << steps[i].second;
    EXPECT_EQ(text, expected.join(u' ').simplified());
}

namespace vistrel {
namespace {

// Emoji the text face lacks are drawn on the page, not left as gaps: a title of nothing else
// leaves ink where it stands.
TEST(GuidePDFText, EmojiInATitleAreDrawn) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    for (const QString& title : {QStringLiteral("\U0001F680\U0001F680"), QStringLiteral("\u2705\u2705"),
                                 QStringLiteral("\U0001F44D\U0001F3FD")}) {
        SCOPED_TRACE(title.toStdString());
        Guide guide;
        guide.title = title;
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("guide.pdf"));
        GuideRenderer::writePDF(guide, {}, pdf);
        QProcess render;
        render.start(pdftoppm, {"-r", "72", "-f", "1", "-l", "1", "-x", "40", "-y", "30", "-W", "200", "-H", "50",
                                "-gray", "-png", pdf, folder.filePath(QStringLiteral("title"))});
        ASSERT_TRUE(render.waitForFinished(60000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("title*.png")});
        ASSERT_EQ(pages.size(), 1);
        const QImage band(folder.filePath(pages.first()));
        int ink = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                ink += qGray(band.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(ink, 40);
    }
}

// A document the symbol map cannot read is passed on as it was.
TEST(DocumentSymbolsMap, LeavesWhatItCannotReadAsItIs) {
    DocumentSymbols::DrawnSymbols drawn;
    drawn.add({5}, QStringLiteral("\U0001F680"));
    for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4\nnot a document"),
                                  QByteArray("%PDF-1.4\n1 0 obj\n<< /Subtype /Type0\n/BaseFont /Symbola\n/ToUnicode 9 0 R>>\nendobj\n"
                                             "startxref\n999999\n%%EOF\n"),
                                  QByteArray("%PDF-1.4\n1 0 obj\n<< /Subtype /Type0\n/BaseFont /Symbola\n/ToUnicode 1 0 R>>\nendobj\n"
                                             "xref\n0 -3\nstartxref\n61\n%%EOF\n"),
                                  QByteArray("%PDF-1.4\n1 0 obj\n<< /Subtype /Type0\n/BaseFont /Symbola\n/ToUnicode 1 0 R>>\nendobj\n"
                                             "xref\n0 2\n0000000000 65535 f \n0000099999 00000 n \nstartxref\n61\n%%EOF\n")})
        EXPECT_EQ(DocumentSymbols::withSymbolText(pdf, drawn), pdf);
}

} // namespace
} // namespace vistrel
