#include "VistrelCore/planner/PlannerRules.h"

#include "VistrelCore/assistant/NiloRegexCache.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/Background.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/planner/CardTexts.h"
#include "VistrelCore/planner/PlannerWords.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "VistrelCore/tools/NiloTools.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {

namespace {

using Args = std::map<QString, NiloValue>;

RuleBasedPlanner::Calls one(const char* tool, Args arguments = {}) {
    return std::vector{NiloCall{QString::fromLatin1(tool), std::move(arguments)}};
}

QString key(const char* name) { return QString::fromLatin1(name); }

RuleBasedPlanner::Calls wordRule(const QString& clause, const PlannerWords& words, const char* tool) {
    if (!words.mentionedIn(clause)) return std::nullopt;
    return one(tool);
}

std::optional<double> decimal(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const double value = text->toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The target after "zoom on" / "zoom into" with articles and courtesies dropped, unless it only
// points at the playhead.
std::optional<QString> zoomTarget(const QString& clause, const QString& pattern, const QStringList& hereWords) {
    const auto group = PlannerRules::firstGroup(clause, pattern);
    if (!group) return std::nullopt;
    const QString target = replacingMatches(group->trimmed(), QStringLiteral(R"(^(?:the|my|a|an|this|that)\s+|\s+(?:please|for me|now)$)"),
                                            [](const QStringList&) { return QString(); });
    if (target.isEmpty() || hereWords.contains(target)) return std::nullopt;
    return target;
}

// ---- Word rules ------------------------------------------------------------------------------

RuleBasedPlanner::Calls guideRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"guide", "guide's", "instructions"};
    return wordRule(clause, words, "polish_guide");
}

RuleBasedPlanner::Calls transcriptRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"transcribe", "transcript", "transcription"};
    return wordRule(clause, words, "transcribe");
}

RuleBasedPlanner::Calls fillersRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"filler", "fillers", "filler words", "um", "ums", "umm", "uh", "uhs", "erm", "ah", "hmm", "ers"};
    return wordRule(clause, words, "remove_fillers");
}

RuleBasedPlanner::Calls clipsRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"clip", "clips", "short clips", "highlight", "highlights", "best moments"};
    // "use the highlight click effect" names the click effect, which a later rule reads.
    static const PlannerWords clickEffect{"click effect", "click effects"};
    if (clickEffect.mentionedIn(clause)) return std::nullopt;
    return wordRule(clause, words, "short_clips");
}

RuleBasedPlanner::Calls titleRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"title", "titles", "chapter", "chapters", "scene", "scenes", "description", "name it", "headline"};
    return wordRule(clause, words, "write_title");
}

RuleBasedPlanner::Calls voiceoverRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords words{"voiceover", "voice over", "voice-over", "revoice", "re-voice", "narrate", "narration", "ai voice"};
    return wordRule(clause, words, "voiceover");
}

// ---- Privacy ---------------------------------------------------------------------------------

// The privacy kinds in the order the blur call lists them, with their words.
const std::array<std::pair<const char*, PlannerWords>, 9>& privacyKinds() {
    static const std::array<std::pair<const char*, PlannerWords>, 9> kinds = {{
        {"email", {"email", "emails", "email address", "email addresses"}},
        {"phone", {"phone", "phone number", "phone numbers"}},
        {"card", {"card", "cards", "credit card", "card number"}},
        {"secret", {"api key", "api keys", "key", "keys", "password", "passwords", "secret", "secrets", "token", "tokens"}},
        {"iban", {"iban", "bank", "bank account"}},
        {"ip", {"ip", "ip address", "ip addresses"}},
        {"money", {"money", "amount", "amounts", "money amounts", "price", "prices", "balance", "balances", "salary", "salaries"}},
        {"face", {"face", "faces"}},
        {"name", {"names", "people's names", "peoples names"}},
    }};
    return kinds;
}

RuleBasedPlanner::Calls privacyRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords blur{"blur", "private", "privacy", "sensitive", "redact", "password", "passwords", "api key",
                                   "api keys", "secret", "secrets", "email", "emails", "email address", "personal", "pii",
                                   "credit card", "phone number"};
    static const PlannerWords notPrivate{"background", "camera"};
    if (!blur.mentionedIn(clause) || notPrivate.mentionedIn(clause)) return std::nullopt;
    QStringList found;
    for (const auto& [kind, words] : privacyKinds())
        if (words.mentionedIn(clause)) found << QString::fromLatin1(kind);
    if (found.isEmpty()) return one("privacy_blur");
    return one("privacy_blur", {{key("kinds"), found.join(u',')}});
}

// ---- Cards, brand and versions ---------------------------------------------------------------

