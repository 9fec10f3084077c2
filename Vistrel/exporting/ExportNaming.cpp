#include "Vistrel/exporting/ExportNaming.h"

#include "VistrelCore/project/ExportFileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrel::ExportNaming {

QString baseName(const Project& project) {
    return exportTitle(project.meta.title, project.name);
}

QString versionLabel(const Project& project, const OutputVersion& version) {
    return project.versionFileSuffixes().value(version.id, version.aspectFileLabel());
}

QString proposedName(const Project& project, const std::optional<OutputVersion>& version,
                     ExportSettings::Format format, std::optional<AspectRatio> aspect) {
    QString name = baseName(project);
    if (version && project.versions().size() >= 2) {
        OutputVersion shaped = *version;
        if (aspect) shaped.aspect = *aspect;
        name += u' ' + (shaped.aspect == version->aspect ? versionLabel(project, *version) : shaped.aspectFileLabel());
    }
    return name + u'.' + fileExtension(format);
}

std::vector<std::pair<OutputVersion, QString>> allVersionDestinations(const Project& project, const QString& chosenPath,
                                                                      ExportSettings::Format format) {
    const QFileInfo chosen(chosenPath);
    const QString extension = fileExtension(format);
    QString stem = chosen.fileName();
    if (stem.toLower().endsWith(u'.' + extension)) stem.chop(extension.size() + 1);
    const QDir folder = chosen.dir();
    std::vector<std::pair<OutputVersion, QString>> destinations;
    for (const OutputVersion& version : project.versions())
        destinations.emplace_back(
            version, folder.filePath(stem + u' ' + versionLabel(project, version) + u'.' + extension));
    return destinations;
}

QStringList existing(const QStringList& paths) {
    QStringList found;
    for (const QString& path : paths)
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) found << path;
    return found;
}

QString replaceQuestion(qsizetype count) {
    return QCoreApplication::translate("ExportNaming", "Replace %n existing files?", nullptr, int(count));
}

bool mayReplace(const QStringList& paths,
                const std::function<bool(const QString& question, const QStringList& names)>& confirm) {
    const QStringList found = existing(paths);
    if (found.isEmpty()) return true;
    QStringList names;
    for (const QString& path : found)
        names << QFileInfo(path).fileName();
    return confirm(replaceQuestion(found.size()), names);
}

QString captionFileName(const Project& project, const std::optional<QString>& language, bool vtt) {
    QString name = exportTitle(QString(), project.name);
    if (language) {
        QString code;
        for (const QChar c : *language)
            if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-') code += c;
        if (!code.isEmpty()) name += u'.' + code;
    }
    return name + (vtt ? QStringLiteral(".vtt") : QStringLiteral(".srt"));
}

} // namespace vistrel::ExportNaming
