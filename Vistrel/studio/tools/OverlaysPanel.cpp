#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {
namespace {

QString groupIcon(PropGroup group) {
    switch (group) {
    case PropGroup::pointers:
        return QStringLiteral("cursorarrow.rays");
    case PropGroup::highlighters:
        return QStringLiteral("highlighter");
    case PropGroup::callouts:
        return QStringLiteral("text.bubble");
    case PropGroup::stickers:
        return QStringLiteral("face.smiling");
    case PropGroup::text:
        return QStringLiteral("textformat");
    case PropGroup::privacy:
        return QStringLiteral("eye.slash");
    case PropGroup::shapes:
        return QStringLiteral("square.on.circle");
    case PropGroup::social:
        break;
    }
    return QStringLiteral("chart.bar");
}

OverlaysPanel::Item annotationItem(const Annotation& annotation) {
    QString title;
    if (const std::optional<QString> label = PropNames::label(annotation))
        title = *label;
    else if (annotation.kind == Annotation::Kind::text)
        title = QStringLiteral("“") + annotation.text + QStringLiteral("”");
    else
        title = TimelineTexts::annotationKindTitle(annotation.kind);
    const PropKind* prop = annotation.propKind();
    return {annotation.id, Selection::annotation(annotation.id), title, prop ? groupIcon(prop->group) : TimelineTexts::annotationSymbol(annotation.kind),
            annotation.range};
}

OverlaysPanel::Item maskItem(const PrivacyMask& mask) {
    const QString title = mask.label ? OverlaysPanel::tr("Blur · %1").arg(*mask.label) : OverlaysPanel::tr("Blur");
    return {mask.id, Selection::mask(mask.id), title, QStringLiteral("eye.slash"), mask.range};
}

struct AddButton {
    const char* title;
    const char* id;
    std::function<void(EditorModel&)> add;
};

// The badge of a row whose overlay shares the screen with others.
QWidget* overlapBadge(int count) {
    auto* badge = new QWidget;
    auto* line = new QHBoxLayout(badge);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(3);
    line->addWidget(new SymbolView(QStringLiteral("square.on.square"), 11, VColor::gold, badge));
    line->addWidget(new VLabel(OverlaysPanel::tr("overlaps %n", nullptr, count),
                               VLabel::Options{.size = 10.5, .weight = QFont::Medium, .color = VColor::gold}, badge));
    badge->setToolTip(OverlaysPanel::tr("Shown at the same time as %n other overlays", nullptr, count));
    badge->setObjectName(QStringLiteral("overlays.item.overlaps"));
    return badge;
}

} // namespace

OverlaysPanel::OverlaysPanel(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.overlays"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Overlays"), QStringLiteral("square.on.square"), nullptr, this));

    using Kind = Annotation::Kind;
    const std::vector<AddButton> buttons = {
        {QT_TR_NOOP("Text"), "overlays.add.text", [](EditorModel& m) { m.adding().addAnnotation(Kind::text); }},
        {QT_TR_NOOP("Arrow"), "overlays.add.arrow", [](EditorModel& m) { m.adding().addAnnotation(Kind::arrow); }},
        {QT_TR_NOOP("Box"), "overlays.add.box", [](EditorModel& m) { m.adding().addAnnotation(Kind::box); }},
        {QT_TR_NOOP("Spotlight"), "overlays.add.spotlight", [](EditorModel& m) { m.adding().addAnnotation(Kind::spotlight); }},
        {QT_TR_NOOP("Blur"), "overlays.add.blur", [](EditorModel& m) { m.adding().addBlur(); }},
    };
    auto* adders = new QWidget;
    auto* grid = new QGridLayout(adders);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(5);
    for (const AddButton& button : buttons) {
        auto* made = new VButton(tr(button.title), VButton::panel(VButton::Kind::ghost, VButton::Width::full), adders);
        made->setObjectName(QString::fromLatin1(button.id));
        const int index = static_cast<int>(add_.size());
        grid->addWidget(made, index / 3, index % 3);
        connect(made, &QAbstractButton::clicked, this, [this, add = button.add] { add(model_); });
        add_.push_back(made);
    }
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
    column->addWidget(PanelParts::card(tr("Add at the playhead"), adders, this));

    auto* listContent = new QWidget;
    auto* listColumn = PanelParts::column(listContent, 8);
    hint_ = PanelParts::hint(QString(), listContent);
    listColumn->addWidget(hint_);
    rows_ = new QWidget(listContent);
    rowList_ = PanelParts::column(rows_, 2);
    listColumn->addWidget(rows_);
    list_ = PanelParts::card(QString(), listContent, this);
    column->addWidget(list_);
    followEditor(this, model_, [this] { refresh(); });
}

