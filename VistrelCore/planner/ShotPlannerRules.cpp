// The ten rules of the shot planner, in the order it tries them. Each reads one cleaned,
// space-padded clause and answers calls, or nothing so that the next rule is tried.

#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/planner/PlannerWords.h"
#include "VistrelCore/planner/ShotRuleBasedPlanner.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/shottools/ShotElementFinder.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using ShotRuleBasedPlanner::Calls;
using ShotRuleBasedPlanner::Facts;

NiloCall call(const char* tool, std::map<QString, NiloValue> arguments = {}) {
    return {QString::fromLatin1(tool), std::move(arguments)};
}

QString key(const char* name) {
    return QString::fromLatin1(name);
}

const QString& firstWallpaperName() {
    return Wallpaper::all().front().name;
}

// A fixed size as its argument text; auto and none give nothing.
std::optional<QString> fixedAspect(std::optional<ShotSize> size) {
    if (!size || *size == ShotSize::automatic) return std::nullopt;
    return enumText(*size);
}

Calls slides(const QString& clause, const Facts&) {
    static const PlannerWords verbs{"make",  "split", "cut",      "turn", "into",
                                    "break", "slice", "carousel", "chop"};
    if (!verbs.mentionedIn(clause)) return std::nullopt;
    static const QHash<QString, int> numberWords = {
        {QStringLiteral("two"), 2},         {QStringLiteral("three"), 3}, {QStringLiteral("four"), 4},
        {QStringLiteral("five"), 5},        {QStringLiteral("six"), 6},   {QStringLiteral("seven"), 7},
        {QStringLiteral("eight"), 8},       {QStringLiteral("nine"), 9},  {QStringLiteral("ten"), 10},
        {QStringLiteral("a couple of"), 2}, {QStringLiteral("a few"), 3}, {QStringLiteral("several"), 4},
    };
    const QRegularExpressionMatch found =
        NiloRegexCache::regex(
            QStringLiteral(
                R"((?<![\d:.])\b(\d+|two|three|four|five|six|seven|eight|nine|ten|a couple of|a few|several)\s+(?:[a-z0-9:]+\s+){0,2}(?:images?|slides?|shots?|pictures?|pieces?|parts?|pages?|posts?|tiles?|screens?)\b)"))
            .match(clause);
    if (!found.hasMatch()) return std::nullopt;
    bool digits = false;
    const QString word = found.captured(1);
    int count = word.toInt(&digits);
    if (!digits) count = numberWords.value(word, 0);
    if (count < 2 || count > 10) return std::nullopt;
    NiloCall made = call("make_slides", {{key("count"), static_cast<double>(count)}});
    if (const auto aspect = fixedAspect(ShotRuleBasedPlanner::shotSize(clause)))
        made.arguments[key("aspect")] = *aspect;
    return std::vector<NiloCall>{made};
}

struct KindWords {
    PIIDetector::Kind kind;
    PlannerWords words;
};

const std::vector<KindWords>& privacyWords() {
    using K = PIIDetector::Kind;
    static const std::vector<KindWords> table = {
        {K::email, {"email", "emails", "email address", "email addresses"}},
        {K::phone, {"phone", "phone number", "phone numbers"}},
        {K::card, {"card", "cards", "credit card", "card number", "card numbers"}},
        {K::secret,
         {"api key", "api keys", "key", "keys", "password", "passwords", "secret", "secrets", "token",
          "tokens"}},
        {K::iban, {"iban", "bank account", "bank details"}},
        {K::ip, {"ip", "ip address", "ip addresses"}},
        {K::money,
         {"money", "amount", "amounts", "money amounts", "price", "prices", "balance", "balances", "salary",
          "salaries", "totals"}},
        {K::face, {"face", "faces"}},
        {K::name, {"names", "people's names", "peoples names", "person's name"}},
    };
    return table;
}

NiloCall blurKind(PIIDetector::Kind kind) {
    return call("blur_private", {{key("kind"), PIIDetector::rawValue(kind)}});
}

