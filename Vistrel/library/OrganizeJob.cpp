#include "Vistrel/library/OrganizeJob.h"

#include "Render/vision/OrganizeVision.h"
#include "Vistrel/library/OrganizeModel.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace vistrel {
namespace {

constexpr int kAutoTagLimit = 6;

const QString& modelEngine() {
    static const QString engine = QStringLiteral("model");
    return engine;
}

struct Analysis {
    OrganizeInfo info;
    std::optional<OrganizeInput> input; // none: the content did not change
    QString title;
    bool isDefaultTitle = false;
};

// A record of the same content, from this organiser, needs only its stamp renewed.
bool unchanged(const std::optional<OrganizeInfo>& previous, const QString& hash) {
    return previous && previous->organizer > 0 && !hash.isEmpty() && previous->contentHash == hash;
}

std::optional<Analysis> analyzeShot(const QString& folder, const OrganizeJob::Context& context) {
    const ShotPackage package(folder);
    Shot shot;
    try {
        shot = ShotStore::read(package);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<OrganizeInfo> previous = OrganizeStore::read(folder);
    const QString stamp = OrganizeVision::fingerprint(package);
    const bool isDefault = OrganizeNames::isDefaultShotName(shot.title);
    const std::optional<QString> hash = OrganizeVision::contentHash(package);
    if (!hash) return std::nullopt;
    if (unchanged(previous, *hash)) {
        OrganizeInfo info = *previous;
        info.stamp = stamp;
        return Analysis{info, std::nullopt, shot.title, isDefault};
    }
    std::optional<OrganizeInput> input =
        OrganizeVision::analyze(package, shot, context.recognizer ? context.recognizer() : nullptr);
    if (!input) return std::nullopt;
    return Analysis{OrganizeVision::makeInfo(*input, previous, stamp, *hash), std::move(input), shot.title,
                    isDefault};
}

std::optional<Analysis> analyzeRecording(const QString& folder, const OrganizeJob::Context& context) {
    Project project;
    try {
        project = ProjectPackage(folder).load();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<OrganizeInfo> previous = OrganizeStore::read(folder);
    const QString stamp = OrganizeVision::fingerprint(folder, project);
    const QString hash = OrganizeVision::contentHash(folder, project);
    const bool isDefault = OrganizeNames::isDefaultName(project.name);
    if (unchanged(previous, hash)) {
        OrganizeInfo info = *previous;
        info.stamp = stamp;
        return Analysis{info, std::nullopt, project.name, isDefault};
    }
    // Reading text off a frame is the slow part: a recognizer is made only for a screen video.
    const bool hasVideo = QFileInfo(QDir(folder).filePath(project.media.screen)).isFile();
    TextRecognizer* recognizer = hasVideo && context.recognizer ? context.recognizer() : nullptr;
    OrganizeInput input = OrganizeVision::analyze(folder, project, recognizer);
    return Analysis{OrganizeVision::makeInfo(input, previous, stamp, hash), std::move(input), project.name,
                    isDefault};
}

// The model's answer over the rules': its title and summary replace theirs, its tags go first.
void mergeReply(OrganizeInfo& info, const OrganizeModel::Reply& reply) {
    if (reply.title) info.suggestedTitle = reply.title;
    if (reply.summary) {
        info.summary = reply.summary;
        info.summaryEngine = modelEngine();
    }
    for (auto tag = reply.tags.crbegin(); tag != reply.tags.crend(); ++tag)
        if (!info.autoTags.contains(*tag)) info.autoTags.prepend(*tag);
    info.autoTags = info.autoTags.mid(0, kAutoTagLimit);
}

} // namespace

OrganizeJob::Outcome OrganizeJob::run(const Context& context) const {
    Outcome outcome;
    std::optional<Analysis> analysis =
        kind == Kind::shot ? analyzeShot(packagePath, context) : analyzeRecording(packagePath, context);
    if (!analysis) return outcome;
    outcome.title = analysis->title;
    OrganizeInfo& info = analysis->info;
    if (analysis->input) {
        outcome.analysed = true;
        const bool wantsTitle = context.smartNames && analysis->isDefaultTitle && !info.renamed;
        if (context.model && (wantsTitle || context.summaries))
            if (const std::optional<OrganizeModel::Reply> reply =
                    OrganizeModel::ask(*context.model, *analysis->input, wantsTitle))
                mergeReply(info, *reply);
        if (!context.autoTags) info.autoTags.clear();
        if (!context.summaries) {
            info.summary.reset();
            info.summaryEngine.reset();
        }
    }
    try {
        outcome.stored = OrganizeStore::update(
            packagePath, [&info](OrganizeInfo& stored) { stored = info.merged(stored); });
    } catch (const std::exception& error) {
        outcome.failure = QString::fromUtf8(error.what());
        return outcome;
    }
    // Unchanged content too: a name stored but never given (the application ended before the
    // rename) is given now.
    if (context.smartNames && analysis->isDefaultTitle && !outcome.stored->renamed && outcome.stored->suggestedTitle)
        outcome.smartName = outcome.stored->suggestedTitle;
    return outcome;
}

std::optional<OrganizeInfo> OrganizeJob::rewriteSummary(LanguageModel& model) const {
    const std::optional<OrganizeInfo> previous = OrganizeStore::read(packagePath);
    if (!previous || previous->summaryEngine == modelEngine()) return std::nullopt;
    std::optional<OrganizeInput> input;
    try {
        if (kind == Kind::shot) {
            const ShotPackage package(packagePath);
            input = OrganizeVision::analyze(package, ShotStore::read(package), nullptr);
        } else {
            input = OrganizeVision::analyze(packagePath, ProjectPackage(packagePath).load(), nullptr);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!input) return std::nullopt;
    if (input->lines.empty() && previous->text)
        for (const QString& line : previous->text->split(u'\n', Qt::SkipEmptyParts))
            input->lines.push_back({line, 0, 0});
    const std::optional<OrganizeModel::Reply> reply = OrganizeModel::ask(model, *input, false);
    if (!reply || !reply->summary) return std::nullopt;
    try {
        return OrganizeStore::update(packagePath, [&reply](OrganizeInfo& info) {
            if (info.summaryEngine == modelEngine()) return;
            info.summary = reply->summary;
            info.summaryEngine = modelEngine();
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace vistrel
