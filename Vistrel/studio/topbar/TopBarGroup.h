#pragma once

#include <QWidget>

class QHBoxLayout;

namespace vistrel {

// Several top-bar controls on one shared card: a row with the given padding and spacing.
class TopBarGroup final : public QWidget {
    Q_OBJECT
public:
    TopBarGroup(int padding, int spacing, QWidget* parent = nullptr);
    QHBoxLayout* row() const { return row_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
};

} // namespace vistrel
