#include "Vistrel/hub/window/SearchReasonLine.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/search/SearchQuery.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vistrel {
namespace {

QFont lineFont(QFont::Weight weight = QFont::Normal) {
    return ThemeFonts::font(ThemeFonts::Family::system, SearchReasonLine::kFontSize, weight);
}

// Lays the text out in rows of `width`, at most kMaxRows; the last row shown ends in an
// ellipsis when text is left over. Answers the height used.
double layOut(QTextLayout& layout, double width) {
    layout.beginLayout();
    double y = 0;
    for (int row = 0; row < SearchReasonLine::kMaxRows; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

SearchReasonLine::SearchReasonLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("search.reason"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString SearchReasonLine::label(SearchField field) {
    switch (field) {
    case SearchField::title:
        return tr("Title:");
    case SearchField::tag:
        return tr("Tag:");
    case SearchField::autoTag:
        return tr("Suggested tag:");
    case SearchField::app:
        return tr("App:");
    case SearchField::summary:
        return tr("Summary:");
    case SearchField::text:
        return tr("Text:");
    case SearchField::spoken:
        return tr("Said:");
    }
    return {};
}

void SearchReasonLine::setReason(SearchField field, const QString& snippet, const QStringList& terms) {
    const QString name = label(field);
    const QString text = name + u' ' + snippet;
    if (text == text_) return;
    text_ = text;
    labelLength_ = name.size();
    emphasised_.clear();
    for (const auto& [start, length] : SearchText::occurrences(snippet, terms))
        emphasised_.emplace_back(start + name.size() + 1, length);
    setAccessibleName(text_);
    forgetSizes();
    update();
}

void SearchReasonLine::forgetSizes() {
    heights_.clear();
    naturalWidth_ = -1;
    updateGeometry();
}

int SearchReasonLine::heightForWidth(int width) const {
    width = std::max(width, 1);
    if (const auto known = heights_.constFind(width); known != heights_.cend()) return *known;
    QTextLayout layout(text_, lineFont());
    const int height = int(std::ceil(layOut(layout, width)));
    heights_.insert(width, height);
    return height;
}

QSize SearchReasonLine::sizeHint() const {
    if (naturalWidth_ < 0)
        naturalWidth_ = int(std::ceil(std::min(QFontMetricsF(lineFont()).horizontalAdvance(text_), 320.0)));
    return {naturalWidth_, heightForWidth(naturalWidth_)};
}

QSize SearchReasonLine::minimumSizeHint() const {
    return {0, int(std::ceil(QFontMetricsF(lineFont()).height()))};
}

void SearchReasonLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) forgetSizes();
    QWidget::changeEvent(event);
}

void SearchReasonLine::paintEvent(QPaintEvent*) {
    const ThemePalette& p = ThemeContext::of(this).palette;
    QTextLayout layout(text_, lineFont());
    QList<QTextLayout::FormatRange> formats;
    QTextCharFormat name;
    name.setForeground(VColor::gold.color(p));
    formats.append({0, int(labelLength_), name});
    QTextCharFormat strong;
    strong.setForeground(VColor::text.color(p));
    strong.setFontWeight(QFont::DemiBold);
    for (const auto& [start, length] : emphasised_)
        formats.append({int(start), int(length), strong});
    layout.setFormats(formats);
    layOut(layout, width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(VColor::muted.color(p));
    // Rows past the last shown are cut off; the last row fades into an ellipsis when more follows.
    const int rows = layout.lineCount();
    const bool more =
        rows > 0 && layout.lineAt(rows - 1).textStart() + layout.lineAt(rows - 1).textLength() < text_.size();
    for (int i = 0; i < rows; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i == rows - 1 && more) {
            const QFontMetricsF metrics(lineFont());
            const double dots = metrics.horizontalAdvance(QStringLiteral("…"));
            painter.save();
            painter.setClipRect(QRectF(0, line.y(), std::max(0.0, width() - dots), line.height()));
            line.draw(&painter, {0, 0});
            painter.restore();
            const double end = std::min(line.naturalTextWidth(), width() - dots);
            painter.setFont(lineFont());
            painter.drawText(QPointF(end, line.y() + line.ascent()), QStringLiteral("…"));
        } else {
            line.draw(&painter, {0, 0});
        }
    }
}

} // namespace vistrel
