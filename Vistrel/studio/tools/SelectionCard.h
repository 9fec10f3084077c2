#pragma once

#include "Vistrel/editor/EditorSelection.h"

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VButton;
class VLabel;

// The inspector of the item selected on the stage, the timeline or a panel: a violet card that
// names the item's kind, deletes it or lets it go, and offers the settings that matter most for
// a zoom, a blur, an annotation or a layout change (a cut or a speed change shows the header
// only). It keeps nothing of its own and shows the project's values after every change; a body
// appears and goes as the item does (after an undo, say).
class SelectionCard final : public QWidget {
    Q_OBJECT
public:
    SelectionCard(EditorModel& model, const Selection& selection, QWidget* parent = nullptr);

    const Selection& selection() const { return selection_; }
    // "Zoom", "Blur area", "Annotation", "Layout", "Cut", "Speed".
    static QString title(Selection::Kind kind);
    VLabel* heading() const { return heading_; }
    VButton* deleteButton() const { return delete_; }
    VButton* deselectButton() const { return deselect_; }
    // The settings of the selected item; null when the card shows the header only.
    QWidget* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the selected item is in the project and has settings here.
    bool hasBody() const;
    // The body for the item as the project holds it now; null for none.
    QWidget* makeBody();
    void showBody();

    EditorModel& model_;
    Selection selection_;
    QVBoxLayout* column_;
    VLabel* heading_;
    VButton* delete_;
    VButton* deselect_;
    QWidget* body_ = nullptr;
};

} // namespace vistrel
