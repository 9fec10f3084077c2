#pragma once

#include "Vistrel/hub/window/HubPage.h"
#include "VistrelCore/shots/ShotListing.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace vistrel {

class CardGridLayout;
class DamagedShotCard;
class HubModel;
class ShotCaptureStrip;
class ShotCard;
class VButton;
class VChipGroup;
class VLabel;
struct HubDialogs;

// The Hub's list of saved shots: a header with their number, the filter chips, select mode and
// the way to the folder, the shot capture strip, the suggestions, then a grid of shot cards (a damaged package gets a card that says so)
// narrowed by the filter and the Hub's search, or a text that says why nothing shows. Cards
// are made as the list scrolls towards them, as many as fit a few milliseconds per turn of the
// event loop, so a large library shows its first row at once; a card is kept while its shot is
// unchanged.
class ShotsPage : public HubPage {
    Q_OBJECT
public:
    static constexpr int kCardBatch = 48;
    // Cards are made for this long a turn of the event loop (at least one), the rest on the next.
    static constexpr int kTurnMilliseconds = 8;

    // The labels of the hot keys that shoot an area and a scrolling shot, "—" (or empty) without one.
    struct Shortcuts {
        QString area;
        QString scrolling;
    };

    ShotsPage(HubModel& hub, const HubDialogs& dialogs, Shortcuts shortcuts, QWidget* parent = nullptr);

    QList<ShotCard*> cards() const;
    QList<DamagedShotCard*> damagedCards() const;
    VChipGroup* filters() const { return filters_; }
    VButton* selectButton() const { return select_; }
    // None until the Hub has a recorder that takes shots.
    ShotCaptureStrip* captureStrip() const { return captureStrip_; }
    QString subtitle() const;
    // The empty state's title and message; hidden while the grid shows.
    QWidget* emptyState() const { return empty_; }
    QString emptyTitle() const;
    QString emptyMessage() const;
    void setShortcuts(const Shortcuts& shortcuts);
    // True once every visible card up to the current batch is made and placed.
    bool isComplete() const { return !continuation_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void refreshHeader();
    void refreshEmpty(bool searching);
    void showMoreWhenNearEnd();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    Shortcuts shortcuts_;
    VLabel* subtitle_ = nullptr;
    VChipGroup* filters_;
    VButton* select_;
    ShotCaptureStrip* captureStrip_ = nullptr;
    QWidget* grid_;
    CardGridLayout* gridLayout_;
    QWidget* empty_;
    VLabel* emptyTitle_;
    VLabel* emptyMessage_;
    QHash<QString, QWidget*> cards_; // by package path and what the card shows
    std::vector<ShotListing> visible_; // what the filter and search let through, as last run
    bool continuing_ = false;
    int shown_ = kCardBatch;
    int visibleCount_ = 0;
    bool stale_ = false;
    QTimer continuation_;
};

} // namespace vistrel
