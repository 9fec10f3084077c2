#pragma once

#include "VistrelCore/project/Annotation.h"

#include <QUuid>
#include <QWidget>

#include <functional>

namespace vistrel {

class EditorModel;
class LabelPlacementEditor;
class PropInspector;
class PropTextField;
class RectEditor;
class VColorWell;

// The inspector's settings of a selected annotation: a label's words, the colour, and where it
// stands: a label's placement, an arrow's tail and head, a box's or spotlight's frame, or a prop's
// own settings. Typing, picking and sliding each join their "Edit annotation" step.
class AnnotationSelectionBody final : public QWidget {
    Q_OBJECT
public:
    AnnotationSelectionBody(EditorModel& model, const Annotation& annotation, QWidget* parent = nullptr);

    // Each is null where the annotation's kind has none.
    PropTextField* text() const { return text_; }
    VColorWell* colorWell() const { return color_; }
    RectEditor* shape() const { return shape_; }
    LabelPlacementEditor* placement() const { return placement_; }
    PropInspector* prop() const { return prop_; }

private:
    void edit(const std::function<void(Annotation&)>& change);
    void refresh();

    EditorModel& model_;
    QUuid id_;
    PropTextField* text_ = nullptr;
    VColorWell* color_ = nullptr;
    RectEditor* shape_ = nullptr;
    LabelPlacementEditor* placement_ = nullptr;
    PropInspector* prop_ = nullptr;
};

} // namespace vistrel
