#include "Vistrel/hub/window/HubSearchResults.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/CardGridLayout.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/LookCard.h"
#include "Vistrel/hub/window/NotesScriptRow.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ScriptRow.h"
#include "Vistrel/hub/window/SmartSearchResults.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

HubSearchResults::HubSearchResults(HubModel& hub, const HubDialogs& dialogs,
                                   std::function<void(const RecordingScript&)> runScript, QWidget* parent)
    : QWidget(parent), hub_(hub), dialogs_(dialogs), runScript_(std::move(runScript)) {
    setObjectName(QStringLiteral("hub.search.results"));
    setAttribute(Qt::WA_StaticContents); // grows by rows as the cards are made
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    smart_ = new SmartSearchResults(hub_, this);
    column->addWidget(smart_);
    projectsSection_ = new QWidget(this);
    projectsSection_->setAttribute(Qt::WA_StaticContents);
    auto* projectsColumn = new QVBoxLayout(projectsSection_);
    projectsColumn->setContentsMargins(0, 0, 0, 0);
    projectsColumn->setSpacing(10);
    // The heading and the line for no match stay from one search to the next, their texts changed.
    projectsHeader_ = new VSectionHeader(tr("Projects"), {}, {}, nullptr, projectsSection_);
    projectsColumn->addWidget(projectsHeader_);
    // Rows as high as their tallest card, whatever the rows below hold: a row added as the
    // results fill in moves and repaints none of the cards above it.
    projects_ = new QWidget(projectsSection_);
    projects_->setAttribute(Qt::WA_StaticContents);
    projectsGrid_ = new CardGridLayout(projects_);
    projects_->setObjectName(QStringLiteral("hub.search.projects"));
    projects_->setAccessibleName(tr("Matching projects"));
    projectsColumn->addWidget(projects_);
    noProjects_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, projectsSection_);
    noProjects_->setObjectName(QStringLiteral("hub.search.noProjects"));
    noProjects_->hide();
    projectsColumn->addWidget(noProjects_);
    column->addWidget(projectsSection_);
    continuation_.setSingleShot(true);
    continuation_.setInterval(0);
    // While the user types, the cards of the search about to be replaced wait; a search that
    // stays the same goes on filling once the typing pauses.
    connect(&continuation_, &QTimer::timeout, this, [this] {
        if (!hub_.typing()) placeCards();
    });
    connect(&hub_, &HubModel::typingChanged, this, [this] {
        if (hub_.typing() || !isVisible()) return;
        if (filling())
            continuation_.start();
        else
            emit cardsPlaced(); // the page may want more now
    });
    connect(&hub_.library(), &LibraryModel::listed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
    connect(&hub_.library(), &LibraryModel::searchIndexed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
    connect(&hub_.scripts(), &ScriptLibrary::listed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
    connect(&hub_.presets(), &PresetLibrary::changed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
}

QList<ProjectCard*> HubSearchResults::projectCards() const { return placed_; }

VLabel* HubSearchResults::noProjectsLine() const { return noProjects_->isHidden() ? nullptr : noProjects_; }

QList<NotesScriptRow*> HubSearchResults::notesScriptRows() const {
    return notesScripts_ ? notesScripts_->findChildren<NotesScriptRow*>() : QList<NotesScriptRow*>{};
}

QList<ScriptRow*> HubSearchResults::scriptRows() const {
    return scripts_ ? scripts_->findChildren<ScriptRow*>() : QList<ScriptRow*>{};
}

QList<LookCard*> HubSearchResults::lookCards() const {
    return looks_ ? looks_->findChildren<LookCard*>() : QList<LookCard*>{};
}

bool HubSearchResults::hasMore() const { return shown_ < matches_; }

bool HubSearchResults::filling() const { return placed_.size() < std::min(matches_, shown_); }

void HubSearchResults::showMore() {
    // A batch still filling in asks again once its cards are placed (cardsPlaced).
    if (!hasMore() || !isVisible() || hub_.typing() || filling()) return;
    shown_ += kCardBatch;
    placeCards();
}

void HubSearchResults::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) refresh();
}

void HubSearchResults::clearSections() {
    for (QWidget* section : std::initializer_list<QWidget*>{notesScripts_, scripts_, looks_}) {
        if (!section) continue;
        section->hide();
        section->deleteLater();
    }
    notesScripts_ = nullptr;
    scripts_ = nullptr;
    looks_ = nullptr;
}

void HubSearchResults::placeCards() {
    continuation_.stop();
    const QString search = hub_.search();
    LibraryModel& library = hub_.library();
    const std::vector<LibraryItemRef>& matches = library.itemsMatching(search, std::nullopt);
    matches_ = int(matches.size());
    placed_.clear();
    while (QLayoutItem* cell = projectsGrid_->takeAt(0))
        delete cell;
    QHash<QString, ProjectCard*> kept;
    int made = 0;
    bool more = false;
    for (int i = 0; i < std::min(matches_, shown_); ++i) {
        const LibraryItemRef& item = matches[size_t(i)];
        ProjectCard* card = cards_.take(item->package.url);
        const bool current = card && *card->item() == *item;
        if (more || (!current && made == kCardsPerTurn)) {
            // The rest come on the next turns; a card already made waits, hidden, for its place.
            if (card) {
                card->hide();
                kept.insert(item->package.url, card);
            }
            more = true;
            continue;
        }
        if (!current) {
            delete card;
            card = new ProjectCard(item, hub_, dialogs_, projects_);
            ++made;
        }
        card->setSearchHit(library.search().hit(item->package.url, search));
        kept.insert(item->package.url, card);
        projectsGrid_->addWidget(card);
        card->show();
        placed_ << card;
    }
    // The projects no longer among the cards to show go.
    qDeleteAll(cards_);
    cards_ = kept;
    projects_->setVisible(!matches.empty());
    if (more)
        continuation_.start();
    else
        emit cardsPlaced();
}

void HubSearchResults::refresh() {
    // Hidden results (another page, or no search) are made when they are shown.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    continuation_.stop();
    clearSections();
    const QString search = hub_.search();
    if (search != shownSearch_) {
        shownSearch_ = search;
        shown_ = kCardBatch;
    }
    smart_->setVisible(!search.isEmpty());
    if (!search.isEmpty()) smart_->refresh();
    if (search.isEmpty()) {
        while (QLayoutItem* cell = projectsGrid_->takeAt(0))
            delete cell;
        placed_.clear();
        qDeleteAll(cards_);
        cards_.clear();
        matches_ = 0;
        projects_->hide();
        return;
    }

    const std::vector<LibraryItemRef>& matches = hub_.library().itemsMatching(search, std::nullopt);
    projectsHeader_->setSubtitle(tr("%n found", nullptr, int(matches.size())));
    placeCards();
    if (matches.empty()) noProjects_->setText(tr("No projects match “%1”.").arg(search));
    noProjects_->setVisible(matches.empty());
    QLayout* column = layout();

    if (NotesScripts* notes = hub_.notesScripts()) {
        // The teleprompter may come after this view: followed from its first search on.
        connect(notes, &NotesScripts::changed, this, &HubSearchResults::refresh,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        const std::vector<NotesScripts::Entry> matching = notes->matching(search);
        if (!matching.empty()) {
            notesScripts_ = new QWidget(this);
            notesScripts_->setObjectName(QStringLiteral("hub.search.notesScripts"));
            auto* list = new QVBoxLayout(notesScripts_);
            list->setContentsMargins(0, 0, 0, 0);
            list->setSpacing(8);
            list->addWidget(new VSectionHeader(tr("Scripts"), {}, {}, nullptr, notesScripts_));
            for (const NotesScripts::Entry& entry : matching)
                list->addWidget(new NotesScriptRow(entry, *notes, dialogs_.reveal, notesScripts_));
            column->addWidget(notesScripts_);
        }
    }

    const std::vector<ScriptLibrary::Entry> scripts = hub_.scripts().matching(search);
    if (!scripts.empty()) {
        scripts_ = new QWidget(this);
        scripts_->setObjectName(QStringLiteral("hub.search.scripts"));
        auto* list = new QVBoxLayout(scripts_);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(8);
        list->addWidget(new VSectionHeader(tr("Recording scripts"), {}, {}, nullptr, scripts_));
        const ScriptRow::Actions actions{
            .run = runScript_,
            .edit = [this](const QString& path) { if (dialogs_.openFile) dialogs_.openFile(path); },
            .reveal = [this](const QString& path) { if (dialogs_.reveal) dialogs_.reveal(path); },
            .trash = [this](const ScriptLibrary::Entry& entry) { hub_.scripts().moveToTrash(entry); }};
        for (const ScriptLibrary::Entry& entry : scripts)
            list->addWidget(new ScriptRow(entry, actions, scripts_));
        column->addWidget(scripts_);
    }

    std::vector<RecordingPreset> looks;
    for (const RecordingPreset& preset : hub_.presets().presets())
        if (CatalogNames::localizedName(preset).contains(search, Qt::CaseInsensitive) ||
            preset.name.contains(search, Qt::CaseInsensitive))
            looks.push_back(preset);
    if (!looks.empty()) {
        looks_ = new QWidget(this);
        looks_->setObjectName(QStringLiteral("hub.search.looks"));
        auto* section = new QVBoxLayout(looks_);
        section->setContentsMargins(0, 0, 0, 0);
        section->setSpacing(10);
        section->addWidget(new VSectionHeader(tr("Looks"), {}, {}, nullptr, looks_));
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        HubAsk* ask = hub_.ask();
        PresetLibrary& library = hub_.presets();
        const QString current = ask ? library.preset(ask->presetID()).value_or(library.defaultPreset()).id : QString();
        for (const RecordingPreset& preset : looks) {
            LookCard::Actions actions{
                .use = [this, preset] { if (HubAsk* ask = hub_.ask()) ask->usePreset(preset); },
                .exportDestination = [this](const QString& proposed) -> std::optional<QString> {
                    return dialogs_.presetDestination ? dialogs_.presetDestination(window(), proposed) : std::nullopt;
                }};
            row->addWidget(new LookCard(preset, library, preset.id == current, std::move(actions), looks_));
        }
        row->addStretch(1);
        section->addLayout(row);
        column->addWidget(looks_);
    }
}

} // namespace vistrel
