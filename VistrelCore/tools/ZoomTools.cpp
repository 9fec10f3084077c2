#include "VistrelCore/tools/ZoomTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"
#include "VistrelCore/tools/NiloTools.h"
#include "VistrelCore/tools/TargetSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;
using Match = NiloElementMatcher::Match;

QString T(double seconds) { return NiloTime::text(seconds); }


void sortByStart(std::vector<ZoomSegment>& zooms) {
    std::stable_sort(zooms.begin(), zooms.end(),
                     [](const ZoomSegment& a, const ZoomSegment& b) { return a.range.start < b.range.start; });
}

std::optional<std::size_t> zoomContaining(const std::vector<ZoomSegment>& zooms, double t) {
    for (std::size_t i = 0; i < zooms.size(); ++i)
        if (zooms[i].range.start <= t && t < zooms[i].range.end) return i;
    return std::nullopt;
}

qint64 percent(double fraction) { return static_cast<qint64>(std::round(fraction * 100)); }

} // namespace

// ---- add_zoom ---------------------------------------------------------------------------------

QString AddZoomTool::summary() {
    return QStringLiteral("Add a zoom at a moment, or on a named button or element you clicked (matched against click "
                          "labels, guide steps and narration).");
}

const std::vector<NiloParameter>& AddZoomTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("at"), Kind::time(), false, QStringLiteral("When the zoom starts (default the playhead)")},
        {QStringLiteral("target"), Kind::text(), false, QStringLiteral("What to zoom on, e.g. “Save button”")},
        {QStringLiteral("scale"), Kind::number(1.1, 4), false, QStringLiteral("How far to zoom in (default the auto-zoom depth)")},
        {QStringLiteral("length"), Kind::seconds(), false, QStringLiteral("How long it holds, in seconds")},
    };
    return list;
}

AddZoomTool::AddZoomTool(const NiloArguments& arguments)
    : at_(arguments.number(QStringLiteral("at"))), target_(arguments.text(QStringLiteral("target"))),
      scale_(arguments.number(QStringLiteral("scale"))), length_(arguments.number(QStringLiteral("length"))) {
    if (length_ && (*length_ < 0.5 || *length_ > 60))
        throw NiloToolError::badArgument(NiloL10n::text("A zoom holds for 0.5 to 60 seconds."));
}

QString AddZoomTool::title() const {
    if (target_) return NiloL10n::text("Zoom on “%1”").arg(NiloTools::cleanTarget(*target_));
    if (!at_) return NiloL10n::text("Add a zoom at the playhead");
    return NiloL10n::text("Add a zoom at %1").arg(T(*at_));
}

std::optional<NiloService> AddZoomTool::neededService(const Project& project, const NiloContext& context) const {
    if (target_ && TargetSearch::needsScreenSearch(*target_, project, context)) return NiloService::findOnScreen;
    return std::nullopt;
}

