#include "Vistrel/hub/window/LooksRow.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/LookCard.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

LooksRow::LooksRow(HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : QWidget(parent), hub_(hub), dialogs_(dialogs) {
    setObjectName(QStringLiteral("hub.looks"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    cards_ = new QWidget(this);
    auto* row = new QHBoxLayout(cards_);
    row->setContentsMargins(0, 0, 0, 4);
    row->setSpacing(10);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("hub.looks.scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // More looks than fit: the bar is the way to the others.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(cards_);
    scroll_->viewport()->setAutoFillBackground(false);
    cards_->setAutoFillBackground(false);
    column->addWidget(scroll_);
    error_ = new VLabel(QString(), {.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    error_->setObjectName(QStringLiteral("hub.looks.error"));
    column->addWidget(error_);
    // Cards are rebuilt after the event that changed the list, since a card's own menu may be it.
    connect(&hub_.presets(), &PresetLibrary::changed, this, &LooksRow::refresh, Qt::QueuedConnection);
    connect(&hub_, &HubModel::recorderAttached, this, [this] {
        connect(hub_.ask(), &HubAsk::changed, this, &LooksRow::refreshSelection);
        refresh();
    });
    // The ask box changes with every key; only which look is current can follow from it.
    if (HubAsk* ask = hub_.ask()) connect(ask, &HubAsk::changed, this, &LooksRow::refreshSelection);
    refresh();
}

QList<LookCard*> LooksRow::cards() const { return cards_->findChildren<LookCard*>(Qt::FindDirectChildrenOnly); }

void LooksRow::importLooks() {
    if (!dialogs_.presetsToImport) return;
    const QStringList files = dialogs_.presetsToImport(window());
    if (const std::optional<RecordingPreset> imported = hub_.presets().importFiles(files))
        if (HubAsk* ask = hub_.ask()) ask->usePreset(*imported);
}

QString LooksRow::currentID() const {
    PresetLibrary& presets = hub_.presets();
    HubAsk* ask = hub_.ask();
    return ask ? presets.preset(ask->presetID()).value_or(presets.defaultPreset()).id : presets.defaultID();
}

void LooksRow::refreshSelection() {
    const QString current = currentID();
    for (LookCard* card : cards())
        card->setSelected(card->preset().id == current);
}

void LooksRow::refresh() {
    QLayout* layout = cards_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    PresetLibrary& presets = hub_.presets();
    const QString current = currentID();
    for (const RecordingPreset& preset : presets.presets()) {
        LookCard::Actions actions{
            .use = [this, preset] { if (HubAsk* ask = hub_.ask()) ask->usePreset(preset); },
            .exportDestination = [this](const QString& proposed) -> std::optional<QString> {
                return dialogs_.presetDestination ? dialogs_.presetDestination(window(), proposed) : std::nullopt;
            }};
        layout->addWidget(new LookCard(preset, presets, preset.id == current, std::move(actions), cards_));
    }
    static_cast<QHBoxLayout*>(layout)->addStretch(1);
    // A card button reports a small size of its own, so the row takes its cards' laid-out height.
    int tallest = 0;
    for (LookCard* card : cards())
        tallest = std::max(tallest, card->layout()->sizeHint().height());
    for (LookCard* card : cards())
        card->setFixedHeight(tallest);
    scroll_->setFixedHeight(tallest + layout->contentsMargins().bottom() +
                            scroll_->horizontalScrollBar()->sizeHint().height());
    error_->setText(presets.error().value_or(QString()));
    error_->setVisible(presets.error().has_value());
}

} // namespace vistrel
