#pragma once

#include <QAbstractButton>
#include <QUuid>

namespace vistrel {

class ShotEditorModel;

// One mark of the canvas as an element of its own: invisible, over the mark's frame, reached by
// Tab (focusing it selects the mark), pressed to select, with the named actions "Delete",
// "Duplicate" and "Edit in the Item panel" for assistive technologies. Pointer input passes
// through to the canvas.
class ShotMarkElement final : public QAbstractButton {
    Q_OBJECT
public:
    ShotMarkElement(ShotEditorModel& model, const QUuid& id, QWidget* canvas);

    const QUuid& markID() const { return id_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ShotEditorModel& model_;
    QUuid id_;
};

} // namespace vistrel
