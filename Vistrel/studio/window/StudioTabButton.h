#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QAbstractButton>

namespace vistrel {

// One button of the side panel's tab bar: the tab's symbol and title, a card behind it while its
// tab is shown, and for Props the "NEW" badge until that tab has been seen.
class StudioTabButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit StudioTabButton(StudioTab tab, QWidget* parent = nullptr);

    StudioTab tab() const { return tab_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool showsBadge() const { return badge_; }
    void setBadge(bool shown);

    // The tab's title: "Nilo" in every language, the others translated.
    static QString title(StudioTab tab);
    // "studio.tab.<name>", but "editor.transcript" for Story.
    static QString identifier(StudioTab tab);
    static QString help(StudioTab tab);
    static QString symbol(StudioTab tab);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    StudioTab tab_;
    bool selected_ = false;
    bool badge_ = false;
};

} // namespace vistrel