NiloStepResult AddZoomTool::run(Project& project, const NiloContext& context) const {
    const double scale = scale_.value_or(std::max(project.autoZoom.scale, 1.5));
    const double length = length_.value_or(3.0);
    const double duration = project.sourceDuration;
    double start = 0;
    double end = 0;
    ZoomSegment::Focus focus;
    QString found;
    if (target_) {
        const Match match = TargetSearch::find(*target_, project, context);
        const double t = match.time;
        start = t - 1.5 > 0 ? t - 1.5 : 0;
        end = std::max(start, std::min(t + length, duration));
        focus = match.point ? ZoomSegment::Focus::fixed(*match.point) : ZoomSegment::Focus::followCursor();
        const QString when = T(context.timeMap.outputTime(t));
        if (match.source == Match::Source::word)
            found = NiloL10n::text("“%1” is mentioned at %2.").arg(match.label, when);
        else if (match.source == Match::Source::screenText && !match.clicked)
            found = NiloL10n::text("“%1” is on screen at %2.").arg(match.label, when);
        else
            found = NiloL10n::text("“%1” is clicked at %2.").arg(match.label, when);
    } else {
        const std::optional<double> moment = at_ ? at_ : context.playhead;
        if (!moment) throw NiloToolError::badArgument(NiloL10n::text("Say when to zoom, or what to zoom on."));
        const double outputLength = context.timeMap.outputDuration();
        start = context.sourceTime(*moment);
        end = *moment < outputLength ? context.sourceTime(std::min(outputLength, *moment + length))
                                     : std::min(duration, start + length);
        end = std::max(std::min(std::max(end, start), duration), start);
        focus = context.log.cursor.empty() ? ZoomSegment::Focus::fixed(NPoint::center) : ZoomSegment::Focus::followCursor();
    }
    if (end - start < 0.3) throw NiloToolError::badArgument(NiloL10n::text("That's too close to the end for a zoom."));

    const ZoomSegment added(TimeRange(start, end), std::clamp(scale, 1.0, 4.0), focus, ZoomSegment::Source::manual);
    int replaced = 0;
    int shortened = 0;
    std::vector<ZoomSegment> kept;
    for (ZoomSegment zoom : project.timeline.zooms) {
        if (end <= zoom.range.start || zoom.range.end <= start) {
            kept.push_back(zoom);
            continue;
        }
        std::optional<TimeRange> left;
        std::optional<TimeRange> right;
        if (start > zoom.range.start) left = TimeRange(zoom.range.start, start);
        if (zoom.range.end > end) right = TimeRange(end, zoom.range.end);
        std::optional<TimeRange> longest = left;
        if (right && (!longest || right->duration() > longest->duration())) longest = right;
        if (!longest || longest->duration() < 0.8) {
            ++replaced;
            continue;
        }
        zoom.range = *longest;
        kept.push_back(zoom);
        ++shortened;
    }
    kept.push_back(added);
    sortByStart(kept);
    project.timeline.zooms = kept;

    QStringList sentences{found};
    sentences.append(NiloL10n::text("Adds a %1× zoom from %2 to %3.")
                         .arg(NiloL10n::locale().toString(added.scale, 'f', 1), T(context.timeMap.outputTime(start)),
                              T(context.timeMap.outputTime(end))));
    if (replaced == 1) sentences.append(NiloL10n::text("It replaces the zoom there."));
    if (replaced > 1) sentences.append(NiloL10n::counted("It replaces %n zooms there.", replaced));
    if (shortened == 1) sentences.append(NiloL10n::text("It shortens the zoom next to it."));
    if (shortened > 1) sentences.append(NiloL10n::counted("It shortens %n zooms next to it.", shortened));
    return NiloStepResult::changed(NiloTools::joinSentences(sentences));
}

// ---- zoom_clicks ------------------------------------------------------------------------------

QString ZoomClicksTool::summary() {
    return QStringLiteral("Add a zoom on every click that has none, without touching the zooms already there.");
}

QString ZoomClicksTool::title() const { return NiloL10n::text("Zoom on the clicks that have no zoom"); }

NiloStepResult ZoomClicksTool::run(Project& project, const NiloContext& context) const {
    const std::vector<ClickEvent> clicks = ProjectZooms::clicksWithoutZoom(project, context.log.clicks);
    const std::vector<ZoomSegment> fresh =
        ZoomEngine::zoomSegments(clicks, project.timeline.zooms, project.autoZoom, project.sourceDuration);
    if (fresh.empty()) throw NiloToolError::nothingToDo(NiloL10n::text("Every click already has a zoom."));
    project.timeline.zooms.insert(project.timeline.zooms.end(), fresh.begin(), fresh.end());
    sortByStart(project.timeline.zooms);
    return NiloStepResult::changed(NiloL10n::counted("Adds %n zooms on clicks that had none.", static_cast<qint64>(fresh.size())));
}

// ---- remove_zooms -----------------------------------------------------------------------------

QString RemoveZoomsTool::summary() { return QStringLiteral("Remove all the zooms, or the ones between two moments."); }

const std::vector<NiloParameter>& RemoveZoomsTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("start"), Kind::time(), false, QStringLiteral("From here (default the start)")},
        {QStringLiteral("end"), Kind::time(), false, QStringLiteral("Until here (default the end)")},
    };
    return list;
}

RemoveZoomsTool::RemoveZoomsTool(const NiloArguments& arguments)
    : start_(arguments.number(QStringLiteral("start"))), end_(arguments.number(QStringLiteral("end"))) {}

QString RemoveZoomsTool::title() const {
    if (start_ && !end_) return NiloL10n::text("Remove the zooms %1–the end").arg(T(*start_));
    if (!end_) return NiloL10n::text("Remove the zooms");
    return NiloL10n::text("Remove the zooms %1–%2").arg(T(start_.value_or(0)), T(*end_));
}

