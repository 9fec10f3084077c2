#include "Vistrel/hub/window/ShotSuggestionsView.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

ShotSuggestionsView::ShotSuggestionsView(HubModel& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.shots.suggest"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new VLabel(tr("NILO SUGGESTS"), {.size = 10, .weight = QFont::DemiBold, .color = VColor::faint}, this);
    header->setHeading(true);
    column->addWidget(header);
    cards_ = new QWidget(this);
    auto* row = new QHBoxLayout(cards_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    column->addWidget(cards_);
    messageRow_ = new QWidget(this);
    messageRow_->setObjectName(QStringLiteral("hub.shots.suggest.message"));
    auto* line = new QHBoxLayout(messageRow_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    message_ = new VLabel(QString(), {.size = 12.5}, messageRow_);
    line->addWidget(message_);
    undo_ = new VButton(tr("Undo"), VButton::Kind::ghost, messageRow_);
    undo_->setObjectName(QStringLiteral("hub.shots.suggest.undo"));
    undo_->setCompact(true);
    connect(undo_, &QAbstractButton::clicked, this, [this] { hub_.shotSuggestions().undo(); });
    line->addWidget(undo_);
    auto* dismiss = new VButton(QString(), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("xmark.circle.fill")}, messageRow_);
    dismiss->setObjectName(QStringLiteral("hub.shots.suggest.dismiss"));
    dismiss->setAccessibleName(tr("Dismiss"));
    dismiss->setCompact(true);
    connect(dismiss, &QAbstractButton::clicked, this, [this] { hub_.shotSuggestions().dismissMessage(); });
    line->addWidget(dismiss);
    line->addStretch(1);
    column->addWidget(messageRow_);
    connect(&hub_.shotSuggestions(), &ShotSuggestions::changed, this, &ShotSuggestionsView::refresh);
    refresh();
}

void ShotSuggestionsView::refresh() {
    const ShotSuggestions& suggestions = hub_.shotSuggestions();
    QLayout* row = cards_->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ShotSuggestions::Suggestion& suggestion : suggestions.suggestions()) {
        const bool carousel = suggestion.kind == ShotSuggestions::Kind::carousel;
        const QString id = QStringLiteral("hub.shots.suggest.") +
                           (carousel ? QStringLiteral("carousel") : QStringLiteral("privacy"));
        auto* card = new VCard(VCardLook{.radius = 14}, cards_);
        card->setObjectName(id);
        card->setMaximumWidth(300);
        card->setMinimumHeight(120);
        auto* inside = new QVBoxLayout(card);
        inside->setContentsMargins(12, 12, 12, 12);
        inside->setSpacing(8);
        auto* title = new QHBoxLayout;
        title->setSpacing(8);
        title->addWidget(new SymbolView(carousel ? QStringLiteral("square.grid.2x2") : QStringLiteral("shield.lefthalf.filled"),
                                        14, VColor::gold, card));
        auto* heading = new VLabel(suggestion.title, {.size = 13, .weight = QFont::DemiBold}, card);
        heading->setHeading(true);
        title->addWidget(heading, 1);
        inside->addLayout(title);
        inside->addWidget(new VLabel(suggestion.detail, {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
        inside->addStretch(1);
        auto* go = new VButton(carousel ? tr("Make slides") : tr("Blur them"), VButton::Kind::primary, card);
        go->setObjectName(id + QStringLiteral(".go"));
        go->setCompact(true);
        connect(go, &QAbstractButton::clicked, this, [this, suggestion] { hub_.shotSuggestions().apply(suggestion); });
        inside->addWidget(go, 0, Qt::AlignLeft);
        row->addWidget(card);
    }
    static_cast<QHBoxLayout*>(row)->addStretch(1);
    cards_->setVisible(!suggestions.suggestions().empty());
    message_->setText(suggestions.message().value_or(QString()));
    undo_->setVisible(suggestions.canUndo());
    messageRow_->setVisible(suggestions.message().has_value());
    setVisible(!suggestions.suggestions().empty() || suggestions.message().has_value());
}

} // namespace vistrel
