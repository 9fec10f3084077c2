#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/support/RelativeAges.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/OrganizeDetailButton.h"
#include "Vistrel/hub/window/OrganizeMenuItems.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/SearchReasonLine.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vistrel {

namespace {

VBadge::Tone badgeTone(LibraryTexts::Badge::Tone tone) {
    switch (tone) {
    case LibraryTexts::Badge::Tone::ready: return VBadge::Tone::ready;
    case LibraryTexts::Badge::Tone::shared: return VBadge::Tone::shared;
    case LibraryTexts::Badge::Tone::alert: return VBadge::Tone::alert;
    }
    return VBadge::Tone::ready;
}

} // namespace

const QStringList& ProjectCard::builtInTags() {
    // Tags are data, shown and stored as they are, never translated.
    static const QStringList tags{QStringLiteral("Demo"), QStringLiteral("Tutorial"), QStringLiteral("Support"),
                                  QStringLiteral("Internal"), QStringLiteral("Social")};
    return tags;
}

ProjectCard::ProjectCard(LibraryItemRef item, HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : VCardButton(parent), item_(std::move(item)), hub_(hub), dialogs_(dialogs) {
    // Before the name below, which may already ask for the card's interface.
    AccessibleHosts::install();
    setObjectName(QStringLiteral("hub.project.card"));
    setRadius(12);
    const Project& project = item_->project;
    const QDateTime now = RelativeAges::now();
    setAccessibleName(item_->displayTitle());
    setAccessibleDescription(LibraryTexts::summary(hub_.detailLine(project), project, shownTags(), now));
    // Titles are the user's text: never read as markup.
    setToolTip(Qt::convertFromPlainText(item_->displayTitle(), Qt::WhiteSpaceNormal));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    thumbnail_ = new ProjectThumbnailView(this);
    thumbnail_->setDuration(LibraryTexts::outputDurationText(project));
    auto* overlay = new QHBoxLayout(thumbnail_);
    overlay->setContentsMargins(8, 8, 8, 8);
    if (const std::optional<LibraryTexts::Badge> badge = LibraryTexts::badge(project))
        overlay->addWidget(new VBadge(badge->text, badgeTone(badge->tone), thumbnail_), 0, Qt::AlignLeft | Qt::AlignTop);
    overlay->addStretch();
    organize_ = new OrganizeDetailButton(hub_.organizer(), organizeItem(), thumbnail_);
    overlay->addWidget(organize_, 0, Qt::AlignRight | Qt::AlignTop);
    column->addWidget(thumbnail_);

    auto* text = text_ = new QVBoxLayout;
    text->setContentsMargins(10, 9, 10, 9);
    text->setSpacing(3);
    auto* title = new VLabel(item_->displayTitle(), {.size = 13, .weight = QFont::DemiBold}, this);
    title->setObjectName(QStringLiteral("hub.project.title"));
    text->addWidget(title);

    auto* meta = new QHBoxLayout;
    meta->setSpacing(8);
    // Wraps rather than shortens: a narrow card in a language of long words keeps its age whole.
    auto* detail =
        new VLabel(LibraryTexts::metaLine(hub_.detailLine(project), project, now),
                   {.size = 11.5, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, this);
    detail->setObjectName(QStringLiteral("hub.project.meta"));
    meta->addWidget(detail, 1);
    // "14 minutes ago" stays true while the card is on screen.
    // The texts around the age are taken now: the card's texts never change otherwise.
    RelativeAges::follow(detail, [this, detail, line = hub_.detailLine(project), tags = shownTags()] {
        const QDateTime at = RelativeAges::now();
        detail->setText(LibraryTexts::metaLine(line, item_->project, at));
        setAccessibleDescription(LibraryTexts::summary(line, item_->project, tags, at));
    });
    if (const int steps = LibraryTexts::guideSteps(project)) {
        meta->addWidget(new SymbolView(QStringLiteral("list.number"), 12, VColor::faint, this));
        auto* count = new VLabel(QString::number(steps), {.size = 11.5, .color = VColor::faint}, this);
        count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        meta->addWidget(count);
    }
    if (project.transcript) {
        auto* captions = new SymbolView(QStringLiteral("captions.bubble"), 12, VColor::faint, this);
        captions->setAccessibleName(tr("Captions"));
        meta->addWidget(captions);
    }
    text->addLayout(meta);
    reason_ = new SearchReasonLine(this);
    reason_->hide();
    text->addWidget(reason_);
    column->addLayout(text);
    refreshOrganized();
    OrganizeDetailButton::follow(hub_.organizer(), this, item_->package.url, [this] { refreshOrganized(); });
    // Cards of one grid row share its height (the tallest card's), with their room left at the
    // bottom, so pictures and titles line up across the row; a button would keep its own height.
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    connect(this, &QAbstractButton::clicked, this, [this] { hub_.actions().open(item_->package.url); });
}

OrganizeCardItem ProjectCard::organizeItem() const {
    LibraryActions& actions = hub_.actions();
    const LibraryItemRef item = item_;
    return {.packagePath = item->package.url,
            .title = item->project.name,
            .ownTags = item->project.tags,
            .accept = [&actions, item](const QString& tag) { actions.toggleTag(tag, item); },
            .useName = [&actions, item](const QString& name) { actions.rename(item, name); },
            .kind = OrganizeJob::Kind::recording};
}

QStringList ProjectCard::shownTags() const {
    QStringList shown;
    for (const QString& tag : item_->project.tags)
        shown << CatalogNames::displayTag(tag, item_->project.capture.targetDescription, hub_.types());
    return shown;
}

void ProjectCard::refreshOrganized() {
    const QStringList suggested = hub_.organizer().suggestedTags(item_->package.url, item_->project.tags);
    if (!tags_ && item_->project.tags.isEmpty() && suggested.isEmpty()) return;
    if (!tags_) {
        tags_ = new VTagFlow(shownTags(), suggested, this);
        tags_->setContentsMargins(0, 2, 0, 0);
        text_->addWidget(tags_);
    } else {
        tags_->setTags(shownTags(), suggested);
    }
    heightForWidth_ = {-1, 0};
    updateGeometry();
}

QString ProjectCard::accessibleValue() const {
    return accessibleDescription(); // the summary of what the card shows
}

QString ProjectCard::spokenHint() const {
    return tr("Opens the project. More actions in the actions menu");
}

QStringList ProjectCard::accessibleActionNames() const {
    return {QAccessibleActionInterface::pressAction(), tr("Rename"), tr("Duplicate"), tr("Export as archive"),
            tr("Show in File Manager"), tr("Move to Trash")};
}

void ProjectCard::doAccessibleAction(const QString& name) {
    LibraryActions& actions = hub_.actions();
    if (name == QAccessibleActionInterface::pressAction()) actions.open(item_->package.url);
    else if (name == tr("Rename")) actions.startRename(item_);
    else if (name == tr("Duplicate")) actions.duplicate(item_);
    else if (name == tr("Export as archive")) exportArchive();
    else if (name == tr("Show in File Manager")) dialogs_.reveal(item_->package.url);
    else if (name == tr("Move to Trash")) actions.moveToTrash(item_->package.url);
}

void ProjectCard::setSearchHit(const std::optional<SearchHit>& hit) {
    const bool inside = hit && hit->field != SearchField::title && hit->field != SearchField::tag;
    if (!inside && reason_->isHidden()) return;
    // A card is narrow: a short excerpt keeps the matched word in sight.
    if (inside)
        reason_->setReason(hit->field,
                           SearchIndex::snippet(hit->document.fieldText(hit->field), hit->terms, kReasonRadius),
                           hit->terms);
    reason_->setVisible(inside);
    heightForWidth_ = {-1, 0};
    updateGeometry();
}

QString ProjectCard::searchReason() const { return reason_->isHidden() ? QString() : reason_->text(); }

int ProjectCard::heightForWidth(int width) const {
    if (heightForWidth_.first != width) heightForWidth_ = {width, VCardButton::heightForWidth(width)};
    return heightForWidth_.second;
}

void ProjectCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) heightForWidth_ = {-1, 0};
    VCardButton::changeEvent(event);
}

