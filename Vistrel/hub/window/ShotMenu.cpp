#include "Vistrel/hub/window/ShotMenu.h"

#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/OrganizeMenuItems.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace vistrel::ShotMenu {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotMenu", text); }

// The address a web shot was taken from, when it is one a browser should open.
std::optional<QUrl> webPage(const Shot& shot) {
    if (shot.capture.mode != ShotCaptureMode::web || !shot.capture.url) return std::nullopt;
    const QUrl url(*shot.capture.url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https")) return std::nullopt;
    return url;
}

} // namespace

QString openSourceTitle(const ShotSource& source) {
    if (source.projectName && !source.projectName->isEmpty())
        return tr("Open “%1” at %2").arg(*source.projectName, source.timeText());
    return tr("Open recording at %1").arg(source.timeText());
}

QString sourceHelp(const ShotSource& source) {
    if (source.projectName && !source.projectName->isEmpty()) return openSourceTitle(source);
    return tr("Open the recording at %1").arg(source.timeText());
}

QStringList tagChoices(const QStringList& suggested, const QStringList& own) {
    QStringList tags = suggested + own;
    std::sort(tags.begin(), tags.end()); // by character codes: capitals first
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

QMenu* make(const ShotListing& listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.shot.menu"));
    ShotLibraryActions& actions = hub.shotActions();
    const ShotLibraryActions::Hooks& hooks = actions.hooks();
    if (const std::optional<Shot>& shot = listing.shot) {
        if (hooks.open) menu->addAction(tr("Open"), menu, [&actions, listing] { actions.open(listing); });
        if (hooks.copy) menu->addAction(tr("Copy"), menu, [&actions, listing] { actions.copy(listing); });
        menu->addAction(tr("Rename…"), menu, [&actions, listing] { actions.beginRename(listing); });
        QMenu* tags = menu->addMenu(tr("Tags"));
        tags->setObjectName(QStringLiteral("hub.shot.tags"));
        for (const QString& tag : tagChoices(hub.shots().allTags(), shot->tags)) {
            QAction* toggle = tags->addAction(tag, menu, [&actions, listing, tag] { actions.toggleTag(tag, listing); });
            toggle->setCheckable(true);
            toggle->setChecked(shot->tags.contains(tag));
        }
        tags->addSeparator();
        QAction* newTag = tags->addAction(tr("New tag…"), menu, [&actions, listing] { actions.beginTagging(listing); });
        newTag->setObjectName(QStringLiteral("hub.shot.newTag"));
        OrganizeMenuItems::add(*menu, hub.organizer(),
                               {.packagePath = listing.package.url,
                                .title = shot->title,
                                .ownTags = shot->tags,
                                .accept = [&actions, listing](const QString& tag) { actions.toggleTag(tag, listing); },
                                .useName = [&actions, listing](const QString& name) { actions.rename(listing, name); },
                                .kind = OrganizeJob::Kind::shot});
        menu->addSeparator();
        if (hooks.pin && hooks.unpin)
            menu->addAction(hub.shots().hasPin(shot->id) ? tr("Unpin") : tr("Pin"), menu,
                            [&actions, listing] { actions.togglePin(listing); });
        if (shot->source && hooks.openSource) {
            QAction* back = menu->addAction(openSourceTitle(*shot->source), menu,
                                            [&actions, source = *shot->source] { actions.hooks().openSource(source); });
            back->setObjectName(QStringLiteral("hub.shot.openSource"));
        }
        if (const std::optional<QUrl> page = webPage(*shot)) {
            QAction* open = menu->addAction(tr("Open page in browser"), menu,
                                            [page = *page] { QDesktopServices::openUrl(page); });
            open->setObjectName(QStringLiteral("hub.shot.openPage"));
        }
        menu->addAction(tr("Duplicate"), menu, [&actions, listing] { actions.duplicate(listing); });
        if (dialogs.shotCopyDestination)
            menu->addAction(tr("Export…"), menu, [&actions, &dialogs, listing, parent] {
                const ShotImaging::Format format =
                    actions.hooks().format ? actions.hooks().format() : ShotImaging::Format::png;
                const QString proposed = ShotLibraryActions::fileTitle(listing.shot->title) + u'.' +
                                         ShotLibraryActions::extension(format);
                if (const std::optional<QString> destination = dialogs.shotCopyDestination(parent, proposed))
                    actions.saveCopy(listing, *destination);
            });
        if (hooks.makeVideo) {
            QAction* video = menu->addAction(tr("Make a video…"), menu, [&actions, listing] {
                actions.hooks().makeVideo(listing.package, *listing.shot);
            });
            video->setObjectName(QStringLiteral("hub.shot.makeVideo"));
        }
        if (dialogs.shotArchiveDestination)
            menu->addAction(tr("Export as archive…"), menu, [&actions, &dialogs, listing, parent] {
                const QString proposed = ShotLibraryActions::packageName(listing.package) + QStringLiteral(".zip");
                if (const std::optional<QString> destination = dialogs.shotArchiveDestination(parent, proposed))
                    actions.exportZip(listing, *destination);
            });
    }
    if (hooks.reveal)
        menu->addAction(tr("Show in File Manager"), menu, [&actions, listing] { actions.reveal(listing); });
    menu->addSeparator();
    QAction* trash = menu->addAction(tr("Move to Trash"), menu, [&actions, listing] { actions.moveToTrash(listing); });
    trash->setObjectName(QStringLiteral("hub.shot.trash"));
    return menu;
}

} // namespace vistrel::ShotMenu
