#include "Vistrel/hub/window/HubSearchResults.h"

#include "Vistrel/design/controls/VColumns.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/LookCard.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ScriptRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

HubSearchResults::HubSearchResults(HubModel& hub, const HubDialogs& dialogs,
                                   std::function<void(const RecordingScript&)> runScript, QWidget* parent)
    : QWidget(parent), hub_(hub), dialogs_(dialogs), runScript_(std::move(runScript)) {
    setObjectName(QStringLiteral("hub.search.results"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    connect(&hub_.library(), &LibraryModel::listed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
    connect(&hub_.scripts(), &ScriptLibrary::listed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
    connect(&hub_.presets(), &PresetLibrary::changed, this, &HubSearchResults::refresh, Qt::QueuedConnection);
}

QList<ProjectCard*> HubSearchResults::projectCards() const {
    return projects_ ? projects_->findChildren<ProjectCard*>() : QList<ProjectCard*>{};
}

QList<ScriptRow*> HubSearchResults::scriptRows() const {
    return scripts_ ? scripts_->findChildren<ScriptRow*>() : QList<ScriptRow*>{};
}

QList<LookCard*> HubSearchResults::lookCards() const {
    return looks_ ? looks_->findChildren<LookCard*>() : QList<LookCard*>{};
}

void HubSearchResults::refresh() {
    QLayout* column = layout();
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    projects_ = nullptr;
    noProjects_ = nullptr;
    scripts_ = nullptr;
    looks_ = nullptr;
    const QString search = hub_.search();
    if (search.isEmpty()) return;

    const std::vector<LibraryItemRef> matches = hub_.library().itemsMatching(search, std::nullopt);
    auto* projects = new QWidget(this);
    auto* projectsColumn = new QVBoxLayout(projects);
    projectsColumn->setContentsMargins(0, 0, 0, 0);
    projectsColumn->setSpacing(10);
    projectsHeader_ = new VSectionHeader(tr("Projects"), tr("%n found", nullptr, int(matches.size())), {}, nullptr, projects);
    projectsColumn->addWidget(projectsHeader_);
    if (matches.empty()) {
        noProjects_ = new VLabel(tr("No projects match “%1”.").arg(search), {.size = 12, .color = VColor::muted}, projects);
        noProjects_->setObjectName(QStringLiteral("hub.search.noProjects"));
        projectsColumn->addWidget(noProjects_);
    } else {
        projects_ = new VColumns(kColumns, 12, projects);
        projects_->setObjectName(QStringLiteral("hub.search.projects"));
        projects_->setAccessibleName(tr("Matching projects"));
        QList<QWidget*> cells;
        for (const LibraryItemRef& item : matches)
            cells << new ProjectCard(item, hub_, dialogs_);
        projects_->setCells(cells);
        projectsColumn->addWidget(projects_);
    }
    column->addWidget(projects);

    const std::vector<ScriptLibrary::Entry> scripts = hub_.scripts().matching(search);
    if (!scripts.empty()) {
        scripts_ = new QWidget(this);
        scripts_->setObjectName(QStringLiteral("hub.search.scripts"));
        auto* list = new QVBoxLayout(scripts_);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(8);
        list->addWidget(new VSectionHeader(tr("Scripts"), {}, {}, nullptr, scripts_));
        const ScriptRow::Actions actions{
            .run = runScript_,
            .edit = [this](const QString& path) { if (dialogs_.openFile) dialogs_.openFile(path); },
            .reveal = [this](const QString& path) { if (dialogs_.reveal) dialogs_.reveal(path); },
            .trash = [this](const ScriptLibrary::Entry& entry) { hub_.scripts().moveToTrash(entry); }};
        for (const ScriptLibrary::Entry& entry : scripts)
            list->addWidget(new ScriptRow(entry, actions, scripts_));
        column->addWidget(scripts_);
    }

    std::vector<RecordingPreset> looks;
    for (const RecordingPreset& preset : hub_.presets().presets())
        if (preset.displayName().contains(search, Qt::CaseInsensitive) || preset.name.contains(search, Qt::CaseInsensitive))
            looks.push_back(preset);
    if (!looks.empty()) {
        looks_ = new QWidget(this);
        looks_->setObjectName(QStringLiteral("hub.search.looks"));
        auto* section = new QVBoxLayout(looks_);
        section->setContentsMargins(0, 0, 0, 0);
        section->setSpacing(10);
        section->addWidget(new VSectionHeader(tr("Looks"), {}, {}, nullptr, looks_));
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        HubAsk* ask = hub_.ask();
        PresetLibrary& library = hub_.presets();
        const QString current = ask ? library.preset(ask->presetID()).value_or(library.defaultPreset()).id : QString();
        for (const RecordingPreset& preset : looks) {
            LookCard::Actions actions{
                .use = [this, preset] { if (HubAsk* ask = hub_.ask()) ask->usePreset(preset); },
                .exportDestination = [this](const QString& proposed) -> std::optional<QString> {
                    return dialogs_.presetDestination ? dialogs_.presetDestination(window(), proposed) : std::nullopt;
                }};
            row->addWidget(new LookCard(preset, library, preset.id == current, std::move(actions), looks_));
        }
        row->addStretch(1);
        section->addLayout(row);
        column->addWidget(looks_);
    }
}

} // namespace vistrel