RuleBasedPlanner::Calls cardsRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords versionsWords{"all versions", "every version", "all formats", "every format", "each format",
                                            "all the versions", "all the formats", "every size", "all sizes"};
    static const PlannerWords titleWords{"intro", "intro card", "title card", "title cards", "opening card", "title screen", "title slide"};
    static const PlannerWords endWords{"outro", "outro card", "end card", "end cards", "end screen", "closing card", "end slide", "endcard"};
    static const PlannerWords chapterCards{"chapter card", "chapter cards", "chapter titles", "chapter title cards",
                                           "section cards", "scene cards", "chapter slides"};
    static const PlannerWords cardWords{"cards", "card"};
    static const PlannerWords bankCards{"credit card", "card number", "card numbers", "credit cards", "bank card"};
    static const PlannerWords brandWords{"brand", "brand it", "branded", "branding", "my brand", "brand kit", "on brand", "on-brand"};
    static const PlannerWords trim{"trim", "cut", "tighten", "shorten"};
    static const PlannerWords remove{"remove", "delete", "no", "without", "drop", "get rid of", "turn off", "hide", "lose", "off"};
    static const PlannerWords style{"colour", "colours", "color", "colors", "font", "typeface", "logo"};
    static const PlannerWords chapterWords{"chapter", "chapters", "scene", "scenes"};
    static const PlannerWords pauseWords{"pause", "pausing", "pauses the video", "full screen", "between"};
    static const QStringList plainNames = {"my", "the", "a", "our"};

    const bool versions = versionsWords.mentionedIn(clause), title = titleWords.mentionedIn(clause),
               end = endWords.mentionedIn(clause), chapters = chapterCards.mentionedIn(clause),
               brand = brandWords.mentionedIn(clause);
    const bool cards = cardWords.mentionedIn(clause) && !bankCards.mentionedIn(clause);
    if (!versions && !title && !end && !chapters && !brand && !cards) return std::nullopt;
    if (trim.mentionedIn(clause) && !cards && !brand) return std::nullopt;
    if (remove.mentionedIn(clause) && (title || end || chapters || cards)) {
        const char* which = title ? (end || chapters ? "all" : "title")
                            : end ? (chapters ? "all" : "end")
                            : chapters ? "chapters" : "all";
        return one("remove_cards", {{key("which"), which}});
    }

    std::vector<NiloCall> calls;
    const auto add = [&calls](const char* tool, Args arguments = {}) {
        NiloCall call{QString::fromLatin1(tool), std::move(arguments)};
        if (std::find(calls.begin(), calls.end(), call) == calls.end()) calls.push_back(std::move(call));
    };
    const auto threeCards = [&add] {
        add("add_title_card");
        add("add_chapter_cards");
        add("add_end_card");
    };
    if (brand) {
        const auto kit = PlannerRules::firstGroup(
            clause, QStringLiteral(R"(\b(?:use|apply|with)\s+(?:the|my)?\s*(.+?)\s+(?:brand kit|brand|kit)\b)"));
        const QString name = kit ? kit->trimmed() : QString();
        if (!name.isEmpty() && !plainNames.contains(name)) add("apply_brand", {{key("name"), name}});
        else add("apply_brand");
        if (!style.mentionedIn(clause) && !title && !end && !chapters) threeCards();
    }
    // The words a card is given are its text, so a card already on still takes them.
    const std::optional<CardTexts::Said> said = CardTexts::in(clause, facts.cardTexts);
    const auto saying = [&said](CardTexts::Card card, const char* argument) {
        if (!said || said->card != card) return Args{};
        return Args{{key(argument), said->text}};
    };
    if (title) add("add_title_card", saying(CardTexts::Card::title, "text"));
    if (chapters || (cards && chapterWords.mentionedIn(clause))) {
        if (pauseWords.mentionedIn(clause)) add("add_chapter_cards", {{key("mode"), "pause"}});
        else add("add_chapter_cards");
    }
    if (end) add("add_end_card", saying(CardTexts::Card::end, "headline"));
    else if (cards && !title && !chapters && !brand && !chapterWords.mentionedIn(clause)) threeCards();
    if (versions) add("ensure_versions");
    if (calls.empty()) return std::nullopt;
    return calls;
}

// ---- 3D angles -------------------------------------------------------------------------------

std::optional<QString> anglePosition(const QString& clause) {
    static const PlannerWords high{"high", "above", "top", "upper", "over", "overhead"};
    static const PlannerWords low{"low", "below", "bottom", "lower", "under", "underneath"};
    static const PlannerWords left{"left"};
    static const PlannerWords right{"right"};
    static const PlannerWords level{"flat", "straight on", "head on", "head-on"};
    static const std::array<std::array<const char*, 3>, 3> grid = {{
        {"highLeft", "high", "highRight"}, {"left", "flat", "right"}, {"lowLeft", "low", "lowRight"}}};
    const bool isHigh = high.mentionedIn(clause), isLow = low.mentionedIn(clause), isLeft = left.mentionedIn(clause),
               isRight = right.mentionedIn(clause);
    int row = 1;
    if (isHigh) row = isLow ? 1 : 0;
    else if (level.mentionedIn(clause)) {
        if (!isLow && !isLeft && !isRight) return QStringLiteral("flat");
        row = isLow ? 2 : 1;
    } else if (isLow) row = 2;
    else if (isLeft || isRight) row = 1;
    else return std::nullopt;
    const int column = isLeft && !isRight ? 0 : isRight && !isLeft ? 2 : 1;
    return QString::fromLatin1(grid[row][column]);
}

