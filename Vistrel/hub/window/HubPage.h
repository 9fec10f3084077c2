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
    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
};

} // namespace vistrel