void ProjectCard::showEvent(QShowEvent* event) {
    VCardButton::showEvent(event);
    loadThumbnail();
}

void ProjectCard::loadThumbnail() {
    if (thumbnailRequested_) return;
    thumbnailRequested_ = true;
    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    if (const std::optional<QImage> image = thumbnails.cached(item_->package.url, item_->project.modifiedAt)) {
        thumbnail_->setImage(*image);
        return;
    }
    QPointer<ProjectThumbnailView> view = thumbnail_;
    thumbnails.request(item_, this, [view](const QImage& image) {
        if (view) view->setImage(image);
    });
}

QMenu* ProjectCard::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.project.menu"));
    LibraryActions& actions = hub_.actions();
    const LibraryItemRef item = item_;
    menu->addAction(tr("Open"), this, [&actions, item] { actions.open(item->package.url); });
    menu->addAction(tr("Rename…"), this, [&actions, item] { actions.startRename(item); });
    QMenu* tags = menu->addMenu(tr("Tags"));
    for (const QString& tag : builtInTags()) {
        QAction* toggle = tags->addAction(tag, this, [&actions, item, tag] { actions.toggleTag(tag, item); });
        toggle->setCheckable(true);
        toggle->setChecked(item->project.tags.contains(tag));
    }
    OrganizeMenuItems::add(*menu, hub_.organizer(), organizeItem());
    menu->addAction(tr("Duplicate"), this, [&actions, item] { actions.duplicate(item); });
    menu->addAction(tr("Export as archive…"), this, &ProjectCard::exportArchive);
    menu->addAction(tr("Show in File Manager"), this, [this] { dialogs_.reveal(item_->package.url); });
    menu->addSeparator();
    menu->addAction(tr("Move to Trash"), this, [&actions, item] { actions.moveToTrash(item->package.url); });
    return menu;
}

void ProjectCard::exportArchive() {
    // A file name, never a path: the title made safe for one.
    const QString proposed =
        exportTitle(item_->project.meta.title, item_->project.name) + u'.' + ProjectStore::archiveExtension;
    if (const std::optional<QString> destination = dialogs_.archiveDestination(window(), proposed))
        hub_.actions().exportArchive(item_, *destination);
}

void ProjectCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace vistrel
