#include "Vistrel/studio/timeline/CardsLane.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/EmptyTrackHint.h"
#include "Vistrel/studio/timeline/LanePainting.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include "VistrelCore/look/BrandStore.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace vistrel {
namespace {

constexpr double kInsideSeconds = 0.01;

QString cardIcon(const CardSpan::Kind& kind) {
    switch (kind.type) {
    case CardSpan::Kind::Type::title:
        return QStringLiteral("textformat.size");
    case CardSpan::Kind::Type::chapter:
        return QStringLiteral("bookmark.fill");
    case CardSpan::Kind::Type::end:
        break;
    }
    return QStringLiteral("flag.checkered");
}

} // namespace

CardsLane::CardsLane(TimelineActions actions, QWidget* parent)
    : TimelineLane<CardsLaneValue>(parent), actions_(actions) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("timeline.cards"));
    setAccessibleName(tr("Cards track, empty"));
    hint_ = new EmptyTrackHint(tr("No cards: a title, chapter and end card make it look finished"), this);
    EditorModel& model = actions.model;
    add_ = hint_->addButton(tr("Add title and end cards"),
                            [&model] { addTitleAndEndCards(model, BrandStore::inSupportFolder()); });
    StudioState& studio = actions.studio;
    brandIt_ = hint_->addButton(tr("Brand it"), [&studio, &model] { studio.assistant().send(tr("brand it"), model); });
    setFixedHeight(ThemeMetrics::densityScaled(this, kHeight));
}

void CardsLane::addTitleAndEndCards(EditorModel& model, const BrandStore& store) {
    const auto turnOn = [](VideoCards& cards) {
        cards.title.enabled = true;
        cards.end.enabled = true;
    };
    if (model.document().project().cards)
        return model.edits().editCards(tr("Add title and end cards"), turnOn);
    model.media().applyBrandKit(store.defaultBrand(), store,
                                {.name = tr("Add title and end cards"),
                                 .alsoChange = [turnOn](Project& project) { project.editCards(turnOn); },
                                 .announce = false});
}

QString CardsLane::cardTitle(const CardSpan& span) {
    return span.kind.type == CardSpan::Kind::Type::end ? tr("End: ") + span.text : span.text;
}

QString CardsLane::kindTitle(const CardSpan& span) {
    switch (span.kind.type) {
    case CardSpan::Kind::Type::title:
        return tr("Title card");
    case CardSpan::Kind::Type::end:
        return tr("End card");
    case CardSpan::Kind::Type::chapter:
        break;
    }
    return span.addsTime ? tr("Chapter card (pauses the video)") : tr("Chapter card");
}

void CardsLane::turnOff(const CardSpan::Kind& kind, EditorModel& model) {
    switch (kind.type) {
    case CardSpan::Kind::Type::title:
        model.edits().editCards(tr("Remove title card"), [](VideoCards& cards) { cards.title.enabled = false; });
        return;
    case CardSpan::Kind::Type::end:
        model.edits().editCards(tr("Remove end card"), [](VideoCards& cards) { cards.end.enabled = false; });
        return;
    case CardSpan::Kind::Type::chapter:
        break;
    }
    model.document().edit(tr("Hide chapter card"), [&kind](Project& project) {
        for (Chapter& chapter : project.meta.chapters)
            if (chapter.id == kind.chapterId) chapter.card = false;
    });
}

void CardsLane::valueChanged() {
    const int h = ThemeMetrics::densityScaled(this, kHeight);
    setFixedHeight(h);
    hint_->setVisible(value_.spans.empty());
    hint_->setGeometry(static_cast<int>(value_.geometry.window.lower), 0, 700, h);
    add_->setEnabled(!value_.readOnly);
    brandIt_->setEnabled(!value_.readOnly && !value_.working);
    setAccessibleName(value_.spans.empty() ? tr("Cards track, empty")
                                           : tr("Cards track, %n cards", nullptr, int(value_.spans.size())));
    AccessibleHosts::announceChange(this);
}

QRectF CardsLane::blockRect(const CardSpan& span) const {
    const TimelineGeometry& g = value_.geometry;
    const double x = g.x(span.range.start);
    return {x + 1, 2, std::max(kMinWidth, g.x(span.range.end) - x - 2), height() - 4.0};
}

