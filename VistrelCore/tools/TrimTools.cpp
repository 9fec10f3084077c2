#include "VistrelCore/tools/TrimTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QSet>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;

QString T(double seconds) { return NiloTime::text(seconds); }
QString D(double seconds) { return NiloTools::durationText(seconds); }
QString speedText(double speed) { return NiloL10n::decimal(speed) + QStringLiteral("×"); }

NiloToolError videoTooShort(double length) {
    return NiloToolError::badArgument(NiloL10n::text("The video is only %1 long.").arg(T(length)));
}

bool hasWords(const std::optional<Transcript>& transcript) { return transcript && !transcript->words.empty(); }

} // namespace

// ---- trim_edges -------------------------------------------------------------------------------

QString TrimEdgesTool::summary() {
    return QStringLiteral("Trim dead air at the start (before the first click, key or word) and at the end (the reach for Stop).");
}

const std::vector<NiloParameter>& TrimEdgesTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("start"), Kind::flag(), false, QStringLiteral("Trim the start (default yes)")},
        {QStringLiteral("end"), Kind::flag(), false, QStringLiteral("Trim the end (default yes)")},
    };
    return list;
}

TrimEdgesTool::TrimEdgesTool(const NiloArguments& arguments)
    : start_(arguments.flag(QStringLiteral("start")).value_or(true)), end_(arguments.flag(QStringLiteral("end")).value_or(true)) {
    if (!start_ && !end_) throw NiloToolError::badArgument(NiloL10n::text("trim_edges needs the start, the end or both."));
}

QString TrimEdgesTool::title() const {
    if (start_ && end_) return NiloL10n::text("Trim a slow start and end");
    return start_ ? NiloL10n::text("Trim a slow start") : NiloL10n::text("Trim a slow end");
}

NiloStepResult TrimEdgesTool::run(Project& project, const NiloContext& context) const {
    const auto edges = PauseFinder::slowEdges(project, context.log);
    const bool trimStart = start_ && edges && edges->trimStart;
    const bool trimEnd = end_ && edges && edges->trimEnd;
    if (!trimStart && !trimEnd) {
        if (start_ && end_) throw NiloToolError::nothingToDo(NiloL10n::text("The start and end are already tight."));
        throw NiloToolError::nothingToDo(start_ ? NiloL10n::text("The start is already tight.")
                                                : NiloL10n::text("The end is already tight."));
    }
    if (trimStart) project.timeline.trimStart = *edges->trimStart;
    if (trimEnd) project.timeline.trimEnd = *edges->trimEnd;
    if (trimStart && trimEnd)
        return NiloStepResult::changed(
            NiloL10n::text("Trims %1 at the start (before you get going) and %2 at the end (reaching for Stop).")
                .arg(D(edges->start), D(edges->end)));
    if (trimStart)
        return NiloStepResult::changed(NiloL10n::text("Trims %1 at the start (before you get going).").arg(D(edges->start)));
    return NiloStepResult::changed(NiloL10n::text("Trims %1 at the end (reaching for Stop).").arg(D(edges->end)));
}

// ---- trim_to ----------------------------------------------------------------------------------

QString TrimToTool::summary() { return QStringLiteral("Start the video at a moment, end it at a moment, or both."); }

const std::vector<NiloParameter>& TrimToTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("start"), Kind::time(), false, QStringLiteral("The video starts here")},
        {QStringLiteral("end"), Kind::time(), false, QStringLiteral("The video ends here")},
    };
    return list;
}

TrimToTool::TrimToTool(const NiloArguments& arguments)
    : start_(arguments.number(QStringLiteral("start"))), end_(arguments.number(QStringLiteral("end"))) {
    if (!start_ && !end_) throw NiloToolError::badArgument(NiloL10n::text("trim_to needs a start, an end or both."));
    if (start_ && end_ && *start_ >= *end_)
        throw NiloToolError::badArgument(NiloL10n::text("The end must come after the start."));
}

QString TrimToTool::title() const {
    if (start_ && end_) return NiloL10n::text("Keep only %1–%2").arg(T(*start_), T(*end_));
    if (end_) return NiloL10n::text("End the video at %1").arg(T(*end_));
    if (start_) return NiloL10n::text("Start the video at %1").arg(T(*start_));
    return NiloL10n::text("Trim");
}

