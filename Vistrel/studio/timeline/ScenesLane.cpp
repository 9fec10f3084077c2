#include "Vistrel/studio/timeline/ScenesLane.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/TitleJob.h"
#include "Vistrel/studio/timeline/EmptyTrackHint.h"
#include "Vistrel/studio/timeline/LanePainting.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace vistrel {

ScenesLane::ScenesLane(TimelineActions actions, QWidget* parent)
    : TimelineLane<ScenesLaneValue>(parent), actions_(actions) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("timeline.scenes"));
    setAccessibleName(tr("Scenes track, empty"));
    hint_ = new EmptyTrackHint(tr("No scenes yet: chapters become scenes, with your words under each"), this);
    EditorModel& model = actions.model;
    write_ = hint_->addButton(tr("Write title and scenes"), [&model] { TitleJob::start(model); });
    hint_->addButton(tr("+ Scene here"), [&model] { model.edits().addChapter(model.playback().playhead()); });
    setFixedHeight(ThemeMetrics::densityScaled(this, kHeight));
}

void ScenesLane::valueChanged() {
    const int h = ThemeMetrics::densityScaled(this, kHeight);
    setFixedHeight(h);
    hint_->setVisible(value_.spans.empty());
    hint_->setGeometry(static_cast<int>(value_.geometry.window.lower), 0, 700, h);
    write_->setEnabled(!value_.busy);
    setAccessibleName(value_.spans.empty() ? tr("Scenes track, empty") : tr("Scenes track"));
    AccessibleHosts::announceChange(this);
}

QRectF ScenesLane::blockRect(const SceneSpan& span) const {
    const TimelineGeometry& g = value_.geometry;
    const double end = std::isfinite(span.end) ? span.end : std::max(span.start, g.duration);
    const double x = g.x(span.start);
    return {x, 0, std::max(kMinWidth, g.x(end) - x - kGap), double(height())};
}

void ScenesLane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF area = event->rect();
    const double radius = ThemeMetrics::radius(theme, 7);
    const QFont titleFont = ThemeFonts::labelFont(theme, 11.5, QFont::DemiBold);
    const QFont timeFont = ThemeFonts::font(ThemeFonts::Family::mono, 10);
    QFont wordsFont = ThemeFonts::labelFont(theme, 11.5);
    wordsFont.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    for (const SceneSpan& span : value_.spans) {
        const QRectF box = blockRect(span);
        if (!LanePainting::visible(area, box.left(), box.right())) continue;
        const bool active = value_.active == span.id;
        ThemePainting::face(painter, box, radius, VColor::card.color(theme.palette),
                            (active ? VColor::violet : VColor::line).color(theme.palette), active ? 2 : 1);
        const QRectF inner = box.adjusted(7, 3, -7, -3);
        if (inner.width() < 4) continue;
        const QString time = clockText(span.start);
        const double timeWidth = QFontMetricsF(timeFont).horizontalAdvance(time);
        const QFontMetricsF titleMetrics(titleFont);
        const QRectF titleRow(inner.left(), inner.top(), inner.width(), titleMetrics.height());
        painter.setFont(timeFont);
        painter.setPen(VColor::faint.color(theme.palette));
        painter.drawText(titleRow, Qt::AlignRight | Qt::AlignVCenter, time);
        painter.setFont(titleFont);
        painter.setPen(VColor::text.color(theme.palette));
        painter.drawText(titleRow.adjusted(0, 0, -timeWidth - 4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(span.title, Qt::ElideRight, std::max(0.0, titleRow.width() - timeWidth - 4)));
        if (span.words.isEmpty()) continue;
        painter.setFont(wordsFont);
        painter.setPen(VColor::muted.color(theme.palette));
        const QRectF wordsRow(inner.left(), titleRow.bottom() + 1, inner.width(), inner.bottom() - titleRow.bottom() - 1);
        painter.drawText(wordsRow, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(wordsFont).elidedText(span.words, Qt::ElideRight, inner.width()));
    }
    LanePainting::proposedCuts(painter, this, value_.geometry, value_.red, height());
}

const SceneSpan* ScenesLane::spanAt(QPointF point) const {
    for (const SceneSpan& span : value_.spans)
        if (blockRect(span).contains(point)) return &span;
    return nullptr;
}

void ScenesLane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const SceneSpan* span = spanAt(event->position())) actions_.model.playback().seek(span->start);
}

std::vector<PaintedElement> ScenesLane::paintedElements() const {
    std::vector<PaintedElement> elements;
    for (const SceneSpan& span : value_.spans) {
        PaintedElement& scene = elements.emplace_back();
        scene.key = span.id.toString(QUuid::WithoutBraces);
        scene.role = QAccessible::Button;
        const double end = std::isfinite(span.end) ? span.end : std::max(span.start, value_.geometry.duration);
        scene.name = tr("Scene ") + span.title + QStringLiteral(", ") +
                     TimelineTexts::timeRangeText(span.start, std::max(span.start, end));
        scene.value = span.words;
        scene.description = tr("Jumps there");
        scene.identifier = QStringLiteral("timeline.scene");
        scene.rect = blockRect(span).toAlignedRect();
        scene.selectable = true;
        scene.selected = value_.active == span.id;
        scene.actions = {QAccessibleActionInterface::pressAction()};
    }
    return elements;
}

void ScenesLane::doPaintedAction(const QString& key, const QString& action) {
    if (action != QAccessibleActionInterface::pressAction()) return;
    for (const SceneSpan& span : value_.spans)
        if (span.id.toString(QUuid::WithoutBraces) == key) return actions_.model.playback().seek(span.start);
}

bool ScenesLane::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const SceneSpan* span = spanAt(help->pos()))
            QToolTip::showText(help->globalPos(),
                               tr("%1 at %2 · click to jump there").arg(span->title, clockText(span->start)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace vistrel
