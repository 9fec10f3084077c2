#include "Vistrel/hub/window/ShotSuggestionsView.h"

#include "Vistrel/design/art/StudioReactorDot.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

ShotSuggestionsView::ShotSuggestionsView(HubModel& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.shots.suggest"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Nilo's light before the heading, as wherever Nilo speaks up.
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new StudioReactorDot(14, this), 0, Qt::AlignVCenter);
    auto* heading = new VLabel(tr("NILO SUGGESTS"), {.size = 10, .weight = QFont::DemiBold, .color = VColor::faint}, this);
    heading->setHeading(true);
    header->addWidget(heading, 0, Qt::AlignVCenter);
    header->addStretch(1);
    column->addLayout(header);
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

namespace {

QString kindName(ShotSuggestions::Kind kind) {
    switch (kind) {
    case ShotSuggestions::Kind::carousel: return QStringLiteral("carousel");
    case ShotSuggestions::Kind::guide: return QStringLiteral("guide");
    case ShotSuggestions::Kind::privacy: return QStringLiteral("privacy");
    }
    return {};
}

QString symbol(ShotSuggestions::Kind kind) {
    switch (kind) {
    case ShotSuggestions::Kind::carousel: return QStringLiteral("square.grid.3x1.below.line.grid.1x2");
    case ShotSuggestions::Kind::guide: return QStringLiteral("book.pages");
    case ShotSuggestions::Kind::privacy: return QStringLiteral("shield.lefthalf.filled");
    }
    return {};
}

} // namespace

VButton* ShotSuggestionsView::actionButton(const ShotSuggestions::Suggestion& suggestion, QWidget* card) {
    const QString id = QStringLiteral("hub.shots.suggest.") + kindName(suggestion.kind) + QStringLiteral(".go");
    ShotSuggestions& suggestions = hub_.shotSuggestions();
    if (suggestion.kind != ShotSuggestions::Kind::guide) {
        auto* go = new VButton(suggestion.kind == ShotSuggestions::Kind::carousel ? tr("Make slides") : tr("Blur them"),
                               VButton::Kind::primary, card);
        go->setObjectName(id);
        go->setCompact(true);
        connect(go, &QAbstractButton::clicked, this, [&suggestions, suggestion] { suggestions.apply(suggestion); });
        return go;
    }
    // The guide's steps go to a project the user picks: the newest first.
    auto* go = new VButton(tr("Add to a guide…"), {.kind = VButton::Kind::primary, .indicator = VButton::Indicator::menu}, card);
    go->setObjectName(id);
    go->setCompact(true);
    go->setAccessibleDescription(tr("Choose the project whose guide gets the steps"));
    connect(go, &QAbstractButton::clicked, this, [this, go, suggestion] {
        ShotSuggestions& suggestions = hub_.shotSuggestions();
        auto* menu = new QMenu(go);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setObjectName(QStringLiteral("hub.shots.suggest.guide.projects"));
        const std::vector<GuideProject>& projects = suggestions.projects();
        for (std::size_t i = 0; i < projects.size() && i < std::size_t(ShotSuggestions::kGuideMenuProjects); ++i) {
            const GuideProject project = projects[i];
            // The project's own name, as the user wrote it.
            QAction* item = menu->addAction(QString(project.name).replace(u'&', QStringLiteral("&&")));
            connect(item, &QAction::triggered, this, [this, suggestion, project] {
                hub_.shotSuggestions().addToGuide(suggestion.shots, project);
            });
        }
        menu->popup(go->mapToGlobal(QPoint(0, go->height())));
    });
    return go;
}

void ShotSuggestionsView::refresh() {
    const ShotSuggestions& suggestions = hub_.shotSuggestions();
    QLayout* row = cards_->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ShotSuggestions::Suggestion& suggestion : suggestions.suggestions()) {
        const QString id = QStringLiteral("hub.shots.suggest.") + kindName(suggestion.kind);
        auto* card = new VCard(VCardLook{.radius = 14}, cards_);
        card->setObjectName(id);
        card->setAccessibleName(suggestion.title);
        card->setMaximumWidth(300);
        card->setMinimumHeight(120);
        auto* inside = new QVBoxLayout(card);
        const int shadow = VCard::shadowRoom(ThemeContext::of(this));
        inside->setContentsMargins(12, 12, 12 + shadow, 12 + shadow);
        inside->setSpacing(8);
        auto* title = new QHBoxLayout;
        title->setSpacing(8);
        title->addWidget(new SymbolView(symbol(suggestion.kind), 14, VColor::gold, card));
        auto* heading = new VLabel(suggestion.title, {.size = 13, .weight = QFont::DemiBold}, card);
        heading->setHeading(true);
        title->addWidget(heading, 1);
        inside->addLayout(title);
        inside->addWidget(new VLabel(suggestion.detail, {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
        inside->addStretch(1);
        inside->addWidget(actionButton(suggestion, card), 0, Qt::AlignLeft);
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
