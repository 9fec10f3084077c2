#include "Vistrel/hub/window/ScriptsPage.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/services/AppState.h"

#include <QVBoxLayout>

namespace vistrel {
namespace {

void clearRows(QVBoxLayout* list) {
    while (QLayoutItem* item = list->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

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
    if (NotesScripts* notes = hub_.notesScripts()) {
        auto* create = new VButton(tr("New script"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                      .symbol = QStringLiteral("plus")},
                                   content);
        create->setObjectName(QStringLiteral("hub.scripts.new"));
        connect(create, &QAbstractButton::clicked, notes, &NotesScripts::create);
        column()->addWidget(new VSectionHeader(
            tr("Scripts"), tr("Read them on the teleprompter while you record; it never appears in the video"), {},
            create, content));
        notesList_ = new QVBoxLayout;
        notesList_->setSpacing(8);
        column()->addLayout(notesList_);
        notesEmpty_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
                                 content);
        notesEmpty_->setObjectName(QStringLiteral("hub.scripts.notesEmpty"));
        column()->addWidget(notesEmpty_);
        column()->addSpacing(16);
        connect(notes, &NotesScripts::changed, this, &ScriptsPage::refreshNotes, Qt::QueuedConnection);
        connect(&hub_, &HubModel::searchChanged, this, &ScriptsPage::refreshNotes);
        refreshNotes();
    }
    auto* create = new VButton(tr("New recording script"),
                               {.kind = VButton::Kind::ghost, .size = VButton::Size::compact, .symbol = QStringLiteral("plus")},
                               content);
    create->setObjectName(QStringLiteral("hub.scripts.newRecording"));
    connect(create, &QAbstractButton::clicked, this, &ScriptsPage::createRecordingScript);
    column()->addWidget(new VSectionHeader(tr("Recording scripts"),
                                           tr("Steps Vistrel performs while it records: open an app, click, type, scroll"),
                                           {}, create, content));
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

QList<NotesScriptRow*> ScriptsPage::notesRows() const {
    QList<NotesScriptRow*> shown;
    for (int i = 0; notesList_ && i < notesList_->count(); ++i)
        if (auto* row = qobject_cast<NotesScriptRow*>(notesList_->itemAt(i)->widget())) shown << row;
    return shown;
}

void ScriptsPage::refreshNotes() {
    NotesScripts* notes = hub_.notesScripts();
    if (!notes || !notesList_) return;
    clearRows(notesList_);
    const QString& search = hub_.search();
    const std::vector<NotesScripts::Entry> shown = notes->matching(search);
    for (const NotesScripts::Entry& entry : shown) notesList_->addWidget(new NotesScriptRow(entry, *notes, dialogs_.reveal, content()));
    notesEmpty_->setVisible(shown.empty());
    notesEmpty_->setText(tr("No scripts match “%1”.").arg(search));
}

void ScriptsPage::createRecordingScript() {
    QString problem;
    const std::optional<QString> path = hub_.scripts().create(&problem);
    if (!path) return hub_.state().setNotice(problem);
    if (dialogs_.openFile) dialogs_.openFile(*path);
}

void ScriptsPage::refresh() {
    clearRows(list_);
    const QString& search = hub_.search();
    const std::vector<ScriptLibrary::Entry> shown = hub_.scripts().matching(search);
    for (const ScriptLibrary::Entry& entry : shown)
        list_->addWidget(new ScriptRow(entry, actions_, content()));
    empty_->setVisible(shown.empty() && hub_.scripts().loaded());
    if (!search.isEmpty()) empty_->setText(tr("No recording scripts match “%1”.").arg(search));
    else
        empty_->setText(tr("No recording scripts yet. Press New recording script, or put .json scripts into %1.").arg(ScriptLibrary::folder()));
}

} // namespace vistrel