NiloStepResult RemoveZoomsTool::run(Project& project, const NiloContext& context) const {
    const double lo = start_ ? context.sourceTime(*start_) : 0;
    const double hi = std::max(lo, end_ ? context.sourceTime(*end_) : std::numeric_limits<double>::max());
    std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const auto before = zooms.size();
    std::erase_if(zooms, [&](const ZoomSegment& z) { return z.range.start < hi && z.range.end > lo; });
    const auto removed = static_cast<qint64>(before - zooms.size());
    if (removed == 0)
        throw NiloToolError::nothingToDo(!start_ && !end_ ? NiloL10n::text("There are no zooms to remove.")
                                                          : NiloL10n::text("There are no zooms there."));
    if (!zooms.empty() || removed < 2) return NiloStepResult::changed(NiloL10n::counted("Removes %n zooms.", removed));
    return NiloStepResult::changed(NiloL10n::counted("Removes all %n zooms.", removed));
}

// ---- rebuild_zooms ----------------------------------------------------------------------------

QString RebuildZoomsTool::summary() {
    return QStringLiteral("Rebuild the automatic zooms from your clicks and typing, optionally in a style: roomy, "
                          "balanced or tight. Zooms you placed by hand stay.");
}

const std::vector<NiloParameter>& RebuildZoomsTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("style"), Kind::choice(choiceOptions<ZoomStyle>()), false, QStringLiteral("roomy, balanced or tight")},
    };
    return list;
}

RebuildZoomsTool::RebuildZoomsTool(const NiloArguments& arguments)
    : style_(arguments.choice<ZoomStyle>(QStringLiteral("style"))) {}

QString RebuildZoomsTool::title() const {
    if (!style_) return NiloL10n::text("Rebuild the zooms from your clicks");
    return NiloL10n::text("Rebuild the zooms (%1)").arg(NiloL10n::inSentence(NiloL10n::zoomStyleName(*style_)));
}

NiloStepResult RebuildZoomsTool::run(Project& project, const NiloContext& context) const {
    if (context.log.clicks.empty() && context.log.keys.empty())
        throw NiloToolError::unavailable(NiloL10n::text("There are no recorded clicks or typing to zoom on."));
    if (style_) ZoomStyles::apply(*style_, project.autoZoom);
    ZoomEngine::rebuild(project, context.log);
    const QString count = NiloL10n::counted("%n zooms in all", static_cast<qint64>(project.timeline.zooms.size()));
    const auto clicks = static_cast<qint64>(context.log.clicks.size());
    if (!style_)
        return NiloStepResult::changed(NiloL10n::counted("Rebuilds the zooms from your %n clicks: %1.", clicks).arg(count));
    return NiloStepResult::changed(NiloL10n::counted("Rebuilds the zooms from your %n clicks (%1): %2.", clicks)
                                       .arg(NiloL10n::zoomStyleName(*style_), count));
}

// ---- set_zoom_angle ---------------------------------------------------------------------------

QString SetZoomAngleTool::summary() {
    return QStringLiteral("Give zooms a 3D angle, as if the camera moved round the screen: one zoom (at a moment or on a "
                          "named element), every zoom, or the whole video. Position flat removes the angles.");
}

const std::vector<NiloParameter>& SetZoomAngleTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("apply_to"), Kind::choice(choiceOptions<Scope>()), false,
         QStringLiteral("zoom (one zoom), all (every zoom) or wholeVideo; default all, or zoom when a moment or target is given")},
        {QStringLiteral("at"), Kind::time(), false, QStringLiteral("The zoom playing at this moment")},
        {QStringLiteral("target"), Kind::text(), false, QStringLiteral("The zoom on this button or element, e.g. “Save”")},
        {QStringLiteral("position"), Kind::choice(choiceOptions<AnglePosition>()), false,
         QStringLiteral("Where the viewer stands: highLeft, high, highRight, left, flat, right, lowLeft, low, lowRight")},
        {QStringLiteral("depth"), Kind::number(0, 1), false, QStringLiteral("How far it tilts, 0 to 1 (default 0.55)")},
        {QStringLiteral("motion"), Kind::choice(choiceOptions<AngleMotion>()), false,
         QStringLiteral("settle (tilts in, flattens while holding), hold or float")},
        {QStringLiteral("vary"), Kind::flag(), false, QStringLiteral("Each zoom picks a different nearby angle")},
        {QStringLiteral("lean"), Kind::flag(), false, QStringLiteral("Lean a little further toward the click (default yes)")},
    };
    return list;
}

