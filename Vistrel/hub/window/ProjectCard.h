#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/hub/window/OrganizeCardItem.h"
#include "Vistrel/library/LibraryItem.h"
#include "VistrelCore/search/SearchIndex.h"

#include <optional>

class QMenu;
class QVBoxLayout;

namespace vistrel {

class HubModel;
class ProjectThumbnailView;
class OrganizeDetailButton;
class SearchReasonLine;
class VTagFlow;
struct HubDialogs;

// One readable project on the Projects page: its picture with the status badge and the edit's
// length, its title, what it recorded and when, marks for a guide and captions, and its tags.
// Pressing it opens the project; its context menu renames, tags, duplicates, exports, shows and
// trashes it. The picture loads off the user-interface thread the first time the card is shown.
// For assistive technologies the card is one button named by its title with its summary as the
// value, opened by a press, with the menu's main actions as named actions (made when asked for,
// never with the card).
class ProjectCard : public VCardButton, public AccessibleHost {
    Q_OBJECT
public:
    // Characters of the excerpt either side of a search match.
    static constexpr int kReasonRadius = 16;

    // The tags the Tags submenu offers, in order.
    static const QStringList& builtInTags();

    ProjectCard(LibraryItemRef item, HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    const LibraryItemRef& item() const { return item_; }
    ProjectThumbnailView* thumbnail() const { return thumbnail_; }
    // Why the card is among search results, when the match lies inside the project (what was
    // said, shown on screen, summed up or suggested) rather than in what the card shows anyway:
    // "Said: …the billing page…". None hides the line.
    void setSearchHit(const std::optional<SearchHit>& hit);
    // The line's text; empty while hidden.
    QString searchReason() const;
    // The organiser's sparkles button over the picture (hidden without a record).
    OrganizeDetailButton* organizeButton() const { return organize_; }
    // The own and suggested tags; none while there are neither.
    VTagFlow* tagFlow() const { return tags_; }

    // The context menu, made afresh for the project as it is now.
    QMenu* makeMenu(QWidget* parent);

    // A card's content never changes, so its height for a width is worked out once per width
    // (and again after a font or style change): the grid asks several times each layout pass.
    int heightForWidth(int width) const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessibleIgnoresChildren() const override { return true; }
    QString accessibleValue() const override;
    QString spokenHint() const override;
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadThumbnail();
    void exportArchive();
    // The tag row and the sparkles button from the organiser's record now.
    void refreshOrganized();
    // The project's own tags as the user reads them.
    QStringList shownTags() const;
    OrganizeCardItem organizeItem() const;

    LibraryItemRef item_;
    HubModel& hub_;
    const HubDialogs& dialogs_;
    ProjectThumbnailView* thumbnail_;
    SearchReasonLine* reason_;
    OrganizeDetailButton* organize_;
    QVBoxLayout* text_;
    VTagFlow* tags_ = nullptr;
    bool thumbnailRequested_ = false;
    mutable std::pair<int, int> heightForWidth_{-1, 0};
};

} // namespace vistrel
