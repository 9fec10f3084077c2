#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropPlacement.h"
#include "VistrelCore/planner/CardTexts.h"
#include "VistrelCore/planner/PlannerRules.h"
#include "VistrelCore/planner/PlannerWords.h"
#include "VistrelCore/tools/PropTools.h"

#include <array>

namespace vistrel {

namespace {

const PlannerWords& clickWords() {
    static const PlannerWords words{"every click", "each click", "all clicks", "all the clicks", "my clicks", "the clicks", "clicks"};
    return words;
}

// A prop request's object with its saying tail, prepositions, articles and courtesies dropped.
QString cleanedObject(const QString& raw) {
    QString object = raw.trimmed();
    for (const char* pattern : {R"(\s+(?:saying|that says|which says|with the text|with text|reading)\s.*$)",
                                R"(^(?:around|round|on|onto|to|at|over|by|near|next to)\s+)",
                                R"(^(?:the|my|a|an|this|that)\s+|\s+(?:please|for me|now)$)"})
        object = replacingMatches(object, QString::fromLatin1(pattern), [](const QStringList&) { return QString(); });
    return object;
}

int lastKeptClick(const RuleBasedPlanner::Facts& facts) {
    const auto kept = PropPlacement::keptClicks(facts.log, facts.project);
    return kept.empty() ? 1 : static_cast<int>(kept.size());
}

// Sets "click", "at" or "target" from the object, or nothing when it names no place.
void readObject(const QString& rawObject, NiloCall& call, const RuleBasedPlanner::Facts& facts) {
    const QString object = cleanedObject(rawObject);
    if (const auto number = PlannerRules::firstGroup(object, QStringLiteral(R"(^click\s+(\d+)$)"))) {
        bool ok = false;
        const int n = number->toInt(&ok);
        if (ok) {
            call.arguments[QStringLiteral("click")] = n;
            return;
        }
    }
    static constexpr std::array<std::pair<const char*, int>, 6> ordinals = {
        {{"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}, {"fifth", 5}, {"last", -1}}};
    for (const auto& [word, n] : ordinals) {
        if (object == QString::fromLatin1(word) + QStringLiteral(" click")) {
            call.arguments[QStringLiteral("click")] = n < 0 ? lastKeptClick(facts) : n;
            return;
        }
    }
    if (const auto moment = NiloTime::moment(object); moment && !object.isEmpty() && object.front().isDigit()) {
        call.arguments[QStringLiteral("at")] = *moment;
        return;
    }
    const QString target = replacingMatches(object, QStringLiteral(R"(\s+click(?:ed)?$)"), [](const QStringList&) { return QString(); });
    static const QStringList nonTargets = {"here", "it", "this", "that", "screen", "the screen", "video", "the video", "playhead", "the playhead"};
    if (!target.isEmpty() && !nonTargets.contains(target)) call.arguments[QStringLiteral("target")] = target;
}

} // namespace

const PropKind* RuleBasedPlanner::mentionedProp(const QString& clause) {
    const QString text = u' ' + clause + u' ';
    for (const auto& [name, id] : AddPropTool::propNames()) {
        const bool counts = (text.contains(u' ' + name + u' ') || text.contains(u' ' + name + QStringLiteral("s ")))
                            && !text.contains(QStringLiteral(" some ") + name);
        if (counts) return PropLibrary::kind(id);
    }
    return nullptr;
}

std::optional<QString> RuleBasedPlanner::propText(const QString& request) {
    if (const auto quoted = PlannerRules::firstGroup(request, QStringLiteral("[“\"「『]([^”\"」』]{1,200})[”\"」』]")))
        return quoted->trimmed();
    if (const auto said = PlannerRules::firstGroup(
            request, QStringLiteral(R"((?i)\b(?:saying|that says|which says|with the text|with text|reading)\s*:?\s+(.+)$)"))) {
        QString text = *said;
        qsizetype begin = 0, end = text.size();
        const auto dropped = [](QChar c) { return c.isSpace() || c == u'.' || c == u'!'; };
        while (begin < end && dropped(text[begin])) ++begin;
        while (end > begin && dropped(text[end - 1])) --end;
        text = text.mid(begin, end - begin);
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

std::optional<QString> RuleBasedPlanner::givenText(const QString& clause, const Facts& facts) {
    if (std::optional<QString> quote = CardTexts::quoteIn(clause, facts.quotes)) return quote;
    static const PlannerWords saying{"saying", "that says", "which says", "with the text", "with text", "reading"};
    if (!saying.mentionedIn(clause)) return std::nullopt;
    return propText(facts.request);
}

RuleBasedPlanner::Calls PlannerRules::targetRule(const QString& clause, const Facts& facts) {
    static const PlannerWords numbering{"number my clicks", "number the clicks", "number clicks", "number each click",
                                        "number every click", "step badges", "step numbers", "numbered steps", "number them"};
    static const PlannerWords ring{"ring every click", "ring each click", "ring the clicks", "ring my clicks", "ring all clicks",
                                   "rings on every click", "pulse ring on every click", "pulse rings", "ring on every click"};
    static const PlannerWords notAProp{"camera", "webcam", "bubble shape", "wallpaper", "background", "effect", "cursor", "pointer theme"};
    static const PlannerWords placing{"add", "put", "draw", "drop", "place", "stick", "show", "insert", "give"};
    static const PlannerWords stickyNote{"sticky note"};
    static const PlannerWords cardWords{"title card", "end card", "chapter"};
    static const PlannerWords highlight{"highlight"};
    static const PlannerWords number{"number"};
    static const PlannerWords effect{"effect"};
    static const QStringList hidingProps = {"blur", "pix", "redact"};
    static const QStringList ambiguous = {"title", "chapter", "blur", "pix", "redact", "warnb", "info", "timer", "line", "follow", "subscribe"};
    static constexpr std::array<std::pair<const char*, const char*>, 11> verbPhrases = {{
        {"highlight", "box"}, {"circle", "circle"}, {"underline", "under"}, {"spotlight", "spot"}, {"box", "box"},
        {"outline", "glowbox"}, {"point at", "arrow"}, {"point to", "arrow"}, {"cross out", "strike"},
        {"strike out", "strike"}, {"magnify", "lens"},
    }};

    if (numbering.mentionedIn(clause)
        || (number.mentionedIn(clause) && clickWords().mentionedIn(clause) && !effect.mentionedIn(clause)))
        return std::vector{NiloCall{QStringLiteral("number_clicks"), {}}};
    if (ring.mentionedIn(clause)) return std::vector{NiloCall{QStringLiteral("ring_clicks"), {}}};
    if (notAProp.mentionedIn(clause)) return std::nullopt;

    const PropKind* prop = nullptr;
    std::optional<QString> rawObject;
    for (const auto& [phrase, id] : verbPhrases) {
        const QString pattern = QStringLiteral(R"((?:^|\s))") + QRegularExpression::escape(QString::fromLatin1(phrase))
                                + QStringLiteral(R"(\s+(.+)$)");
        const auto object = firstGroup(clause, pattern);
        if (!object) continue;
        if (const PropKind* kind = PropLibrary::kind(QString::fromLatin1(id))) {
            prop = kind;
            rawObject = object;
        }
        break;
    }
    if (!prop) {
        if (!placing.mentionedIn(clause) && !stickyNote.mentionedIn(clause)) return std::nullopt;
        prop = RuleBasedPlanner::mentionedProp(clause);
        if (!prop) return std::nullopt;
        if (ambiguous.contains(prop->id) && !clause.contains(u' ' + prop->name.toLower() + u' ')
            && !clause.contains(QStringLiteral(" prop ")))
            return std::nullopt;
        if (prop->id == QStringLiteral("title") && cardWords.mentionedIn(clause)) return std::nullopt;
        // "add a credit card blur" asks to hide data, which the privacy rule reads.
        if (hidingProps.contains(prop->id) && PlannerRules::namesPrivateKind(clause)) return std::nullopt;
        rawObject = firstGroup(clause, QStringLiteral(R"(\s(?:on|onto|to|at|around|round|by|next to|over|near|beside|above|below|under|for)\s+(.+)$)"));
    }

    NiloCall call{QStringLiteral("add_prop"), {{QStringLiteral("prop"), prop->id}}};
    if (prop->hasText())
        if (const auto text = RuleBasedPlanner::givenText(clause, facts)) call.arguments[QStringLiteral("text")] = *text;
    if (rawObject) readObject(*rawObject, call, facts);
    const bool placed = call.arguments.contains(QStringLiteral("target")) || call.arguments.contains(QStringLiteral("click"))
                        || call.arguments.contains(QStringLiteral("at"));
    if (!placed)
        if (const auto moment = NiloTime::moment(clause)) call.arguments[QStringLiteral("at")] = *moment;
    if (highlight.mentionedIn(clause) && prop->id == QStringLiteral("box")) call.arguments[QStringLiteral("emphasis")] = "glow";
    return std::vector{call};
}

} // namespace vistrel
