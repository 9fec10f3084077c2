#include "VistrelCore/planner/ShotRuleBasedPlanner.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/planner/NiloPhrasebook.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/shottools/ShotNiloTools.h"

#include <algorithm>
#include <array>

namespace vistrel {

namespace {

NiloPlan helpPlan(const QString& request) {
    NiloPlan plan;
    plan.request = request;
    plan.planner = NiloPlannerKind::builtIn;
    plan.understood = false;
    plan.reply = ShotRuleBasedPlanner::helpText();
    return plan;
}

// The quote index of a "qq<n>qq" token, when it names one of the quotes. A digit run too long
// for a number names none.
std::optional<qsizetype> quoteIndex(const QString& digits, const QStringList& quotes) {
    bool ok = false;
    const qlonglong index = digits.toLongLong(&ok);
    if (!ok || index < 0 || index >= quotes.size()) return std::nullopt;
    return static_cast<qsizetype>(index);
}

// The English text of a part with every quote replaced by a token; the quotes are gathered.
QString protectQuotes(const QString& text, QStringList& quotes) {
    static const QString pattern =
        QStringLiteral(R"re(“([^”]+)”|"([^"]+)"|(?<![\p{L}\p{N}])'([^']+)'(?![\p{L}\p{N}]))re");
    return replacingMatches(text, pattern, [&quotes](const QStringList& groups) {
        QString quote;
        for (int group = 1; group <= 3 && quote.isEmpty(); ++group)
            quote = groups.value(group);
        const QString token = QStringLiteral(" qq%1qq ").arg(quotes.size());
        quotes << quote;
        return token;
    });
}

// The clause as the user would read it in a note: tokens back to their quotes.
QString withQuotes(const QString& clause, const QStringList& quotes) {
    return replacingMatches(clause, QStringLiteral(R"(qq(\d+)qq)"), [&quotes](const QStringList& groups) {
        const auto index = quoteIndex(groups.value(1), quotes);
        return index ? QStringLiteral("“") + quotes[*index] + QStringLiteral("”") : groups.value(0);
    });
}

void appendNew(std::vector<NiloCall>& plan, const std::vector<NiloCall>& calls, bool* addedAny = nullptr) {
    for (const NiloCall& call : calls) {
        if (std::find(plan.begin(), plan.end(), call) != plan.end()) continue;
        plan.push_back(call);
        if (addedAny) *addedAny = true;
    }
}

} // namespace

NiloPlan ShotRuleBasedPlanner::plan(const QString& request, const Shot& shot,
                                    const ShotNiloContext& context) {
    const QString trimmed = RuleBasedPlanner::requestText(request);
    // Japanese and Chinese requests come as English parts, each with the words the user wrote.
    const auto phrased = NiloPhrasebook::parts(trimmed, true);
    const std::vector<NiloPhrasebook::Part> parts =
        phrased ? *phrased : std::vector<NiloPhrasebook::Part>{{trimmed, QString()}};

    Facts facts{shot, context, {}};
    QStringList protectedParts;
    for (const NiloPhrasebook::Part& part : parts)
        protectedParts << protectQuotes(part.english, facts.quotes);
    if (std::all_of(protectedParts.begin(), protectedParts.end(),
                    [](const QString& part) { return RuleBasedPlanner::clean(part).trimmed().isEmpty(); }))
        return helpPlan(trimmed);

    std::vector<NiloCall> calls;
    QStringList unmatched;
    std::optional<QString> lastMatched;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const QString& clause : RuleBasedPlanner::clauses(protectedParts[static_cast<qsizetype>(i)])) {
            if (const Calls found = rules(clause, facts)) {
                appendNew(calls, *found);
                lastMatched = clause;
                continue;
            }
            // A clause that only lists more of what the previous one asked for ("… and phone numbers").
            if (lastMatched) {
                const QString joined =
                    RuleBasedPlanner::clean(*lastMatched + QStringLiteral(" and ") + clause);
                bool addedAny = false;
                if (const Calls found = rules(joined, facts)) appendNew(calls, *found, &addedAny);
                if (addedAny) continue;
            }
            unmatched << (phrased ? parts[i].original : withQuotes(clause, facts.quotes));
        }
    }
    if (calls.empty()) return helpPlan(trimmed);

