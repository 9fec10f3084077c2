#include "Vistrel/hub/window/OrganizeMenuItems.h"

#include "Vistrel/library/Organizer.h"

#include <QCoreApplication>
#include <QMenu>

namespace vistrel::OrganizeMenuItems {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::OrganizeMenuItems", text);
}

} // namespace

void add(QMenu& menu, Organizer& organizer, const Item& item) {
    const QStringList suggested = organizer.suggestedTags(item.packagePath, item.ownTags);
    const std::optional<QString> name = Organizer::offeredName(organizer.info(item.packagePath), item.title);
    if (suggested.isEmpty() && !name) return;
    menu.addSeparator();
    if (!suggested.isEmpty()) {
        QMenu* tags = menu.addMenu(tr("Suggested tags"));
        tags->setObjectName(QStringLiteral("organize.menu.tags"));
        for (const QString& tag : suggested) {
            tags->addAction(tr("Keep “%1”").arg(tag), &menu, [accept = item.accept, tag] {
                if (accept) accept(tag);
            });
            tags->addAction(tr("Remove “%1”").arg(tag), &organizer,
                            [&organizer, path = item.packagePath, tag] { organizer.dismissTag(tag, path); });
        }
    }
    if (name) {
        QAction* rename =
            menu.addAction(tr("Rename to “%1”").arg(*name), &organizer,
                           [&organizer, path = item.packagePath, useName = item.useName, title = *name] {
                               if (!useName) return;
                               useName(title);
                               organizer.nameTaken(path);
                           });
        rename->setObjectName(QStringLiteral("organize.menu.useName"));
    }
    menu.addSeparator();
}

} // namespace vistrel::OrganizeMenuItems