Calls blur(const QString& clause, const Facts& facts) {
    static const PlannerWords verbs{"blur", "redact", "hide", "obscure", "pixelate", "censor", "mask"};
    static const PlannerWords privateWords{"private", "privacy", "sensitive"};
    if (!verbs.mentionedIn(clause) && !privateWords.mentionedIn(clause)) return std::nullopt;
    std::vector<NiloCall> calls;
    for (const KindWords& row : privacyWords())
        if (row.words.mentionedIn(clause)) calls.push_back(blurKind(row.kind));
    if (!calls.empty()) return calls;

    static const PlannerWords anything{"private", "privacy",          "sensitive",          "personal",
                                       "pii",     "anything private", "everything private", "confidential"};
    if (anything.mentionedIn(clause)) {
        // The kinds still open on the shot, when the scan has run; else everything the scan finds.
        std::vector<PIIDetector::Kind> kinds;
        for (const ShotPrivateItem& item : facts.context.findings.value_or(std::vector<ShotPrivateItem>{}))
            if (!ShotElementFinder::isBlurred(item.rect, facts.shot) &&
                std::find(kinds.begin(), kinds.end(), item.kind) == kinds.end())
                kinds.push_back(item.kind);
        for (const PIIDetector::Kind kind : kinds)
            calls.push_back(blurKind(kind));
        if (calls.empty()) calls.push_back(call("blur_private"));
        return calls;
    }
    const auto text = ShotRuleBasedPlanner::target(
        QStringLiteral(R"(\b(?:blur|redact|hide|obscure|pixelate|censor|mask)\s+(?:out\s+)?(.+)$)"), clause,
        facts);
    if (!text) return std::nullopt;
    return std::vector<NiloCall>{call("blur_text", {{key("match"), *text}})};
}

Calls step(const QString& clause, const Facts& facts) {
    const auto target = ShotRuleBasedPlanner::target(
        QStringLiteral(
            R"(\b(?:number|add\s+(?:a\s+)?(?:numbered\s+)?step\s+(?:on|to|for|at|by|next to)|put\s+(?:a\s+)?(?:number|step)\s+(?:on|next to|by)|step\s+on|mark)\s+(.+)$)"),
        clause, facts);
    static const QStringList whole = {QStringLiteral("steps"), QStringLiteral("the steps"),
                                      QStringLiteral("them"), QStringLiteral("everything")};
    if (!target || whole.contains(*target)) return std::nullopt;
    return std::vector<NiloCall>{call("add_step", {{key("target"), *target}})};
}

Calls arrow(const QString& clause, const Facts& facts) {
    static const PlannerWords words{"arrow", "point to", "point at"};
    if (!words.mentionedIn(clause)) return std::nullopt;
    const auto target = ShotRuleBasedPlanner::target(
        QStringLiteral(
            R"(\b(?:arrow\s+(?:pointing\s+)?(?:to|at|on|towards?)|point\s+(?:an\s+arrow\s+)?(?:to|at)|draw\s+an?\s+arrow\s+(?:to|at))\s+(.+)$)"),
        clause, facts);
    if (!target) return std::nullopt;
    return std::vector<NiloCall>{call("add_arrow", {{key("target"), *target}})};
}

Calls label(const QString& clause, const Facts& facts) {
    static const PlannerWords words{"label", "text", "caption", "title",  "write",
                                    "say",   "says", "saying",  "heading"};
    static const PlannerWords copying{"copy", "extract", "read", "ocr"};
    if (!words.mentionedIn(clause) || copying.mentionedIn(clause)) return std::nullopt;
    // The bare clause, so that a closing position phrase stays out of the label's text.
    const QString bare = clause.trimmed();
    std::optional<QString> text = ShotRuleBasedPlanner::quotedText(clause, facts);
    if (!text)
        text = ShotRuleBasedPlanner::target(
            QStringLiteral(
                R"(\b(?:saying|that says|which says|reading|with the text)\s+(.+?)(?:\s+(?:at|in|on)\s+the\s+(?:top|bottom|middle|centre|center|top left|top right|bottom left|bottom right))?$)"),
            bare, facts);
    if (!text)
        text = ShotRuleBasedPlanner::target(
            QStringLiteral(
                R"(\b(?:label|caption|title|heading)\s+(.+?)(?:\s+(?:at|in|on)\s+the\s+(?:top|bottom|middle|centre|center|top left|top right|bottom left|bottom right))?$)"),
            bare, facts);
    if (!text) return std::nullopt;
    NiloCall made = call("add_text", {{key("text"), *text}});
    static const std::vector<std::pair<const char*, PlannerWords>> positions = {
        {"topLeft", {"top left", "top-left", "upper left"}},
        {"topRight", {"top right", "top-right", "upper right"}},
        {"bottomLeft", {"bottom left", "bottom-left", "lower left"}},
        {"bottomRight", {"bottom right", "bottom-right", "lower right"}},
        {"bottom", {"bottom", "below", "underneath"}},
        {"center", {"center", "centre", "middle"}},
        {"top", {"top", "above"}},
    };
    for (const auto& [position, names] : positions) {
        if (!names.mentionedIn(clause)) continue;
        made.arguments[key("position")] = QString::fromLatin1(position);
        break;
    }
    return std::vector<NiloCall>{made};
}

