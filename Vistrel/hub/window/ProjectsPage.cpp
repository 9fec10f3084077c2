#include "Vistrel/hub/window/ProjectsPage.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/hub/window/CardGridLayout.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/LibraryStateViews.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

ProjectsPage::ProjectsPage(HubModel& hub, const HubDialogs& dialogs, const QString& recordShortcut, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.projects"), parent), hub_(hub), dialogs_(dialogs),
      recordShortcut_(recordShortcut) {
    QWidget* content = this->content();
    QVBoxLayout* column = this->column();

    auto* trailing = new QWidget(content);
    auto* tools = new QHBoxLayout(trailing);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(8);
    tagPicker_ = new QComboBox(trailing);
    tagPicker_->setObjectName(QStringLiteral("hub.tagFilter"));
    tagPicker_->setAccessibleName(tr("Filter by tag"));
    tagPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(tagPicker_, &QComboBox::activated, this, [this](int index) {
        const QVariant tag = tagPicker_->itemData(index);
        hub_.setTagFilter(tag.isValid() ? std::optional(tag.toString()) : std::nullopt);
    });
    tools->addWidget(tagPicker_);
    showFolder_ = new VButton(tr("Show folder"), VButton::Kind::ghost, trailing);
    showFolder_->setObjectName(QStringLiteral("hub.showFolder"));
    showFolder_->setCompact(true);
    connect(showFolder_, &QAbstractButton::clicked, this,
            [this] { dialogs_.openFolder(ProjectStore::projectsRoot()); });
    tools->addWidget(showFolder_);
    // The subtitle is filled in as the library is listed and measured.
    auto* header = new VSectionHeader(tr("Projects"), QStringLiteral(" "), {}, trailing, content);
    subtitle_ = header->findChild<VLabel*>(QStringLiteral("section.subtitle"));
    column->addWidget(header);

    grid_ = new QWidget(content);
    grid_->setAttribute(Qt::WA_StaticContents); // grows by rows as the cards are made
    grid_->setObjectName(QStringLiteral("hub.projects"));
    grid_->setAccessibleName(tr("Projects"));
    gridLayout_ = new CardGridLayout(grid_);
    column->addWidget(grid_);
    noMatch_ = new VLabel(tr("No projects match."), {.size = 12, .color = VColor::muted}, content);
    noMatch_->setObjectName(QStringLiteral("hub.projects.noMatch"));
    column->addWidget(noMatch_);
    column->addStretch(1);

    LibraryModel& library = hub_.library();
    connect(&library, &LibraryModel::listed, this, [this] {
        refreshHeader();
        refreshTagPicker();
        rebuild();
    });
    connect(&library, &LibraryModel::totalBytesChanged, this, &ProjectsPage::refreshHeader);
    // A new index may find more for the same search; without a search the grid is unchanged.
    connect(&library, &LibraryModel::searchIndexed, this, [this] {
        if (!hub_.search().isEmpty()) rebuild();
    });
    connect(&hub_, &HubModel::searchChanged, this, [this] {
        shown_ = kCardBatch;
        rebuild();
    });
    connect(&hub_, &HubModel::tagFilterChanged, this, [this] {
        shown_ = kCardBatch;
        refreshTagPicker();
        rebuild();
    });
    continuation_.setSingleShot(true);
    continuation_.setInterval(0);
    // While the user types, the cards of the search about to be replaced wait; a search that
    // stays the same goes on filling once the typing pauses.
    connect(&continuation_, &QTimer::timeout, this, [this] {
        if (!hub_.typing()) rebuild();
    });
    connect(&hub_, &HubModel::typingChanged, this, [this] {
        if (hub_.typing()) return;
        if (filling_)
            continuation_.start();
        else
            showMoreWhenNearEnd();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ProjectsPage::showMoreWhenNearEnd);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ProjectsPage::showMoreWhenNearEnd);
    refreshHeader();
    refreshTagPicker();
    rebuild();
}

QString ProjectsPage::subtitle() const { return subtitle_ ? subtitle_->text() : QString(); }

void ProjectsPage::refreshHeader() {
    const LibraryModel& library = hub_.library();
    const QString used = tr("%1 used").arg(LibraryTexts::byteCountText(library.totalBytes()));
    if (subtitle_) subtitle_->setText(tr("%n projects", nullptr, int(library.items().size())) + QStringLiteral(" · ") + used);
    showFolder_->setToolTip(tr("Projects folder · %1").arg(used));
}

void ProjectsPage::refreshTagPicker() {
    const QStringList& tags = hub_.library().allTags();
    const QSignalBlocker quiet(tagPicker_);
    tagPicker_->clear();
    tagPicker_->addItem(tr("All tags"));
    for (const QString& tag : tags) {
        // Shown as on the first card that carries it; the filter keeps the stored tag.
        QString capturedBy;
        for (const LibraryItemRef& item : hub_.library().items())
            if (item->project.tags.contains(tag)) {
                capturedBy = item->project.capture.targetDescription;
                break;
            }
        tagPicker_->addItem(CatalogNames::displayTag(tag, capturedBy, hub_.types()), tag);
    }
    const std::optional<QString>& filter = hub_.tagFilter();
    tagPicker_->setCurrentIndex(filter ? std::max(0, tagPicker_->findData(*filter)) : 0);
    tagPicker_->setVisible(!tags.isEmpty());
}

QList<ProjectCard*> ProjectsPage::cards() const {
    QList<ProjectCard*> shown;
    for (int i = 0; i < gridLayout_->count(); ++i)
        if (auto* card = qobject_cast<ProjectCard*>(gridLayout_->itemAt(i)->widget())) shown << card;
    return shown;
}

QList<BrokenProjectCard*> ProjectsPage::brokenCards() const {
    QList<BrokenProjectCard*> shown;
    for (int i = 0; i < gridLayout_->count(); ++i)
        if (auto* card = qobject_cast<BrokenProjectCard*>(gridLayout_->itemAt(i)->widget())) shown << card;
    return shown;
}

void ProjectsPage::showEvent(QShowEvent* event) {
    HubPage::showEvent(event);
    if (stale_) rebuild();
}

void ProjectsPage::rebuild() {
    // A hidden page (another one is shown) is brought up to date when it shows.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const LibraryModel& library = hub_.library();
    QVBoxLayout* column = this->column();
    if (stateView_) stateView_->deleteLater();
    stateView_ = nullptr;
    if (library.listError()) {
        stateView_ = new LibraryUnavailableView(hub_, *library.listError(), widget());
    } else if (library.loaded() && library.isEmpty()) {
        auto* empty = new LibraryEmptyView(hub_, recordShortcut_, widget());
        connect(empty, &LibraryEmptyView::newRecordingRequested, this, &ProjectsPage::newRecordingRequested);
        stateView_ = empty;
    }
    if (stateView_) column->insertWidget(1, stateView_);

    while (QLayoutItem* item = gridLayout_->takeAt(0))
        delete item;
    QHash<QString, ProjectCard*> keptCards;
    QHash<QString, BrokenProjectCard*> keptBroken;
    const bool wasFilling = filling_;
    filling_ = false;
    if (!stateView_) {
        // Unreadable packages lead the grid: they ask for the user's hand, and at the end of a
        // large library they would show only once every card had been scrolled past.
        const bool filtering = !hub_.search().isEmpty() || hub_.tagFilter();
        if (!filtering) {
            for (const BrokenLibraryItem& item : library.broken()) {
                BrokenProjectCard* card = brokenCards_.take(item.package.url);
                if (!card || !(card->item() == item)) {
                    delete card;
                    card = new BrokenProjectCard(item, hub_, dialogs_, grid_);
                }
                keptBroken.insert(item.package.url, card);
                gridLayout_->addWidget(card);
                card->show();
            }
        }
        LibrarySearch& search = hub_.library().search();
        const std::vector<LibraryItemRef>& visible = hub_.visibleItems();
        const int count = std::min<int>(int(visible.size()), shown_);
        int made = 0;
        int placed = 0;
        for (int i = 0; i < count; ++i) {
            const LibraryItemRef& item = visible[size_t(i)];
            ProjectCard* card = cards_.take(item->package.url);
            const bool current = card && *card->item() == *item;
            if (!current && made == kCardsPerTurn) {
                // The rest come on the next turns; cards already made wait, hidden, for their place.
                if (card) cards_.insert(item->package.url, card);
                break;
            }
            if (!current) {
                delete card;
                card = new ProjectCard(item, hub_, dialogs_, grid_);
                ++made;
            }
            card->setSearchHit(search.hit(item->package.url, hub_.search()));
            keptCards.insert(item->package.url, card);
            gridLayout_->addWidget(card);
            card->show();
            ++placed;
        }
        if (placed < count) {
            for (int i = placed; i < count; ++i)
                if (ProjectCard* waiting = cards_.take(visible[size_t(i)]->package.url)) {
                    waiting->hide();
                    keptCards.insert(visible[size_t(i)]->package.url, waiting);
                }
            filling_ = true;
            if (!continuation_.isActive()) continuation_.start();
        }
        noMatch_->setVisible(visible.empty() && library.loaded());
    } else {
        noMatch_->hide();
    }
    qDeleteAll(cards_);
    qDeleteAll(brokenCards_);
    cards_ = keptCards;
    brokenCards_ = keptBroken;
    grid_->setVisible(!stateView_);
    // Cards that leave the page short of its end change no scroll range: ask again now they are in.
    if (wasFilling && !filling_) QTimer::singleShot(0, this, &ProjectsPage::showMoreWhenNearEnd);
}

void ProjectsPage::showMoreWhenNearEnd() {
    // A batch still filling in asks again once its last cards are placed.
    if (hub_.typing() || filling_ || !endIsNear()) return;
    if (shown_ >= int(hub_.visibleItems().size())) return;
    shown_ += kCardBatch;
    rebuild();
}

} // namespace vistrel