RuleBasedPlanner::Calls anglesRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords threeD{"3d", "3-d", "angle", "angles", "angled", "tilt", "tilts", "tilted", "tilting",
                                     "perspective", "lean", "leaning", "leans"};
    static const PlannerWords zoomWords{"zoom", "zooms", "zoomed"};
    static const PlannerWords flatWord{"flat"};
    static const PlannerWords notForZooms{"camera", "webcam", "wallpaper", "background", "gradient"};
    static const PlannerWords flat{"remove", "no", "without", "off", "straight", "clear", "drop", "get rid of", "turn off",
                                   "undo", "lose", "kill", "flatten", "flat"};
    static const PlannerWords settle{"settle", "settles", "settling"};
    static const PlannerWords floating{"float", "floats", "floating", "drift", "drifting"};
    static const PlannerWords hold{"hold", "holds", "keep", "keeps", "stay", "stays"};
    static const PlannerWords subtle{"subtle", "subtly", "gentle", "gently", "slight", "slightly", "a little", "a bit", "soft"};
    static const PlannerWords strong{"strong", "strongly", "dramatic", "dramatically", "deep", "deeper", "more", "a lot", "heavy"};
    static const PlannerWords vary{"vary", "varied", "varying", "different", "each zoom", "every zoom differently", "mix", "mixed"};
    static const PlannerWords noLean{"no lean", "don't lean", "dont lean"};
    static const PlannerWords wholeVideo{"whole video", "whole thing", "the whole time", "all the time", "always",
                                         "entire video", "everywhere", "throughout"};
    static const QStringList hereWords = {"here", "it", "this", "that", "the playhead", "playhead", "3d"};

    const bool flatZooms = flatWord.mentionedIn(clause) && zoomWords.mentionedIn(clause);
    if (!flatZooms && !threeD.mentionedIn(clause)) return std::nullopt;
    if (notForZooms.mentionedIn(clause)) return std::nullopt;
    if (flatZooms || flat.mentionedIn(clause)) return one("set_zoom_angle", {{key("apply_to"), "all"}, {key("position"), "flat"}});

    Args args;
    const auto position = anglePosition(clause);
    if (position) args[key("position")] = *position;
    if (settle.mentionedIn(clause)) args[key("motion")] = "settle";
    else if (floating.mentionedIn(clause)) args[key("motion")] = "float";
    else if (hold.mentionedIn(clause)) args[key("motion")] = "hold";
    if (subtle.mentionedIn(clause)) args[key("depth")] = 0.3;
    else if (strong.mentionedIn(clause)) args[key("depth")] = 0.85;
    if (vary.mentionedIn(clause)) args[key("vary")] = true;
    if (noLean.mentionedIn(clause)) args[key("lean")] = false;
    if (!position) {
        args[key("vary")] = true;
        args.try_emplace(key("motion"), "settle");
        args.try_emplace(key("depth"), 0.55);
    }
    if (wholeVideo.mentionedIn(clause)) args[key("apply_to")] = "wholeVideo";
    else if (const auto moment = NiloTime::moment(clause)) {
        args[key("apply_to")] = "zoom";
        args[key("at")] = *moment;
    } else if (const auto target = zoomTarget(
                   clause, QStringLiteral(R"(\b(?:zoom|zooms|zoomed)\s+(?:in\s+)?(?:on|into|onto|over|at)\s+(.+?)(?:\s+(?:from|to|toward|towards|so|with|and)\b.*)?$)"),
                   hereWords)) {
        args[key("apply_to")] = "zoom";
        args[key("target")] = *target;
    }
    args.try_emplace(key("apply_to"), "all");
    return one("set_zoom_angle", std::move(args));
}

// ---- Speed -----------------------------------------------------------------------------------

