#include "Vistrel/hub/window/ScriptsPage.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/services/AppState.h"

#include <QVBoxLayout>

namespace vistrel {

ScriptsPage::ScriptsPage(HubModel& hub, const HubDialogs& dialogs, std::function<void(const RecordingScript&)> run,
                         QWidget* parent)
    : HubPage(QStringLiteral("hub.page.scripts"), parent), hub_(hub), dialogs_(dialogs) {
    actions_ = {.run = std::move(run),
                .edit = [this](const QString& path) { if (dialogs_.openFile) dialogs_.openFile(path); },
                .reveal = [this](const QString& path) { if (dialogs_.reveal) dialogs_.reveal(path); },
                .trash = [this](const ScriptLibrary::Entry& entry) {
                    if (const std::optional<QString> problem = hub_.scripts().moveToTrash(entry))
                        hub_.state().setNotice(tr("Couldn't move “%1” to the Trash: %2").arg(entry.title(), *problem));
                }};
    QWidget* content = this->content();
    auto* create = new VButton(tr("New script"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                  .symbol = QStringLiteral("plus")},
                               content);
    create->setObjectName(QStringLiteral("hub.scripts.new"));
    connect(create, &QAbstractButton::clicked, this, &ScriptsPage::createScript);
    column()->addWidget(new VSectionHeader(
        tr("Scripts"), tr("Steps Vistrel performs while it records: open an app, click, type, scroll"), {}, create, content));
    list_ = new QVBoxLayout;
    list_->setSpacing(8);
    column()->addLayout(list_);
    empty_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, content);
    empty_->setObjectName(QStringLiteral("hub.scripts.empty"));
    column()->addWidget(empty_);
    column()->addStretch(1);
    // Rows are rebuilt after the event that changed the list, since a row's own action may be it.
    connect(&hub_.scripts(), &ScriptLibrary::listed, this, &ScriptsPage::refresh, Qt::QueuedConnection);
    connect(&hub_, &HubModel::searchChanged, this, &ScriptsPage::refresh);
    const auto visited = [this] {
        if (hub_.page() == HubModel::Page::scripts) hub_.scripts().reload();
    };
    connect(&hub_, &HubModel::pageChanged, this, visited);
    refresh();
    // Made on the first visit, while the page changes: it reads the scripts as a visit does.
    visited();
}

QList<ScriptRow*> ScriptsPage::rows() const {
    QList<ScriptRow*> shown;
    for (int i = 0; i < list_->count(); ++i)
        if (auto* row = qobject_cast<ScriptRow*>(list_->itemAt(i)->widget())) shown << row;
    return shown;
}

void ScriptsPage::createScript() {
    QString problem;
    const std::optional<QString> path = hub_.scripts().create(&problem);
    if (!path) return hub_.state().setNotice(problem);
    if (dialogs_.openFile) dialogs_.openFile(*path);
}

void ScriptsPage::refresh() {
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    const QString& search = hub_.search();
    const std::vector<ScriptLibrary::Entry> shown = hub_.scripts().matching(search);
    for (const ScriptLibrary::Entry& entry : shown)
        list_->addWidget(new ScriptRow(entry, actions_, content()));
    empty_->setVisible(shown.empty() && hub_.scripts().loaded());
    if (!search.isEmpty()) empty_->setText(tr("No scripts match “%1”.").arg(search));
    else
        empty_->setText(tr("No scripts yet. Press New script, or put .json scripts into %1.").arg(ScriptLibrary::folder()));
}

} // namespace vistrel
