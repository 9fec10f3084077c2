#pragma once

#include <QScrollArea>

class QScrollBar;

namespace vistrel {

// A vertical scroll area for a side-panel page whose scroll bar lies over the right edge of the
// page instead of taking width from it. The page keeps one width whether or not it can scroll,
// so a page whose height follows its width never makes the bar it then no longer needs (the
// bar would come and go without end). The bar shows while there is something to scroll; the
// area's own bar keeps the range, the wheel and the keys.
class PanelScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // How wide the bar over the page is; pages keep at least this much room on their right.
    static constexpr int barWidth = 10;

    explicit PanelScrollArea(QWidget* parent = nullptr);

    // The bar the user sees and drags.
    QScrollBar* shownBar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();

    QScrollBar* bar_;
};

} // namespace vistrel
