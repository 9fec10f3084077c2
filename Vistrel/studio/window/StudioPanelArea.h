#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QPointer>
#include <QWidget>

#include <array>

namespace vistrel {

class EditorModel;
class StudioState;
class StudioTabButton;

// The side panel: a row of four tab buttons (Nilo, Story, Tools, Props) over the page of the tab
// the Studio state names. The Tools page is made afresh each time its tab is shown; the other
// pages are mounted by their owners through setTabPage() and show an empty state until then.
// Props carries a "NEW" badge until it has been shown once in any window (kept for good).
class StudioPanelArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    static inline const QString propsSeenKey = QStringLiteral("studio.propsSeen");

    StudioPanelArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Puts `page` (owned from now on) in place of the tab's current page; not for Tools.
    void setTabPage(StudioTab tab, QWidget* page);
    // The page shown now.
    QWidget* currentPage() const { return current_; }
    StudioTabButton* tabButton(StudioTab tab) const { return buttons_.at(static_cast<std::size_t>(tab)); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTab();
    void place();
    QWidget* emptyPage(StudioTab tab);

    EditorModel& model_;
    StudioState& studio_;
    QWidget* bar_;
    std::array<StudioTabButton*, 4> buttons_{};
    std::array<QPointer<QWidget>, 4> pages_{};
    QPointer<QWidget> current_;
    StudioTab shown_ = StudioTab::nilo;
    bool shownOnce_ = false;
};

} // namespace vistrel