std::vector<OverlaysPanel::Item> OverlaysPanel::items(const Project& project) {
    std::vector<Item> list;
    for (const Annotation& annotation : project.timeline.annotations) list.push_back(annotationItem(annotation));
    for (const PrivacyMask& mask : project.timeline.masks) list.push_back(maskItem(mask));
    // A time that is not a number sorts first, so the order stays strict whatever a file holds.
    const auto key = [](double t) { return std::isnan(t) ? -std::numeric_limits<double>::infinity() : t; };
    std::stable_sort(list.begin(), list.end(), [&key](const Item& a, const Item& b) {
        if (key(a.range.start) != key(b.range.start)) return key(a.range.start) < key(b.range.start);
        return key(a.range.end) < key(b.range.end);
    });
    return list;
}

QHash<QUuid, int> OverlaysPanel::overlapCounts(const std::vector<Item>& items) {
    QHash<QUuid, int> counts;
    std::vector<const Item*> active;
    for (const Item& item : items) {
        std::erase_if(active, [&item](const Item* running) { return running->range.end <= item.range.start; });
        for (const Item* running : active) {
            if (running->range.start < item.range.end && item.range.start < running->range.end) {
                ++counts[running->id];
                ++counts[item.id];
            }
        }
        active.push_back(&item);
    }
    return counts;
}

QString OverlaysPanel::rangeText(double start, double end) {
    return clockText(start) + QStringLiteral("–") + clockText(end);
}

void OverlaysPanel::refresh() {
    const Project& project = model_.document().project();
    const std::vector<Item> list = items(project);
    const QHash<QUuid, int> overlaps = overlapCounts(list);
    PanelParts::setCardTitle(list_, tr("%n on this video", nullptr, static_cast<int>(list.size())));
    hint_->setText(list.empty() ? tr("Nothing yet. They also appear on the Overlays lane, where you can drag them.")
                                : tr("Click one on the video to drag it into place."));

    PanelParts::clear(rowList_);
    const TimeMap map = model_.document().timeMap();
    const std::optional<Selection>& selection = model_.session().selection();
    for (const Item& item : list) {
        const double start = map.outputTime(item.range.start);
        const double end = map.outputTime(item.range.end);
        const int count = overlaps.value(item.id);
        auto* trailing = new QWidget;
        auto* line = new QHBoxLayout(trailing);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        if (count > 0) line->addWidget(overlapBadge(count));
        line->addWidget(new VLabel(rangeText(start, end),
                                   VLabel::Options{.size = 11.5, .color = VColor::muted, .family = ThemeFonts::Family::mono},
                                   trailing));
        auto* row = new ListRowButton(item.icon, VColor::muted, item.title, selection == item.selection, trailing, rows_);
        row->setObjectName(QStringLiteral("overlays.item"));
        QString spoken = item.title + QStringLiteral(", ") + TimelineTexts::timeRangeText(start, std::max(start, end));
        if (count > 0) spoken += QStringLiteral(", ") + tr("overlaps %n other overlays", nullptr, count);
        row->setAccessibleName(spoken);
        connect(row, &QAbstractButton::clicked, this, [this, chosen = item.selection, start] {
            model_.session().setSelection(chosen);
            model_.playback().seek(start);
        });
        rowList_->addWidget(row);
    }
    rows_->setVisible(!list.empty());
}

} // namespace vistrel
