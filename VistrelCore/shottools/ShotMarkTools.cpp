#include "VistrelCore/shottools/ShotMarkTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/shots/StepNumbering.h"
#include "VistrelCore/shottools/ShotElementFinder.h"
#include "VistrelCore/shottools/ShotSpace.h"
#include "VistrelCore/shottools/ShotToolSupport.h"
#include "VistrelCore/tools/NiloTools.h"

namespace vistrel {

using namespace ShotToolSupport;

namespace {

using Kind = NiloParameter::Kind;
using Known = ShotAnnotation::Kind::Known;

// A found place grown by three points each side (under a quarter scale, by 0.75 px), unclamped.
NRect paddedBlur(const NRect& place, const Shot& shot, const ShotPixelSize& size) {
    const double pad = shot.capture.scale > 0.25 ? 3 * shot.capture.scale : 0.75;
    const double dx = pad / size.width, dy = pad / size.height;
    return {place.x - dx, place.y - dy, place.width + 2 * dx, place.height + 2 * dy};
}

// Appends one blur mark per place and answers their ids.
std::vector<QUuid> appendBlurs(Shot& shot, const std::vector<NRect>& places, const ShotPixelSize& size) {
    std::vector<ShotAnnotation> marks;
    for (const NRect& place : places)
        marks.push_back(ShotAnnotation::mark(Known::blur, paddedBlur(place, shot, size)));
    std::vector<QUuid> ids;
    for (ShotAnnotation& mark : marks) {
        ids.push_back(mark.id);
        shot.annotations.push_back(std::move(mark));
    }
    return ids;
}

ShotElementFinder::Found findOrThrow(const QString& target, const ShotNiloContext& context,
                                     const Shot& shot) {
    const auto found = ShotElementFinder::find(target, textLines(context), visibleArea(shot));
    if (!found)
        throw NiloToolError::nothingToDo(
            NiloL10n::text("“%1” isn't on this shot.").arg(NiloTools::cleanTarget(target)));
    return *found;
}

const NiloParameter& elementTarget() {
    static const NiloParameter parameter{QStringLiteral("target"), Kind::text(), true,
                                         QStringLiteral("The element's text, e.g. Save")};
    return parameter;
}

} // namespace

// ---- blur_private -----------------------------------------------------------------------------

QString BlurPrivateTool::summary() {
    return QStringLiteral(
        "Blur private text the privacy scan finds on the shot (emails, phone numbers, card numbers, API "
        "keys, bank accounts, IP addresses), or only one kind.");
}

const std::vector<NiloParameter>& BlurPrivateTool::parameters() {
    static const std::vector<NiloParameter> list = [] {
        QStringList kinds;
        for (const PIIDetector::Kind kind : PIIDetector::kAllKinds)
            kinds << PIIDetector::rawValue(kind);
        return std::vector<NiloParameter>{
            {QStringLiteral("kind"), Kind::choice(kinds), false,
             QStringLiteral("Only this kind: email, phone, card, secret, iban, ip, face, or (only when asked "
                            "for) money or "
                            "name; default everything private except money and names")},
        };
    }();
    return list;
}

BlurPrivateTool::BlurPrivateTool(const NiloArguments& arguments)
    : kind_(PIIDetector::kindFromRawValue(textArgument(arguments, "kind"))) {}

QString BlurPrivateTool::title() const {
    if (!kind_) return NiloL10n::text("Blur anything private");
    return NiloL10n::text("Blur the %1").arg(NiloL10n::privacyKindName(*kind_));
}

std::optional<ShotNiloService> BlurPrivateTool::neededService(const ShotNiloContext& context) const {
    if (context.findings) return std::nullopt;
    return ShotNiloService::privacyScan;
}

ShotNiloStepResult BlurPrivateTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const NRect area = visibleArea(work.shot);
    std::size_t matching = 0;
    std::vector<ShotPrivateItem> open;
    for (const ShotPrivateItem& item : context.findings.value_or(std::vector<ShotPrivateItem>{})) {
        if (kind_ && item.kind != *kind_) continue;
        ++matching;
        if (ShotElementFinder::isBlurred(item.rect, work.shot) ||
            !ShotElementFinder::contains(area, item.rect.center()))
            continue;
        open.push_back(item);
    }
    if (open.empty()) {
        if (matching > 0) throw NiloToolError::nothingToDo(NiloL10n::text("It's blurred already."));
        if (!kind_) throw NiloToolError::nothingToDo(NiloL10n::text("Nothing private spotted on this shot."));
        throw NiloToolError::nothingToDo(
            NiloL10n::text("No %1 on this shot.").arg(NiloL10n::privacyKindName(*kind_)));
    }
    std::vector<NRect> places;
    QStringList shown;
    for (const ShotPrivateItem& item : open) {
        places.push_back(item.rect);
        shown << item.maskedText();
    }
    const std::vector<QUuid> ids = appendBlurs(work.shot, places, context.pixelSize);
    return ShotNiloStepResult::changed(
        NiloL10n::text("Blurs %1 · found by privacy scan.").arg(NiloL10n::joinedList(shown)), ids);
}

