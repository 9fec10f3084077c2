#include "Vistrel/studio/timeline/ProposalMarksView.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/looks/AngleTile.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vistrel {
namespace {

struct MarkStyle {
    VColor fill;
    VColor border;
    QList<qreal> dash; // on, off, in points
    VColor ink;
};

MarkStyle styleOf(ProposalMark::Kind kind) {
    switch (kind) {
    case ProposalMark::Kind::removed:
        return {VColor::coral.opacity(0.22), VColor::coral, {4, 3}, VColor::coral};
    case ProposalMark::Kind::angled:
        return {VColor::gold.opacity(0.18), VColor::gold, {5, 3}, VColor::gold};
    case ProposalMark::Kind::added:
        break;
    }
    return {VColor::gold.opacity(0.88), VColor::onGold.opacity(0.45), {5, 3}, VColor::onGold};
}

} // namespace

ProposalMarksView::ProposalMarksView(QWidget* parent) : QWidget(parent) {
    AccessibleHosts::install();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("timeline.proposalMarks"));
}

void ProposalMarksView::setMarks(const TimelineGeometry& geometry, std::vector<ProposalMark> marks, double height,
                                 double top) {
    if (marks == marks_ && geometry.pixelsPerSecond == pixelsPerSecond_ && height == height_ && top == top_) return;
    pixelsPerSecond_ = geometry.pixelsPerSecond;
    marks_ = std::move(marks);
    height_ = height;
    top_ = top;
    AccessibleHosts::announceChange(this);
    update();
}

std::vector<PaintedElement> ProposalMarksView::paintedElements() const {
    std::vector<PaintedElement> elements;
    // Marks are told apart by their place, as two equal removed ranges are still two marks.
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        PaintedElement& element = elements.emplace_back();
        element.key = QString::number(i);
        element.name = marks_[i].accessibilityLabel;
        element.description = marks_[i].help;
        element.identifier = marks_[i].accessibilityId;
        element.rect = markRect(marks_[i]).toAlignedRect();
    }
    return elements;
}

QRectF ProposalMarksView::markRect(const ProposalMark& mark) const {
    const double width = std::max(kMinWidth, (mark.range.end - mark.range.start) * pixelsPerSecond_);
    return {mark.range.start * pixelsPerSecond_, top_, width, height_};
}

void ProposalMarksView::paintEvent(QPaintEvent* event) {
    if (marks_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = ThemeMetrics::radius(theme, 6);
    const QFont font = ThemeFonts::labelFont(theme, 10.5, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QRectF area(event->rect());
    for (const ProposalMark& mark : marks_) {
        const QRectF box = markRect(mark);
        if (!box.intersects(area.adjusted(-1, -1, 1, 1))) continue;
        const MarkStyle style = styleOf(mark.kind);
        const QPainterPath shape = ThemePainting::rounded(box, radius);
        painter.fillPath(shape, style.fill.color(theme.palette));
        QPen border(style.border.color(theme.palette), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        border.setDashPattern({style.dash[0] / 2, style.dash[1] / 2}); // the pattern counts pen widths
        ThemePainting::strokeInside(painter, box, radius, border);
        if (mark.label.isEmpty()) continue;
        QRectF text = box.adjusted(6, 0, -6, 0);
        if (text.width() <= 4) continue;
        painter.save();
        painter.setClipPath(shape);
        if (mark.angle) {
            const QSizeF badge(14, 10);
            AngleTile::paint(painter, QRectF(text.left(), box.center().y() - badge.height() / 2, badge.width(),
                                             badge.height()),
                             *mark.angle, badge, AngleTile::Highlight::on, 18, theme);
            text.setLeft(text.left() + badge.width() + 4);
        }
        painter.setFont(font);
        painter.setPen(style.ink.color(theme.palette));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(mark.label, Qt::ElideRight, text.width()));
        painter.restore();
    }
}

} // namespace vistrel