RuleBasedPlanner::Calls speedRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords notForSpeed{"zoom", "zooms", "camera", "cursor", "pointer"};
    static const PlannerWords faster{"faster", "speed up", "speed it up", "quicker", "fast forward", "fast-forward"};
    static const PlannerWords slower{"slower", "slow down", "slow it down", "slow motion", "slow-mo"};
    static const PlannerWords twice{"double speed", "twice as fast"};
    static const PlannerWords half{"half speed"};
    static const PlannerWords normal{"normal speed", "real time"};
    if (notForSpeed.mentionedIn(clause)) return std::nullopt;
    const auto multiplier = decimal(PlannerRules::firstGroup(clause, QStringLiteral(R"((\d+(?:\.\d+)?)\s*(?:x|times)\b)")));
    std::optional<double> base;
    if (twice.mentionedIn(clause)) base = 2;
    else if (half.mentionedIn(clause)) base = 0.5;
    else if (normal.mentionedIn(clause)) base = 1;
    double speed = 0;
    if (multiplier) speed = slower.mentionedIn(clause) && *multiplier > 1 ? 1 / *multiplier : *multiplier;
    else if (base) speed = *base;
    else if (faster.mentionedIn(clause)) speed = 1.5;
    else if (slower.mentionedIn(clause)) speed = 0.75;
    else return std::nullopt;
    NiloCall call{QStringLiteral("set_speed"), {{key("speed"), std::clamp(speed, 0.25, 8.0)}}};
    PlannerRules::addRange(call, NiloTime::range(clause, facts.duration), facts.duration);
    return std::vector{call};
}

// ---- Zooms -----------------------------------------------------------------------------------

RuleBasedPlanner::Calls zoomRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords zoomWords{"zoom", "zooms", "zoomed", "zoom-in", "zoom-ins", "rezoom"};
    static const PlannerWords remove{"remove", "delete", "clear", "no", "without", "drop", "get rid of", "turn off", "lose",
                                     "kill", "fewer", "less"};
    static const PlannerWords tight{"tighter", "tight", "closer", "deeper", "more zoomed", "punchier"};
    static const PlannerWords roomy{"roomy", "wider", "subtle", "subtler", "gentle", "gentler", "softer"};
    static const PlannerWords balanced{"balanced", "normal"};
    static const PlannerWords rebuild{"rebuild", "redo", "regenerate", "refresh", "again", "auto", "automatic", "rezoom"};
    static const PlannerWords clicks{"clicks", "every click", "each click", "my clicks", "the clicks", "unzoomed"};
    static const PlannerWords addWords{"zoom here", "zoom in here", "add a zoom", "add zoom", "new zoom", "a zoom", "zoom in", "playhead"};
    static const QStringList hereWords = {"here", "it", "this", "that", "the playhead", "playhead"};

    if (!zoomWords.mentionedIn(clause)) return std::nullopt;
    const auto range = NiloTime::range(clause, facts.duration);
    if (remove.mentionedIn(clause)) {
        NiloCall call{QStringLiteral("remove_zooms"), {}};
        PlannerRules::addRange(call, range, facts.duration);
        return std::vector{call};
    }
    const char* style = tight.mentionedIn(clause) ? "tight" : roomy.mentionedIn(clause) ? "roomy"
                        : balanced.mentionedIn(clause) ? "balanced" : nullptr;
    if (style) return one("rebuild_zooms", {{key("style"), style}});
    if (rebuild.mentionedIn(clause)) return one("rebuild_zooms");

    Args args;
    if (const auto scale = decimal(PlannerRules::firstGroup(clause, QStringLiteral(R"((\d+(?:\.\d+)?)\s*x\b)")));
        scale && *scale >= 1.1 && *scale <= 4.0)
        args[key("scale")] = *scale;
    if (const auto moment = NiloTime::moment(clause)) {
        args[key("at")] = *moment;
        if (range && range->second - range->first >= 0.5) args[key("length")] = range->second - range->first;
        return one("add_zoom", std::move(args));
    }
    if (clicks.mentionedIn(clause)) return one("zoom_clicks");
    if (const auto target = zoomTarget(clause, QStringLiteral(R"(\bzoom(?:\s+in)?\s+(?:on|into|onto|in on|to|at|toward|towards)\s+(.+)$)"),
                                       hereWords)) {
        args[key("target")] = *target;
        return one("add_zoom", std::move(args));
    }
    if (addWords.mentionedIn(clause)) return one("add_zoom", std::move(args));
    return one("rebuild_zooms");
}

// ---- Cuts, edges and pauses ------------------------------------------------------------------

RuleBasedPlanner::Calls cutRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords cut{"cut", "remove", "delete", "drop", "trim", "skip", "lose", "get rid of", "chop", "take out"};
    static const PlannerWords trim{"trim"};
    static const PlannerWords endWords{"end", "ending"};
    static const PlannerWords startWords{"start", "beginning"};
    if (!cut.mentionedIn(clause)) return std::nullopt;
    const auto range = NiloTime::range(clause, facts.duration);
    if (const auto edge = PlannerRules::firstGroup(clause, QStringLiteral(R"(\b(first|opening|last|final)\s+)")); edge && range) {
        if (*edge == QStringLiteral("first") || *edge == QStringLiteral("opening")) return one("trim_to", {{key("start"), range->second}});
        return one("trim_to", {{key("end"), range->first}});
    }
    if (!range || range->second - range->first < 0.05) return std::nullopt;
    const NiloCall cutCall{QStringLiteral("cut_range"), {{key("start"), range->first}, {key("end"), std::min(range->second, facts.duration)}}};
    if (!trim.mentionedIn(clause)) return std::vector{cutCall};
    if (endWords.mentionedIn(clause)) return one("trim_to", {{key("end"), range->first}});
    if (startWords.mentionedIn(clause)) return one("trim_to", {{key("start"), range->first}});
    return std::vector{cutCall};
}

