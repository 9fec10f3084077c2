#include "Vistrel/hub/window/HubHomePage.h"

#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VColumns.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/ShowWithWindow.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubCaptureStrip.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/LibraryStateViews.h"
#include "Vistrel/hub/window/LooksRow.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectTypeCard.h"
#include "Vistrel/hub/window/ShotCard.h"

#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

namespace {

const HubModel::RecentFilter kFilters[] = {HubModel::RecentFilter::all,   HubModel::RecentFilter::videos,
                                           HubModel::RecentFilter::guides, HubModel::RecentFilter::clips,
                                           HubModel::RecentFilter::shots,  HubModel::RecentFilter::shared};

QString filterName(HubModel::RecentFilter filter) {
    static const char* const names[] = {"all", "videos", "guides", "clips", "shots", "shared"};
    return QString::fromLatin1(names[int(filter)]);
}

QWidget* stack(QWidget* parent, int spacing) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return holder;
}

} // namespace

HubHomePage::HubHomePage(HubModel& hub, const HubDialogs& dialogs, Services services, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.hub"), parent), hub_(hub), dialogs_(dialogs), services_(std::move(services)) {
    QWidget* content = this->content();
    column()->setSpacing(0);
    home_ = stack(content, ThemeMetrics::densityScaled(this, 18));
    home_->setObjectName(QStringLiteral("hub.home"));
    QLayout* homeColumn = home_->layout();
    hero_ = new HubHero(hub_, services_.shortcuts, home_);
    homeColumn->addWidget(hero_);
    captureSlot_ = stack(home_, 0);
    homeColumn->addWidget(captureSlot_);
    homeColumn->addWidget(makeTypesSection());
    looksSlot_ = stack(home_, 0);
    homeColumn->addWidget(looksSlot_);
    homeColumn->addWidget(makeRecentSection());
    column()->addWidget(home_);
    results_ = new HubSearchResults(hub_, dialogs_, services_.runScript, content);
    column()->addWidget(results_);
    column()->addStretch(1);

    connect(&hub_, &HubModel::recorderAttached, this, &HubHomePage::attachCapture);
    connect(&hub_, &HubModel::typesChanged, this, &HubHomePage::refreshTypes, Qt::QueuedConnection);
    connect(&hub_.presets(), &PresetLibrary::changed, this, &HubHomePage::refreshTypes, Qt::QueuedConnection);
    connect(&hub_, &HubModel::recentFilterChanged, this, &HubHomePage::refreshRecent);
    connect(&hub_.library(), &LibraryModel::listed, this, &HubHomePage::refreshRecent, Qt::QueuedConnection);
    connect(&hub_.shots(), &ShotLibrary::listed, this, [this] {
        if (hub_.recentFilter() == HubModel::RecentFilter::shots) refreshRecent();
    });
    connect(&hub_, &HubModel::searchChanged, this, &HubHomePage::showSearch);
    // Matching projects beyond the first rows are made as the results scroll towards them.
    const auto showMoreResults = [this] {
        if (results_->isVisible() && endIsNear()) results_->showMore();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, showMoreResults);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, showMoreResults);
    // Cards that leave the page short of its end change no range: ask again once they are placed.
    connect(results_, &HubSearchResults::cardsPlaced, this, showMoreResults, Qt::QueuedConnection);
    attachCapture();
    refreshTypes();
    refreshRecent();
    showSearch();
}

void HubHomePage::attachCapture() {
    if (capture_ || !hub_.capture()) return;
    capture_ = new HubCaptureStrip(hub_, services_.showNotes, captureSlot_);
    captureSlot_->layout()->addWidget(capture_);
    if (HubAsk* ask = hub_.ask()) connect(ask, &HubAsk::changed, this, &HubHomePage::refreshSelection);
}

QWidget* HubHomePage::makeTypesSection() {
    QWidget* section = stack(home_, 10);
    section->setObjectName(QStringLiteral("hub.types"));
    auto* manage = new VLinkButton(tr("Manage types"), section);
    manage->setObjectName(QStringLiteral("hub.manageTypes"));
    manage->setAccessibleDescription(tr("Edit, duplicate or add project types"));
    connect(manage, &QAbstractButton::clicked, this, [this, manage] {
        QMenu* menu = makeTypesMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(manage->mapToGlobal(QPoint(0, manage->height())));
    });
    section->layout()->addWidget(new VSectionHeader(tr("Start a project"),
                                                    tr("Each type has its own preset; press Record and go"), {}, manage,
                                                    section));
    types_ = new VColumns(kColumns, 12, section);
    types_->setObjectName(QStringLiteral("hub.types.grid"));
    section->layout()->addWidget(types_);
    return section;
}

