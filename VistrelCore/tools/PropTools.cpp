#include "VistrelCore/tools/PropTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropPlacement.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"
#include "VistrelCore/tools/NiloTools.h"
#include "VistrelCore/tools/TargetSearch.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;

QString T(double seconds) { return NiloTime::text(seconds); }

RGBAColor brandColor(const Project& project, std::size_t index) {
    const std::vector<RGBAColor>& colors = project.look().brand.colors;
    if (colors.size() > index) return colors[index];
    return PropLibrary::colors()[index];
}

// Whether the kind's sample is words, so it is translated.
bool hasWordSample(const QString& id) {
    static const QSet<QString> ids = {
        QStringLiteral("here"),    QStringLiteral("newb"),   QStringLiteral("look"),    QStringLiteral("bubble"),
        QStringLiteral("tip"),     QStringLiteral("lower"),  QStringLiteral("note"),    QStringLiteral("info"),
        QStringLiteral("warnb"),   QStringLiteral("check"),  QStringLiteral("quote"),   QStringLiteral("title"),
        QStringLiteral("typer"),   QStringLiteral("chapter"), QStringLiteral("word"),   QStringLiteral("subbar"),
        QStringLiteral("hiword"),  QStringLiteral("subscribe"), QStringLiteral("follow"), QStringLiteral("comment"),
        QStringLiteral("poll")};
    return ids.contains(id);
}

} // namespace

QString PropNames::localizedName(const PropKind& kind) {
    if (kind.id == QLatin1String("hundred")) return kind.name;
    return NiloL10n::text(kind.name.toUtf8().constData());
}

std::optional<QString> PropNames::localizedSampleText(const PropKind& kind) {
    if (!kind.sampleText || !hasWordSample(kind.id)) return kind.sampleText;
    return NiloL10n::text(kind.sampleText->toUtf8().constData());
}

TimeRange propSpan(const Project& project, double time) {
    const double d = project.sourceDuration;
    if (d <= 0.1) return TimeRange(0, 0.1);
    if (d < PropLibrary::defaultDuration) return TimeRange(0, d);
    const double start = std::clamp(time, 0.0, d - PropLibrary::defaultDuration);
    return TimeRange(start, start + PropLibrary::defaultDuration);
}

// ---- add_prop ---------------------------------------------------------------------------------

QString AddPropTool::summary() {
    return QStringLiteral("Add a prop (an animated arrow, box, circle, highlight, spotlight, underline, step badge, speech "
                          "bubble, sticky note, sticker or text) on a named button or element you clicked (matched against "
                          "click labels), on click number N, at a moment, or at the playhead. Props on a click snap to "
                          "what was clicked and appear just before the click.");
}

const std::vector<NiloParameter>& AddPropTool::parameters() {
    static const std::vector<NiloParameter> list = [] {
        const QStringList emphases = choiceOptions<PropEmphasis>();
        return std::vector<NiloParameter>{
            {QStringLiteral("prop"), Kind::text(), true,
             QStringLiteral("Which prop: box, circle, arrow, spotlight, underline, step badge, speech bubble, sticky "
                            "note, pulse ring…")},
            {QStringLiteral("target"), Kind::text(), false, QStringLiteral("What to put it on, e.g. “Create button”")},
            {QStringLiteral("click"), Kind::number(1, 999), false, QStringLiteral("Or the click's number (1 is the first click)")},
            {QStringLiteral("at"), Kind::time(), false, QStringLiteral("Or when it appears (default the playhead)")},
            {QStringLiteral("text"), Kind::text(), false, QStringLiteral("Its text, for props that hold text")},
            {QStringLiteral("emphasis"), Kind::choice(emphases), false,
             QStringLiteral("What it does while shown: none, pulse, wiggle, bounce or glow")},
        };
    }();
    return list;
}

