#include "Vistrel/hub/window/ShotCard.h"

#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/OrganizeDetailButton.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/SearchReasonLine.h"
#include "Vistrel/hub/window/ShotMenu.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/shots/ShotDragOut.h"
#include "Vistrel/support/RelativeDateText.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace vistrel {

ShotCard::ShotCard(ShotListing listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : VCardButton(parent), listing_(std::move(listing)), hub_(hub), dialogs_(dialogs) {
    AccessibleHosts::install();
    setObjectName(QStringLiteral("shot.card"));
    setRadius(12);
    const Shot& shot = *listing_.shot;
    setAccessibleName(shot.title);
    setToolTip(Qt::convertFromPlainText(shot.title, Qt::WhiteSpaceNormal)); // the user's text, never markup

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    thumbnail_ = new ProjectThumbnailView(this);
    thumbnail_->setPlacement(ProjectThumbnailView::Placement::fit);
    auto* overlay = new QHBoxLayout(thumbnail_);
    overlay->setContentsMargins(8, 8, 8, 8);
    overlay->setSpacing(4);
    const auto badge = [&](const QString& text, VBadge::Tone tone, const QString& help = {}) {
        auto* mark = new VBadge(text, tone, thumbnail_);
        mark->setToolTip(help);
        overlay->addWidget(mark, 0, Qt::AlignLeft | Qt::AlignTop);
        badges_ << text;
        return mark;
    };
    if (shot.source) {
        // Opens the recording at the frame, without opening the shot under it.
        source_ = badge(tr("From %1").arg(shot.source->timeText()), VBadge::Tone::shared, ShotMenu::sourceHelp(*shot.source));
        source_->setObjectName(QStringLiteral("shot.card.source"));
        if (const auto& open = hub_.shotActions().hooks().openSource) {
            source_->setPressable(true);
            connect(source_, &VBadge::pressed, this, [open, source = *shot.source] { open(source); });
        }
    }
    if (shot.hasEdits()) badge(tr("Marked up"), VBadge::Tone::ready);
    if (shot.capture.mode == ShotCaptureMode::scrolling) badge(tr("Scroll"), VBadge::Tone::shared);
    if (shot.capture.mode == ShotCaptureMode::web)
        badge(tr("Web"), VBadge::Tone::shared, shot.capture.url.value_or(QString()));
    if (hub_.shots().hasPin(shot.id)) badge(tr("Pinned"), VBadge::Tone::alert);
    overlay->addStretch();
    ShotLibraryActions& actions = hub_.shotActions();
    const ShotListing& item = listing_;
    organize_ = new OrganizeDetailButton(
        hub_.organizer(),
        {.packagePath = item.package.url,
         .title = shot.title,
         .ownTags = shot.tags,
         .accept = [&actions, item](const QString& tag) { actions.toggleTag(tag, item); },
         .useName = [&actions, item](const QString& name) { actions.rename(item, name); },
         .kind = OrganizeJob::Kind::shot},
        thumbnail_);
    overlay->addWidget(organize_, 0, Qt::AlignRight | Qt::AlignTop);
    column->addWidget(thumbnail_);

    auto* text = text_ = new QVBoxLayout;
    text->setContentsMargins(10, 9, 10, 9);
    text->setSpacing(3);
    auto* title = new VLabel(shot.title, {.size = 13, .weight = QFont::DemiBold}, this);
    title->setObjectName(QStringLiteral("shot.card.title"));
    text->addWidget(title);
    auto* meta = new VLabel(detailLine(), {.size = 11.5, .color = VColor::faint}, this);
    meta->setObjectName(QStringLiteral("shot.card.detail"));
    text->addWidget(meta);
    reason_ = new SearchReasonLine(this);
    reason_->hide();
    text->addWidget(reason_);
    column->addLayout(text);
    refreshOrganized();
    OrganizeDetailButton::follow(hub_.organizer(), this, listing_.package.url, [this] { refreshOrganized(); });
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    refreshSelection();

    connect(this, &QAbstractButton::clicked, this, [this] {
        ShotLibrary& library = hub_.shots();
        if (library.selecting()) library.toggleSelection(listing_.package.url);
        else hub_.shotActions().open(listing_);
    });
}

QString ShotCard::detailLine() const {
    const Shot& shot = *listing_.shot;
    return RelativeDateText::of(shot.created.toLocalTime(), QDateTime::currentDateTime()) +
           QStringLiteral(" · %1×%2").arg(shot.capture.pixelWidth).arg(shot.capture.pixelHeight);
}

QString ShotCard::summary() const {
    const Shot& shot = *listing_.shot;
    QStringList parts{detailLine()};
    if (shot.source) parts << tr("From %1").arg(shot.source->timeText());
    if (shot.hasEdits()) parts << tr("Marked up");
    if (shot.capture.mode == ShotCaptureMode::web) {
        const QString host = shot.capture.host();
        parts << (host.isEmpty() ? tr("Web page") : tr("Web page from %1").arg(host));
    }
    if (shot.capture.mode == ShotCaptureMode::scrolling) parts << tr("Scroll");
    if (hub_.shots().hasPin(shot.id)) parts << tr("Pinned");
    if (!shot.tags.isEmpty()) parts << tr("Tags: %1").arg(shot.tags.join(QStringLiteral(", ")));
    if (!searchReason().isEmpty()) parts << searchReason();
    if (hub_.shots().selecting()) parts << (isSelected() ? tr("Selected") : tr("Not selected"));
    return parts.join(QStringLiteral(", "));
}

void ShotCard::refreshSelection() {
    const ShotLibrary& library = hub_.shots();
    setSelected(library.selecting() && library.selected().contains(listing_.package.url));
    setAccessibleDescription(summary());
}

void ShotCard::refreshOrganized() {
    const QStringList& own = listing_.shot->tags;
    const QStringList suggested = hub_.organizer().suggestedTags(listing_.package.url, own);
    if (!tags_ && own.isEmpty() && suggested.isEmpty()) return;
    if (!tags_) {
        tags_ = new VTagFlow(own, suggested, this);
        tags_->setContentsMargins(0, 2, 0, 0);
        // Above the search's reason line, as the card always showed its tags.
        text_->insertWidget(text_->indexOf(reason_), tags_);
    } else {
        tags_->setTags(own, suggested);
    }
    heightForWidth_ = {-1, 0};
    updateGeometry();
}

void ShotCard::setSearchHit(const std::optional<SearchHit>& hit) {
    const bool inside = hit && hit->field != SearchField::title && hit->field != SearchField::tag;
    if (!inside && reason_->isHidden()) return;
    if (inside)
        reason_->setReason(hit->field,
                           SearchIndex::snippet(hit->document.fieldText(hit->field), hit->terms,
                                                ProjectCard::kReasonRadius),
                           hit->terms);
    reason_->setVisible(inside);
    heightForWidth_ = {-1, 0};
    setAccessibleDescription(summary());
    updateGeometry();
}

QString ShotCard::searchReason() const { return reason_->isHidden() ? QString() : reason_->text(); }

int ShotCard::heightForWidth(int width) const {
    if (heightForWidth_.first != width) heightForWidth_ = {width, VCardButton::heightForWidth(width)};
    return heightForWidth_.second;
}

void ShotCard::showEvent(QShowEvent* event) {
    VCardButton::showEvent(event);
    loadThumbnail();
}

void ShotCard::loadThumbnail() {
    if (thumbnailRequested_) return;
    thumbnailRequested_ = true;
    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    if (const std::optional<QImage> image =
            thumbnails.cachedShot(ProjectThumbnails::shotKey(listing_.package, *listing_.shot))) {
        thumbnail_->setImage(*image);
        return;
    }
    QPointer<ProjectThumbnailView> view = thumbnail_;
    thumbnails.requestShot(listing_.package, *listing_.shot, this, [view](const QImage& image) {
        if (view) view->setImage(image);
    });
}

QMenu* ShotCard::makeMenu(QWidget* parent) { return ShotMenu::make(listing_, hub_, dialogs_, parent); }

QString ShotCard::spokenHint() const { return tr("Opens the shot. More actions in the actions menu"); }

namespace {

// The menu's own commands, without its submenus (the tag toggles) and separators.
QList<QAction*> commands(const QMenu& menu) {
    QList<QAction*> found;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->menu() && action->isEnabled()) found << action;
    return found;
}

} // namespace

