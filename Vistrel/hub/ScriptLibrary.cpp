#include "Vistrel/hub/ScriptLibrary.h"

#include "Vistrel/library/ProjectTrash.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

namespace vistrel {

QString ScriptLibrary::Entry::title() const {
    if (script && !script->name.trimmed().isEmpty()) return script->name;
    return QFileInfo(fileName).completeBaseName();
}

ScriptLibrary::ScriptLibrary(QObject* parent) : QObject(parent) {}

QString ScriptLibrary::folder() { return QDir(ProjectStore::projectsRoot()).filePath(QStringLiteral("Scripts")); }

ScriptLibrary::Entry ScriptLibrary::read(const QString& path) {
    const QFileInfo info(path);
    Entry entry{path, info.fileName(), std::nullopt, {}, info.lastModified()};
    if (!info.isFile() || info.isSymLink()) {
        entry.problem = tr("Not a regular file.");
        return entry;
    }
    if (info.size() > kMaxBytes) {
        entry.problem = tr("The file is too large to be a script.");
        return entry;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        entry.problem = tr("The file can't be read.");
        return entry;
    }
    try {
        entry.script = RecordingScript::parse(file.read(kMaxBytes + 1));
    } catch (const RecordingScript::ScriptError& error) {
        entry.problem = error.description();
    } catch (const std::exception& error) {
        entry.problem = describe(error);
    }
    return entry;
}

void ScriptLibrary::reload() {
    const int generation = ++generation_;
    const QString folder = ScriptLibrary::folder();
    runInBackground<std::vector<Entry>>(
        this,
        [folder] {
            std::vector<Entry> found;
            const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
            for (const QFileInfo& file : files)
                found.push_back(read(file.absoluteFilePath()));
            std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
                if (a.changedAt != b.changedAt) return a.changedAt > b.changedAt;
                return a.fileName < b.fileName;
            });
            return found;
        },
        [this, generation](std::vector<Entry> found) {
            if (generation != generation_) return;
            entries_ = std::move(found);
            loaded_ = true;
            emit listed();
        });
}

std::vector<ScriptLibrary::Entry> ScriptLibrary::matching(const QString& search) const {
    std::vector<Entry> shown;
    for (const Entry& entry : entries_)
        if (search.isEmpty() || entry.title().contains(search, Qt::CaseInsensitive)) shown.push_back(entry);
    return shown;
}

std::optional<QString> ScriptLibrary::create(QString* error) {
    const QDir folder(ScriptLibrary::folder());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        if (error) *error = tr("Couldn't make a new script: the folder %1 can't be made.").arg(folder.path());
        return std::nullopt;
    }
    QString path = folder.filePath(QStringLiteral("script.json"));
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder.filePath(QStringLiteral("script-%1.json").arg(number));
    RecordingScript example;
    example.name = tr("New script");
    example.steps = {RecordingScript::Step::wait(1)};
    try {
        FileOperations::writeFileAtomically(path, QJsonDocument(example.toJson()).toJson());
    } catch (const std::exception& failure) {
        if (error) *error = tr("Couldn't make a new script: %1").arg(describe(failure));
        return std::nullopt;
    }
    reload();
    return path;
}

std::optional<QString> ScriptLibrary::moveToTrash(const Entry& entry) {
    try {
        ProjectTrash::moveToTrash(entry.path);
    } catch (const std::exception& error) {
        return describe(error);
    }
    reload();
    return std::nullopt;
}

} // namespace vistrel
