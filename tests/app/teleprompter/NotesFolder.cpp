#include "tests/app/teleprompter/NotesFolder.h"

#include "Vistrel/teleprompter/NotesStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {
namespace {
const char* const kVariables[] = {"VISTREL_SUPPORT_DIR", "VISTREL_PROJECTS", "XDG_DATA_HOME"};
}

NotesFolder::NotesFolder() {
    for (int i = 0; i < 3; ++i) saved_[i] = qgetenv(kVariables[i]);
    qputenv("VISTREL_SUPPORT_DIR", temp.filePath(QStringLiteral("support")).toUtf8());
    qputenv("VISTREL_PROJECTS", temp.filePath(QStringLiteral("Projects")).toUtf8());
    qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("data")).toUtf8());
    QDir().mkpath(temp.filePath(QStringLiteral("Projects")));
}

NotesFolder::~NotesFolder() {
    for (int i = 0; i < 3; ++i) {
        if (saved_[i].isNull())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], saved_[i]);
    }
}

QString NotesFolder::notes() const { return NotesStore::folder(); }

void NotesFolder::writeNote(const QString& name, const QString& text) const {
    FileOperations::writeFileAtomically(notes() + u'/' + name, text.toUtf8());
}

QString NotesFolder::makeProject(const QString& name, const std::vector<Transcript::Word>& words,
                                 const QDateTime& modified) const {
    const ProjectPackage package(ProjectStore::createPackage(name, temp.filePath(QStringLiteral("Projects"))));
    Project project(name);
    Transcript transcript;
    transcript.words = words;
    project.transcript = transcript;
    package.save(project);
    // Saving stamps the time of now; the listing orders by the stored date.
    QJsonObject json = QJsonDocument::fromJson(FileOperations::readFile(package.projectFile())).object();
    json.insert(QStringLiteral("modifiedAt"), modified.toUTC().toString(Qt::ISODate));
    FileOperations::writeFileAtomically(package.projectFile(), QJsonDocument(json).toJson());
    return package.url;
}

} // namespace vistrel
