#include "Vistrel/editor/editing/PropEditing.h"
#include "VistrelCore/look/props/PropNames.h"

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropPlacement.h"

#include <QSet>

#include <cmath>

namespace vistrel {
namespace {

constexpr double attachWindow = 2.2;   // seconds around the time looked at
constexpr double clickLead = 0.6;      // a prop comes on this long before its click
constexpr double shortestProp = 0.1;   // seconds
constexpr double smallestCropSide = 0.0001;

RGBAColor defaultPropColor(const Look& look) {
    if (!look.brand.colors.empty()) return look.brand.colors.front();
    return RGBAColor::parse(QStringLiteral("#FFC24B"));
}

} // namespace

double PropEditing::frameAspect() const {
    return static_cast<double>(document().project().capture.pixelWidth) /
           static_cast<double>(std::max<std::int64_t>(1, document().project().capture.pixelHeight));
}

std::optional<Annotation> PropEditing::annotation(const QUuid& id) const {
    for (const Annotation& annotation : document().project().timeline.annotations)
        if (annotation.id == id && annotation.kind == Annotation::Kind::prop) return annotation;
    return std::nullopt;
}

std::optional<Annotation> PropEditing::selectedAnnotation() const {
    if (!session().selection() || session().selection()->kind != Selection::Kind::annotation) return std::nullopt;
    return annotation(session().selection()->id);
}

std::vector<RGBAColor> PropEditing::propColorChoices() const {
    std::vector<RGBAColor> candidates;
    const std::vector<RGBAColor>& brand = document().project().look().brand.colors;
    candidates.insert(candidates.end(), brand.begin(), brand.begin() + std::min<std::ptrdiff_t>(2, std::ssize(brand)));
    const std::vector<RGBAColor>& palette = PropLibrary::colors();
    candidates.insert(candidates.end(), palette.begin(), palette.end());
    std::vector<RGBAColor> offered;
    QSet<QString> seen;
    for (const RGBAColor& color : candidates) {
        if (seen.contains(color.hexString())) continue;
        seen.insert(color.hexString());
        offered.push_back(color);
    }
    return offered;
}

TimeRange PropEditing::propRange(std::optional<double> sourceTime) {
    const double total = document().project().sourceDuration > shortestProp ? document().project().sourceDuration : shortestProp;
    const double length = std::min(2.5, total);
    const double t = sourceTime.value_or(document().sourceTime(playback().playhead()));
    const double start = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, total - length);
    return {start, start + length};
}

void PropEditing::attach(Annotation& annotation, std::int64_t clickIndex) const {
    if (clickIndex < 0 || clickIndex >= std::ssize(document().log().clicks)) return;
    const PropKind* kind = annotation.propKind();
    if (!kind) return;
    const PropPlacement::Placement placement =
        PropPlacement::place(*kind, document().log().clicks[static_cast<std::size_t>(clickIndex)], document().project().look().crop, frameAspect());
    const double duration = std::max(0.5, annotation.range.end - annotation.range.start);
    const double start = std::min(placement.start, std::max(0.0, document().project().sourceDuration - duration));
    const double end = std::max(start, std::min(start + duration, std::max(start + shortestProp, document().project().sourceDuration)));
    annotation.rect = placement.rect;
    annotation.range = TimeRange(start, end);
    if (annotation.prop) annotation.prop->click = clickIndex;
}

