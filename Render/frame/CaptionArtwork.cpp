#include "Render/frame/CaptionArtwork.h"

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/ArtShadow.h"
#include "Render/frame/Artwork.h"
#include "Render/frame/FontMap.h"
#include "Render/frame/TextHelpers.h"
#include "Render/frame/TextLineLayout.h"
#include "VistrelCore/support/TextUnits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel::CaptionArtwork {
namespace {

using Style = CaptionSettings::Style;

const RGBAColor kDarkFill{0.06, 0.07, 0.13, 0.78};
constexpr double kPillWeight = 0.45;
constexpr double kHighlightInkLuminance = 0.6;

double luminance(const RGBAColor& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

QFont::Weight weightOf(Style style) {
    switch (style) {
    case Style::box:
    case Style::highlight:
    case Style::gradientBar:
        return QFont::Bold;
    case Style::minimal:
        return QFont::Medium;
    case Style::typewriter:
    case Style::pill:
    case Style::outline:
    case Style::karaoke:
        return QFont::DemiBold;
    }
    return QFont::DemiBold;
}

std::optional<ArtShadow> textShadow(Style style, double s) {
    // Offsets are y down here: the shadow falls below the text.
    if (style == Style::outline || style == Style::highlight)
        return ArtShadow{QPointF(0, 0.06 * s), 0.25 * s, QColor::fromRgbF(0, 0, 0, 0.85f)};
    if (style == Style::minimal)
        return ArtShadow{QPointF(0, 0.04 * s), 0.35 * s, QColor::fromRgbF(0, 0, 0, 0.55f)};
    return std::nullopt;
}

void drawBackground(QPainter& painter, const Request& r, QSizeF size) {
    const double s = r.fontSize;
    const QRectF rect(QPointF(0, 0), size);
    const auto fill = [&](double radius, const QBrush& brush) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(rect, radius, radius);
    };
    switch (r.style) {
    case Style::pill:
    case Style::karaoke:
        fill(std::min(0.9 * s, 0.5 * size.height()), toQColor(kDarkFill));
        break;
    case Style::box:
        fill(0.12 * s, toQColor({0, 0, 0, 0.86}));
        break;
    case Style::gradientBar: {
        const RGBAColor& a = r.accent;
        const RGBAColor end{a.r + (0.06 - a.r) * 0.55, a.g + (0.07 - a.g) * 0.55, a.b + (0.13 - a.b) * 0.55,
                            0.94};
        QLinearGradient gradient(0, 0, size.width(), 0);
        gradient.setColorAt(0, toQColor({a.r, a.g, a.b, 0.94}));
        gradient.setColorAt(1, toQColor(end));
        fill(0.5 * s, gradient);
        break;
    }
    case Style::typewriter:
        fill(0.3 * s, toQColor({0.06, 0.07, 0.13, 0.7}));
        break;
    case Style::outline:
    case Style::highlight:
    case Style::minimal:
        break;
    }
}

} // namespace

ArtKey Request::cacheKey() const {
    return ArtKey(QStringLiteral("caption"),
                  {ArtKey::text(enumText(style)), ArtKey::text(enumText(font)), ArtKey::text(text),
                   ArtKey::number(fontSize), ArtKey::color(textColor), ArtKey::color(accent),
                   ArtKey::number(maxWidth), ArtKey::text(word.value_or(QString())),
                   ArtKey::integer(reveal ? qint64(*reveal) : -1)});
}

QFont font(CaptionFont font, double size, QFont::Weight weight) {
    return FontMap::font(FontMap::face(font), size, weight);
}

std::optional<QImage> image(const Request& request) {
    if (isBlank(request.text)) return std::nullopt;
    const bool pillStyle =
        request.style == Style::pill || request.style == Style::outline || request.style == Style::karaoke;
    if (request.font == CaptionFont::sfPro && pillStyle) {
        Artwork::Pill pill;
        pill.text = request.text;
        if (request.style != Style::outline) pill.background = kDarkFill;
        if (request.style == Style::karaoke && request.word)
            pill.highlight = Artwork::Highlight{*request.word, request.accent};
        pill.fontSize = request.fontSize;
        pill.textColor = request.textColor;
        pill.weight = kPillWeight;
        pill.maxWidth = request.maxWidth;
        return Artwork::shared().pill(pill);
    }
    return Artwork::shared().cache().findOrDraw(request.cacheKey(),
                                                [&] { return draw(request).value_or(QImage()); });
}

