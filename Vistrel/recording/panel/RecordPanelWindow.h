#pragma once

// The record panel's own floating window: frameless, above other windows, with a small header
// (the title, a close button) by which it is dragged. It opens at the top right of the screen
// under the pointer, reloads the panel's lists each time it is shown, registers its window id so
// recordings never show it, and goes once a take is saved (the Studio opens then), or as its
// capture begins where the desktop records our windows.

#include "Vistrel/recording/panel/RecordPanel.h"

#include <QWidget>

namespace vistrel {

class OwnWindows;

class RecordPanelWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 16;
    static constexpr int kScreenInset = 12;

    RecordPanelWindow(RecordPanel::Services services, OwnWindows& ownWindows, QWidget* parent = nullptr);
    ~RecordPanelWindow() override;

    RecordPanel& panel() const { return *panel_; }
    // Shows (or brings forward) the window with fresh lists.
    void open();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeOnScreen();

    OwnWindows& ownWindows_;
    RecordPanel* panel_;
    std::uint64_t registered_ = 0;
    std::optional<QPoint> dragOffset_;
    bool placed_ = false;
};

} // namespace vistrel
