#pragma once

#include "VistrelCore/shots/ShotListing.h"

#include <QStringList>

class QMenu;
class QWidget;

namespace vistrel {

class HubModel;
struct HubDialogs;

// The context menu of a shot in the Hub. A readable shot offers Open, Copy, Rename…, its Tags,
// Pin or Unpin, the web page it came from, Duplicate, Export…, Export as archive…; every shot,
// damaged ones too, offers Show in File Manager and Move to Trash. Commands this computer's
// setup cannot carry out (no clipboard or pins attached) are left out.
namespace ShotMenu {

// A new menu for the listing as it is now; the caller owns it.
QMenu* make(const ShotListing& listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent);
// "Open “Onboarding” at 1:05", or "Open recording at 1:05" for a recording without a name.
QString openSourceTitle(const ShotSource& source);
// The source badge's help: "Open “Onboarding” at 1:05", or "Open the recording at 1:05".
QString sourceHelp(const ShotSource& source);
// The Tags submenu's toggles: every suggested tag and the shot's own, each exact spelling once,
// in the order of their characters (capitals first).
QStringList tagChoices(const QStringList& suggested, const QStringList& own);

} // namespace ShotMenu
} // namespace vistrel
