#pragma once

#include <QAccessible>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace vistrel {

// One thing a widget paints that assistive technologies meet as an element of its own: a mark
// on a lane, a word of a transcript, a row of a painted list.
struct PaintedElement {
    QString key; // the same while the element shows, so a screen reader keeps its handle
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString value;
    QString description;
    QString identifier;
    QRect rect; // the host widget's coordinates
    bool selectable = false;
    bool selected = false;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    QStringList actions;
};

// A widget that speaks for itself and for what it paints. Every answer is asked for afresh, so
// nothing is kept up to date while no one listens; actions go through the same commands as the
// pointer does.
class AccessibleHost {
public:
    virtual ~AccessibleHost() = default;

    virtual QAccessible::Role accessibleRole() const { return QAccessible::Grouping; }
    // The hint, worked out when asked for; empty: the widget's accessible description.
    virtual QString spokenHint() const { return {}; }
    virtual QStringList accessibleActionNames() const { return {}; }
    virtual void doAccessibleAction(const QString&) {}
    virtual QString accessibleValue() const { return {}; }
    // A value that is a place on a scale (the playhead in the video's seconds): screen readers
    // read it and its bounds through the desktop's value interface, which carries numbers only.
    struct Range {
        double current = 0;
        double minimum = 0;
        double maximum = 0;
        double step = 1;
    };
    virtual std::optional<Range> accessibleRange() const { return std::nullopt; }
    virtual bool accessibleSelected() const { return false; }
    // One element that speaks for all it holds, as a card does: its child widgets stay silent.
    virtual bool accessibleIgnoresChildren() const { return false; }

    // The painted elements, before the widget's own child widgets.
    virtual std::vector<PaintedElement> paintedElements() const { return {}; }
    virtual void doPaintedAction(const QString& key, const QString& action) {
        Q_UNUSED(key);
        Q_UNUSED(action);
    }
};

namespace AccessibleHosts {

// The text under which an element's identifier is read (Qt names none of its own).
constexpr QAccessible::Text kIdentifier = QAccessible::UserText;

// Makes Qt's accessibility ask every AccessibleHost widget; once is enough.
void install();

// Tells assistive technologies that `host`'s painted elements came, went or changed.
void announceChange(QWidget* host);

// An element's identifier: a painted element's own, a widget's object name.
QString identifier(QAccessibleInterface* element);

} // namespace AccessibleHosts

} // namespace vistrel
