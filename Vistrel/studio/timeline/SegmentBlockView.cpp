#include "Vistrel/studio/timeline/SegmentBlockView.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/BlockEditing.h"
#include "Vistrel/looks/AngleTile.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

BlockEditing::Gesture gestureOf(bool resizing) {
    return resizing ? BlockEditing::Gesture::resize : BlockEditing::Gesture::move;
}

} // namespace

TimeRange SegmentBlockView::moved(const TimeRange& start, double seconds, double maxEnd) {
    const double length = start.duration();
    const double from = std::min(std::max(0.0, start.start + seconds), std::max(0.0, maxEnd - length));
    return {from, from + length};
}

TimeRange SegmentBlockView::resized(const TimeRange& start, double seconds, Edge edge, double maxEnd) {
    if (edge == Edge::trailing) {
        const double end = std::min(std::max(maxEnd, start.start + kMinOutputSeconds),
                                    std::max(start.start + kMinOutputSeconds, start.end + seconds));
        return {start.start, end};
    }
    return {std::min(start.end - kMinOutputSeconds, std::max(0.0, start.start + seconds)), start.end};
}

SegmentBlockView::SegmentBlockView(TimelineActions actions, QWidget* parent) : QWidget(parent), actions_(actions) {
    installTimelineAccessibility();
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void SegmentBlockView::setShown(const Shown& shown) {
    if (shown == shown_ && isVisible()) return;
    const bool texts = shown.block.help != shown_.block.help || shown.block.accessibilityLabel() !=
                                                                      shown_.block.accessibilityLabel();
    shown_ = shown;
    const TimeRange& range = shown.block.range;
    const double width = std::max(kMinWidth, range.duration() * shown.pixelsPerSecond);
    setGeometry(QRectF(range.start * shown.pixelsPerSecond, shown.top, width, shown.height).toRect());
    if (texts || objectName().isEmpty()) {
        setObjectName(shown.block.accessibilityId());
        setToolTip(shown.block.help);
        setAccessibleName(shown.block.accessibilityLabel());
    }
    setAccessibleDescription(shown.selected ? tr("Use the actions to move or delete it") : tr("Selects it"));
    QWidget::show();
    update();
}

void SegmentBlockView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shown_.opacity);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const TimelineBlock& block = shown_.block;
    const QRectF box = rect();
    const double radius = ThemeMetrics::radius(theme, 5);
    painter.fillPath(ThemePainting::rounded(box, radius), block.color.color(theme.palette));
    if (shown_.selected)
        ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.color(theme.palette), 2));
    else if (theme.highContrast)
        ThemePainting::strokeInside(painter, box, radius, QPen(VColor::text.opacity(0.5).color(theme.palette), 1));

    const QColor ink = block.kind == TimelineBlock::Kind::zoom ? VColor::onViolet.color(theme.palette) : Qt::white;
    const QFont font = ThemeFonts::labelFont(theme, 11, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QRectF label = box.adjusted(7, 0, -7, 0);
    if (label.width() > 4) {
        painter.save();
        painter.setClipRect(label);
        double icon = std::min(12.0, box.height() - 6);
        if (block.angle) {
            const QSizeF badge(15, 11);
            AngleTile::paint(painter, QRectF(label.left(), box.center().y() - badge.height() / 2, badge.width(),
                                             badge.height()),
                             *block.angle, badge, AngleTile::Highlight::off, 18, theme);
            icon = badge.width();
        } else {
            SymbolRegistry::paint(painter, QRectF(label.left(), box.center().y() - icon / 2, icon, icon), block.icon,
                                  ink);
        }
        painter.setFont(font);
        painter.setPen(ink);
        const QRectF text = label.adjusted(icon + 4, 0, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(block.title, Qt::ElideRight, std::max(0.0, text.width())));
        painter.restore();
    }
    const QColor handle = VColor::text.opacity(shown_.selected ? 0.6 : 0.001).color(theme.palette);
    if (shown_.selected && box.width() > 2 * kHandleWidth) {
        painter.fillPath(ThemePainting::rounded(QRectF(0, 0, kHandleWidth, box.height()), radius), handle);
        painter.fillPath(
            ThemePainting::rounded(QRectF(box.width() - kHandleWidth, 0, kHandleWidth, box.height()), radius), handle);
    }
}

