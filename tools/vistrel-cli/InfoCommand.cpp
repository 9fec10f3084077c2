// vistrel info PACKAGE: a JSON summary of a project for scripts.

#include "CommandLine.h"
#include "Commands.h"

#include "VistrelCore/support/JsonCoding.h"

#include <QJsonArray>

namespace vistrel::cli {

int info(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QStringList positional = parseArguments(parser, QStringLiteral("info"), arguments, 1);
    const OpenedPackage opened = openPackage(positional.first());
    const Project& project = opened.project;
    const TimeMap map = project.timeMap();

    QJsonArray chapters;
    for (const Chapter& chapter : project.meta.chapters)
        chapters.append(QJsonObject{{QStringLiteral("start"), chapter.start}, {QStringLiteral("title"), chapter.title}});
    QJsonArray versions;
    for (const OutputVersion& version : project.versions())
        versions.append(QJsonObject{{QStringLiteral("id"), uuidText(version.id)},
                                    {QStringLiteral("name"), version.displayName()},
                                    {QStringLiteral("aspect"), enumText(version.aspect)}});

    // A project without a guide says so with null, so a script need not test for the key.
    const QJsonValue guide = project.guide ? QJsonValue(QJsonObject{{QStringLiteral("title"), project.guide->title},
                                                                   {QStringLiteral("steps"), qint64(project.guide->steps.size())}})
                                           : QJsonValue(QJsonValue::Null);
    const QJsonObject summary{
        {QStringLiteral("path"), opened.package.url},
        {QStringLiteral("id"), uuidText(project.id)},
        {QStringLiteral("name"), project.name},
        {QStringLiteral("sourceDuration"), project.sourceDuration},
        {QStringLiteral("outputDuration"), map.outputDuration()},
        {QStringLiteral("capture"), QJsonObject{{QStringLiteral("width"), qint64(project.capture.pixelWidth)},
                                                {QStringLiteral("height"), qint64(project.capture.pixelHeight)},
                                                {QStringLiteral("frameRate"), qint64(project.capture.frameRate)}}},
        {QStringLiteral("zooms"), qint64(project.timeline.zooms.size())},
        {QStringLiteral("cuts"), qint64(project.timeline.cuts.size())},
        {QStringLiteral("chapters"), chapters},
        {QStringLiteral("versions"), versions},
        {QStringLiteral("guide"), guide},
    };
    writeOutput({}, JsonCoding::encode(summary).value_or(QByteArray("{}\n")));
    return 0;
}

} // namespace vistrel::cli