QStringList ShotCard::accessibleActionNames() const {
    const std::unique_ptr<QMenu> menu(ShotMenu::make(listing_, hub_, dialogs_, nullptr));
    QStringList names{QAccessibleActionInterface::pressAction()};
    for (const QAction* action : commands(*menu)) names << action->text();
    return names;
}

void ShotCard::doAccessibleAction(const QString& name) {
    if (name == QAccessibleActionInterface::pressAction()) {
        click();
        return;
    }
    // Parented to the card so the commands' dialogs sit over its window; a command that takes
    // the card away (Move to Trash) takes the menu with it.
    QPointer<QMenu> menu = makeMenu(this);
    for (QAction* action : commands(*menu))
        if (action->text() == name) {
            action->trigger();
            break;
        }
    delete menu.data();
}

void ShotCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ShotCard::mousePressEvent(QMouseEvent* event) {
    pressedAt_.reset();
    if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
    VCardButton::mousePressEvent(event);
}

void ShotCard::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton) ||
        !ShotDragOut::startsDrag(*pressedAt_, event->position().toPoint()))
        return VCardButton::mouseMoveEvent(event);
    pressedAt_.reset();
    // A drag is no press: the shot stays closed.
    setDown(false);
    ShotDragOut::run(this, listing_.package, thumbnail_->image());
}

} // namespace vistrel
