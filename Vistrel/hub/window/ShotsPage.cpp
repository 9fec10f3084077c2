#include "Vistrel/hub/window/ShotsPage.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/CardGridLayout.h"
#include "Vistrel/hub/window/DamagedShotCard.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/RenameSheet.h"
#include "Vistrel/hub/window/ShotCaptureStrip.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotSuggestionsView.h"
#include "Vistrel/hub/window/ShotTagSheet.h"
#include "VistrelCore/search/SearchDocument.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QDir>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A card is kept across listings while its package shows the same shot, pinned or not.
QString cardKey(const ShotListing& listing, const ShotLibrary& library) {
    if (!listing.shot) return listing.package.url + QStringLiteral("\n!") + listing.reason;
    return listing.package.url + (library.hasPin(listing.shot->id) ? QStringLiteral("\np\n") : QStringLiteral("\n")) +
           QString::fromUtf8(QJsonDocument(listing.shot->toJson()).toJson(QJsonDocument::Compact));
}

} // namespace

ShotsPage::ShotsPage(HubModel& hub, const HubDialogs& dialogs, Shortcuts shortcuts, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.shots"), parent), hub_(hub), dialogs_(dialogs),
      shortcuts_(std::move(shortcuts)) {
    QWidget* content = this->content();
    QVBoxLayout* column = this->column();
    ShotLibrary& library = hub_.shots();

    auto* trailing = new QWidget(content);
    auto* tools = new QHBoxLayout(trailing);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(8);
    QList<VChipGroup::Option> options;
    for (const ShotLibrary::Filter filter : ShotLibrary::kFilters)
        options << VChipGroup::Option{int(filter), ShotLibrary::title(filter)};
    filters_ = new VChipGroup(options, int(library.filter()), [](const QVariant& value) {
        return QStringLiteral("hub.shots.filter.") + ShotLibrary::name(ShotLibrary::Filter(value.toInt()));
    }, trailing);
    connect(filters_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { hub_.shots().setFilter(ShotLibrary::Filter(value.toInt())); });
    tools->addWidget(filters_);
    select_ = new VButton(tr("Select"), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("checklist")}, trailing);
    select_->setObjectName(QStringLiteral("hub.shots.select"));
    select_->setCompact(true);
    connect(select_, &QAbstractButton::clicked, this, [this] { hub_.shots().toggleSelecting(); });
    tools->addWidget(select_);
    auto* showFolder = new VButton(tr("Show folder"), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("folder")}, trailing);
    showFolder->setObjectName(QStringLiteral("hub.shots.showFolder"));
    showFolder->setCompact(true);
    showFolder->setToolTip(ShotStore::folderURL());
    connect(showFolder, &QAbstractButton::clicked, this, [this] {
        const QString folder = ShotStore::folderURL();
        QDir().mkpath(folder);
        if (dialogs_.openFolder) dialogs_.openFolder(folder);
    });
    tools->addWidget(showFolder);
    auto* header = new VSectionHeader(tr("Shots"), QStringLiteral(" "), {}, trailing, content);
    subtitle_ = header->findChild<VLabel*>(QStringLiteral("section.subtitle"));
    column->addWidget(header);
    // The shot capture strip, once the Hub has the recorder to take shots with.
    auto* stripSlot = new QWidget(content);
    auto* stripColumn = new QVBoxLayout(stripSlot);
    stripColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(stripSlot);
    const auto attachStrip = [this, stripSlot] {
        HubCapture* capture = hub_.capture();
        if (captureStrip_ || !capture || !capture->canTakeShots()) return;
        captureStrip_ = new ShotCaptureStrip(*capture, hub_.presets(), stripSlot);
        stripSlot->layout()->addWidget(captureStrip_);
    };
    attachStrip();
    connect(&hub_, &HubModel::recorderAttached, this, attachStrip);
    column->addWidget(new ShotSuggestionsView(hub_, content));

    grid_ = new QWidget(content);
    grid_->setObjectName(QStringLiteral("hub.shots.grid"));
    grid_->setAccessibleName(tr("Shots"));
    gridLayout_ = new CardGridLayout(grid_);
    column->addWidget(grid_);

    auto* empty = new VCard(VCardLook{.radius = 12, .dashed = true}, content);
    empty->setObjectName(QStringLiteral("hub.shots.empty"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(28, 28, 28, 28);
    emptyColumn->setSpacing(10);
    emptyColumn->addWidget(new SymbolView(QStringLiteral("camera.viewfinder"), 34, VColor::gold, empty), 0, Qt::AlignHCenter);
    emptyTitle_ = new VLabel(QString(), {.size = 16, .weight = QFont::DemiBold}, empty);
    emptyTitle_->setObjectName(QStringLiteral("hub.shots.empty.title"));
    emptyTitle_->setHeading(true);
    emptyTitle_->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(emptyTitle_);
    emptyMessage_ = new VLabel(QString(), {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, empty);
    emptyMessage_->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(emptyMessage_);
    empty_ = empty;
    empty_->hide();
    column->addWidget(empty_);
    column->addStretch(1);

    RenameSheet::forShots(hub_, this);
    new ShotTagSheet(hub_, this);

    connect(&library, &ShotLibrary::listed, this, [this] {
        refreshHeader();
        rebuild();
        if (isVisible()) hub_.shotSuggestions().update();
    });
    connect(&library, &ShotLibrary::filterChanged, this, [this] {
        filters_->setSelection(int(hub_.shots().filter()));
        shown_ = kCardBatch;
        rebuild();
    });
    connect(&library, &ShotLibrary::selectionChanged, this, [this] {
        refreshHeader();
        for (ShotCard* card : cards())
            card->refreshSelection();
        // The selection is what the carousel works on: its card follows it.
        if (isVisible()) hub_.shotSuggestions().update();
    });
    connect(&library, &ShotLibrary::searchIndexed, this, [this] {
        if (!hub_.search().isEmpty()) rebuild();
    });
    connect(&hub_, &HubModel::searchChanged, this, [this] {
        shown_ = kCardBatch;
        rebuild();
    });
    continuation_.setSingleShot(true);
    continuation_.setInterval(0);
    // A continuation places more of the same list: the filter and search are not run again.
    connect(&continuation_, &QTimer::timeout, this, [this] {
        continuing_ = true;
        rebuild();
        continuing_ = false;
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ShotsPage::showMoreWhenNearEnd);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ShotsPage::showMoreWhenNearEnd);
    refreshHeader();
    rebuild();
}

QString ShotsPage::subtitle() const { return subtitle_ ? subtitle_->text() : QString(); }

QString ShotsPage::emptyTitle() const { return empty_->isHidden() ? QString() : emptyTitle_->text(); }
QString ShotsPage::emptyMessage() const {
    return empty_->isHidden() ? QString() : emptyMessage_->text();
}

void ShotsPage::setShortcuts(const Shortcuts& shortcuts) {
    shortcuts_ = shortcuts;
    refreshEmpty(!hub_.search().isEmpty());
}

void ShotsPage::refreshHeader() {
    const ShotLibrary& library = hub_.shots();
    QString text = tr("%n shots", nullptr, int(library.listings().size()));
    if (library.selecting()) text += QStringLiteral(" · ") + tr("%n selected", nullptr, int(library.selected().size()));
    if (subtitle_) subtitle_->setText(text);
    select_->setText(library.selecting() ? tr("Done") : tr("Select"));
    select_->setToolTip(library.selecting() ? tr("Stop selecting") : tr("Select shots for Nilo (a carousel, a guide)"));
}

void ShotsPage::refreshEmpty(bool searching) {
    // Without a key that works here ("—") a text would tell the user to press nothing.
    const auto works = [](const QString& label) { return !label.isEmpty() && label != QStringLiteral("—"); };
    const bool areaKey = works(shortcuts_.area);
    QString title;
    QString message;
    switch (hub_.shots().filter()) {
    case ShotLibrary::Filter::all:
        title = searching ? tr("No shots match “%1”").arg(hub_.search()) : tr("No shots yet");
        message = areaKey ? tr("Press %1 anywhere to shoot an area, or use Take shot above. Shots are copied to the "
                               "clipboard and kept here.")
                                .arg(shortcuts_.area)
                          : tr("Use Take shot above. Shots are copied to the clipboard and kept here.");
        break;
    case ShotLibrary::Filter::markedUp:
        title = tr("No marked-up shots");
        message = tr("Shots you crop, annotate or give a look in the Shot editor show up here.");
        break;
    case ShotLibrary::Filter::fromVideos:
        title = tr("No frames from videos yet");
        message = tr("In Vistrel Studio, press S (or Save frame) to keep the frame at the playhead as a shot. It links back to that moment.");
        break;
    case ShotLibrary::Filter::scrolling:
        title = tr("No scrolling shots yet");
        message = works(shortcuts_.scrolling)
                      ? tr("Press %1 (or pick Scrolling) to capture a whole page by scrolling it.").arg(shortcuts_.scrolling)
                      : tr("Pick Scrolling to capture a whole page by scrolling it.");
        break;
    case ShotLibrary::Filter::pinned:
        title = tr("Nothing pinned");
        message =
            tr("Pin a shot (from the capsule, the editor or a card's menu) to float it over every window.");
        break;
    }
    emptyTitle_->setText(title);
    emptyMessage_->setText(message);
}

QList<ShotCard*> ShotsPage::cards() const {
    QList<ShotCard*> shown;
    for (int i = 0; i < gridLayout_->count(); ++i)
        if (auto* card = qobject_cast<ShotCard*>(gridLayout_->itemAt(i)->widget())) shown << card;
    return shown;
}

QList<DamagedShotCard*> ShotsPage::damagedCards() const {
    QList<DamagedShotCard*> shown;
    for (int i = 0; i < gridLayout_->count(); ++i)
        if (auto* card = qobject_cast<DamagedShotCard*>(gridLayout_->itemAt(i)->widget())) shown << card;
    return shown;
}

void ShotsPage::showEvent(QShowEvent* event) {
    HubPage::showEvent(event);
    if (stale_) rebuild();
    hub_.shotSuggestions().update();
}

void ShotsPage::rebuild() {
    // A hidden page (another one is shown) is brought up to date when it shows.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const ShotLibrary& library = hub_.shots();
    const QString& search = hub_.search();
    if (!continuing_) visible_ = library.visibleListings(library.filter(), search);
    const std::vector<ShotListing>& visible = visible_;
    visibleCount_ = int(visible.size());
    const QHash<QString, LibrarySearch::ShotRank>& ranks =
        search.isEmpty() ? QHash<QString, LibrarySearch::ShotRank>() : library.search().shotRanks(search);

    while (QLayoutItem* item = gridLayout_->takeAt(0))
        delete item;
    QHash<QString, QWidget*> kept;
    const int count = std::min(visibleCount_, shown_);
    QElapsedTimer turn;
    turn.start();
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        const ShotListing& listing = visible[size_t(i)];
        const QString key = cardKey(listing, library);
        QWidget* card = cards_.take(key);
        if (!card) {
            if (turn.elapsed() >= kTurnMilliseconds) {
                stopped = true; // the rest come on the next turns
                break;
            }
            card = listing.shot ? static_cast<QWidget*>(new ShotCard(listing, hub_, dialogs_, grid_))
                                : new DamagedShotCard(listing, hub_, dialogs_, grid_);
        }
        if (auto* shot = qobject_cast<ShotCard*>(card)) {
            const auto ranked = ranks.constFind(SearchDocument::idFor(listing.package.url));
            shot->setSearchHit(ranked == ranks.cend() ? std::nullopt : std::optional(ranked->hit));
            shot->refreshSelection();
        }
        kept.insert(key, card);
        gridLayout_->addWidget(card);
        card->show();
    }
    // Cards of shots not placed this turn wait, hidden, when they may be placed later.
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (stopped) {
            it.value()->hide();
            kept.insert(it.key(), it.value());
        } else {
            delete it.value();
        }
        it = cards_.erase(it);
    }
    cards_ = kept;
    if (stopped) continuation_.start();
    const bool nothing = library.loaded() && visible.empty();
    refreshEmpty(!search.isEmpty());
    empty_->setVisible(nothing);
    grid_->setVisible(!nothing);
}

void ShotsPage::showMoreWhenNearEnd() {
    // While the cards of this batch are still being made the list is shorter than it will be.
    if (continuation_.isActive()) return;
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() - bar->value() > viewport()->height()) return;
    if (shown_ >= visibleCount_) return;
    shown_ += kCardBatch;
    rebuild();
}

} // namespace vistrel