SetZoomAngleTool::SetZoomAngleTool(const NiloArguments& arguments)
    : at_(arguments.number(QStringLiteral("at"))), target_(arguments.text(QStringLiteral("target"))),
      position_(arguments.choice<AnglePosition>(QStringLiteral("position"))), depth_(arguments.number(QStringLiteral("depth"))),
      motion_(arguments.choice<AngleMotion>(QStringLiteral("motion"))), vary_(arguments.flag(QStringLiteral("vary"))),
      lean_(arguments.flag(QStringLiteral("lean"))) {
    scope_ = arguments.choice<Scope>(QStringLiteral("apply_to")).value_or(!at_ && !target_ ? Scope::all : Scope::zoom);
    if (scope_ == Scope::zoom && !at_ && !target_)
        throw NiloToolError::badArgument(NiloL10n::text("Say which zoom: a moment or what it's on."));
    if (!position_ && !depth_ && !motion_ && vary_ != true)
        throw NiloToolError::badArgument(NiloL10n::text("set_zoom_angle needs a position (or vary)."));
}

QString SetZoomAngleTool::positionPhrase(AnglePosition position) {
    static constexpr std::array phrases = {NiloL10n::marked("from the high left"),
                                           NiloL10n::marked("from above"),
                                           NiloL10n::marked("from the high right"),
                                           NiloL10n::marked("from the left"),
                                           NiloL10n::marked("flat"),
                                           NiloL10n::marked("from the right"),
                                           NiloL10n::marked("from the low left"),
                                           NiloL10n::marked("from below"),
                                           NiloL10n::marked("from the low right")};
    return NiloL10n::text(phrases[static_cast<std::size_t>(position)]);
}

ZoomAngle SetZoomAngleTool::resolvedAngle(const std::optional<ZoomAngle>& current) const {
    AnglePosition position = position_ ? *position_ : current ? current->position : AnglePosition::high;
    if (!position_ && vary_ == true && current && current->isFlat()) position = AnglePosition::high;
    double depth = depth_ ? *depth_ : current ? current->depth : ZoomAngle::kDefaultDepth;
    if (!std::isfinite(depth)) depth = ZoomAngle::kDefaultDepth;
    const AngleMotion motion = motion_ ? *motion_ : current ? current->motion : AngleMotion::settle;
    const bool lean = lean_ ? *lean_ : current ? current->leanIntoClick : true;
    return ZoomAngle(position, std::clamp(depth, 0.0, 1.0), motion, lean);
}

QString SetZoomAngleTool::title() const {
    QString subject;
    switch (scope_) {
    case Scope::all: subject = NiloL10n::text("every zoom"); break;
    case Scope::wholeVideo: subject = NiloL10n::text("the whole video"); break;
    case Scope::zoom:
        subject = target_ ? NiloL10n::text("the zoom on “%1”").arg(NiloTools::cleanTarget(*target_))
                  : !at_  ? NiloL10n::text("the zoom")
                          : NiloL10n::text("the zoom at %1").arg(T(*at_));
        break;
    }
    if (position_ == AnglePosition::flat)
        return scope_ == Scope::zoom ? NiloL10n::text("Make %1 flat").arg(subject) : NiloL10n::text("Make the zooms flat");
    if (vary_ == true && (scope_ != Scope::zoom || !position_))
        return NiloL10n::text("Give %1 varied 3D angles").arg(subject);
    return NiloL10n::text("Tilt %1 %2").arg(subject, positionPhrase(resolvedAngle(std::nullopt).position));
}

std::optional<NiloService> SetZoomAngleTool::neededService(const Project& project, const NiloContext& context) const {
    if (scope_ == Scope::zoom && target_ && TargetSearch::needsScreenSearch(*target_, project, context))
        return NiloService::findOnScreen;
    return std::nullopt;
}

QString SetZoomAngleTool::details(double depth, AngleMotion motion) const {
    return NiloL10n::text("%1% deep, %2")
        .arg(QString::number(percent(depth)), NiloL10n::inSentence(NiloL10n::angleMotionName(motion)));
}

NiloStepResult SetZoomAngleTool::run(Project& project, const NiloContext& context) const {
    return scope_ == Scope::zoom ? runOnZoom(project, context) : runOnSettings(project);
}

