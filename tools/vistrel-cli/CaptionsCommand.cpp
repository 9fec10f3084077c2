// vistrel captions PACKAGE --format srt|vtt [--out FILE] [--quiet]: the project's captions as a file. A
// project without a transcript is transcribed on this computer first, as the Studio does, and
// keeps the transcript.

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "Render/audio/NarrationTranscription.h"
#include "Render/platform/Transcriber.h"
#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/project/NarrationFile.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QCoreApplication>
#include <QTextStream>

namespace vistrel::cli {
namespace {

// The project with the transcript of its narration, saved into the package.
Project transcribed(const OpenedPackage& opened, Progress shown) {
    const std::shared_ptr<Transcriber> transcriber = Transcriber::system();
    if (!transcriber)
        throw CommandError(QCoreApplication::translate(
            "CommandLine", "The project has no transcript yet, and speech recognition isn't installed "
                           "on this computer: install the pocketsphinx-en-us package, or transcribe "
                           "it in the Studio's Captions panel."));
    const QString narration =
        resolvePackageFile(opened.package.url, narrationFile(opened.project)).value_or(QString());
    Transcript fresh;
    try {
        fresh = NarrationTranscription::transcribe(*transcriber, narration, QLocale(),
                                                   progressPrinter(QStringLiteral("Transcribing"), shown),
                                                   interruptionToken());
    } catch (const CancellationError&) {
        throw CommandError(QCoreApplication::translate(
            "CommandLine", "The transcription was cancelled; nothing was written."));
    } catch (const Transcriber::Failure& failure) {
        throw CommandError(
            QCoreApplication::translate("CommandLine",
                                        "The project has no transcript yet, and it could not be made: %1")
                .arg(failure.description()));
    }
    const qsizetype words = qsizetype(fresh.words.size());
    Project project = opened.project;
    TranscriptEditor::adopt(project, std::move(fresh));
    try {
        opened.package.save(project);
    } catch (const UserFacingError& error) {
        throw CommandError(
            QCoreApplication::translate("CommandLine", "The transcript could not be kept in the project: %1")
                .arg(error.description()));
    }
    if (shown == Progress::shown)
        QTextStream(stderr) << QStringLiteral("Transcribed %1 words with %2; the project keeps the transcript.\n")
                                   .arg(words)
                                   .arg(transcriber->engine());
    return project;
}

} // namespace

int captions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("srt or vtt."), QStringLiteral("format"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file to write."), QStringLiteral("file"));
    parser.addOptions({format, out, quietOption()});
    const QStringList positional = parseArguments(parser, QStringLiteral("captions"), arguments, 1);

    const QString kind = parser.value(format);
    if (kind != u"srt" && kind != u"vtt")
        throw CommandError(QCoreApplication::translate("CommandLine", "--format must be srt or vtt."),
                           CommandError::usageExitCode);
    const OpenedPackage opened = openPackage(positional.first());
    std::vector<CaptionLine> lines = Captions::lines(opened.project);
    if (lines.empty() && !opened.project.transcript) lines = Captions::lines(transcribed(opened, progressChosen(parser)));
    if (lines.empty())
        throw CommandError(QCoreApplication::translate(
            "CommandLine", "The project has no captions: no speech was found in its narration."));
    const QString text = kind == u"srt" ? Captions::srt(lines) : Captions::webVTT(lines);
    writeOutput(parser.value(out), text.toUtf8());
    return 0;
}

} // namespace vistrel::cli
