#pragma once

#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// Props and their clicks: looking props up, the colours offered, adding, duplicating and
// deleting a prop, attaching it to a recorded click or freeing it, click numbers and labels,
// and a step badge or a ring on every click.
class PropEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(PropEditing)
public:
    explicit PropEditing(EditorModel& model) : EditorCommands(model) {}

    std::optional<Annotation> annotation(const QUuid& id) const;
    std::optional<Annotation> selectedAnnotation() const;
    std::vector<RGBAColor> propColorChoices() const;
    TimeRange propRange(std::optional<double> sourceTime);
    // Adds a prop of the catalogue kind at the playhead, centred on `point` (frame coordinates)
    // or on a default place; answers the click it was attached to.
    std::optional<std::int64_t> addProp(const QString& kindID, std::optional<NPoint> point);
    void attach(Annotation& annotation, std::int64_t clickIndex) const;
    std::optional<std::int64_t> clickToAttach(const Annotation& annotation);
    std::optional<std::int64_t> closestClick(const std::vector<std::size_t>& indices, double time) const;
    int clickNumber(std::int64_t clickIndex);
    QString clickLabel(std::int64_t clickIndex);
    // Attaches a free prop to the click nearest to it, or frees an attached one; answers the click
    // it attached to, none when it freed the prop or changed nothing.
    std::optional<std::int64_t> toggleClickAttachment(const QUuid& id);
    void duplicateProp(const QUuid& id);
    void deleteProp(const QUuid& id);
    int numberClicks();
    int ringEveryClick();
    // Width over height of the recorded frame.
    double frameAspect() const;

private:
    int addPropOnEveryClick(const QString& kindID, const QString& undoName, const RGBAColor& color);
};

} // namespace vistrel
