#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "VistrelCore/shots/ShotListing.h"

namespace vistrel {

class HubModel;
struct HubDialogs;

// Stands in the Shots page's grid for a shot package that cannot be read: it says so and why,
// names the package and offers what still works on it, showing it in the file manager and
// moving it to the Trash (without asking). Its context menu is the shot menu.
class DamagedShotCard : public VCard {
    Q_OBJECT
public:
    static constexpr int kNoticeHeight = 118;

    DamagedShotCard(ShotListing listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    const ShotListing& listing() const { return listing_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ShotListing listing_;
    HubModel& hub_;
    const HubDialogs& dialogs_;
};

} // namespace vistrel
