#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "VistrelCore/search/SearchIndex.h"
#include "VistrelCore/shots/ShotListing.h"

#include <optional>

class QMenu;
class QVBoxLayout;

namespace vistrel {

class HubModel;
class ProjectThumbnailView;
class OrganizeDetailButton;
class SearchReasonLine;
class VBadge;
class VTagFlow;
struct HubDialogs;

// One readable shot on the Shots page and the home page: its picture with badges for where it
// came from, whether it was marked up, how it was taken and whether it is pinned; its title,
// age and pixel size, its tags, and why a search found it. Pressing it opens the shot, or in
// select mode selects it; dragged, it carries the shot out to other programs as the capsule's
// picture does (ShotDragOut); its context menu (ShotMenu) holds the shot's commands. The picture
// comes from the shared thumbnail cache, loaded off the user-interface thread when missing.
// For assistive technologies the card is one button named by its title with its summary as the
// value, opened by a press, with the commands of its menu ("Rename…", "Make a video…", …) as
// named actions, read from the menu when asked for so the two never differ.
class ShotCard : public VCardButton, public AccessibleHost {
    Q_OBJECT
public:
    ShotCard(ShotListing listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    const ShotListing& listing() const { return listing_; }
    ProjectThumbnailView* thumbnail() const { return thumbnail_; }
    // The texts of the badges on the picture, in order.
    QStringList badges() const { return badges_; }
    void setSearchHit(const std::optional<SearchHit>& hit);
    QString searchReason() const;
    // The age and the pixel size: "Yesterday · 1440×900".
    QString detailLine() const;
    // What a screen reader says after the title.
    QString summary() const;
    // The context menu, made afresh for the shot as it is now.
    QMenu* makeMenu(QWidget* parent);
    // Follows the library's select mode and selection.
    void refreshSelection();
    // The organiser's sparkles button over the picture (hidden without a record).
    OrganizeDetailButton* organizeButton() const { return organize_; }
    // "From 1:05" on a shot saved from a video frame, which opens the recording there.
    VBadge* sourceBadge() const { return source_; }
    // The own and suggested tags; none while there are neither.
    VTagFlow* tagFlow() const { return tags_; }

    int heightForWidth(int width) const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessibleIgnoresChildren() const override { return true; }
    QString accessibleValue() const override { return accessibleDescription(); }
    QString spokenHint() const override;
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void loadThumbnail();
    void refreshOrganized();

    ShotListing listing_;
    HubModel& hub_;
    const HubDialogs& dialogs_;
    ProjectThumbnailView* thumbnail_;
    SearchReasonLine* reason_;
    OrganizeDetailButton* organize_;
    QVBoxLayout* text_;
    VTagFlow* tags_ = nullptr;
    VBadge* source_ = nullptr;
    QStringList badges_;
    bool thumbnailRequested_ = false;
    // Where the left button went down, until the press ends or becomes a drag.
    std::optional<QPoint> pressedAt_;
    mutable std::pair<int, int> heightForWidth_{-1, 0};
};

} // namespace vistrel
