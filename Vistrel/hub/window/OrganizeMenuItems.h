#pragma once

#include "Vistrel/hub/window/OrganizeCardItem.h"

class QMenu;

namespace vistrel {

class Organizer;

// The organiser's entries in a card's context menu: a "Suggested tags" submenu that keeps or
// removes each suggestion, and "Rename to “…”" with the suggested name. Nothing is added for an
// item the organiser has no suggestion for; what is added stands between dividers of its own.
namespace OrganizeMenuItems {

using Item = OrganizeCardItem;

void add(QMenu& menu, Organizer& organizer, const Item& item);

} // namespace OrganizeMenuItems
} // namespace vistrel