Calls copyText(const QString& clause, const Facts&) {
    static const PlannerWords words{"copy text",        "copy the text",  "copy all the text",
                                    "copy all text",    "copy the words", "copy all the words",
                                    "extract the text", "extract text",   "ocr",
                                    "grab the text",    "get the text",   "read the text"};
    if (!words.mentionedIn(clause)) return std::nullopt;
    return std::vector<NiloCall>{call("copy_text")};
}

Calls crop(const QString& clause, const Facts& facts) {
    static const PlannerWords words{"crop"};
    if (!words.mentionedIn(clause)) return std::nullopt;
    const auto target = ShotRuleBasedPlanner::target(
        QStringLiteral(R"(\bcrop\s+(?:it\s+|this\s+)?(?:to|around|round|on)\s+(.+)$)"), clause, facts);
    // A shape is no element: "crop to square" is left to the size rule.
    if (!target || ShotRuleBasedPlanner::shotSize(u' ' + *target + u' ')) return std::nullopt;
    return std::vector<NiloCall>{call("crop_to_element", {{key("target"), *target}})};
}

Calls copyLook(const QString& clause, const Facts& facts) {
    static const PlannerWords looks{"look", "style", "looks like", "theme"};
    static const PlannerWords verbs{"match", "same", "copy", "like", "use", "from"};
    static const PlannerWords sources{"video", "video's", "videos", "recording", "project", "as", "of"};
    if (!looks.mentionedIn(clause) || !verbs.mentionedIn(clause) || !sources.mentionedIn(clause))
        return std::nullopt;
    std::optional<QString> name = ShotRuleBasedPlanner::target(
        QStringLiteral(R"(\b(?:look|style)\s+(?:of|from|as)\s+(.+)$)"), clause, facts);
    if (!name)
        name = ShotRuleBasedPlanner::target(QStringLiteral(R"(\bsame\s+look\s+as\s+(.+)$)"), clause, facts);
    static const QStringList ownVideo = {QStringLiteral("my video"), QStringLiteral("the video"),
                                         QStringLiteral("my recording"), QStringLiteral("video"),
                                         QStringLiteral("my videos")};
    if (!name || ownVideo.contains(*name)) return std::vector<NiloCall>{call("copy_look_from")};
    return std::vector<NiloCall>{call("copy_look_from", {{key("project"), *name}})};
}

bool hasBackground(const Shot& shot) {
    const auto look = shot.effectiveLook();
    return look && !(look->background == Background::none());
}

Calls size(const QString& clause, const Facts& facts) {
    const auto size = ShotRuleBasedPlanner::shotSize(clause);
    if (!size) return std::nullopt;
    static const PlannerWords shaping{"make", "turn", "image", "size", "shape",  "format", "ratio",
                                      "into", "as",   "for",   "crop", "resize", "post"};
    static const QStringList ratios = {QStringLiteral("16:9"), QStringLiteral("9:16"), QStringLiteral("1:1"),
                                       QStringLiteral("4:5")};
    if (!shaping.mentionedIn(clause) &&
        std::none_of(ratios.begin(), ratios.end(),
                     [&clause](const QString& ratio) { return clause.contains(ratio); }))
        return std::nullopt;
    if (*size == ShotSize::automatic)
        return std::vector<NiloCall>{call("set_size", {{key("aspect"), QStringLiteral("auto")}})};
    std::vector<NiloCall> calls;
    // A fixed shape on a bare shot would show empty bands; a backdrop fills them.
    static const PlannerWords bare{"no background", "no wallpaper"};
    if (!hasBackground(facts.shot) && !bare.mentionedIn(clause))
        calls.push_back(call("set_look", {{key("wallpaper"), firstWallpaperName()}}));
    calls.push_back(call("set_size", {{key("aspect"), enumText(*size)}}));
    return calls;
}

