// vistrel ask PACKAGE "request" [--apply]: the built-in assistant's plan for a request, run on a
// copy of the project, with the difference in plain words; --apply saves the edited project.

#include "CommandLine.h"
#include "Commands.h"

#include "Render/media/AudioLevelAnalysis.h"
#include "Vistrel/timeline/AudioLevelsMemo.h"
#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/planner/NiloPhrasebook.h"
#include "VistrelCore/planner/NiloPreview.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace vistrel::cli {

namespace {

// The step's summary after its outcome; a step that needs the app says so in its summary.
QString outcome(const NiloStepResult& result) {
    switch (result.status.kind) {
    case NiloStepResult::Status::Kind::changed: return NiloL10n::text("done: %1").arg(result.summary);
    case NiloStepResult::Status::Kind::unchanged: return NiloL10n::text("no change: %1").arg(result.summary);
    case NiloStepResult::Status::Kind::needs: return result.summary;
    case NiloStepResult::Status::Kind::failed: return NiloL10n::text("failed: %1").arg(result.summary);
    }
    return result.summary;
}

// The plan, each step's outcome and the difference, as the Studio's assistant panel lists them, in
// the assistant's language.
QString report(const NiloPlan& plan, const NiloPreview& preview) {
    QString text;
    QTextStream out(&text);
    if (plan.reply) out << *plan.reply << "\n";
    if (!plan.steps.empty()) out << NiloL10n::text("Plan:") << "\n";
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        out << "  " << (i + 1) << ". " << plan.steps[i].title << "  [" << plan.steps[i].call.description() << "]\n";
        out << "     " << outcome(preview.steps[i]) << "\n";
    }
    for (const QString& note : plan.notes) out << NiloL10n::text("Note: %1").arg(note) << "\n";
    if (plan.steps.empty()) return text;
    out << NiloL10n::text("Changes:") << "\n";
    if (preview.versionChange) out << "  " << *preview.versionChange << "\n";
    if (preview.format) out << "  " << NiloL10n::text("Format: %1").arg(enumText(*preview.format)) << "\n";
    for (const TimeRange& cut : preview.cuts)
        out << "  "
            << NiloL10n::text("Cut %1–%2 of the recording").arg(NiloTime::text(cut.start), NiloTime::text(cut.end))
            << "\n";
    if (!preview.zoomsAdded.empty())
        out << "  " << NiloL10n::text("Zooms added: %1").arg(preview.zoomsAdded.size()) << "\n";
    if (!preview.zoomsRemoved.empty())
        out << "  " << NiloL10n::text("Zooms removed: %1").arg(preview.zoomsRemoved.size()) << "\n";
    if (!preview.zoomsChanged.empty())
        out << "  " << NiloL10n::text("Zooms changed: %1").arg(preview.zoomsChanged.size()) << "\n";
    for (const QString& line : preview.changes) out << "  " << line << "\n";
    out << "  "
        << NiloL10n::text("Length: %1 → %2")
               .arg(NiloTools::durationText(preview.durationBefore), NiloTools::durationText(preview.durationAfter))
        << "\n";
    if (!preview.hasChanges()) out << "  " << NiloL10n::text("Nothing changes.") << "\n";
    return text;
}

// The steps this tool cannot carry out: what they ask needs the running app.
int stepsNeedingTheApp(const NiloPreview& preview) {
    return int(std::count_if(preview.steps.begin(), preview.steps.end(), [](const NiloStepResult& result) {
        return result.status.kind == NiloStepResult::Status::Kind::needs;
    }));
}

// A plan only partly carried out is no success for a script that asked for it.
void refuseUnfinished(const NiloPreview& preview) {
    const int unfinished = stepsNeedingTheApp(preview);
    if (unfinished == 0) return;
    throw CommandError(
        NiloL10n::counted("%n steps need the Vistrel app: open the project there to finish them.", unfinished));
}

// The context the plan runs with: what the app would fetch before running it, where this tool
// can do the same (the user's brand kits; the narration's loudness, for cutting pauses without a
// transcript).
NiloContext contextFor(const NiloPlan& plan, const OpenedPackage& opened, const InputLog& log,
                       const BrandStore& brands) {
    NiloContext context(opened.project, log);
    context.readBrands(brands);
    const std::vector<NiloService> needed = plan.neededServices(opened.project, context);
    if (std::find(needed.begin(), needed.end(), NiloService::audioLevels) == needed.end()) return context;
    const std::optional<QString> narration =
        resolvePackageFile(opened.package.url, narrationLevelsFile(opened.project.media));
    if (!narration) return context;
    if (std::optional<AudioLevelAnalysis> analysis = AudioLevelAnalysis::analyze(*narration, AudioLevelsMemo::kBuckets))
        context.levels = AudioLevels{std::move(analysis->peaks), analysis->duration};
    return context;
}

} // namespace

int ask(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    parser.addPositionalArgument(QStringLiteral("request"), QStringLiteral("What to change, in plain words."));
    const QCommandLineOption apply(QStringLiteral("apply"), QStringLiteral("Save the edited project (the old one stays as the backup)."));
    parser.addOption(apply);
    const QStringList positional = parseArguments(parser, QStringLiteral("ask"), arguments, 2);

    const OpenedPackage opened = openPackage(positional[0]);
    const InputLog log = opened.package.loadInputLog(opened.project);
    // The answer is written in the request's language, as the app's assistant answers.
    const QLocale system = QLocale::system();
    const bool traditional = system.language() == QLocale::Chinese &&
                             (system.script() == QLocale::TraditionalHanScript || system.territory() == QLocale::Taiwan ||
                              system.territory() == QLocale::HongKong);
    NiloL10n::setLanguage(NiloPhrasebook::language(positional[1], traditional ? QStringLiteral("zh-Hant")
                                                                              : QStringLiteral("zh-Hans"))
                              .value_or(QStringLiteral("en")));
    const NiloPlan plan = RuleBasedPlanner::plan(positional[1], opened.project, log);
    const BrandStore brands = BrandStore::inSupportFolder();
    const NiloPreview preview(plan, opened.project, contextFor(plan, opened, log, brands));
    writeOutput(QString(), report(plan, preview).toUtf8());
    if (!parser.isSet(apply)) {
        refuseUnfinished(preview);
        return 0;
    }
    if (!preview.hasChanges()) {
        refuseUnfinished(preview);
        throw CommandError(NiloL10n::text("Nothing to apply: the plan changes nothing."));
    }
    // Applying is only undoable through the backup, so without one nothing is applied.
    try {
        // A kit's logo goes into the package, as the app copies it, so the video keeps it.
        opened.package.save(preview.project.copyingLogos(opened.package.url, brands),
                            ProjectPackage::Backup::required);
    } catch (const UserFacingError& error) {
        const auto* fileError = dynamic_cast<const FileSystemError*>(&error);
        if (fileError && fileError->path() == opened.package.backupFile())
            throw CommandError(
                QCoreApplication::translate(
                    "CommandLine", "Nothing was applied: the previous project could not be kept as %1. %2")
                    .arg(ProjectPackage::backupFileName, error.description()));
        throw CommandError(QCoreApplication::translate(
                               "CommandLine", "Nothing was applied: the project could not be saved. %1")
                               .arg(error.description()));
    }
    writeOutput(QString(), (NiloL10n::text("Applied. The previous project is kept as %1.")
                                .arg(ProjectPackage::backupFileName) + u'\n').toUtf8());
    refuseUnfinished(preview);
    return 0;
}

} // namespace vistrel::cli