void CardsLane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    LanePainting::background(painter, this, rect());
    const QRectF area = event->rect();
    const double radius = ThemeMetrics::radius(theme, 6);
    const QFont font = ThemeFonts::labelFont(theme, 10.5, QFont::DemiBold);
    const bool solid = ThemeContext::reduceTransparency(this);
    for (const CardSpan& span : value_.spans) {
        const QRectF box = blockRect(span);
        if (!LanePainting::visible(area, box.left(), box.right())) continue;
        const QPainterPath shape = ThemePainting::rounded(box, radius);
        const QColor gold = VColor::gold.color(theme.palette);
        if (span.addsTime) {
            QLinearGradient gradient(box.topLeft(), box.topRight());
            gradient.setColorAt(0, VColor::violet.color(theme.palette));
            gradient.setColorAt(1, VColor::coral.color(theme.palette));
            painter.fillPath(shape, gradient);
        } else {
            painter.fillPath(shape, (solid ? VColor::card : VColor::gold.opacity(0.14)).color(theme.palette));
        }
        const bool active = value_.active == span.kind.identifier();
        if (active)
            ThemePainting::strokeInside(painter, box, radius, QPen(Qt::white, 2));
        else if (!span.addsTime)
            ThemePainting::strokeInside(painter, box, radius, QPen(gold, 1));
        const QColor ink = span.addsTime ? QColor(Qt::white) : gold;
        const QRectF inner = box.adjusted(6, 0, -6, 0);
        if (inner.width() < 4) continue;
        painter.save();
        painter.setClipRect(inner);
        const double icon = 9;
        SymbolRegistry::paint(painter, QRectF(inner.left(), box.center().y() - icon / 2, icon, icon),
                              cardIcon(span.kind), ink);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(inner.adjusted(icon + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cardTitle(span));
        painter.restore();
    }
}

const CardSpan* CardsLane::spanAt(QPointF point) const {
    for (const CardSpan& span : value_.spans)
        if (blockRect(span).contains(point)) return &span;
    return nullptr;
}

void CardsLane::openCard(const CardSpan& span) {
    actions_.model.playback().seek(span.range.start + kInsideSeconds);
    actions_.studio.open(StudioTool::brand);
}

void CardsLane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const CardSpan* span = spanAt(event->position())) openCard(*span);
}

std::vector<PaintedElement> CardsLane::paintedElements() const {
    std::vector<PaintedElement> elements;
    for (const CardSpan& span : value_.spans) {
        PaintedElement& card = elements.emplace_back();
        card.key = span.kind.identifier();
        card.role = QAccessible::Button;
        card.name = kindTitle(span) + QStringLiteral(", ") + cardTitle(span) + QStringLiteral(", ") +
                    TimelineTexts::timeRangeText(span.range.start, span.range.end);
        card.description = tr("Opens the Brand tool");
        card.identifier = QStringLiteral("timeline.card");
        card.rect = blockRect(span).toAlignedRect();
        card.selectable = true;
        card.selected = value_.active == card.key;
        card.actions = {QAccessibleActionInterface::pressAction(), tr("Edit in Brand"), tr("Turn this card off")};
    }
    return elements;
}

void CardsLane::doPaintedAction(const QString& key, const QString& action) {
    const auto span = std::find_if(value_.spans.begin(), value_.spans.end(),
                                   [&key](const CardSpan& s) { return s.kind.identifier() == key; });
    if (span == value_.spans.end()) return;
    if (action == QAccessibleActionInterface::pressAction()) openCard(*span);
    else if (action == tr("Edit in Brand")) actions_.studio.open(StudioTool::brand);
    else if (action == tr("Turn this card off")) turnOff(span->kind, actions_.model);
}

void CardsLane::contextMenuEvent(QContextMenuEvent* event) {
    const CardSpan* span = spanAt(event->pos());
    if (!span) return;
    const CardSpan::Kind kind = span->kind;
    QMenu menu(this);
    menu.addAction(tr("Edit in Brand"), this, [this] { actions_.studio.open(StudioTool::brand); });
    menu.addAction(tr("Turn this card off"), this, [this, kind] { turnOff(kind, actions_.model); });
    menu.exec(event->globalPos());
}

bool CardsLane::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const CardSpan* span = spanAt(help->pos())) {
            QString text = cardTitle(*span) + QStringLiteral(" · ") + clockText(span->range.start) + QStringLiteral("–") +
                           clockText(span->range.end);
            if (span->addsTime) text += tr(" · adds ") + durationLabel(span->range.duration());
            QToolTip::showText(help->globalPos(), text + tr(" · click to edit"), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace vistrel
