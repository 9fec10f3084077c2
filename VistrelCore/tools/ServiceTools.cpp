#include "VistrelCore/tools/ServiceTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QRegularExpression>

#include <algorithm>

namespace vistrel {

namespace {

QStringList kindNames() {
    QStringList names;
    for (const PIIDetector::Kind kind : PIIDetector::kAllKinds) names.append(PIIDetector::rawValue(kind));
    return names;
}

// A mask already covers the finding: same label, overlapping time, centres under 0.02 apart.
bool isCovered(const PrivacyMask& mask, const std::vector<PrivacyMask>& masks) {
    return std::any_of(masks.begin(), masks.end(), [&](const PrivacyMask& m) {
        return m.label == mask.label && mask.range.end > m.range.start && m.range.end > mask.range.start &&
               m.rect.center().distance(mask.rect.center()) < 0.02;
    });
}

} // namespace

// ---- privacy_blur -----------------------------------------------------------------------------

QString PrivacyBlurTool::summary() {
    return QStringLiteral("Find private text on screen (emails, phone numbers, card numbers, API keys, bank accounts, IP "
                          "addresses) and blur it, following it as it moves.");
}

const std::vector<NiloParameter>& PrivacyBlurTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("kinds"), NiloParameter::Kind::text(), false,
         QStringLiteral("Only these, comma separated: ") + kindNames().join(QStringLiteral(", "))},
    };
    return list;
}

PrivacyBlurTool::PrivacyBlurTool(const NiloArguments& arguments) {
    const auto text = arguments.text(QStringLiteral("kinds"));
    if (!text) return;
    std::set<PIIDetector::Kind> kinds;
    static const QRegularExpression separators(QStringLiteral("[, ]"));
    for (const QString& piece : text->split(separators, Qt::SkipEmptyParts))
        if (const auto kind = PIIDetector::kindFromRawValue(piece.toLower())) kinds.insert(*kind);
    if (kinds.empty())
        throw NiloToolError::badArgument(
            NiloL10n::text("privacy_blur kinds must be from %1.").arg(kindNames().join(QStringLiteral(", "))));
    kinds_ = kinds;
}

QString PrivacyBlurTool::title() const { return NiloL10n::text("Blur anything private"); }

std::optional<NiloService> PrivacyBlurTool::neededService(const Project&, const NiloContext& context) const {
    return context.findings ? std::nullopt : std::optional(NiloService::privacyScan);
}

NiloStepResult PrivacyBlurTool::run(Project& project, const NiloContext& context) const {
    // A run without a scan result must not report the screen as clean.
    if (!context.findings) throw NiloToolError::unavailable(NiloL10n::text("The privacy scan runs in the Vistrel app."));
    std::vector<PIIFinding> kept;
    for (const PIIFinding& finding : *context.findings)
        if (!kinds_ || kinds_->contains(finding.kind)) kept.push_back(finding);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const PIIFinding& a, const PIIFinding& b) { return a.range.start < b.range.start; });
    if (kept.empty()) throw NiloToolError::nothingToDo(NiloL10n::text("Nothing private was found on screen."));

    std::vector<PrivacyMask> masks = project.timeline.masks;
    int added = 0;
    for (const PIIFinding& finding : kept) {
        const PrivacyMask mask = finding.makeMask(0.004);
        if (isCovered(mask, masks)) continue;
        masks.push_back(mask);
        ++added;
    }
    QStringList items;
    for (std::size_t i = 0; i < kept.size() && i < 3; ++i)
        items.append(NiloL10n::text("%1 at %2").arg(NiloL10n::privacyKindPhrase(kept[i].kind),
                                                     NiloTime::text(context.timeMap.outputTime(kept[i].range.start))));
    const auto total = static_cast<qint64>(kept.size());
    const QString found = total <= 3 ? NiloL10n::text("Found %1.").arg(NiloL10n::andList(items))
                                     : NiloL10n::counted("Found %1 and %n more.", total - 3).arg(NiloL10n::andList(items));
    if (added == 0)
        throw NiloToolError::nothingToDo(
            NiloTools::joinSentences({found, NiloL10n::text("Everything found is already blurred.")}));
    project.timeline.masks = masks;
    const QString already = total > added ? NiloL10n::counted("%n already blurred.", total - added) : QString();
    const QString blurs = added == 1 ? NiloL10n::text("Blurs it and follows it as it moves.")
                                     : NiloL10n::text("Blurs them and follows them as they move.");
    return NiloStepResult::changed(NiloTools::joinSentences({found, already, blurs}));
}

