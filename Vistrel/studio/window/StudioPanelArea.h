#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace vistrel {

class EditorModel;
class StudioState;
class StudioTabButton;

// The side panel: a row of four tab buttons (Nilo, Story, Tools, Props) over the page of the tab
// the Studio state names. Pages with a maker (Tools always, others through setTabMaker()) are
// made afresh each time their tab is shown, so their search, choices and scroll start anew; the
// other pages are mounted by their owners through setTabPage() and show an empty state until
// then. Props carries a "NEW" badge until it has been shown once in any window (kept for good).
class StudioPanelArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    static inline const QString propsSeenKey = QStringLiteral("studio.propsSeen");

    StudioPanelArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Makes the tab's page (a child of this panel) afresh each time the tab is shown; not for
    // Tools, which has its own.
    using PageMaker = std::function<QWidget*()>;
    // Puts `page` (owned from now on) in place of the tab's current page; not for Tools.
    void setTabPage(StudioTab tab, QWidget* page);
    void setTabMaker(StudioTab tab, PageMaker make);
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
    std::array<PageMaker, 4> makers_{};
    QPointer<QWidget> current_;
    // Whether the page shown now was made for this showing (and goes when another tab shows).
    bool currentMade_ = false;
    StudioTab shown_ = StudioTab::nilo;
    bool shownOnce_ = false;
};

} // namespace vistrel
