#include "Vistrel/studio/timeline/TimelineAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vistrel {
namespace {

class TimelineItemAccessible final : public QAccessibleWidget {
public:
    TimelineItemAccessible(QWidget* widget, AccessibleTimelineItem* item)
        : QAccessibleWidget(widget, QAccessible::Button), item_(item) {}

    QStringList actionNames() const override { return item_->accessibleActionNames(); }
    void doAction(const QString& name) override {
        if (item_->accessibleActionNames().contains(name)) item_->doAccessibleAction(name);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return item_->accessibleValue();
        return QAccessibleWidget::text(kind);
    }

private:
    AccessibleTimelineItem* item_;
};

QAccessibleInterface* timelineItemFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    auto* item = dynamic_cast<AccessibleTimelineItem*>(object);
    return widget && item ? new TimelineItemAccessible(widget, item) : nullptr;
}

} // namespace

void installTimelineAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(timelineItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vistrel
