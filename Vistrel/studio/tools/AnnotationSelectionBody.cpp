#include "Vistrel/studio/tools/AnnotationSelectionBody.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/props/PropInspector.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/LabelPlacementEditor.h"
#include "Vistrel/studio/tools/RectEditor.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vistrel {

AnnotationSelectionBody::AnnotationSelectionBody(EditorModel& model, const Annotation& annotation, QWidget* parent)
    : QWidget(parent), model_(model), id_(annotation.id) {
    auto* column = PanelParts::column(this, 10);
    using Kind = Annotation::Kind;
    if (annotation.kind == Kind::text) {
        text_ = new PropTextField(3, this);
        text_->setObjectName(QStringLiteral("overlay.text"));
        text_->editor()->setPlaceholderText(tr("Text"));
        text_->editor()->setAccessibleName(tr("Text"));
        column->addWidget(text_);
        connect(text_, &PropTextField::edited, this,
                [this](const QString& text) { edit([&text](Annotation& a) { a.text = text; }); });
    }
    color_ = new VColorWell(tr("Colour"), this);
    color_->setObjectName(QStringLiteral("overlay.color"));
    column->addWidget(color_);
    // One session of picking in the dialog joins one step.
    connect(color_, &VColorWell::colorEdited, this,
            [this](const RGBAColor& color) { edit([&color](Annotation& a) { a.color = color; }); });

    if (annotation.kind == Kind::text) {
        placement_ = new LabelPlacementEditor(model_, id_, this);
        column->addWidget(placement_);
    } else if (annotation.kind == Kind::prop) {
        prop_ = new PropInspector(model_, id_, this);
        column->addWidget(prop_);
    } else {
        const bool arrow = annotation.kind == Kind::arrow;
        // An arrow's rectangle runs from its tail to its head, so its size may be negative.
        shape_ = arrow ? new RectEditor({tr("Tail X"), tr("Tail Y"), tr("Head ΔX"), tr("Head ΔY")}, {-0.6, 0.6}, this)
                       : new RectEditor({tr("X"), tr("Y"), tr("Width"), tr("Height")}, {0.02, 1.0}, this);
        shape_->setObjectName(QStringLiteral("overlay.shape"));
        column->addWidget(shape_);
        connect(shape_, &RectEditor::edited, this,
                [this](const NRect& rect) { edit([&rect](Annotation& a) { a.rect = rect; }); });
    }
    column->addWidget(PanelParts::hint(annotation.kind == Kind::text
                                           ? tr("Or drag the label on the video.")
                                           : tr("Or drag it on the video, and its handles to reshape it."),
                                       this));
    followEditor(this, model_, [this] { refresh(); });
}

void AnnotationSelectionBody::edit(const std::function<void(Annotation&)>& change) {
    model_.document().edit(tr("Edit annotation"), EditorDocument::coalescing,
                           [this, &change](Project& project) { OverlayEditing::updateAnnotation(project, id_, change); });
}

void AnnotationSelectionBody::refresh() {
    const std::optional<Annotation> annotation = OverlayLookup::annotation(model_.document().project(), id_);
    if (!annotation) return;
    if (text_ && text_->text() != annotation->text) text_->setText(annotation->text);
    if (color_) color_->setColor(annotation->color);
    if (shape_) shape_->setRect(annotation->rect);
}

} // namespace vistrel