// Wallpaper and background names, longest first, each with its lower-case and hyphenated forms.
struct NamedWallpaper {
    QString name;
    QString spaced;
    QString hyphenated;
};

const std::vector<NamedWallpaper>& wallpaperNames() {
    static const std::vector<NamedWallpaper> names = [] {
        QStringList all;
        for (const Wallpaper& wallpaper : Wallpaper::all())
            all << wallpaper.name;
        for (const NamedBackground& preset : Background::presets())
            all << preset.name;
        std::stable_sort(all.begin(), all.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        std::vector<NamedWallpaper> list;
        for (const QString& name : all) {
            const QString lower = name.toLower();
            list.push_back({name, u' ' + lower + u' ', u' ' + QString(lower).replace(u' ', u'-') + u' '});
        }
        return list;
    }();
    return names;
}

double roundedPercent(double value) {
    return std::round(value) / 100;
}

Calls look(const QString& clause, const Facts& facts) {
    std::map<QString, NiloValue> arguments;
    const auto named =
        std::find_if(wallpaperNames().begin(), wallpaperNames().end(), [&clause](const NamedWallpaper& w) {
            return clause.contains(w.spaced) || clause.contains(w.hyphenated);
        });
    static const PlannerWords noBackground{"no background", "no wallpaper", "remove the background",
                                           "remove the wallpaper", "plain"};
    static const PlannerWords anyBackground{"wallpaper", "background", "backdrop",
                                            "pretty",    "nicer",      "make it pop"};
    if (named != wallpaperNames().end()) {
        const auto resolved = NiloTools::background(named->name);
        arguments[key("wallpaper")] = resolved ? resolved->name : named->name;
    } else if (noBackground.mentionedIn(clause)) {
        arguments[key("wallpaper")] = QStringLiteral("none");
    } else if (anyBackground.mentionedIn(clause)) {
        arguments[key("wallpaper")] = firstWallpaperName();
    }

    static const PlannerWords macBook{"macbook", "laptop"}, browser{"browser", "safari", "chrome"},
        noFrame{"no frame", "remove the frame", "without a frame", "frameless"},
        window{"window frame", "rounded corners"};
    if (macBook.mentionedIn(clause))
        arguments[key("frame")] = QStringLiteral("macBook");
    else if (browser.mentionedIn(clause))
        arguments[key("frame")] = QStringLiteral("browser");
    else if (noFrame.mentionedIn(clause))
        arguments[key("frame")] = QStringLiteral("none");
    else if (window.mentionedIn(clause))
        arguments[key("frame")] = QStringLiteral("window");

    static const PlannerWords more{"more padding", "more room", "more space", "bigger padding"},
        less{"less padding", "less room", "tighter", "smaller padding"}, noPadding{"no padding"};
    const auto current = facts.shot.effectiveLook();
    if (more.mentionedIn(clause))
        arguments[key("padding")] =
            current ? roundedPercent(std::min((current->padding + 0.05) * 100, 40.0)) : 0.05;
    else if (less.mentionedIn(clause))
        arguments[key("padding")] =
            current ? roundedPercent(std::max((current->padding - 0.04) * 100, 0.0)) : 0.0;
    else if (noPadding.mentionedIn(clause))
        arguments[key("padding")] = 0.0;

    static const PlannerWords noShadow{"no shadow", "remove the shadow", "without a shadow"},
        shadow{"shadow", "drop shadow"};
    if (noShadow.mentionedIn(clause))
        arguments[key("shadow")] = 0.0;
    else if (shadow.mentionedIn(clause))
        arguments[key("shadow")] = 0.6;

    if (arguments.empty()) return std::nullopt;
    return std::vector<NiloCall>{call("set_look", std::move(arguments))};
}

} // namespace

ShotRuleBasedPlanner::Calls ShotRuleBasedPlanner::rules(const QString& clause, const Facts& facts) {
    using Rule = Calls (*)(const QString&, const Facts&);
    static constexpr std::array<Rule, 10> table = {&slides,   &blur, &step,     &arrow, &label,
                                                   &copyText, &crop, &copyLook, &size,  &look};
    for (const Rule rule : table)
        if (Calls calls = rule(clause, facts)) return calls;
    return std::nullopt;
}

} // namespace vistrel