// ---- transcribe -------------------------------------------------------------------------------

QString TranscribeTool::summary() {
    return QStringLiteral("Transcribe the narration on this computer (needed for filler words, captions and voiceover).");
}

QString TranscribeTool::title() const { return NiloL10n::text("Transcribe your narration on this computer"); }

std::optional<NiloService> TranscribeTool::neededService(const Project&, const NiloContext& context) const {
    return context.transcript ? std::nullopt : std::optional(NiloService::transcribe);
}

NiloStepResult TranscribeTool::run(Project& project, const NiloContext& context) const {
    if (!context.transcript) throw NiloToolError::unavailable(NiloL10n::text("Transcription runs in the Vistrel app."));
    if (context.transcript->words.empty()) throw NiloToolError::nothingToDo(NiloL10n::text("No speech was found."));
    Transcript fresh = *context.transcript;
    TranscriptEditor::markFillers(fresh);
    TranscriptEditor::carryEdits(project.transcript, fresh, project.timeline);
    project.transcript = fresh;
    return NiloStepResult::changed(
        NiloL10n::counted("Transcribes %n words on this computer.", static_cast<qint64>(fresh.words.size())));
}

// ---- write_title ------------------------------------------------------------------------------

QString WriteTitleTool::summary() { return QStringLiteral("Write the video's title, description and scenes (chapters)."); }

QString WriteTitleTool::title() const { return NiloL10n::text("Write the title and scenes"); }

std::optional<NiloService> WriteTitleTool::neededService(const Project&, const NiloContext& context) const {
    return context.meta ? std::nullopt : std::optional(NiloService::writeTitle);
}

NiloStepResult WriteTitleTool::run(Project& project, const NiloContext& context) const {
    if (!context.meta) throw NiloToolError::unavailable(NiloL10n::text("AI writing runs in the Vistrel app."));
    if (*context.meta == project.meta)
        throw NiloToolError::nothingToDo(NiloL10n::text("The title and scenes are already up to date."));
    project.meta = *context.meta;
    if (project.meta.chapters.empty())
        return NiloStepResult::changed(NiloL10n::text("Titles it “%1”.").arg(project.meta.title));
    return NiloStepResult::changed(NiloL10n::counted("Titles it “%1” with %n scenes.",
                                                     static_cast<qint64>(project.meta.chapters.size()))
                                       .arg(project.meta.title));
}

// ---- polish_guide -----------------------------------------------------------------------------

QString PolishGuideTool::summary() {
    return QStringLiteral("Build the step-by-step guide from the clicks and polish its wording.");
}

QString PolishGuideTool::title() const { return NiloL10n::text("Polish the guide's wording"); }

std::optional<NiloService> PolishGuideTool::neededService(const Project&, const NiloContext& context) const {
    return context.guide ? std::nullopt : std::optional(NiloService::polishGuide);
}

NiloStepResult PolishGuideTool::run(Project& project, const NiloContext& context) const {
    if (!context.guide) throw NiloToolError::unavailable(NiloL10n::text("AI writing runs in the Vistrel app."));
    if (project.guide == context.guide) throw NiloToolError::nothingToDo(NiloL10n::text("The guide is already up to date."));
    project.guide = context.guide;
    return NiloStepResult::changed(NiloL10n::counted("Rewrites the guide's %n steps as clear instructions.",
                                                     static_cast<qint64>(context.guide->steps.size())));
}

// ---- voiceover and short_clips ----------------------------------------------------------------

QString VoiceoverTool::summary() {
    return QStringLiteral("Open the AI voiceover script, made from the transcript, to replace your narration with an "
                          "on-device voice.");
}

QString VoiceoverTool::title() const { return NiloL10n::text("Write an AI voiceover script"); }

NiloStepResult VoiceoverTool::run(Project&, const NiloContext&) const {
    return {title(), NiloStepResult::Status::needs(NiloService::voiceover)};
}

QString ShortClipsTool::summary() {
    return QStringLiteral("Find the best moments and turn them into short vertical clips for Reels, Shorts and TikTok.");
}

QString ShortClipsTool::title() const { return NiloL10n::text("Find short clips"); }

NiloStepResult ShortClipsTool::run(Project&, const NiloContext&) const {
    return {title(), NiloStepResult::Status::needs(NiloService::shortClips)};
}

} // namespace vistrel