RuleBasedPlanner::Calls edgesRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords slowStart{"slow start", "dead air at the start", "slow beginning", "slow intro"};
    static const PlannerWords slowEnd{"slow end", "slow ending", "dead air at the end", "reach for stop", "reaching for stop"};
    static const PlannerWords trim{"trim", "tighten the edges"};
    static const PlannerWords startWords{"start", "beginning", "intro", "front", "opening"};
    static const PlannerWords endWords{"end", "ending", "outro", "stop", "tail", "finish"};
    static const PlannerWords momentEnd{"end", "ending", "outro"};
    const bool isSlowStart = slowStart.mentionedIn(clause), isSlowEnd = slowEnd.mentionedIn(clause);
    if (!isSlowStart && !isSlowEnd && !trim.mentionedIn(clause)) return std::nullopt;
    if (const auto moment = NiloTime::moment(clause))
        return one("trim_to", {{key(momentEnd.mentionedIn(clause) ? "end" : "start"), *moment}});
    bool start = false, end = false;
    if (isSlowStart && isSlowEnd) start = end = true;
    else if (isSlowStart) start = true, end = endWords.mentionedIn(clause);
    else if (isSlowEnd) end = true, start = startWords.mentionedIn(clause);
    else {
        start = startWords.mentionedIn(clause);
        end = endWords.mentionedIn(clause);
        if (!start && !end) start = end = true;
    }
    if (start && end) return one("trim_edges");
    if (start) return one("trim_edges", {{key("end"), false}});
    return one("trim_edges", {{key("start"), false}});
}

RuleBasedPlanner::Calls pausesRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords pauses{"pause", "pauses", "silence", "silences", "silent", "gaps", "gap", "dead air",
                                     "quiet bits", "quiet parts", "long breaks", "breaks", "awkward pauses"};
    static const PlannerWords gentle{"gently", "gentle", "a little", "a bit", "only long", "long ones", "longest",
                                     "long pauses", "long silences", "long gaps"};
    static const PlannerWords tight{"tight", "tightly", "aggressive", "aggressively", "all", "every", "short ones", "hard"};
    if (!pauses.mentionedIn(clause)) return std::nullopt;
    const char* preset = gentle.mentionedIn(clause) ? "gentle" : tight.mentionedIn(clause) ? "tight" : "normal";
    return one("remove_pauses", {{key("preset"), preset}});
}

// A request for a shorter video: the cuts that shorten it, the pauses first, then the slow
// tail (or the edge it names).
RuleBasedPlanner::Calls shortenRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords shorten{"shorter", "shorten", "shorten it", "too long", "cut it down", "trim it down",
                                      "condense", "condense it", "tighten it", "tighten it up", "make it short"};
    // Shortening one part of the video is another request.
    static const PlannerWords parts{"zoom", "zooms", "title", "titles", "caption", "captions", "subtitle", "subtitles",
                                    "card", "cards", "clip", "clips", "chapter", "chapters", "scene", "scenes",
                                    "description", "script", "name", "camera", "bubble", "gif"};
    static const PlannerWords startWords{"start", "beginning", "intro", "front", "opening"};
    static const PlannerWords endWords{"end", "ending", "outro", "tail", "finish"};
    if (!shorten.mentionedIn(clause) || parts.mentionedIn(clause)) return std::nullopt;
    const bool start = startWords.mentionedIn(clause), end = endWords.mentionedIn(clause);
    if (start && end) return one("trim_edges");
    if (start) return one("trim_edges", {{key("end"), false}});
    if (end) return one("trim_edges", {{key("start"), false}});
    return std::vector{NiloCall{key("remove_pauses"), {{key("preset"), "normal"}}},
                       NiloCall{key("trim_edges"), {{key("start"), false}}}};
}

// ---- Captions, camera and layout -------------------------------------------------------------

RuleBasedPlanner::Calls captionsRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords captions{"caption", "captions", "subtitle", "subtitles", "subs", "cc"};
    static const PlannerWords off{"off", "no", "hide", "remove", "without", "disable", "stop", "turn off", "get rid of", "delete"};
    static const PlannerWords karaoke{"karaoke", "word by word", "word-by-word", "one word at a time", "highlighted"};
    static const PlannerWords outline{"outline", "outlined"};
    static const PlannerWords pill{"pill", "pills", "boxed"};
    static const PlannerWords top{"top", "at the top", "on top"};
    static const PlannerWords bottom{"bottom"};
    if (!captions.mentionedIn(clause)) return std::nullopt;
    // Captions are the narration's words; a caption given words of its own is a title on screen.
    if (const std::optional<QString> text = RuleBasedPlanner::givenText(clause, facts))
        return one("add_prop", {{key("prop"), "title"}, {key("text"), *text}});
    if (off.mentionedIn(clause)) return one("captions", {{key("on"), false}});
    Args args{{key("on"), true}};
    if (karaoke.mentionedIn(clause)) args[key("style")] = "karaoke";
    else if (outline.mentionedIn(clause)) args[key("style")] = "outline";
    else if (pill.mentionedIn(clause)) args[key("style")] = "pill";
    if (top.mentionedIn(clause)) args[key("position")] = "top";
    else if (bottom.mentionedIn(clause)) args[key("position")] = "bottom";
    return one("captions", std::move(args));
}

