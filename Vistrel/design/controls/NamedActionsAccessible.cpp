#include "Vistrel/design/controls/NamedActionsAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>

namespace vistrel {

namespace {

const char* const kMarker = "vistrel.namedActions";
const char* const kChosen = "vistrel.checkedMeansChosen";

class NamedActionsAccessible final : public QAccessibleWidget {
public:
    explicit NamedActionsAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(kChosen).toBool()) {
            // One chosen among its kind: selected, not a box to tick.
            s.selectable = true;
            s.selected = button()->isChecked();
            return s;
        }
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        for (const QAction* action : widget()->actions())
            if (action->isEnabled() && !action->isSeparator()) names << action->text();
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            button()->click();
            return;
        }
        for (QAction* action : widget()->actions())
            if (action->isEnabled() && action->text() == name) return action->trigger();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && (object->property(kMarker).toBool() || object->property(kChosen).toBool()) &&
        qobject_cast<QAbstractButton*>(object))
        return new NamedActionsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void markButton(QWidget* button, const char* mark) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    button->setProperty(mark, true);
    // An interface made before the mark (the button's constructor may ask for one) is dropped,
    // so the next request makes this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
    if (made && !dynamic_cast<NamedActionsAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void exposeNamedActions(QWidget* button) {
    markButton(button, kMarker);
}

void exposeCheckedAsChosen(QAbstractButton* button) {
    markButton(button, kChosen);
}

} // namespace vistrel
