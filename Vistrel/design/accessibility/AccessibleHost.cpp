#include "Vistrel/design/accessibility/AccessibleHost.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace vistrel {
namespace {

AccessibleHost* hostOf(QObject* object) { return dynamic_cast<AccessibleHost*>(object); }

std::optional<PaintedElement> elementOf(const QWidget* widget, const QString& key) {
    const auto* host = dynamic_cast<const AccessibleHost*>(widget);
    if (!host) return std::nullopt;
    for (PaintedElement& element : host->paintedElements())
        if (element.key == key) return std::move(element);
    return std::nullopt;
}

// One painted element. It finds itself afresh at every question, so it follows the host's state
// and reports itself invalid once the host paints it no more.
class PaintedElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedElementAccessible(QWidget* host, QString key) : host_(host), key_(std::move(key)) {}

    bool isValid() const override { return host_ && elementOf(host_, key_).has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(host_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override {
        const auto element = elementOf(host_, key_);
        return element ? element->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto element = elementOf(host_, key_);
        if (!element || !host_->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.selectable = element->selectable;
        s.selected = element->selected;
        s.checkable = element->checkable;
        s.checked = element->checked;
        s.disabled = !element->enabled;
        s.focusable = !element->actions.isEmpty();
        return s;
    }
    QRect rect() const override {
        const auto element = elementOf(host_, key_);
        if (!element) return {};
        return QRect(host_->mapToGlobal(element->rect.topLeft()), element->rect.size());
    }
    QString text(QAccessible::Text kind) const override {
        const auto element = elementOf(host_, key_);
        if (!element) return {};
        switch (kind) {
        case QAccessible::Name:
            return element->name;
        case QAccessible::Value:
            return element->value;
        case QAccessible::Description:
        case QAccessible::Help:
            return element->description;
        case AccessibleHosts::kIdentifier:
            return element->identifier;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        const auto element = elementOf(host_, key_);
        return element && element->enabled ? element->actions : QStringList{};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        hostOf(host_)->doPaintedAction(key_, name);
    }

    const QString& key() const { return key_; }

private:
    QPointer<QWidget> host_;
    QString key_;
};

// The host: its painted elements first, then its child widgets.
class HostAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit HostAccessible(QWidget* widget) : QAccessibleWidget(widget, hostOf(widget)->accessibleRole()) {}
    ~HostAccessible() override {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (host()->accessibleSelected()) {
            s.selectable = true;
            s.selected = true;
        }
        return s;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return host()->accessibleValue();
        if (kind == QAccessible::Description && !host()->spokenHint().isEmpty()) return host()->spokenHint();
        if (kind == AccessibleHosts::kIdentifier) return widget()->objectName();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return host()->accessibleRange() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return range().current; }
    // The value follows the host's own state; assistive technologies move it with the actions.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant minimumStepSize() const override { return range().step; }

    QStringList actionNames() const override { return host()->accessibleActionNames(); }
    void doAction(const QString& name) override {
        if (host()->accessibleActionNames().contains(name)) host()->doAccessibleAction(name);
    }

    int childCount() const override { return int(keys().size()) + widgetChildCount(); }
    QAccessibleInterface* child(int index) const override {
        const QStringList shown = keys();
        if (index < 0) return nullptr;
        if (index < shown.size()) return elementInterface(shown[index]);
        if (index - shown.size() >= widgetChildCount()) return nullptr;
        return QAccessibleWidget::child(index - int(shown.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QStringList shown = keys();
        if (const auto* element = dynamic_cast<const PaintedElementAccessible*>(child)) return int(shown.indexOf(element->key()));
        const int index = widgetChildCount() > 0 ? QAccessibleWidget::indexOfChild(child) : -1;
        return index < 0 ? -1 : index + int(shown.size());
    }
    // What is drawn at the point: the topmost child widget that shows there, then the painted
    // elements. A child that lets the pointer through (an overlay of marks) is found only where
    // one of its own elements lies, so elsewhere the point reaches what is beneath it.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point(x, y);
        for (int i = widgetChildCount() - 1; i >= 0; --i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (!child || !child->isValid() || child->state().invisible || !child->rect().contains(point)) continue;
            const auto* widget = qobject_cast<const QWidget*>(child->object());
            if (widget && widget->testAttribute(Qt::WA_TransparentForMouseEvents) && !child->childAt(x, y)) continue;
            return child;
        }
        const QStringList shown = keys();
        for (qsizetype i = shown.size() - 1; i >= 0; --i) {
            QAccessibleInterface* element = elementInterface(shown[i]);
            if (element->rect().contains(x, y)) return element;
        }
        return nullptr;
    }

private:
    AccessibleHost* host() const { return hostOf(widget()); }
    AccessibleHost::Range range() const { return host()->accessibleRange().value_or(AccessibleHost::Range{}); }
    int widgetChildCount() const { return host()->accessibleIgnoresChildren() ? 0 : QAccessibleWidget::childCount(); }
    QStringList keys() const {
        QStringList shown;
        for (const PaintedElement& element : host()->paintedElements()) shown << element.key;
        return shown;
    }
    // One interface per key for the host interface's life.
    QAccessibleInterface* elementInterface(const QString& key) const {
        if (const auto found = ids_.constFind(key); found != ids_.constEnd()) return QAccessible::accessibleInterface(*found);
        auto* made = new PaintedElementAccessible(widget(), key);
        ids_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<QString, QAccessible::Id> ids_;
};

QAccessibleInterface* hostFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && hostOf(object) ? new HostAccessible(widget) : nullptr;
}

} // namespace

namespace AccessibleHosts {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(hostFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceChange(QWidget* host) {
    if (!QAccessible::isActive() || !host) return;
    QAccessibleEvent changed(host, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

QString identifier(QAccessibleInterface* element) {
    if (!element) return {};
    if (element->object()) return element->object()->objectName();
    return element->text(kIdentifier);
}

} // namespace AccessibleHosts

} // namespace vistrel