std::optional<QString> layoutChoice(const QString& clause, bool cameraMentioned) {
    static const std::array<std::pair<const char*, PlannerWords>, 5> layouts = {{
        {"edgeToEdge", {"edge to edge", "edge-to-edge", "full bleed", "fill the frame", "no padding", "full frame"}},
        {"sideBySide", {"side by side", "side-by-side", "split screen", "split-screen", "split"}},
        {"pictureInPicture", {"picture in picture", "picture-in-picture", "pip"}},
        {"screenOnly", {"screen only", "only the screen", "just the screen"}},
        {"cameraOnly", {"camera only", "only the camera", "only my camera", "just the camera", "just my camera", "just me",
                        "full camera", "talking head", "full screen camera", "full-screen camera"}},
    }};
    static const PlannerWords hide{"hide", "no", "remove", "without", "off", "turn off", "drop"};
    static const PlannerWords bubble{"bubble"};
    static const PlannerWords show{"show", "use", "back"};
    for (const auto& [layout, words] : layouts)
        if (words.mentionedIn(clause)) return QString::fromLatin1(layout);
    if (!cameraMentioned) return std::nullopt;
    if (hide.mentionedIn(clause)) return QStringLiteral("screenOnly");
    if (bubble.mentionedIn(clause) && show.mentionedIn(clause)) return QStringLiteral("pictureInPicture");
    return std::nullopt;
}

RuleBasedPlanner::Calls layoutCall(const QString& layout, const QString& clause, const RuleBasedPlanner::Facts& facts) {
    NiloCall call{QStringLiteral("set_layout"), {{key("layout"), layout}}};
    if (layout != QStringLiteral("edgeToEdge")) {
        auto range = NiloTime::range(clause, facts.duration);
        if (!range)
            if (const auto moment = NiloTime::moment(clause))
                range = std::pair(*moment, *moment <= facts.duration ? facts.duration : *moment);
        if (range) {
            call.arguments[key("start")] = range->first;
            if (range->second < facts.duration - 0.001) call.arguments[key("end")] = range->second;
        }
    }
    return std::vector{call};
}

RuleBasedPlanner::Calls cameraRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords camera{"camera", "webcam", "cam", "face", "facecam", "bubble", "my video"};
    static const PlannerWords bigger{"bigger", "larger", "grow", "increase", "enlarge", "huge", "more prominent"};
    static const PlannerWords smaller{"smaller", "shrink", "tiny", "decrease", "less prominent", "reduce"};
    static const PlannerWords circle{"circle", "round", "circular"};
    static const PlannerWords square{"square"};
    static const PlannerWords rounded{"rounded", "rectangle", "rounded rectangle", "rect"};
    static const std::array<std::pair<const char*, PlannerWords>, 9> anchors = {{
        {"topLeft", {"top left", "top-left", "upper left", "top left corner"}},
        {"topRight", {"top right", "top-right", "upper right"}},
        {"bottomLeft", {"bottom left", "bottom-left", "lower left"}},
        {"bottomRight", {"bottom right", "bottom-right", "lower right"}},
        {"topCenter", {"top centre", "top center", "top middle", "top", "above"}},
        {"bottomCenter", {"bottom centre", "bottom center", "bottom middle", "bottom", "below"}},
        {"middleLeft", {"left", "left side", "middle left"}},
        {"middleRight", {"right", "right side", "middle right"}},
        {"center", {"centre", "center", "middle"}},
    }};
    if (!camera.mentionedIn(clause)) return std::nullopt;
    if (const auto layout = layoutChoice(clause, true)) return layoutCall(*layout, clause, facts);
    for (const auto& [anchor, words] : anchors)
        if (words.mentionedIn(clause)) return one("move_camera", {{key("anchor"), anchor}});
    if (bigger.mentionedIn(clause)) return one("resize_camera", {{key("factor"), 1.3}});
    if (smaller.mentionedIn(clause)) return one("resize_camera", {{key("factor"), 0.75}});
    if (circle.mentionedIn(clause)) return one("camera_shape", {{key("shape"), "circle"}});
    if (square.mentionedIn(clause)) return one("camera_shape", {{key("shape"), "square"}});
    if (rounded.mentionedIn(clause)) return one("camera_shape", {{key("shape"), "roundedRect"}});
    return std::nullopt;
}

