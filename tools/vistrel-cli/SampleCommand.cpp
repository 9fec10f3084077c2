// vistrel sample [--into DIR]: the built-in sample project; prints its path.
// vistrel demo [--into DIR] [--quiet]: the sample exported to MP4, GIF, SRT and an HTML guide in one folder.

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "Render/sample/SampleVideo.h"
#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vistrel::cli {
namespace {

const QCommandLineOption into(QStringLiteral("into"), QStringLiteral("The folder to write into."),
                              QStringLiteral("dir"));

QString folderChosen(const QCommandLineParser& parser, const QString& fallback) {
    return QDir(parser.isSet(into) ? parser.value(into) : fallback).absolutePath();
}

ProjectPackage makeSample(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw CommandError(
            QCoreApplication::translate("CommandLine", "The folder %1 could not be created.").arg(folder));
    return createSampleProject(folder, PresetStore().defaultPreset());
}

} // namespace

int sample(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(into);
    parseArguments(parser, QStringLiteral("sample"), arguments, 0);
    const QString folder = folderChosen(parser, ProjectStore::projectsRoot());
    QTextStream(stdout) << makeSample(folder).url << '\n';
    return 0;
}

int demo(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({into, quietOption()});
    parseArguments(parser, QStringLiteral("demo"), arguments, 0);
    const QString folder = folderChosen(parser, QDir::current().filePath(QStringLiteral("vistrel-demo")));
    const Progress shown = progressChosen(parser);
    QTextStream out(stdout);
    const ProjectPackage package = makeSample(folder);
    out << package.url << '\n';
    out.flush();
    const OpenedPackage opened = openPackage(package.url);
    const QDir dir(folder);

    const QString video = dir.filePath(QStringLiteral("Sample.mp4"));
    exportMedia(opened, ExportSettings(), video, shown);
    out << video << '\n';
    out.flush();

    ExportSettings gif;
    gif.format = ExportSettings::Format::gif;
    const QString animation = dir.filePath(QStringLiteral("Sample.gif"));
    exportMedia(opened, gif, animation, shown);
    out << animation << '\n';
    out.flush();

    const QString captionsPath = dir.filePath(QStringLiteral("Sample.srt"));
    writeOutput(captionsPath, Captions::srt(Captions::lines(opened.project)).toUtf8());
    out << captionsPath << '\n';

    out << exportProjectGuide(opened, GuideRenderer::Format::html,
                              dir.filePath(QStringLiteral("Sample guide.html")), shown)
        << '\n';
    return 0;
}

} // namespace vistrel::cli
