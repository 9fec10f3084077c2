#include "Vistrel/shoteditor/ShotMarkElement.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAction>

namespace vistrel {

ShotMarkElement::ShotMarkElement(ShotEditorModel& model, const QUuid& id, QWidget* canvas)
    : QAbstractButton(canvas), model_(model), id_(id) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setAccessibleDescription(tr("Select to move it with the arrow keys, or delete it"));
    connect(this, &QAbstractButton::clicked, this, [this] { model_.setSelection(id_); });
    const auto act = [this](const QString& name, std::function<void()> run) {
        auto* action = new QAction(name, this);
        connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
            model_.setSelection(id_);
            run();
        });
        addAction(action);
    };
    act(tr("Delete"), [this] { model_.deleteSelection(); });
    act(tr("Duplicate"), [this] { model_.duplicateSelection(); });
    act(tr("Edit in the Item panel"), [this] { model_.setTab(ShotEditorModel::Tab::item); });
    exposeNamedActions(this);
}

void ShotMarkElement::paintEvent(QPaintEvent*) {} // the canvas draws the marks and the selection

void ShotMarkElement::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    model_.setSelection(id_);
}

} // namespace vistrel