RuleBasedPlanner::Calls layoutRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    if (const auto layout = layoutChoice(clause, false)) return layoutCall(*layout, clause, facts);
    return std::nullopt;
}

// ---- Versions and look -----------------------------------------------------------------------

RuleBasedPlanner::Calls versionRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const std::array<std::pair<const char*, PlannerWords>, 5> formats = {{
        {"9:16", {"vertical", "9:16", "9x16", "portrait", "reel", "reels", "tiktok", "story", "stories", "shorts", "youtube shorts"}},
        {"4:5", {"4:5", "4x5", "feed", "instagram post", "instagram feed"}},
        {"1:1", {"square", "1:1", "1x1"}},
        {"4:3", {"4:3", "4x3"}},
        {"16:9", {"landscape", "16:9", "16x9", "horizontal", "widescreen", "wide screen"}},
    }};
    static const PlannerWords newWords{"new", "another", "add a", "extra", "second", "also", "copy"};
    static const PlannerWords portrait{"portrait"};
    const char* first = nullptr;
    qsizetype firstAt = -1;
    bool fourFive = false;
    for (const auto& [format, words] : formats) {
        const qsizetype at = words.firstIndexIn(clause);
        if (at < 0) continue;
        if (QLatin1StringView(format) == QLatin1StringView("4:5")) fourFive = true;
        if (!first || at < firstAt) first = format, firstAt = at;
    }
    if (!first) return std::nullopt;
    if (QLatin1StringView(first) == QLatin1StringView("9:16") && fourFive && portrait.mentionedIn(clause)) first = "4:5";
    Args args{{key("format"), first}};
    if (newWords.mentionedIn(clause)) args[key("new")] = true;
    return one("set_version", std::move(args));
}

RuleBasedPlanner::Calls wallpaperRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords wallpaperWords{"wallpaper", "background", "backdrop", "bg"};
    static const PlannerWords change{"use", "switch to", "try", "change to"};
    static const PlannerWords pointerOrClicks{"cursor", "pointer", "mouse", "click", "clicks", "click effect", "click effects"};
    static const QStringList names = [] {
        QStringList list;
        for (const Wallpaper& wallpaper : Wallpaper::all()) list << wallpaper.name;
        for (const NamedBackground& preset : Background::presets()) list << preset.name;
        std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return list;
    }();
    QString found;
    for (const QString& name : names) {
        const QString lower = name.toLower();
        if (clause.contains(u' ' + lower + u' ') || clause.contains(u' ' + QString(lower).replace(u' ', u'-') + u' ')) {
            found = name;
            break;
        }
    }
    if (found.isEmpty()) return std::nullopt;
    if (!wallpaperWords.mentionedIn(clause) && !change.mentionedIn(clause)) return std::nullopt;
    // Wallpapers share names with pointer themes and click effects ("Ripple", "Vistrel"): a
    // clause about the pointer or the clicks that never says wallpaper is left to their rules.
    if (!wallpaperWords.mentionedIn(clause) && pointerOrClicks.mentionedIn(clause)) return std::nullopt;
    const auto match = NiloTools::background(found);
    return one("set_wallpaper", {{key("name"), match ? match->name : found}});
}

RuleBasedPlanner::Calls shadowRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords shadow{"shadow", "shadows", "drop shadow"};
    static const PlannerWords none{"no", "none", "remove", "without", "off", "lose"};
    static const PlannerWords floating{"floating", "float", "lifted", "big"};
    static const PlannerWords hard{"hard", "sharp", "strong", "crisp"};
    if (!shadow.mentionedIn(clause)) return std::nullopt;
    const char* style = none.mentionedIn(clause) ? "none" : floating.mentionedIn(clause) ? "floating"
                        : hard.mentionedIn(clause) ? "hard" : "soft";
    return one("set_shadow", {{key("style"), style}});
}

RuleBasedPlanner::Calls frameRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords frame{"frame", "device frame", "mockup", "device"};
    static const PlannerWords laptop{"macbook", "laptop", "mac book"};
    static const PlannerWords browser{"browser", "safari", "chrome"};
    static const PlannerWords window{"window"};
    static const PlannerWords no{"no", "remove", "without", "none", "off"};
    static const PlannerWords deviceFrame{"device frame"};
    if (laptop.mentionedIn(clause)) return one("set_device_frame", {{key("frame"), "macBook"}});
    if (browser.mentionedIn(clause)) {
        if (frame.mentionedIn(clause) || window.mentionedIn(clause)) return one("set_device_frame", {{key("frame"), "browser"}});
    } else if (frame.mentionedIn(clause) && no.mentionedIn(clause)) {
        return one("set_device_frame", {{key("frame"), "none"}});
    }
    if (deviceFrame.mentionedIn(clause)) return one("set_device_frame", {{key("frame"), "macBook"}});
    return std::nullopt;
}