const std::vector<std::pair<QString, QString>>& AddPropTool::propNames() {
    static const std::vector<std::pair<QString, QString>> names = [] {
        std::vector<std::pair<QString, QString>> list;
        for (const PropKind& kind : PropLibrary::all()) list.emplace_back(kind.name.toLower(), kind.id);
        static constexpr std::array<std::pair<const char*, const char*>, 43> aliases = {{
            {"highlight", "box"},      {"box", "box"},           {"rectangle", "rect"},  {"outline", "glowbox"},
            {"note", "note"},          {"sticky", "note"},       {"post-it", "note"},    {"ring", "ring"},
            {"pulse", "ring"},         {"ripple", "ripple"},     {"badge", "step"},      {"step", "step"},
            {"number", "step"},        {"bubble", "bubble"},     {"callout", "bubble"},  {"tooltip", "tip"},
            {"spotlight", "spot"},     {"magnifier", "lens"},    {"magnifying glass", "lens"}, {"underline", "under"},
            {"squiggle", "squig"},     {"marker", "marker"},     {"highlighter", "marker"}, {"arrow", "arrow"},
            {"pointer", "arrow"},      {"hand", "hand"},         {"finger", "tap"},      {"emoji", "party"},
            {"confetti", "confetti"},  {"sparkle", "spark"},     {"thumbs up", "thumb"}, {"check mark", "ok"},
            {"tick", "ok"},            {"cross out", "strike"},  {"strike", "strike"},   {"redact", "redact"},
            {"pixelate", "pix"},       {"countdown", "timer"},   {"timer", "timer"},     {"qr", "qr"},
            {"title", "title"},        {"banner", "info"},       {"warning", "warnb"},
        }};
        for (const auto& [alias, id] : aliases) list.emplace_back(QString::fromUtf8(alias), QString::fromUtf8(id));
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return list;
    }();
    return names;
}

const PropKind* AddPropTool::kind(const QString& named) {
    const QString key = named.trimmed().toLower();
    if (const PropKind* byID = PropLibrary::kind(key)) return byID;
    for (const auto& [name, id] : propNames())
        if (name == key) return PropLibrary::kind(id);
    return nullptr;
}

AddPropTool::AddPropTool(const NiloArguments& arguments)
    : target_(arguments.text(QStringLiteral("target"))), at_(arguments.number(QStringLiteral("at"))),
      emphasis_(arguments.choice<PropEmphasis>(QStringLiteral("emphasis"))) {
    const QString named = arguments.text(QStringLiteral("prop")).value_or(QString());
    prop_ = kind(named);
    if (!prop_) throw NiloToolError::badArgument(NiloL10n::text("There's no prop called “%1”.").arg(named));
    if (const auto number = arguments.number(QStringLiteral("click"))) click_ = static_cast<int>(*number);
    if (const auto text = arguments.text(QStringLiteral("text")); text && !text->trimmed().isEmpty()) text_ = text;
}

QString AddPropTool::title() const {
    const QString shown = PropNames::localizedName(*prop_);
    if (target_) return NiloL10n::text("Add “%1” on “%2”").arg(shown, NiloTools::cleanTarget(*target_));
    if (click_) return NiloL10n::text("Add “%1” on click %2").arg(shown, QString::number(*click_));
    if (at_) return NiloL10n::text("Add “%1” at %2").arg(shown, T(*at_));
    return NiloL10n::text("Add “%1” at the playhead").arg(shown);
}

std::optional<NiloService> AddPropTool::neededService(const Project& project, const NiloContext& context) const {
    if (target_ && TargetSearch::needsScreenSearch(*target_, project, context)) return NiloService::findOnScreen;
    return std::nullopt;
}

