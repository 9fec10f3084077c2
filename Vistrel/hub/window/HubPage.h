#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace vistrel {

// The frame of a Hub page: a borderless vertical scroll area whose content is one column, inset
// 22 points at the sides and 24 at the bottom, its parts 14 points apart.
class HubPage : public QScrollArea {
    Q_OBJECT
public:
    // `identifier` is the page's object name ("hub.page.projects").
    HubPage(const QString& identifier, QWidget* parent = nullptr);

protected:
    QWidget* content() const { return widget(); }
    // Whether the content's end lies within a screen below the view. Measured from the
    // content's layout, which counts what was added this turn; the scroll range follows it
    // only once the layout has been applied, a turn or more later.
    bool endIsNear() const;
    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
};

} // namespace vistrel