QMenu* HubHomePage::makeTypesMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.manageTypes.menu"));
    for (const ProjectType& type : hub_.types())
        menu->addAction(type.builtIn ? tr("%1 (built-in)").arg(type.name) : type.name, this,
                        [this, type] { hub_.setEditingType(type); });
    menu->addSeparator();
    menu->addAction(tr("New project type…"), this, [this] { hub_.setEditingType(HubModel::newType()); });
    return menu;
}

QList<ProjectTypeCard*> HubHomePage::typeCards() const { return types_->findChildren<ProjectTypeCard*>(); }

QWidget* HubHomePage::newTypeCard() const { return types_->findChild<QWidget*>(QStringLiteral("hub.newType")); }

void HubHomePage::refreshTypes() {
    PresetLibrary& presets = hub_.presets();
    HubAsk* ask = hub_.ask();
    const std::optional<QString> selected = ask ? ask->selectedTypeID() : std::nullopt;
    QList<QWidget*> cells;
    for (const ProjectType& type : hub_.types()) {
        const RecordingPreset preset = presets.preset(type.presetID).value_or(presets.defaultPreset());
        ProjectTypeCard::Actions actions{
            .record = [this, type] { if (HubAsk* ask = hub_.ask()) ask->start(type, std::nullopt); },
            .edit = [this, type] { hub_.setEditingType(type); },
            .select = [this, id = type.id] { if (HubAsk* ask = hub_.ask()) ask->setSelectedTypeID(id); }};
        cells << new ProjectTypeCard(type, preset, selected == type.id, std::move(actions));
    }
    auto* add = new VCardButton;
    add->setObjectName(QStringLiteral("hub.newType"));
    add->setRadius(14);
    add->setDashed(true);
    add->setAccessibleName(tr("New project type"));
    add->setAccessibleDescription(tr("Save capture, look and output as one"));
    add->setMinimumHeight(ThemeMetrics::densityScaled(this, ProjectTypeCard::kMinimumHeight));
    auto* inside = new QVBoxLayout(add);
    inside->setContentsMargins(12, 12, 12, 12);
    inside->setSpacing(6);
    inside->addStretch(1);
    inside->addWidget(new SymbolView(QStringLiteral("plus.circle"), 26, VColor::muted, add), 0, Qt::AlignHCenter);
    auto* title = new VLabel(tr("New project type"), {.size = 13, .weight = QFont::DemiBold}, add);
    title->setAlignment(Qt::AlignHCenter);
    inside->addWidget(title);
    auto* line = new VLabel(tr("Save capture + look + output as one"),
                            {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, add);
    line->setAlignment(Qt::AlignHCenter);
    inside->addWidget(line);
    inside->addStretch(1);
    connect(add, &QAbstractButton::clicked, this, [this] { hub_.setEditingType(HubModel::newType()); });
    cells << add;
    types_->setCells(cells);
}

void HubHomePage::refreshSelection() {
    HubAsk* ask = hub_.ask();
    const std::optional<QString> selected = ask ? ask->selectedTypeID() : std::nullopt;
    for (ProjectTypeCard* card : typeCards())
        card->setSelected(selected == card->type().id);
}

LooksRow* HubHomePage::looks() {
    if (!looks_) looksSlot_->layout()->addWidget(makeLooksSection());
    return looks_;
}

QWidget* HubHomePage::makeLooksSection() {
    QWidget* section = stack(looksSlot_, 10);
    section->setObjectName(QStringLiteral("hub.looksSection"));
    looks_ = new LooksRow(hub_, dialogs_, section);
    section->layout()->addWidget(new VSectionHeader(tr("Looks"), tr("Background, cursor, zoom style and captions"),
                                                    {tr("Import a look"), [this] { looks_->importLooks(); },
                                                     QStringLiteral("hub.importLook")},
                                                    nullptr, section));
    section->layout()->addWidget(looks_);
    return section;
}

QWidget* HubHomePage::makeRecentSection() {
    QWidget* section = stack(home_, 10);
    section->setObjectName(QStringLiteral("hub.recentSection"));
    QList<VChipGroup::Option> options;
    for (const HubModel::RecentFilter filter : kFilters)
        options.append({int(filter), HubModel::title(filter)});
    filters_ = new VChipGroup(options, int(hub_.recentFilter()),
                              [](const QVariant& value) {
                                  return QStringLiteral("hub.filter.") + filterName(HubModel::RecentFilter(value.toInt()));
                              },
                              section);
    connect(filters_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { hub_.setRecentFilter(HubModel::RecentFilter(value.toInt())); });
    section->layout()->addWidget(new VSectionHeader(tr("Recent"), {}, {}, filters_, section));
    recentBody_ = stack(section, 0);
    section->layout()->addWidget(recentBody_);
    return section;
}

QList<ProjectCard*> HubHomePage::recentCards() const { return recentBody_->findChildren<ProjectCard*>(); }
QList<ShotCard*> HubHomePage::recentShotCards() const { return recentBody_->findChildren<ShotCard*>(); }

void HubHomePage::refreshRecent() {
    filters_->setSelection(int(hub_.recentFilter()));
    QLayout* body = recentBody_->layout();
    while (QLayoutItem* item = body->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    recentLine_ = nullptr;
    if (hub_.recentFilter() == HubModel::RecentFilter::shots) {
        showRecentShots();
        return;
    }
    LibraryModel& library = hub_.library();
    if (const std::optional<QString>& error = library.listError()) {
        body->addWidget(new LibraryUnavailableView(hub_, *error, recentBody_));
        return;
    }
    if (library.loaded() && library.isEmpty()) {
        auto* empty = new LibraryEmptyView(hub_, services_.shortcuts.record, recentBody_);
        connect(empty, &LibraryEmptyView::newRecordingRequested, this, &HubHomePage::newRecordingRequested);
        body->addWidget(empty);
        return;
    }
    const std::vector<LibraryItemRef> items = hub_.recentItems(hub_.recentFilter());
    if (items.empty()) {
        if (!library.loaded()) return;
        return showRecentLine(tr("Nothing %1 yet.").arg(HubModel::title(hub_.recentFilter())));
    }
    QList<QWidget*> cells;
    for (const LibraryItemRef& item : items)
        cells << new ProjectCard(item, hub_, dialogs_);
    showRecentGrid(cells, QStringLiteral("hub.recent"), tr("Recent projects"));
}

void HubHomePage::showRecentLine(const QString& text) {
    recentLine_ = new VLabel(text, {.size = 12, .color = VColor::muted}, recentBody_);
    recentLine_->setObjectName(QStringLiteral("hub.recent.empty"));
    recentLine_->setContentsMargins(0, 12, 0, 12);
    recentBody_->layout()->addWidget(recentLine_);
}

void HubHomePage::showRecentGrid(const QList<QWidget*>& cells, const QString& objectName, const QString& name) {
    auto* grid = new VColumns(kColumns, 12, recentBody_);
    grid->setObjectName(objectName);
    grid->setAccessibleName(name);
    grid->setCells(cells);
    recentBody_->layout()->addWidget(grid);
}

void HubHomePage::setShortcuts(const ShortcutLabels& labels) {
    services_.shortcuts = labels.shortcuts;
    services_.shotArea = labels.shotArea;
    hero_->setShortcuts(labels.shortcuts);
    refreshRecent();
}

void HubHomePage::showRecentShots() {
    const ShotLibrary& shots = hub_.shots();
    QList<QWidget*> cells;
    for (const ShotListing& listing : shots.visibleListings(ShotLibrary::Filter::all, QString())) {
        if (cells.size() == HubModel::kRecentItems) break;
        if (listing.shot) cells << new ShotCard(listing, hub_, dialogs_);
    }
    if (cells.isEmpty()) {
        // Without a key that works here ("—") the line would tell the user to press nothing.
        const QString shortcut = services_.shotArea;
        const bool key = !shortcut.isEmpty() && shortcut != QStringLiteral("—");
        return showRecentLine(!shots.loaded() ? tr("Loading shots…")
                              : key           ? tr("No shots yet. Press %1 anywhere to take one.").arg(shortcut)
                                              : tr("No shots yet. Take one from the Shots page."));
    }
    showRecentGrid(cells, QStringLiteral("hub.recent.shots"), tr("Recent shots"));
}

void HubHomePage::showSearch() {
    const bool searching = !hub_.search().isEmpty();
    // Hidden results only note that they are stale and are made when they show.
    results_->refresh();
    setShownWithWindow(*results_, searching);
    setShownWithWindow(*home_, !searching);
}

} // namespace vistrel