// ---- blur_text --------------------------------------------------------------------------------

QString BlurTextTool::summary() {
    return QStringLiteral("Blur every place some text appears on the shot (a name, a number, a word).");
}

const std::vector<NiloParameter>& BlurTextTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("match"), Kind::text(), true,
         QStringLiteral("The text to blur, as it reads on the shot")},
    };
    return list;
}

BlurTextTool::BlurTextTool(const NiloArguments& arguments) : match_(textArgument(arguments, "match")) {}

QString BlurTextTool::title() const {
    return NiloL10n::text("Blur “%1”").arg(match_);
}

std::optional<ShotNiloService> BlurTextTool::neededService(const ShotNiloContext& context) const {
    return needsText(context);
}

ShotNiloStepResult BlurTextTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    std::vector<NRect> places;
    for (const NRect& place : ShotElementFinder::places(match_, textLines(context), visibleArea(work.shot)))
        if (!ShotElementFinder::isBlurred(place, work.shot)) places.push_back(place);
    if (places.empty())
        throw NiloToolError::nothingToDo(
            NiloL10n::text("“%1” isn't on this shot (or it's blurred already).").arg(match_));
    const std::vector<QUuid> ids = appendBlurs(work.shot, places, context.pixelSize);
    return ShotNiloStepResult::changed(NiloL10n::text("Blurs “%1” in %2 places.")
                                           .arg(match_, QString::number(static_cast<qint64>(ids.size()))),
                                       ids);
}

// ---- add_step ---------------------------------------------------------------------------------

QString AddStepTool::summary() {
    return QStringLiteral(
        "Put the next numbered step on a button or element named by its text (\"Save\"), found by "
        "reading the shot.");
}

const std::vector<NiloParameter>& AddStepTool::parameters() {
    static const std::vector<NiloParameter> list = {
        elementTarget(),
        {QStringLiteral("text"), Kind::text(), false,
         QStringLiteral("The step's instruction (for Use in Guide); default “Click <target>”")},
    };
    return list;
}

AddStepTool::AddStepTool(const NiloArguments& arguments)
    : target_(textArgument(arguments, "target")), text_(arguments.text(QStringLiteral("text"))) {}

QString AddStepTool::title() const {
    return NiloL10n::text("Number the %1 button").arg(NiloTools::cleanTarget(target_));
}

std::optional<ShotNiloService> AddStepTool::neededService(const ShotNiloContext& context) const {
    return needsText(context);
}

ShotNiloStepResult AddStepTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const ShotElementFinder::Found found = findOrThrow(target_, context, work.shot);
    const NRect area = visibleArea(work.shot);
    const NRect& e = found.rect;
    const double s = pointScale(work.shot);
    const double gap = 28 * s / context.pixelSize.width, radius = 14 * s / context.pixelSize.width;
    // Beside the element on the left, unless the badge would stick out of the visible area there.
    const double x = e.x - gap - radius < area.x ? e.x + e.width + gap : e.x - gap;
    const double y = e.y + e.height / 2;

    const std::vector<ShotAnnotation> steps = StepNumbering::steps(work.shot.annotations);
    const RGBAColor color = steps.empty() ? ShotAnnotation::defaultColor() : steps.back().color;
    const auto style = steps.empty() ? ShotAnnotation::StepStyle::numbers : steps.back().stepStyle;
    const QString instruction = text_ ? *text_ : NiloL10n::text("Click “%1”").arg(found.label);
    ShotAnnotation mark = ShotAnnotation::step({x, y}, color, style, instruction);
    const QUuid id = mark.id;
    work.shot.annotations.push_back(std::move(mark));
    const QString label = StepNumbering::label(static_cast<int>(steps.size()) + 1, style);
    return ShotNiloStepResult::changed(
        NiloL10n::text("Adds step %1 on “%2” · found by on-screen text.").arg(label, found.label), {id});
}