SegmentBlockView::Grip SegmentBlockView::gripAt(double x) const {
    if (x < kHandleWidth) return Grip::leading;
    if (x >= width() - kHandleWidth) return Grip::trailing;
    return Grip::body;
}

void SegmentBlockView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    drag_ = Drag{gripAt(event->position().x()), event->globalPosition().x(), shown_.block.range, shown_.block.source,
                 false};
}

void SegmentBlockView::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) {
        setCursor(gripAt(event->position().x()) == Grip::body ? Qt::OpenHandCursor : Qt::SizeHorCursor);
        return;
    }
    const double dx = event->globalPosition().x() - drag_->pressX;
    const double threshold = drag_->grip == Grip::body ? kMoveThreshold : kEdgeThreshold;
    if (!drag_->started) {
        if (std::abs(dx) < threshold) return;
        drag_->started = true;
        select();
        actions_.blocks.beginDrag();
    }
    const double seconds = dx / shown_.pixelsPerSecond;
    const bool resizing = drag_->grip != Grip::body;
    const TimeRange range =
        resizing ? resized(drag_->startRange, seconds, drag_->grip == Grip::leading ? Edge::leading : Edge::trailing,
                           shown_.maxEnd)
                 : moved(drag_->startRange, seconds, shown_.maxEnd);
    actions_.blocks.commit(shown_.block.selection(), drag_->startSource, range.start, range.end, gestureOf(resizing));
}

void SegmentBlockView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !drag_) return;
    const bool clicked = !drag_->started;
    finishDrag();
    if (!clicked) return;
    select();
    if (shown_.block.kind == TimelineBlock::Kind::zoom) jumpToStart();
}

void SegmentBlockView::hideEvent(QHideEvent* event) {
    finishDrag();
    QWidget::hideEvent(event);
}

void SegmentBlockView::finishDrag() {
    if (drag_ && drag_->started) actions_.blocks.endDrag();
    drag_.reset();
}

void SegmentBlockView::select() {
    EditorSession& session = actions_.model.session();
    session.setSelection(shown_.block.selection());
    if (shown_.block.kind == TimelineBlock::Kind::zoom) session.setRangeSelection(std::nullopt);
}

void SegmentBlockView::jumpToStart() {
    actions_.model.playback().seek(shown_.block.range.start);
}

void SegmentBlockView::remove() {
    actions_.blocks.remove(shown_.block.selection());
}

void SegmentBlockView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Select"), this, &SegmentBlockView::select);
    menu.addAction(tr("Jump to start"), this, &SegmentBlockView::jumpToStart);
    menu.addSeparator();
    menu.addAction(tr("Delete"), this, &SegmentBlockView::remove);
    menu.exec(event->globalPos());
}

QStringList SegmentBlockView::accessibleActionNames() const {
    return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::increaseAction(),
            QAccessibleActionInterface::decreaseAction(), tr("Select"), tr("Jump to start"), tr("Delete")};
}

void SegmentBlockView::doAccessibleAction(const QString& name) {
    const auto step = [this](double seconds) {
        const TimeRange range = moved(shown_.block.range, seconds, shown_.maxEnd);
        actions_.blocks.commit(shown_.block.selection(), shown_.block.source, range.start, range.end,
                               BlockEditing::Gesture::move);
    };
    if (name == QAccessibleActionInterface::pressAction()) {
        select();
        if (shown_.block.kind == TimelineBlock::Kind::zoom) jumpToStart();
    } else if (name == QAccessibleActionInterface::increaseAction()) {
        step(kStepSeconds);
    } else if (name == QAccessibleActionInterface::decreaseAction()) {
        step(-kStepSeconds);
    } else if (name == tr("Select")) {
        select();
    } else if (name == tr("Jump to start")) {
        jumpToStart();
    } else if (name == tr("Delete")) {
        remove();
    }
}

} // namespace vistrel