std::optional<QImage> draw(const Request& r) {
    const double s = r.fontSize;
    if (!std::isfinite(s) || s <= 0) return std::nullopt;
    const QFont face = font(r.font, s, weightOf(r.style));
    const QStringList lines = wrappedLines(r.text, face, r.maxWidth - 1.6 * s);
    std::vector<double> widths;
    double widest = 0;
    for (const QString& line : lines) {
        widths.push_back(textLine(line, face, r.textColor).width);
        widest = std::max(widest, widths.back());
    }
    double width = 1.6 * s + widest;
    if (r.style == Style::gradientBar) width = std::max(width, r.maxWidth);
    const QSizeF size(width, 0.9 * s + 1.28 * s * double(lines.size()));
    const auto pixels = ArtBitmap::pixelSize(size);
    if (!pixels) return std::nullopt;
    QImage bitmap = ArtBitmap::make(*pixels);
    if (bitmap.isNull()) return std::nullopt;
    FontMap::prepareForText(bitmap);

    {
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        drawBackground(painter, r, size);
    }

    qsizetype markedLine = -1;
    if (r.word && !r.word->isEmpty())
        for (qsizetype i = 0; i < lines.size() && markedLine < 0; ++i)
            if (lines[i].contains(*r.word, Qt::CaseSensitive)) markedLine = i;

    std::optional<QColor> wordColor;
    if (r.style == Style::karaoke) wordColor = toQColor(r.accent);
    if (r.style == Style::highlight)
        wordColor = toQColor(luminance(r.accent) > kHighlightInkLuminance ? RGBAColor::ink() : r.textColor);

    const auto baselineOf = [&](qsizetype i) { return 0.45 * s + double(i + 1) * 1.28 * s - 0.3 * s; };
    const auto xOf = [&](qsizetype i) { return (size.width() - widths[std::size_t(i)]) / 2; };

    if (r.style == Style::highlight && markedLine >= 0) {
        // The box goes behind the text and casts no shadow.
        const QString& line = lines[markedLine];
        const qsizetype at = line.indexOf(*r.word);
        const double a = TextLineLayout::offset(line, face, &bitmap, at);
        const double b = TextLineLayout::offset(line, face, &bitmap, at + r.word->size());
        const double baseline = baselineOf(markedLine);
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(r.accent));
        painter.drawRoundedRect(
            QRectF(xOf(markedLine) + a - 0.18 * s, baseline - 0.9 * s, b - a + 0.36 * s, 1.18 * s), 0.22 * s,
            0.22 * s);
    }

    const auto drawLines = [&](QPainter& painter) {
        const QColor text = toQColor(r.textColor);
        qsizetype budget = r.reveal ? qsizetype(*r.reveal) : std::numeric_limits<qsizetype>::max();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const QPointF start(xOf(i), baselineOf(i));
            const qsizetype count = graphemeCount(line);
            if (r.style == Style::typewriter && count > budget) {
                const QString typed = graphemePrefix(line, std::max<qsizetype>(budget, 0));
                TextLineLayout::draw(painter, typed, face, start, text);
                const double caretX = start.x() + textLine(typed, face, r.textColor).width + 0.06 * s;
                painter.fillRect(QRectF(caretX, start.y() + 0.15 * s - s, std::max(1.0, 0.08 * s), s),
                                 toQColor(r.accent));
                return;
            }
            std::optional<TextLineLayout::Span> span;
            if (i == markedLine && wordColor)
                span = TextLineLayout::Span{line.indexOf(*r.word), r.word->size(), *wordColor};
            TextLineLayout::draw(painter, line, face, start, text, span);
            if (r.style == Style::typewriter) budget -= count + 1;
        }
    };
    if (const auto shadow = textShadow(r.style, s)) {
        paintWithShadow(bitmap, QTransform(), *shadow, drawLines);
    } else {
        QPainter painter(&bitmap);
        ArtBitmap::prepare(painter);
        drawLines(painter);
    }
    return bitmap;
}

int revealCount(const QString& text, double start, double end, double now) {
    const qsizetype n = graphemeCount(text);
    const double typing = std::min(std::max(0.7 * (end - start), 0.2), double(n) / 18);
    if (!(typing > 0)) return int(n);
    const double progress = (now - start) / typing;
    if (!(progress < 1)) return int(n);
    const double shown = std::ceil(std::max(progress, 0.0) * double(n));
    return int(std::clamp(shown, 1.0, double(n)));
}

} // namespace vistrel::CaptionArtwork
