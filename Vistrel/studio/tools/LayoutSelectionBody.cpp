#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/LayoutSelectionBody.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vistrel {
namespace {

// The transition's stored name with a capital: "Cut", "Fade", "Morph".
QString transitionTitle(LayoutSegment::Transition transition) {
    QString name = enumText(transition);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

void editLayout(EditorModel& model, const QUuid& id, const std::function<void(LayoutSegment&)>& change) {
    model.document().edit(LayoutSelectionBody::tr("Edit layout"), EditorDocument::coalescing, [&](Project& project) {
        for (LayoutSegment& segment : project.timeline.layouts)
            if (segment.id == id) return change(segment);
    });
}

} // namespace

LayoutSelectionBody::LayoutSelectionBody(EditorModel& model, const QUuid& layout, QWidget* parent)
    : QWidget(parent), model_(model), id_(layout) {
    auto* column = PanelParts::column(this, 10);
    QList<VChipGrid::Option> layouts;
    for (const LayoutSegment::Layout choice : LayoutSegment::kAllLayouts)
        layouts.append({static_cast<int>(choice), TimelineTexts::layoutName(choice), std::nullopt});
    QList<VChipGrid::Option> transitions;
    for (const LayoutSegment::Transition choice : LayoutSegment::kAllTransitions)
        transitions.append({static_cast<int>(choice), transitionTitle(choice), std::nullopt});
    layouts_ = PanelParts::labelledChips(tr("Layout"), layouts, 2, column, this);
    layouts_->setObjectName(QStringLiteral("studio.selection.layout"));
    transitions_ = PanelParts::labelledChips(tr("Transition"), transitions, 3, column, this);
    transitions_->setObjectName(QStringLiteral("studio.selection.transition"));
    connect(layouts_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto layout = static_cast<LayoutSegment::Layout>(value.toInt());
        editLayout(model_, id_, [layout](LayoutSegment& segment) { segment.layout = layout; });
    });
    connect(transitions_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto transition = static_cast<LayoutSegment::Transition>(value.toInt());
        editLayout(model_, id_, [transition](LayoutSegment& segment) { segment.transition = transition; });
    });
    followEditor(this, model_, [this] { refresh(); });
}

void LayoutSelectionBody::refresh() {
    const std::vector<LayoutSegment>& segments = model_.document().project().timeline.layouts;
    const auto segment = std::find_if(segments.begin(), segments.end(), [this](const LayoutSegment& s) { return s.id == id_; });
    if (segment == segments.end()) return;
    layouts_->setSelection(static_cast<int>(segment->layout));
    transitions_->setSelection(static_cast<int>(segment->transition));
}

} // namespace vistrel
