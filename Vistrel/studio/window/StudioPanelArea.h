#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QWidget>

#include <map>

class QStackedWidget;

namespace vistrel {

class StudioState;

// The side panel's area, until its tabs arrive: the open tool's symbol, title and description.
class StudioPanelArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    explicit StudioPanelArea(StudioState& studio, QWidget* parent = nullptr);

    // Shows `page` while `tab` is the side panel's tab.
    void setTabPage(StudioTab tab, QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTab();

    StudioState& studio_;
    QStackedWidget* pages_;
    std::map<StudioTab, QWidget*> tabPages_;
};

} // namespace vistrel
