#include "Render/export/GuideRenderer.h"

#include "Render/frame/TextHelpers.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/VistrelError.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <filesystem>

namespace vistrel::GuideRenderer {

namespace {

// A4 portrait in points, with one margin all round; the text and image column is 499 wide.
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 48;
constexpr double kColumnWidth = kPageWidth - 2 * kMargin;
constexpr double kMaxImageHeight = 420;

const RGBAColor kHeadingColor = RGBAColor::parse(QStringLiteral("#0F1222"));
const RGBAColor kBodyColor = RGBAColor::parse(QStringLiteral("#5B6075"));

// Lays text and pictures down the pages. `y` is the baseline measured up from the page's
// bottom edge, as in PDF space; drawing converts it to the painter's top-down coordinates.
class PageLayout {
public:
    PageLayout(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}

    double y = kPageHeight - kMargin;

    void newPage() {
        writer_.newPage();
        y = kPageHeight - kMargin;
    }
    void ensureRoom(double needed) {
        if (y - needed < kMargin) newPage();
    }

    void paragraph(QString text, double size, double weight, const RGBAColor& colour) {
        text.remove(QStringLiteral("**"));
        const QFont font = displayFont(size, weight);
        for (const QString& line : wrappedLines(text, font, kColumnWidth)) {
            ensureRoom(1.4 * size);
            y -= 1.25 * size;
            textLine(line, font, colour).draw(painter_, QPointF(kMargin, kPageHeight - y));
        }
        y -= 0.4 * size;
    }

    void picture(const QImage& image) {
        const double naturalHeight = image.height() * kColumnWidth / std::max(image.width(), 1);
        const double height = std::min(naturalHeight, kMaxImageHeight);
        ensureRoom(height + 16);
        const double width = image.width() * height / std::max(image.height(), 1);
        y -= height;
        const QRectF frame(kMargin, kPageHeight - y - height, width, height);
        QPainterPath clip;
        clip.addRoundedRect(frame, 8, 8);
        painter_.save();
        painter_.setClipPath(clip);
        painter_.drawImage(frame, image);
        painter_.restore();
        y -= 22;
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
};

// Draws the whole document into the writer's file.
void drawDocument(const Guide& guide, const std::vector<QByteArray>& images, QPdfWriter& writer) {
    QPainter painter;
    if (!painter.begin(&writer)) throw VistrelError::exportFailed(QStringLiteral("Couldn't create the PDF."));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageLayout page(writer, painter);
    page.paragraph(guide.title, 26, 0.6, kHeadingColor);
    if (!guide.intro.isEmpty()) page.paragraph(guide.intro, 12, 0, kBodyColor);
    page.y -= 8;
    for (std::size_t i = 0; i < guide.steps.size(); ++i) {
        const GuideStep& step = guide.steps[i];
        const QImage image = i < images.size() ? QImage::fromData(images[i]) : QImage();
        if (image.isNull())
            throw VistrelError::exportFailed(QStringLiteral("Couldn't decode the screenshot for step %1.").arg(i + 1));
        const double naturalHeight = image.height() * kColumnWidth / std::max(image.width(), 1);
        // Keep the heading with its picture.
        page.ensureRoom(std::min(naturalHeight, kMaxImageHeight) + 60);
        page.paragraph(QStringLiteral("%1. %2").arg(i + 1).arg(step.title), 15, 0.5, kHeadingColor);
        if (!step.detail.isEmpty()) page.paragraph(step.detail, 11, 0, kBodyColor);
        page.picture(image);
    }
    painter.end();
}

} // namespace

void writePDF(const Guide& guide, const std::vector<QByteArray>& images, const QString& path) {
    const QString partial = PartialFile::createBeside(QFileInfo(path).absoluteFilePath());
    try {
        {
            QPdfWriter writer(partial);
            writer.setResolution(72); // one unit a point
            writer.setPageSize(QPageSize(QSizeF(kPageWidth, kPageHeight), QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setTitle(guide.title);
            writer.setCreator(QStringLiteral("Vistrel"));
            drawDocument(guide, images, writer);
        }
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
        if (error) throw FileSystemError::moving(partial, path);
    } catch (...) {
        FileOperations::removeQuietly(partial);
        throw;
    }
}

} // namespace vistrel::GuideRenderer
