#pragma once

#include "Vistrel/library/LibraryItem.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include "Vistrel/hub/window/HubPage.h"

class QComboBox;

namespace vistrel {

class BrokenProjectCard;
class CardGridLayout;
class HubModel;
class ProjectCard;
class VButton;
class VLabel;
class VSectionHeader;
struct HubDialogs;

// The Hub's list of recordings: a header with the count, the disk space, a tag filter and the
// way to the folder, then the unreadable packages and one card per project in an adaptive grid
// narrowed by the Hub's search text and tag (which hide the unreadable ones); or, in place of the grid, the empty or the
// unavailable view. Cards are made as the list scrolls towards them, so a large library opens
// at once; a card keeps its picture across listings while its project is unchanged.
class ProjectsPage : public HubPage {
    Q_OBJECT
public:
    // Cards made at first, and added each time the list scrolls near its end.
    static constexpr int kCardBatch = 48;
    // New cards made in one turn of the event loop: making and laying out a card costs the user-
    // interface thread a few milliseconds, so a keystroke that changes the whole grid shows its
    // first row within a frame and the rest follow in the next turns.
    static constexpr int kCardsPerTurn = 4;

    ProjectsPage(HubModel& hub, const HubDialogs& dialogs, const QString& recordShortcut, QWidget* parent = nullptr);

    // The cards in the grid, in order (tests and the rig read them).
    QList<ProjectCard*> cards() const;
    QList<BrokenProjectCard*> brokenCards() const;
    QComboBox* tagPicker() const { return tagPicker_; }
    QString subtitle() const;
    // The view standing in for the grid: the empty or unavailable view, if one is shown.
    QWidget* stateView() const { return stateView_; }

signals:
    void newRecordingRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void refreshHeader();
    void refreshTagPicker();
    void showMoreWhenNearEnd();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    QString recordShortcut_;
    VLabel* subtitle_;
    QComboBox* tagPicker_;
    VButton* showFolder_;
    QWidget* grid_;
    CardGridLayout* gridLayout_;
    VLabel* noMatch_;
    QPointer<QWidget> stateView_;
    QHash<QString, ProjectCard*> cards_;
    QHash<QString, BrokenProjectCard*> brokenCards_;
    int shown_ = kCardBatch;
    bool stale_ = false;
    // Continues a rebuild that stopped after kCardsPerTurn new cards.
    QTimer continuation_;
    bool filling_ = false; // cards of the current search still to be made
};

} // namespace vistrel
