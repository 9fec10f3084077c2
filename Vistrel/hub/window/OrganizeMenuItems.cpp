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
    const std::optional<OrganizeInfo> record = organizer.info(item.packagePath);
    const std::optional<QString> name =
        record && record->suggestedTitle && *record->suggestedTitle != item.title ? record->suggestedTitle
                                                                                  : std::nullopt;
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
            menu.addAction(tr("Rename to “%1”").arg(*name), &menu, [useName = item.useName, title = *name] {
                if (useName) useName(title);
            });
        rename->setObjectName(QStringLiteral("organize.menu.useName"));
    }
    menu.addSeparator();
}

} // namespace vistrel::OrganizeMenuItems
