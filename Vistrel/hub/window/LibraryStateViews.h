#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/library/LibraryItem.h"

#include <functional>

namespace vistrel {

class HubModel;
class VButton;
struct HubDialogs;

// What the Projects page shows in place of a project card, or of the whole grid, when the
// library cannot show a normal card. Each explains the situation where it is and offers the
// way out.

// A package whose "project.json" cannot be read: the reason, and Reveal, Open… (the Studio shows
// the problem and offers the backup when there is one) and Move to Trash. A double click opens.
class BrokenProjectCard : public VCard {
    Q_OBJECT
public:
    BrokenProjectCard(BrokenLibraryItem item, HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    const BrokenLibraryItem& item() const { return item_; }
    // The folder's name without ".vistrel".
    static QString projectName(const BrokenLibraryItem& item);
    // The help text of "Open…": whether the Studio will offer the previous version.
    static QString openHelp(const BrokenLibraryItem& item);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    BrokenLibraryItem item_;
    HubModel& hub_;
};

// A projects folder without any project: record a first take, or explore the sample project.
class LibraryEmptyView : public VCard {
    Q_OBJECT
public:
    // `recordShortcut` is the label of the hot key that starts a recording, "—" without one (the
    // hint to press it is then left out).
    LibraryEmptyView(HubModel& hub, const QString& recordShortcut, QWidget* parent = nullptr);

signals:
    void newRecordingRequested();
};

// A projects folder that cannot be listed: where it is, why, and Try again or the default folder.
class LibraryUnavailableView : public VCard {
    Q_OBJECT
public:
    LibraryUnavailableView(HubModel& hub, const QString& error, QWidget* parent = nullptr);
};

} // namespace vistrel