std::optional<std::int64_t> PropEditing::closestClick(const std::vector<std::size_t>& indices, double time) const {
    std::optional<std::int64_t> best;
    double bestDistance = 0;
    for (const std::size_t index : indices) {
        const double distance = std::abs(document().log().clicks[index].t - time);
        if (distance >= attachWindow) continue;
        if (!best || distance < bestDistance) {
            best = static_cast<std::int64_t>(index);
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::int64_t> PropEditing::clickToAttach(const Annotation& annotation) {
    const std::vector<std::size_t> kept = PropPlacement::keptClicks(document().log(), document().project(), document().timeMap());
    if (kept.empty()) return std::nullopt;
    if (const auto near = closestClick(kept, annotation.range.start + clickLead)) return near;
    if (const auto near = closestClick(kept, document().sourceTime(playback().playhead()))) return near;
    const NRect& r = annotation.rect;
    const NPoint centre{std::min(r.x, r.x + r.width) + std::abs(r.width) / 2,
                        std::min(r.y, r.y + r.height) + std::abs(r.height) / 2};
    std::optional<std::int64_t> best;
    double bestDistance = 0;
    for (const std::size_t index : kept) {
        const double distance = PropPlacement::target(document().log().clicks[index], frameAspect()).center().distance(centre);
        if (!best || distance < bestDistance) {
            best = static_cast<std::int64_t>(index);
            bestDistance = distance;
        }
    }
    return best;
}

int PropEditing::clickNumber(std::int64_t clickIndex) {
    const std::vector<std::size_t> kept = PropPlacement::keptClicks(document().log(), document().project(), document().timeMap());
    for (std::size_t position = 0; position < kept.size(); ++position)
        if (static_cast<std::int64_t>(kept[position]) == clickIndex) return static_cast<int>(position) + 1;
    return static_cast<int>(clickIndex) + 1;
}

QString PropEditing::clickLabel(std::int64_t clickIndex) {
    if (clickIndex >= 0 && clickIndex < std::ssize(document().log().clicks)) {
        const ClickEvent& click = document().log().clicks[static_cast<std::size_t>(clickIndex)];
        if (click.element && click.element->label) {
            const QString label = click.element->label->trimmed();
            if (!label.isEmpty()) return label;
        }
    }
    return tr("click") + u' ' + QString::number(clickNumber(clickIndex));
}

std::optional<std::int64_t> PropEditing::addProp(const QString& kindID, std::optional<NPoint> point) {
    const PropKind* kind = PropLibrary::kind(kindID);
    if (!kind || document().editingBlocked()) return std::nullopt;
    const NRect crop = document().project().look().crop;
    const double aspect = frameAspect();
    NPoint position{0.5, 0.45};
    if (point)
        position = {(point->x - crop.x) / std::max(crop.width, smallestCropSide),
                    (point->y - crop.y) / std::max(crop.height, smallestCropSide)};
    const TimeRange range = propRange(std::nullopt);
    const NRect rect = PropPlacement::rect(*kind, position, crop, aspect);
    Annotation prop = PropPlacement::makeProp(kindID, PropNames::defaultText(*kind), std::nullopt,
                                              range, rect, defaultPropColor(document().project().look()));
    std::optional<std::int64_t> attached;
    if (point) {
        const TimeMap map = document().timeMap();
        const std::optional<std::size_t> under = PropPlacement::click(
            *point, document().sourceTime(playback().playhead()), document().log().clicks, aspect,
            [&map](double t) { return map.keptOutputTime(t).has_value(); });
        if (under) {
            attached = static_cast<std::int64_t>(*under);
            attach(prop, *attached);
        }
    }
    document().edit(tr("Add %1").arg(PropNames::title(*kind)), [&prop](Project& project) { project.timeline.annotations.push_back(prop); });
    session().setSelection(Selection::annotation(prop.id));
    session().setStageFocus(true);
    return attached;
}

std::optional<std::int64_t> PropEditing::toggleClickAttachment(const QUuid& id) {
    const std::optional<Annotation> prop = annotation(id);
    if (!prop) return std::nullopt;
    if (prop->prop && prop->prop->click) {
        document().edit(tr("Detach from click"), [&id](Project& project) {
            OverlayEditing::updateAnnotation(project, id, [](Annotation& a) {
                if (a.prop) a.prop->click.reset();
            });
        });
        return std::nullopt;
    }
    const std::optional<std::int64_t> click = clickToAttach(*prop);
    if (!click) return std::nullopt;
    // Only a change that happened names its click: a toast offering Undo of an edit that was
    // never made would take back the one before it.
    const std::int64_t before = document().revision();
    document().edit(tr("Attach to click"), [this, &id, click](Project& project) {
        OverlayEditing::updateAnnotation(project, id, [this, click](Annotation& a) { attach(a, *click); });
    });
    if (document().revision() == before) return std::nullopt;
    return click;
}

void PropEditing::duplicateProp(const QUuid& id) {
    const std::optional<Annotation> prop = annotation(id);
    if (!prop) return;
    Annotation copy = *prop;
    copy.id = QUuid::createUuid();
    const NRect crop = document().project().look().crop;
    const NPoint origin = OverlayPlacement::move(copy.rect, OverlayPlacement::Shape::area,
                                                 PropPlacement::duplicateOffset * crop.width,
                                                 PropPlacement::duplicateOffset * crop.height);
    copy.rect.x = origin.x;
    copy.rect.y = origin.y;
    if (copy.prop) copy.prop->click.reset();
    document().edit(tr("Duplicate prop"), [&copy](Project& project) { project.timeline.annotations.push_back(copy); });
    session().setSelection(Selection::annotation(copy.id));
    session().setStageFocus(true);
}

void PropEditing::deleteProp(const QUuid& id) {
    document().edit(tr("Delete prop"), [&id](Project& project) {
        std::erase_if(project.timeline.annotations, [&id](const Annotation& a) { return a.id == id; });
    });
    if (session().selection() == Selection::annotation(id)) session().setSelection(std::nullopt);
}

int PropEditing::addPropOnEveryClick(const QString& kindID, const QString& undoName, const RGBAColor& color) {
    const std::vector<Annotation> props = PropPlacement::stepProps(kindID, document().project(), document().log(), color);
    if (props.empty()) return 0;
    model().edits().appendAnnotations(props, undoName);
    session().setSelection(std::nullopt);
    return static_cast<int>(props.size());
}

int PropEditing::numberClicks() {
    return addPropOnEveryClick(QStringLiteral("step"), tr("Number my clicks"), defaultPropColor(document().project().look()));
}

int PropEditing::ringEveryClick() {
    const RGBAColor color =
        document().project().look().brand.secondaryColor().value_or(RGBAColor::parse(QStringLiteral("#FF5C7A")));
    return addPropOnEveryClick(QStringLiteral("ring"), tr("Ring every click"), color);
}

} // namespace vistrel