NiloStepResult TrimToTool::run(Project& project, const NiloContext& context) const {
    const double length = context.timeMap.outputDuration();
    if (start_ && length <= *start_) throw videoTooShort(length);
    if (start_) project.timeline.trimStart = context.sourceTime(*start_);
    if (end_ && length > *end_) project.timeline.trimEnd = context.sourceTime(*end_);
    return NiloStepResult::changed(title() + NiloL10n::fullStop());
}

// ---- remove_pauses ----------------------------------------------------------------------------

QString RemovePausesTool::summary() {
    return QStringLiteral("Shorten long pauses in the narration, keeping a little quiet at each side so speech sounds natural.");
}

const std::vector<NiloParameter>& RemovePausesTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("preset"), Kind::choice({QStringLiteral("gentle"), QStringLiteral("normal"), QStringLiteral("tight")}),
         false,
         QStringLiteral("gentle (over 0.8 s), normal (over 0.5 s) or tight (over 0.35 s); default normal. Pauses where you "
                        "click or type are kept.")},
    };
    return list;
}

RemovePausesTool::RemovePausesTool(const NiloArguments& arguments)
    : preset_(arguments.choice<PausePreset>(QStringLiteral("preset")).value_or(PausePreset::normal)) {}

QString RemovePausesTool::title() const {
    if (preset_ == PausePreset::normal) return NiloL10n::text("Cut the pauses");
    return NiloL10n::text("Cut the pauses (%1)").arg(NiloL10n::inSentence(NiloL10n::pausePresetName(preset_)));
}

std::optional<NiloService> RemovePausesTool::neededService(const Project& project, const NiloContext& context) const {
    if (hasWords(project.transcript) || hasWords(context.transcript) || context.levels) return std::nullopt;
    return NiloService::audioLevels;
}

NiloStepResult RemovePausesTool::run(Project& project, const NiloContext& context) const {
    if (!hasWords(project.transcript) && !context.levels)
        throw NiloToolError::unavailable(NiloL10n::text("This recording has no narration to find pauses in."));
    const PauseActivity activity = PauseActivity::windows(context.log);
    const PauseSearch found =
        PauseFinder::find(project, context.levels ? &*context.levels : nullptr, preset_, &activity);
    const QString note = found.skippedForActivity > 0
                             ? NiloL10n::counted("Skipped %n where you were clicking or typing.", found.skippedForActivity)
                             : QString();
    const QString minimum = NiloL10n::decimal(minimumPause(preset_));
    if (found.ranges.empty())
        throw NiloToolError::nothingToDo(
            NiloTools::joinSentences({NiloL10n::text("No pauses over %1 s left.").arg(minimum), note}));
    PauseFinder::appendSilenceCuts(found.ranges, project.timeline);
    const QString line =
        NiloL10n::counted("Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.",
                          static_cast<qint64>(found.ranges.size()))
            .arg(minimum, D(found.totalDuration()), NiloL10n::decimal(margin(preset_)));
    return NiloStepResult::changed(NiloTools::joinSentences({line, note}));
}

// ---- remove_fillers ---------------------------------------------------------------------------

QString RemoveFillersTool::summary() {
    return QStringLiteral("Cut filler words (um, uh, erm) from the narration. Needs a transcript.");
}

QString RemoveFillersTool::title() const { return NiloL10n::text("Cut the filler words"); }

std::optional<NiloService> RemoveFillersTool::neededService(const Project& project, const NiloContext& context) const {
    if (project.transcript || context.transcript) return std::nullopt;
    return NiloService::transcribe;
}

NiloStepResult RemoveFillersTool::run(Project& project, const NiloContext&) const {
    if (!project.transcript) throw NiloToolError::unavailable(NiloL10n::text("Transcribe first to find filler words."));
    Transcript transcript = *project.transcript;
    TranscriptEditor::markFillers(transcript);
    QStringList collected;
    for (Transcript::Word& word : transcript.words) {
        if (!word.isFiller || word.deleted) continue;
        word.deleted = true;
        QString text = word.text.toLower();
        while (!text.isEmpty() && (text.front().isPunct() || text.front().isSpace())) text.remove(0, 1);
        while (!text.isEmpty() && (text.back().isPunct() || text.back().isSpace())) text.chop(1);
        collected.append(text);
    }
    if (collected.isEmpty()) throw NiloToolError::nothingToDo(NiloL10n::text("No filler words left."));
    TranscriptEditor::applyWordCuts(transcript, project.timeline);
    project.transcript = transcript;
    QStringList distinct;
    for (const QString& text : collected)
        if (!distinct.contains(text)) distinct.append(text);
    if (distinct.size() > 4) distinct = distinct.mid(0, 4);
    return NiloStepResult::changed(NiloL10n::counted("Found %n filler words (%1) and cuts each one.", collected.size())
                                       .arg(NiloL10n::joinedList(distinct)));
}

