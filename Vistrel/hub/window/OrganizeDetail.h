#pragma once

#include "Vistrel/hub/window/OrganizeCardItem.h"
#include "VistrelCore/organize/OrganizeInfo.h"

#include <QWidget>

namespace vistrel {

class Organizer;

// The popover of a card's sparkles button: what the organiser found for one item. Its summary
// (selectable), the suggested name with "Use", the suggested tags each with keep and remove, and
// the apps seen. It shows the organiser's record as it changes, or the one it opened with when
// that goes; opening it asks the organiser once for a model-written summary, without waiting.
class OrganizeDetail final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    // A pop-up window of `parent`'s (the button it hangs from).
    OrganizeDetail(Organizer& organizer, OrganizeCardItem item, OrganizeInfo snapshot, QWidget* parent);

    // Shows it above `anchor`, centred on it and kept on its screen.
    void popUp(QWidget* anchor);
    // Builds the content afresh from the organiser's record.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeight();

    Organizer& organizer_;
    OrganizeCardItem item_;
    OrganizeInfo snapshot_;
    QWidget* content_ = nullptr;
    bool asked_ = false;
};

} // namespace vistrel
