#include "VistrelCore/planner/RuleBasedPlanner.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/RemoteControl.h"
#include "VistrelCore/planner/CardTexts.h"
#include "VistrelCore/planner/NiloPhrasebook.h"
#include "VistrelCore/planner/PlannerLimits.h"
#include "VistrelCore/planner/PlannerRules.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>

namespace vistrel {

namespace {

struct ClauseEntry {
    QString clause;
    QString written;
    RuleBasedPlanner::Calls calls;
    std::optional<QString> declined; // the sentence for a request beyond the rules
};

NiloPlan replyPlan(const QString& request, const QString& reply) {
    NiloPlan plan;
    plan.request = request;
    plan.planner = NiloPlannerKind::builtIn;
    plan.understood = false;
    plan.reply = reply;
    return plan;
}

NiloPlan helpPlan(const QString& request) { return replyPlan(request, RuleBasedPlanner::helpText()); }

// The sentences of the clauses beyond the rules, each once, in order.
QStringList declinedSentences(const std::vector<ClauseEntry>& entries) {
    QStringList sentences;
    for (const ClauseEntry& entry : entries)
        if (entry.declined && !sentences.contains(*entry.declined)) sentences << *entry.declined;
    return sentences;
}

} // namespace

QString RuleBasedPlanner::helpText() {
    return NiloL10n::text(
        "I can cut pauses and filler words, trim a slow start and end, cut a stretch (“cut 0:10 to 0:14”), change the "
        "speed (“2x faster from 0:30 to 0:45”), add or remove zooms (“zoom on the Save button”, “add a zoom at 1:21”), "
        "make a vertical, square or 4:5 version, move or resize the camera, switch layouts, turn captions on or off, "
        "change the wallpaper, shadow, frame or pointer, give the zooms 3D angles (“make the zooms feel 3D”), blur "
        "anything private, write the title and scenes, brand it with your brand kit, add a title, chapter or end card, "
        "and make every version. Try “cut the pauses and make it vertical”.");
}

QString RuleBasedPlanner::clean(const QString& text) {
    QString lowered = text.toLower();
    lowered.replace(QChar(0x2019), u'\'').replace(QChar(0x00D7), u'x').replace(QChar(0x2013), u'-').replace(QChar(0x2014), u' ');
    lowered = replacingMatches(lowered, QStringLiteral(R"((?<!\d)[.](?!\d)|[^\p{L}\p{N}:.%'\-\s])"),
                               [](const QStringList&) { return QStringLiteral(" "); });
    const QStringList words = lowered.split(NiloRegexCache::regex(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral(" ");
    return u' ' + words.join(u' ') + u' ';
}

QStringList RuleBasedPlanner::clauses(const QString& text) {
    QString lowered = text.toLower();
    lowered = replacingMatches(
        lowered, QStringLiteral(R"(\bbetween\s+(\S+(?:\s+(?:s|sec|secs|seconds|m|min|mins|minutes))?)\s+and\s+)"),
        [](const QStringList& groups) { return QStringLiteral("from ") + groups.value(1) + QStringLiteral(" to "); });
    lowered = replacingMatches(lowered, QStringLiteral(R"(\s*(?:,|;|\.\s|\band then\b|\bthen\b|\band\b|\balso\b|\bplus\b)\s*)"),
                               [](const QStringList&) { return QString(QChar(0x1F)); });
    QStringList result;
    for (const QString& piece : lowered.split(QChar(0x1F), Qt::SkipEmptyParts)) {
        const QString cleaned = clean(piece);
        if (!cleaned.trimmed().isEmpty()) result << cleaned;
    }
    return result;
}

std::vector<std::pair<QString, QString>> RuleBasedPlanner::requestClauses(const QString& request) {
    std::vector<std::pair<QString, QString>> pairs;
    if (const auto parts = NiloPhrasebook::parts(request, false)) {
        for (const NiloPhrasebook::Part& part : *parts)
            for (const QString& clause : clauses(part.english)) pairs.emplace_back(clause, part.original);
        return pairs;
    }
    for (const QString& clause : clauses(request)) pairs.emplace_back(clause, clause);
    return pairs;
}

RuleBasedPlanner::Calls RuleBasedPlanner::match(const QString& clause, const Facts& facts) {
    for (const PlannerRules::Rule rule : PlannerRules::table())
        if (auto calls = rule(clause, facts)) return calls;
    return std::nullopt;
}

std::vector<NiloCall> RuleBasedPlanner::addingTranscription(std::vector<NiloCall> calls, const Project& project) {
    if (project.transcript) return calls;
    const auto is = [](const NiloCall& call, const char* tool) { return call.tool == QLatin1StringView(tool); };
    if (std::any_of(calls.begin(), calls.end(), [&](const NiloCall& call) { return is(call, "transcribe"); })) return calls;
    const auto needs = std::find_if(calls.begin(), calls.end(), [&](const NiloCall& call) {
        if (is(call, "remove_fillers") || is(call, "voiceover")) return true;
        const auto on = call.arguments.find(QStringLiteral("on"));
        return is(call, "captions") && on != call.arguments.end() && on->second.flag() == true;
    });
    if (needs != calls.end()) calls.insert(needs, NiloCall{QStringLiteral("transcribe"), {}});
    return calls;
}

QString RuleBasedPlanner::requestText(const QString& request) {
    // A request is outside text shown back to the user (in notes, props and the terminal), so it
    // is cleaned as every other such text is.
    return RemoteControl::cleanedText(request, kMaxRequestCharacters).value_or(QString());
}

NiloPlan RuleBasedPlanner::plan(const QString& request, const Project& project, const InputLog& log,
                                std::optional<double> duration) {
    const QString trimmed = requestText(request);
    const double length = duration.value_or(
        TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration).outputDuration());
    const CardTexts::Protected guarded = CardTexts::protect(trimmed);
    const Facts facts{project, log, length, trimmed, guarded.texts, guarded.quotes};
    if (clean(trimmed).trimmed().isEmpty()) return helpPlan(trimmed);

    std::vector<ClauseEntry> entries;
    for (const auto& [clause, written] : requestClauses(guarded.request)) {
        // Checked before the rules, whose words would read a nearby change into such a request.
        if (std::optional<QString> declined = PlannerLimits::declined(clause)) {
            entries.push_back({clause, written, std::nullopt, std::move(declined)});
            continue;
        }
        Calls calls = match(clause, facts);
        if (!calls && !entries.empty() && !entries.back().declined) {
            ClauseEntry& last = entries.back();
            const QString joined = clean(last.clause + QStringLiteral(" and ") + clause);
            if (Calls joinedCalls = match(joined, facts); joinedCalls && (!last.calls || *last.calls != *joinedCalls)) {
                last.clause = joined;
                last.calls = std::move(joinedCalls);
                continue;
            }
        }
        entries.push_back({clause, written, std::move(calls), std::nullopt});
    }

    std::vector<NiloCall> gathered;
    for (const ClauseEntry& entry : entries) {
        if (!entry.calls) continue;
        for (const NiloCall& call : *entry.calls)
            if (std::find(gathered.begin(), gathered.end(), call) == gathered.end()) gathered.push_back(call);
    }
    if (gathered.empty()) {
        const QStringList declined = declinedSentences(entries);
        return declined.isEmpty() ? helpPlan(trimmed) : replyPlan(trimmed, declined.join(u' '));
    }
    gathered = addingTranscription(std::move(gathered), project);

    NiloPlan plan;
    plan.request = trimmed;
    plan.planner = NiloPlannerKind::builtIn;
    plan.understood = true;
    for (const ClauseEntry& entry : entries) {
        if (entry.calls) continue;
        plan.understood = false;
        if (entry.declined) {
            if (!plan.notes.contains(*entry.declined)) plan.notes << *entry.declined;
            continue;
        }
        plan.notes << NiloL10n::text("I didn't understand “%1”.")
                          .arg(CardTexts::restored(entry.written, guarded).trimmed());
    }
    for (const NiloCall& call : gathered) plan.steps.emplace_back(call);
    return plan;
}

bool RuleBasedPlanner::isUndoRequest(const QString& text) {
    static const QStringList undo = {" undo ", " undo that ", " undo it ", " take it back ", " revert that ", " revert it "};
    if (undo.contains(clean(text))) return true;
    return NiloPhrasebook::hasCJK(text) && NiloPhrasebook::isUndo(text);
}

} // namespace vistrel