    NiloPlan plan;
    plan.request = trimmed;
    plan.planner = NiloPlannerKind::builtIn;
    for (const NiloCall& call : calls) {
        QString title;
        try {
            title = ShotNiloTools::title(call);
        } catch (const NiloToolError&) {
            title = call.tool;
        }
        plan.steps.emplace_back(title, call);
    }
    for (const QString& note : unmatched)
        plan.notes << NiloL10n::text("I didn't understand “%1”.").arg(note.trimmed());
    plan.understood = unmatched.isEmpty();
    return plan;
}

std::optional<QString> ShotRuleBasedPlanner::target(const QString& pattern, const QString& clause,
                                                    const Facts& facts) {
    const QRegularExpressionMatch found = NiloRegexCache::regex(pattern).match(clause);
    if (!found.hasMatch() || found.capturedStart(1) < 0) return std::nullopt;
    static const QRegularExpression spacesAndTabs(QStringLiteral("^[ \\t]+|[ \\t]+$"));
    QString text = found.captured(1).remove(spacesAndTabs);
    const QRegularExpressionMatch token = NiloRegexCache::regex(QStringLiteral(R"(qq(\d+)qq)")).match(text);
    if (token.hasMatch())
        if (const auto index = quoteIndex(token.captured(1), facts.quotes)) return facts.quotes[*index];
    text =
        replacingMatches(
            text,
            QStringLiteral(
                R"(^(?:the|my|a|an|this|that)\s+|\s+(?:please|for me|now|button|link|tab|field|menu|icon)$)"),
            [](const QStringList&) { return QString(); })
            .remove(spacesAndTabs);
    static const QStringList pointers = {QStringLiteral("it"), QStringLiteral("this"), QStringLiteral("that"),
                                         QStringLiteral("here")};
    if (text.isEmpty() || pointers.contains(text)) return std::nullopt;
    return text;
}

std::optional<QString> ShotRuleBasedPlanner::quotedText(const QString& clause, const Facts& facts) {
    const QRegularExpressionMatch token = NiloRegexCache::regex(QStringLiteral(R"(qq(\d+)qq)")).match(clause);
    if (!token.hasMatch()) return std::nullopt;
    const auto index = quoteIndex(token.captured(1), facts.quotes);
    if (!index) return std::nullopt;
    return facts.quotes[*index];
}

std::optional<ShotSize> ShotRuleBasedPlanner::shotSize(const QString& text) {
    struct SizeWords {
        ShotSize size;
        QStringList words;
    };
    static const std::array<SizeWords, 5> table = {{
        {ShotSize::r9x16,
         {"9:16", "9x16", "vertical", "story", "stories", "reel", "reels", "tiktok", "portrait", "phone"}},
        {ShotSize::r4x5, {"4:5", "4x5", "instagram post", "instagram", "feed"}},
        {ShotSize::r1x1, {"1:1", "1x1", "square", "squares"}},
        {ShotSize::r16x9,
         {"16:9", "16x9", "landscape", "widescreen", "social", "twitter", "x post", "linkedin", "slide",
          "youtube", "thumbnail"}},
        {ShotSize::automatic, {"auto", "original size", "no fixed size", "fit"}},
    }};
    std::optional<ShotSize> best;
    qsizetype bestAt = -1;
    for (const SizeWords& row : table) {
        qsizetype at = -1;
        for (const QString& word : row.words) {
            const qsizetype found = text.indexOf(word + u' ');
            if (found >= 0 && (at < 0 || found < at)) at = found;
        }
        if (at >= 0 && (bestAt < 0 || at < bestAt)) {
            best = row.size;
            bestAt = at;
        }
    }
    return best;
}

QString ShotRuleBasedPlanner::helpText() {
    return NiloL10n::text("On a shot I can blur anything private (or some text), number a button (“number "
                          "the Save button”), point an "
                          "arrow at one, add a label, change the wallpaper, padding or frame, match a "
                          "video's look, make it 16:9, square, "
                          "4:5 or 9:16, crop to a button, copy all the text, and split a long page into "
                          "slides (“make 3 square images "
                          "from this page”).");
}

const QStringList& ShotRuleBasedPlanner::examples() {
    static const QStringList list = {
        QStringLiteral("Blur anything private"), QStringLiteral("Make it a 16:9 social image"),
        QStringLiteral("Match my video's look"), QStringLiteral("Copy all the text")};
    return list;
}

QString ShotRuleBasedPlanner::slidesExample() {
    return QStringLiteral("Make 3 square images from this page");
}

} // namespace vistrel