// ---- add_arrow --------------------------------------------------------------------------------

QString AddArrowTool::summary() {
    return QStringLiteral("Draw an arrow pointing at a button or element named by its text.");
}

const std::vector<NiloParameter>& AddArrowTool::parameters() {
    static const std::vector<NiloParameter> list = {elementTarget()};
    return list;
}

AddArrowTool::AddArrowTool(const NiloArguments& arguments) : target_(textArgument(arguments, "target")) {}

QString AddArrowTool::title() const {
    return NiloL10n::text("Point an arrow at %1").arg(NiloTools::cleanTarget(target_));
}

std::optional<ShotNiloService> AddArrowTool::neededService(const ShotNiloContext& context) const {
    return needsText(context);
}

ShotNiloStepResult AddArrowTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const ShotElementFinder::Found found = findOrThrow(target_, context, work.shot);
    const NRect area = visibleArea(work.shot);
    const NRect& e = found.rect;
    const double left = e.x - area.x, right = area.x + area.width - (e.x + e.width);
    const double above = e.y - area.y, below = area.y + area.height - (e.y + e.height);
    const double s = pointScale(work.shot);
    const double w = context.pixelSize.width, h = context.pixelSize.height;
    // The tip sits at the element's corner that faces the roomier side; the tail lies further out.
    const bool onRight = left < right, onBottom = above < below;
    const NPoint tip{onRight ? e.x + e.width + 6 * s / w : e.x - 6 * s / w,
                     onBottom ? e.y + e.height + 6 * s / h : e.y - 6 * s / h};
    const NPoint tail{tip.x + (onRight ? 1 : -1) * 80 * s / w, tip.y + (onBottom ? 1 : -1) * 64 * s / h};
    ShotAnnotation mark = ShotAnnotation::arrow(tail, tip, ShotAnnotation::defaultColor());
    const QUuid id = mark.id;
    work.shot.annotations.push_back(std::move(mark));
    return ShotNiloStepResult::changed(
        NiloL10n::text("Points an arrow at “%1” · found by on-screen text.").arg(found.label), {id});
}

// ---- add_text ---------------------------------------------------------------------------------

QString AddTextTool::summary() {
    return QStringLiteral("Add a text label: top, bottom, a corner or the centre.");
}

const std::vector<NiloParameter>& AddTextTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("text"), Kind::text(), true, QStringLiteral("The words")},
        {QStringLiteral("position"),
         Kind::choice({QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("topLeft"),
                       QStringLiteral("topRight"), QStringLiteral("bottomLeft"),
                       QStringLiteral("bottomRight"), QStringLiteral("center")}),
         false,
         QStringLiteral("top, bottom, topLeft, topRight, bottomLeft, bottomRight or center; default top")},
    };
    return list;
}

AddTextTool::AddTextTool(const NiloArguments& arguments)
    : text_(textArgument(arguments, "text")),
      position_(arguments.text(QStringLiteral("position")).value_or(QStringLiteral("top"))) {}

QString AddTextTool::title() const {
    return NiloL10n::text("Add the label “%1”").arg(text_);
}

ShotNiloStepResult AddTextTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    constexpr double fontSize = ShotAnnotation::kDefaultFontSize;
    ShotAnnotation mark = ShotAnnotation::mark(
        Known::text, ShotSpace{work.shot, context.pixelSize}.textRect(text_, position_, fontSize));
    mark.text = text_;
    const QUuid id = mark.id;
    work.shot.annotations.push_back(std::move(mark));
    const char* sentence = NiloL10n::marked("Adds “%1” at the top.");
    if (position_ == QLatin1String("bottom"))
        sentence = NiloL10n::marked("Adds “%1” at the bottom.");
    else if (position_ == QLatin1String("center"))
        sentence = NiloL10n::marked("Adds “%1” in the middle.");
    else if (position_ == QLatin1String("topLeft"))
        sentence = NiloL10n::marked("Adds “%1” top left.");
    else if (position_ == QLatin1String("topRight"))
        sentence = NiloL10n::marked("Adds “%1” top right.");
    else if (position_ == QLatin1String("bottomLeft"))
        sentence = NiloL10n::marked("Adds “%1” bottom left.");
    else if (position_ == QLatin1String("bottomRight"))
        sentence = NiloL10n::marked("Adds “%1” bottom right.");
    return ShotNiloStepResult::changed(NiloL10n::text(sentence).arg(text_), {id});
}

} // namespace vistrel
