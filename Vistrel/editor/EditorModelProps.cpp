// Props and their clicks: looking props up, the colours offered, adding, duplicating and
// deleting a prop, attaching it to a recorded click or freeing it, click numbers and labels,
// and a step badge or a ring on every click.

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

double EditorModel::frameAspect() const {
    return static_cast<double>(project_.capture.pixelWidth) /
           static_cast<double>(std::max<std::int64_t>(1, project_.capture.pixelHeight));
}

std::optional<Annotation> EditorModel::annotation(const QUuid& id) const {
    for (const Annotation& annotation : project_.timeline.annotations)
        if (annotation.id == id && annotation.kind == Annotation::Kind::prop) return annotation;
    return std::nullopt;
}

std::optional<Annotation> EditorModel::selectedAnnotation() const {
    if (!selection_ || selection_->kind != Selection::Kind::annotation) return std::nullopt;
    return annotation(selection_->id);
}

std::vector<RGBAColor> EditorModel::propColorChoices() const {
    std::vector<RGBAColor> candidates;
    const std::vector<RGBAColor>& brand = project_.look().brand.colors;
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

TimeRange EditorModel::propRange(std::optional<double> sourceTime) {
    const double total = project_.sourceDuration > shortestProp ? project_.sourceDuration : shortestProp;
    const double length = std::min(2.5, total);
    const double t = sourceTime.value_or(this->sourceTime(playhead_));
    const double start = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, total - length);
    return {start, start + length};
}

void EditorModel::attach(Annotation& annotation, std::int64_t clickIndex) const {
    if (clickIndex < 0 || clickIndex >= std::ssize(log_.clicks)) return;
    const PropKind* kind = annotation.propKind();
    if (!kind) return;
    const PropPlacement::Placement placement =
        PropPlacement::place(*kind, log_.clicks[static_cast<std::size_t>(clickIndex)], project_.look().crop, frameAspect());
    const double duration = std::max(0.5, annotation.range.end - annotation.range.start);
    const double start = std::min(placement.start, std::max(0.0, project_.sourceDuration - duration));
    const double end = std::max(start, std::min(start + duration, std::max(start + shortestProp, project_.sourceDuration)));
    annotation.rect = placement.rect;
    annotation.range = TimeRange(start, end);
    if (annotation.prop) annotation.prop->click = clickIndex;
}