NiloStepResult SetZoomAngleTool::runOnSettings(Project& project) const {
    std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const AngleSettings settings = project.look().angles;
    if (position_ == AnglePosition::flat) {
        const bool anyOwn = std::any_of(zooms.begin(), zooms.end(), [](const ZoomSegment& z) { return z.angle.has_value(); });
        if (settings.isDefault() && !anyOwn) throw NiloToolError::nothingToDo(NiloL10n::text("The zooms are already flat."));
        project.updateLook([](Look& look) { look.angles = AngleSettings{}; });
        for (ZoomSegment& zoom : zooms) zoom.angle.reset();
        return NiloStepResult::changed(NiloL10n::text("Makes every zoom flat again: no 3D angles."));
    }
    const ZoomAngle angle = resolvedAngle(settings.angle);
    const bool vary = vary_.value_or(settings.vary);
    project.updateLook([&](Look& look) {
        look.angles.angle = angle;
        look.angles.scope = scope_ == Scope::wholeVideo ? AngleScope::wholeVideo : AngleScope::allZooms;
        look.angles.vary = vary;
    });
    for (ZoomSegment& zoom : zooms) zoom.angle.reset();
    const auto n = static_cast<qint64>(zooms.size());
    const QString phrase = positionPhrase(angle.position);
    const QString head = vary     ? NiloL10n::counted("Gives each of the %n zooms its own nearby 3D angle, starting %1", n).arg(phrase)
                         : n == 1 ? NiloL10n::text("Tilts the zoom %1").arg(phrase)
                                  : NiloL10n::counted("Tilts all %n zooms %1", n).arg(phrase);
    QStringList parts{details(angle.depth, angle.motion)};
    if (scope_ == Scope::wholeVideo) parts.append(NiloL10n::text("with a gentle lean between zooms"));
    const QString joined = parts.join(NiloL10n::isEnglish() ? QStringLiteral(", ") : QStringLiteral("、"));
    if (scope_ == Scope::wholeVideo || n > 0) return NiloStepResult::changed(NiloL10n::text("%1, %2.").arg(head, joined));
    return NiloStepResult::changed(
        NiloL10n::text("%1, %2 (there are no zooms yet: new ones will use it).").arg(head, joined));
}

NiloStepResult SetZoomAngleTool::runOnZoom(Project& project, const NiloContext& context) const {
    const bool flat = position_ == AnglePosition::flat;
    std::optional<std::size_t> index;
    QString sentence;
    if (target_) {
        const Match match = TargetSearch::find(*target_, project, context);
        index = zoomContaining(project.timeline.zooms, match.time);
        if (index) {
            const QString when = T(context.timeMap.outputTime(project.timeline.zooms[*index].range.start));
            sentence = flat ? NiloL10n::text("Flattens the zoom on “%1” (%2)").arg(match.label, when)
                            : NiloL10n::text("Tilts the zoom on “%1” (%2)").arg(match.label, when);
        } else {
            NiloArguments onlyTarget;
            onlyTarget.values[QStringLiteral("target")] = *target_;
            AddZoomTool(onlyTarget).run(project, context);
            index = zoomContaining(project.timeline.zooms, match.time);
            if (!index) throw NiloToolError::unavailable(NiloL10n::text("There's no zoom there."));
            const QString when = T(context.timeMap.outputTime(match.time));
            sentence = flat ? NiloL10n::text("Adds a zoom on “%1” at %2 and flattens it").arg(match.label, when)
                            : NiloL10n::text("Adds a zoom on “%1” at %2 and tilts it").arg(match.label, when);
        }
    } else if (at_) {
        const double t = context.sourceTime(*at_);
        const std::vector<ZoomSegment>& zooms = project.timeline.zooms;
        index = zoomContaining(zooms, t);
        if (!index) {
            for (std::size_t i = 0; i < zooms.size(); ++i) {
                const double distance = std::abs(zooms[i].range.start - t);
                if (distance >= 1.5) continue;
                if (!index) {
                    index = i;
                    continue;
                }
                const double best = std::abs(zooms[*index].range.start - t);
                if (distance < best || (distance == best && zooms[i].range.start < zooms[*index].range.start)) index = i;
            }
        }
        if (!index) throw NiloToolError::unavailable(NiloL10n::text("There's no zoom at %1.").arg(T(*at_)));
        const QString when = T(context.timeMap.outputTime(zooms[*index].range.start));
        sentence = flat ? NiloL10n::text("Flattens the zoom at %1").arg(when) : NiloL10n::text("Tilts the zoom at %1").arg(when);
    } else {
        throw NiloToolError::unavailable(NiloL10n::text("There's no zoom there."));
    }

    ZoomSegment& zoom = project.timeline.zooms[*index];
    std::optional<ZoomAngle> current = project.zoomAngle(zoom);
    if (current && current->isFlat()) current.reset();
    const ZoomAngle angle = resolvedAngle(current);
    if (zoom.angle && *zoom.angle == angle)
        throw NiloToolError::nothingToDo(NiloL10n::text("That zoom already has this angle."));
    zoom.angle = angle;
    zoom.source = ZoomSegment::Source::manual;
    if (flat) return NiloStepResult::changed(sentence + NiloL10n::fullStop());
    return NiloStepResult::changed(NiloL10n::text("%1 %2, %3.").arg(sentence, positionPhrase(angle.position),
                                                                      details(angle.depth, angle.motion)));
}

} // namespace vistrel
