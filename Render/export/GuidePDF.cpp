#include "Render/export/GuideRenderer.h"

#include "Render/export/DocumentSymbols.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/VistrelError.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>

namespace vistrel::GuideRenderer {

namespace {

// A4 portrait in points, with one margin all round; the text and image column is 499 wide.
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 48;
constexpr double kColumnWidth = kPageWidth - 2 * kMargin;
constexpr double kMaxImageHeight = 420;
constexpr double kStepGap = 26;
// A picture may shrink this far to finish a page rather than leave its bottom blank.
constexpr double kLeastPictureScale = 0.6;

const RGBAColor kHeadingColor = RGBAColor::parse(QStringLiteral("#0F1222"));
const RGBAColor kBodyColor = RGBAColor::parse(QStringLiteral("#5B6075"));

// A run of text in one style, wrapped to the column: open headings in the text face (the display
// face at heavy weights reads cramped at print sizes), body text with room between the lines.
struct Paragraph {
    QStringList lines;
    QFont font;
    RGBAColor colour;
    double lineHeight = 0;
    double after = 0;

    Paragraph(QString text, FontMap::Face face, double size, double weight, double leading, const RGBAColor& colour)
        : font(FontMap::documentFont(face, size, FontMap::weight(weight))), colour(colour), lineHeight(leading * size),
          after(0.45 * size) {
        text.remove(QStringLiteral("**"));
        lines = text.trimmed().isEmpty() ? QStringList() : wrappedLines(text, font, kColumnWidth);
    }
    double height() const { return lines.isEmpty() ? 0 : lines.size() * lineHeight + after; }
};

// Lays text and pictures down the pages. `y` is the baseline measured up from the page's
// bottom edge, as in PDF space; drawing converts it to the painter's top-down coordinates.
class PageLayout {
public:
    PageLayout(QPdfWriter& writer, QPainter& painter, DocumentSymbols::DrawnSymbols& symbols)
        : writer_(writer), painter_(painter), symbols_(symbols) {}

    double y = kPageHeight - kMargin;

    double room() const { return y - kMargin; }
    bool pageIsFresh() const { return y >= kPageHeight - kMargin; }

    void newPage() {
        writer_.newPage();
        y = kPageHeight - kMargin;
    }

    void paragraph(const Paragraph& text) {
        for (const QString& line : text.lines) {
            if (room() < text.lineHeight) newPage();
            y -= text.lineHeight;
            DocumentSymbols::drawLine(painter_, line, text.font, text.colour,
                                      QPointF(kMargin, kPageHeight - y - 0.25 * text.lineHeight), symbols_);
        }
        if (!text.lines.isEmpty()) y -= text.after;
    }

    void picture(const QImage& image, double height) {
        const double width = image.width() * height / std::max(image.height(), 1);
        y -= height;
        const QRectF frame(kMargin, kPageHeight - y - height, width, height);
        QPainterPath clip;
        clip.addRoundedRect(frame, 8, 8);
        painter_.save();
        painter_.setClipPath(clip);
        painter_.drawImage(frame, image);
        painter_.restore();
    }

    // A step's heading, detail and picture stay on one page. Pages fill up: a step that does not
    // fit at its picture's full size goes on with its picture shrunk (down to kLeastPictureScale)
    // before it moves to the next page.
    void step(const Paragraph& heading, const Paragraph& detail, const QImage& image) {
        const double text = heading.height() + detail.height();
        const double natural =
            std::min(image.height() * kColumnWidth / std::max(image.width(), 1), kMaxImageHeight);
        double height = natural;
        if (text + height > room()) {
            const double shrunk = room() - text;
            if (!pageIsFresh() && shrunk < kLeastPictureScale * natural) newPage();
            // A detail too long for a page of its own keeps what room is left for the picture.
            height = std::clamp(room() - text, std::min(natural, 0.3 * kMaxImageHeight), natural);
        }
        paragraph(heading);
        paragraph(detail);
        picture(image, height);
        y -= kStepGap;
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    DocumentSymbols::DrawnSymbols& symbols_;
};

// Draws the whole document into the writer's file.
void drawDocument(const Guide& guide, const std::vector<QByteArray>& images, QPdfWriter& writer,
                  DocumentSymbols::DrawnSymbols& symbols) {
    using Face = FontMap::Face;
    QPainter painter;
    if (!painter.begin(&writer)) throw VistrelError::exportFailed(QStringLiteral("Couldn't create the PDF."));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageLayout page(writer, painter, symbols);
    page.paragraph(Paragraph(guide.title, Face::display, 24, 0.3, 1.25, kHeadingColor));
    page.paragraph(Paragraph(guide.intro, Face::sans, 11.5, 0, 1.5, kBodyColor));
    page.y -= 10;
    for (std::size_t i = 0; i < guide.steps.size(); ++i) {
        const GuideStep& step = guide.steps[i];
        const QImage image = i < images.size() ? QImage::fromData(images[i]) : QImage();
        if (image.isNull())
            throw VistrelError::exportFailed(QStringLiteral("Couldn't decode the screenshot for step %1.").arg(i + 1));
        page.step(Paragraph(QStringLiteral("%1. %2").arg(i + 1).arg(step.title), Face::sans, 14, 0.23, 1.35,
                            kHeadingColor),
                  Paragraph(step.detail, Face::sans, 11, 0, 1.5, kBodyColor), image);
    }
    painter.end();
}

} // namespace

void writePDF(const Guide& guide, const std::vector<QByteArray>& images, const QString& path) {
    // Drawn in memory and written by the one checked writer: the PDF writer tells no failure of
    // a file it writes itself, so a full disk would leave a cut document in place.
    QByteArray document;
    DocumentSymbols::DrawnSymbols symbols;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit a point
        writer.setPageSize(QPageSize(QSizeF(kPageWidth, kPageHeight), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(guide.title);
        writer.setCreator(QStringLiteral("Vistrel"));
        drawDocument(guide, images, writer, symbols);
    }
    FileOperations::writeFileAtomically(path, DocumentSymbols::withSymbolText(document, symbols));
}

} // namespace vistrel::GuideRenderer