std::optional<std::int64_t> EditorModel::closestClick(const std::vector<std::size_t>& indices, double time) const {
    std::optional<std::int64_t> best;
    double bestDistance = 0;
    for (const std::size_t index : indices) {
        const double distance = std::abs(log_.clicks[index].t - time);
        if (distance >= attachWindow) continue;
        if (!best || distance < bestDistance) {
            best = static_cast<std::int64_t>(index);
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::int64_t> EditorModel::clickToAttach(const Annotation& annotation) {
    const std::vector<std::size_t> kept = PropPlacement::keptClicks(log_, project_, timeMap());
    if (kept.empty()) return std::nullopt;
    if (const auto near = closestClick(kept, annotation.range.start + clickLead)) return near;
    if (const auto near = closestClick(kept, sourceTime(playhead_))) return near;
    const NRect& r = annotation.rect;
    const NPoint centre{std::min(r.x, r.x + r.width) + std::abs(r.width) / 2,
                        std::min(r.y, r.y + r.height) + std::abs(r.height) / 2};
    std::optional<std::int64_t> best;
    double bestDistance = 0;
    for (const std::size_t index : kept) {
        const double distance = PropPlacement::target(log_.clicks[index], frameAspect()).center().distance(centre);
        if (!best || distance < bestDistance) {
            best = static_cast<std::int64_t>(index);
            bestDistance = distance;
        }
    }
    return best;
}

int EditorModel::clickNumber(std::int64_t clickIndex) {
    const std::vector<std::size_t> kept = PropPlacement::keptClicks(log_, project_, timeMap());
    for (std::size_t position = 0; position < kept.size(); ++position)
        if (static_cast<std::int64_t>(kept[position]) == clickIndex) return static_cast<int>(position) + 1;
    return static_cast<int>(clickIndex) + 1;
}

QString EditorModel::clickLabel(std::int64_t clickIndex) {
    if (clickIndex >= 0 && clickIndex < std::ssize(log_.clicks)) {
        const ClickEvent& click = log_.clicks[static_cast<std::size_t>(clickIndex)];
        if (click.element && click.element->label) {
            const QString label = click.element->label->trimmed();
            if (!label.isEmpty()) return label;
        }
    }
    return tr("click") + u' ' + QString::number(clickNumber(clickIndex));
}

std::optional<std::int64_t> EditorModel::addProp(const QString& kindID, std::optional<NPoint> point) {
    const PropKind* kind = PropLibrary::kind(kindID);
    if (!kind || editingBlocked()) return std::nullopt;
    const NRect crop = project_.look().crop;
    const double aspect = frameAspect();
    NPoint position{0.5, 0.45};
    if (point)
        position = {(point->x - crop.x) / std::max(crop.width, smallestCropSide),
                    (point->y - crop.y) / std::max(crop.height, smallestCropSide)};
    const TimeRange range = propRange(std::nullopt);
    const NRect rect = PropPlacement::rect(*kind, position, crop, aspect);
    Annotation prop = PropPlacement::makeProp(kindID, std::nullopt, std::nullopt, range, rect,
                                              defaultPropColor(project_.look()));
    std::optional<std::int64_t> attached;
    if (point) {
        const TimeMap map = timeMap();
        const std::optional<std::size_t> under = PropPlacement::click(
            *point, sourceTime(playhead_), log_.clicks, aspect,
            [&map](double t) { return map.keptOutputTime(t).has_value(); });
        if (under) {
            attached = static_cast<std::int64_t>(*under);
            attach(prop, *attached);
        }
    }
    edit(tr("Add %1").arg(kind->name), [&prop](Project& project) { project.timeline.annotations.push_back(prop); });
    setSelection(Selection::annotation(prop.id));
    setStageFocus(true);
    return attached;
}

std::optional<std::int64_t> EditorModel::toggleClickAttachment(const QUuid& id) {
    const std::optional<Annotation> prop = annotation(id);
    if (!prop) return std::nullopt;
    if (prop->prop && prop->prop->click) {
        edit(tr("Detach from click"), [&id](Project& project) {
            updateAnnotation(project, id, [](Annotation& a) {
                if (a.prop) a.prop->click.reset();
            });
        });
        return std::nullopt;
    }
    const std::optional<std::int64_t> click = clickToAttach(*prop);
    if (!click) return std::nullopt;
    edit(tr("Attach to click"), [this, &id, click](Project& project) {
        updateAnnotation(project, id, [this, click](Annotation& a) { attach(a, *click); });
    });
    return click;
}

void EditorModel::duplicateProp(const QUuid& id) {
    const std::optional<Annotation> prop = annotation(id);
    if (!prop) return;
    Annotation copy = *prop;
    copy.id = QUuid::createUuid();
    const NRect crop = project_.look().crop;
    const NPoint origin = OverlayPlacement::move(copy.rect, OverlayPlacement::Shape::area,
                                                 PropPlacement::duplicateOffset * crop.width,
                                                 PropPlacement::duplicateOffset * crop.height);
    copy.rect.x = origin.x;
    copy.rect.y = origin.y;
    if (copy.prop) copy.prop->click.reset();
    edit(tr("Duplicate prop"), [&copy](Project& project) { project.timeline.annotations.push_back(copy); });
    setSelection(Selection::annotation(copy.id));
    setStageFocus(true);
}

void EditorModel::deleteProp(const QUuid& id) {
    edit(tr("Delete prop"), [&id](Project& project) {
        std::erase_if(project.timeline.annotations, [&id](const Annotation& a) { return a.id == id; });
    });
    if (selection_ == Selection::annotation(id)) setSelection(std::nullopt);
}

int EditorModel::addPropOnEveryClick(const QString& kindID, const QString& undoName, const RGBAColor& color) {
    const std::vector<Annotation> props = PropPlacement::stepProps(kindID, project_, log_, color);
    if (props.empty()) return 0;
    appendAnnotations(props, undoName);
    setSelection(std::nullopt);
    return static_cast<int>(props.size());
}

int EditorModel::numberClicks() {
    return addPropOnEveryClick(QStringLiteral("step"), tr("Number my clicks"), defaultPropColor(project_.look()));
}

int EditorModel::ringEveryClick() {
    const RGBAColor color =
        project_.look().brand.secondaryColor().value_or(RGBAColor::parse(QStringLiteral("#FF5C7A")));
    return addPropOnEveryClick(QStringLiteral("ring"), tr("Ring every click"), color);
}

} // namespace vistrel