double tenths(double value) { return std::round(value * 10) / 10; }

RuleBasedPlanner::Calls cursorRule(const QString& clause, const RuleBasedPlanner::Facts& facts) {
    static const PlannerWords pointer{"cursor", "pointer", "mouse"};
    static const PlannerWords system{"system", "default", "normal"};
    static const PlannerWords bigger{"bigger", "larger", "huge", "increase"};
    static const PlannerWords smaller{"smaller", "tiny", "shrink", "decrease"};
    static const PlannerWords hide{"hide", "no", "remove", "without", "off", "invisible"};
    static const PlannerWords show{"show", "visible", "back"};
    if (!pointer.mentionedIn(clause)) return std::nullopt;
    for (const auto& entry : kEnumTexts<CursorTheme>) {
        if (entry.value == CursorTheme::system) continue;
        const QString name = QString::fromLatin1(entry.text);
        if (clause.contains(u' ' + name + u' ')) return one("set_cursor", {{key("theme"), name}});
    }
    if (system.mentionedIn(clause)) return one("set_cursor", {{key("theme"), "system"}});
    const double size = facts.project.look().cursor.size;
    if (bigger.mentionedIn(clause)) return one("set_cursor", {{key("size"), std::min(4.0, tenths(size * 1.25))}});
    if (smaller.mentionedIn(clause)) return one("set_cursor", {{key("size"), std::max(0.5, tenths(size * 0.8))}});
    if (hide.mentionedIn(clause)) return one("set_cursor", {{key("visible"), false}});
    if (show.mentionedIn(clause)) return one("set_cursor", {{key("visible"), true}});
    return std::nullopt;
}

RuleBasedPlanner::Calls clickEffectRule(const QString& clause, const RuleBasedPlanner::Facts&) {
    static const PlannerWords click{"click", "clicks", "click effect", "click effects"};
    static const PlannerWords off{"no", "hide", "remove", "without", "off", "none"};
    if (!click.mentionedIn(clause)) return std::nullopt;
    for (const auto& entry : kEnumTexts<CursorStyle::ClickEffect>) {
        if (entry.value == CursorStyle::ClickEffect::none) continue;
        const QString name = QString::fromLatin1(entry.text);
        if (clause.contains(u' ' + name + u' ')) return one("set_click_effect", {{key("effect"), name}});
    }
    if (off.mentionedIn(clause)) return one("set_click_effect", {{key("effect"), "none"}});
    return std::nullopt;
}

} // namespace

bool PlannerRules::namesPrivateKind(const QString& clause) {
    const auto& kinds = privacyKinds();
    return std::any_of(kinds.begin(), kinds.end(), [&clause](const auto& kind) { return kind.second.mentionedIn(clause); });
}

std::optional<QString> PlannerRules::firstGroup(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch found = NiloRegexCache::regex(pattern).match(text);
    if (!found.hasMatch()) return std::nullopt;
    return found.captured(1);
}

void PlannerRules::addRange(NiloCall& call, std::optional<std::pair<double, double>> range, double duration) {
    if (!range) return;
    if (range->first > 0.001) call.arguments[QStringLiteral("start")] = range->first;
    if (range->second < duration - 0.001) call.arguments[QStringLiteral("end")] = range->second;
}

RuleBasedPlanner::Calls PlannerRules::polishRule(const QString& clause, const Facts& facts) {
    static const PlannerWords polish{"polish", "polish it", "clean it up", "clean up", "tidy", "tidy up", "everything",
                                     "professional", "make it better", "make it look good"};
    if (!polish.mentionedIn(clause)) return std::nullopt;
    const bool hasWords = facts.project.transcript && !facts.project.transcript->words.empty();
    std::vector<NiloCall> calls{{QStringLiteral("trim_edges"), {}}, {QStringLiteral("remove_pauses"), {{key("preset"), "normal"}}}};
    if (hasWords) calls.push_back({QStringLiteral("remove_fillers"), {}});
    if (!facts.log.clicks.empty()) calls.push_back({QStringLiteral("rebuild_zooms"), {{key("style"), "balanced"}}});
    if (hasWords && !facts.project.captions.burnIn) calls.push_back({QStringLiteral("captions"), {{key("on"), true}}});
    return calls;
}

const std::vector<PlannerRules::Rule>& PlannerRules::table() {
    static const std::vector<Rule> rules = {
        &targetRule, &guideRule,  &transcriptRule, &privacyRule,  &cardsRule,   &anglesRule,  &speedRule,
        &zoomRule,   &cutRule,    &edgesRule,      &pausesRule,   &fillersRule, &polishRule,  &captionsRule,
        &cameraRule, &layoutRule, &clipsRule,      &versionRule,  &wallpaperRule, &shadowRule, &frameRule,
        &cursorRule, &clickEffectRule, &titleRule, &voiceoverRule, &shortenRule,
    };
    return rules;
}

} // namespace vistrel
