#include "Vistrel/hub/window/ChooserMenu.h"

#include <QCursor>
#include <QMenu>

namespace vistrel {

void popUpChooserMenu(const QString& header, const std::vector<HubCapture::MenuItem>& items,
                      std::function<void(int index)> chosen) {
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("hub.chooser.menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSection(header);
    for (size_t index = 0; index < items.size(); ++index) {
        QAction* action = menu->addAction(items[index].title);
        action->setCheckable(items[index].checked);
        action->setChecked(items[index].checked);
        QObject::connect(action, &QAction::triggered, menu, [chosen, index] { chosen(int(index)); });
    }
    menu->popup(QCursor::pos());
}

} // namespace vistrel