// ---- cut_range --------------------------------------------------------------------------------

QString CutRangeTool::summary() { return QStringLiteral("Cut a stretch of the video, from one moment to another."); }

const std::vector<NiloParameter>& CutRangeTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("start"), Kind::time(), true, QStringLiteral("Where the cut starts")},
        {QStringLiteral("end"), Kind::time(), true, QStringLiteral("Where the cut ends")},
    };
    return list;
}

CutRangeTool::CutRangeTool(const NiloArguments& arguments)
    : start_(arguments.number(QStringLiteral("start")).value_or(0)), end_(arguments.number(QStringLiteral("end")).value_or(0)) {
    if (end_ - start_ < 0.05) throw NiloToolError::badArgument(NiloL10n::text("The cut must end after it starts."));
}

QString CutRangeTool::title() const { return NiloL10n::text("Cut %1–%2").arg(T(start_), T(end_)); }

NiloStepResult CutRangeTool::run(Project& project, const NiloContext& context) const {
    const double length = context.timeMap.outputDuration();
    if (start_ >= length) throw videoTooShort(length);
    const double end = std::min(length, end_);
    const double a = context.sourceTime(start_);
    const double b = context.sourceTime(end);
    project.timeline.cuts.emplace_back(TimeRange(a, std::max(a, b)), Cut::Reason::manual);
    const double cutLength = end - start_;
    return NiloStepResult::changed(
        NiloL10n::text("Cuts %1–%2 (%3).").arg(T(start_), T(start_ + cutLength), D(cutLength)));
}

// ---- set_speed --------------------------------------------------------------------------------

QString SetSpeedTool::summary() {
    return QStringLiteral("Play a stretch of the video (or all of it) faster or slower: 2 is twice as fast, 0.5 half speed.");
}

const std::vector<NiloParameter>& SetSpeedTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("speed"), Kind::number(0.25, 8), true, QStringLiteral("Playback speed, 0.25 to 8")},
        {QStringLiteral("start"), Kind::time(), false, QStringLiteral("From here (default the start)")},
        {QStringLiteral("end"), Kind::time(), false, QStringLiteral("Until here (default the end)")},
    };
    return list;
}

SetSpeedTool::SetSpeedTool(const NiloArguments& arguments)
    : speed_(arguments.number(QStringLiteral("speed")).value_or(1)), start_(arguments.number(QStringLiteral("start"))),
      end_(arguments.number(QStringLiteral("end"))) {
    if (start_ && end_ && *end_ - *start_ < 0.1)
        throw NiloToolError::badArgument(NiloL10n::text("The stretch must end after it starts."));
}

QString SetSpeedTool::title() const {
    if (!start_ && !end_) return NiloL10n::text("Play the whole video at %1").arg(speedText(speed_));
    if (!end_) return NiloL10n::text("Play %1–the end at %2").arg(T(*start_), speedText(speed_));
    return NiloL10n::text("Play %1–%2 at %3").arg(T(start_.value_or(0)), T(*end_), speedText(speed_));
}

NiloStepResult SetSpeedTool::run(Project& project, const NiloContext& context) const {
    const double length = context.timeMap.outputDuration();
    const double a = std::min(length, start_.value_or(0));
    const double b = std::min(length, end_.value_or(length));
    if (b - a <= 0.05) throw videoTooShort(length);
    const auto outputLength = [&] {
        return TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration).outputDuration();
    };
    const double before = outputLength();
    const double sourceStart = context.sourceTime(a);
    project.timeline.setSpeed(speed_, TimeRange(sourceStart, std::max(sourceStart, context.sourceTime(b))));
    const double saved = before - outputLength();
    const QString lead = start_ || end_ ? NiloL10n::text("Plays %1–%2 at %3").arg(T(a), T(b), speedText(speed_))
                                        : NiloL10n::text("Plays the whole video at %1").arg(speedText(speed_));
    if (saved > 0.05) return NiloStepResult::changed(NiloL10n::text("%1 (saves %2).").arg(lead, D(saved)));
    if (saved < -0.05) return NiloStepResult::changed(NiloL10n::text("%1 (adds %2).").arg(lead, D(-saved)));
    return NiloStepResult::changed(lead + QStringLiteral("."));
}

} // namespace vistrel