NiloStepResult AddPropTool::run(Project& project, const NiloContext& context) const {
    const std::vector<std::size_t> kept = PropPlacement::keptClicks(context.log, project);
    const NRect crop = project.look().crop;
    const double aspect = std::max(1.0, project.capture.aspectRatio());
    const QString shown = PropNames::localizedName(*prop_);
    const auto inCrop = [&](const NPoint& point) {
        return NPoint{(point.x - crop.x) / std::max(crop.width, 0.0001), (point.y - crop.y) / std::max(crop.height, 0.0001)};
    };
    const auto output = [&](double source) { return T(context.timeMap.outputTime(source)); };

    NRect rect;
    double start = 0;
    std::optional<std::size_t> clickIndex;
    QString summary;
    if (target_) {
        const NiloElementMatcher::Match match = TargetSearch::find(*target_, project, context);
        const auto& clicks = context.log.clicks;
        std::optional<std::size_t> clicked;
        if (match.source == NiloElementMatcher::Match::Source::click)
            for (std::size_t i = 0; i < clicks.size() && !clicked; ++i)
                if (clicks[i].t == match.time && clicks[i].element && clicks[i].element->label &&
                    clicks[i].element->label->trimmed() == match.label)
                    clicked = i;
        if (clicked) {
            const PropPlacement::Placement placement = PropPlacement::place(*prop_, clicks[*clicked], crop, aspect);
            rect = placement.rect;
            start = placement.start;
            clickIndex = clicked;
            const auto position = std::find(kept.begin(), kept.end(), *clicked);
            const std::size_t number = position != kept.end() ? static_cast<std::size_t>(position - kept.begin()) + 1 : *clicked + 1;
            summary = NiloL10n::text("Adds “%1” on “%2” from %3, just before click %4.")
                          .arg(shown, match.label, output(propSpan(project, start).start), QString::number(number));
        } else {
            rect = PropPlacement::rect(*prop_, inCrop(match.point.value_or(NPoint::center)), crop, aspect);
            start = std::max(0.0, match.time - PropLibrary::leadIn);
            summary = NiloL10n::text("Adds “%1” on “%2” at %3.").arg(shown, match.label, output(propSpan(project, start).start));
        }
    } else if (click_) {
        if (*click_ < 1 || static_cast<std::size_t>(*click_) > kept.size())
            throw NiloToolError::unavailable(kept.empty()
                                                 ? NiloL10n::text("There are no clicks in this video.")
                                                 : NiloL10n::counted("This video has %n clicks.", static_cast<qint64>(kept.size())));
        const std::size_t index = kept[static_cast<std::size_t>(*click_ - 1)];
        const PropPlacement::Placement placement = PropPlacement::place(*prop_, context.log.clicks[index], crop, aspect);
        rect = placement.rect;
        start = placement.start;
        clickIndex = index;
        summary = NiloL10n::text("Adds “%1” on click %2 from %3.")
                      .arg(shown, QString::number(*click_), output(propSpan(project, start).start));
    } else {
        const double moment = at_ ? *at_ : context.playhead.value_or(0);
        start = context.sourceTime(moment);
        rect = PropPlacement::rect(*prop_, NPoint{0.5, 0.45}, crop, aspect);
        summary = NiloL10n::text("Adds “%1” in the middle of the picture at %2.").arg(shown, output(propSpan(project, start).start));
    }
    const std::optional<QString> text = text_ ? text_ : PropNames::localizedSampleText(*prop_);
    Annotation annotation = PropPlacement::makeProp(prop_->id, text.value_or(QString()), clickIndex,
                                                    propSpan(project, start), rect, brandColor(project, 0));
    if (emphasis_) annotation.prop->emphasis = *emphasis_;
    project.timeline.annotations.push_back(annotation);
    return NiloStepResult::changed(summary);
}

// ---- number_clicks and ring_clicks ------------------------------------------------------------

namespace {

NiloStepResult markClicks(Project& project, const NiloContext& context, const QString& id, std::size_t colorIndex,
                          const char* everyClick, const char* added) {
    if (PropPlacement::keptClicks(context.log, project).empty())
        throw NiloToolError::unavailable(NiloL10n::text("There are no clicks in this video."));
    const std::vector<Annotation> props = PropPlacement::stepProps(id, project, context.log, brandColor(project, colorIndex));
    if (props.empty()) throw NiloToolError::nothingToDo(NiloL10n::text(everyClick));
    project.timeline.annotations.insert(project.timeline.annotations.end(), props.begin(), props.end());
    return NiloStepResult::changed(NiloL10n::counted(added, static_cast<qint64>(props.size())));
}

} // namespace

QString NumberClicksTool::summary() {
    return QStringLiteral("Put a numbered step badge (1, 2, 3…) on every click, each appearing just before its click.");
}

QString NumberClicksTool::title() const { return NiloL10n::text("Number my clicks"); }

NiloStepResult NumberClicksTool::run(Project& project, const NiloContext& context) const {
    return markClicks(project, context, QStringLiteral("step"), 0,
                      NiloL10n::marked("Every click already has a step badge."),
                      NiloL10n::marked("Adds step badges to %n clicks."));
}

QString RingClicksTool::summary() {
    return QStringLiteral("Put a pulse ring on every click, appearing just before each click.");
}

QString RingClicksTool::title() const { return NiloL10n::text("Ring every click"); }

NiloStepResult RingClicksTool::run(Project& project, const NiloContext& context) const {
    return markClicks(project, context, QStringLiteral("ring"), 1,
                      NiloL10n::marked("Every click already has a pulse ring."),
                      NiloL10n::marked("Adds a pulse ring to %n clicks."));
}

} // namespace vistrel
