#pragma once

#include "Vistrel/hub/window/HubHero.h"
#include "Vistrel/hub/window/HubPage.h"

#include <functional>

class QMenu;

namespace vistrel {

class HubCaptureStrip;
class HubModel;
class HubSearchResults;
class LooksRow;
class ProjectCard;
class ProjectTypeCard;
class ShotCard;
class VChipGroup;
class VColumns;
class VLabel;
struct HubDialogs;
struct RecordingScript;

// The Hub's first page: the hero with the ask box, the capture choices for the next take, the
// project types to start from, the looks to record with and the recent projects. While the
// Hub's search holds text the page shows the search results instead.
class HubHomePage : public HubPage {
    Q_OBJECT
public:
    struct Services {
        HubHero::Shortcuts shortcuts;
        std::function<void(const RecordingScript&)> runScript;
        // Opens the teleprompter's notes; none: the capture header offers no link to them.
        std::function<void()> showNotes;
        // The label of the hot key that shoots an area; "—" without one.
        QString shotArea;
    };
    static constexpr int kColumns = 4;

    HubHomePage(HubModel& hub, const HubDialogs& dialogs, Services services, QWidget* parent = nullptr);

    HubHero* hero() const { return hero_; }
    HubCaptureStrip* captureStrip() const { return capture_; }
    HubSearchResults* searchResults() const { return results_; }
    // Made once the page is first painted (it sits below the fold) or when asked for here.
    LooksRow* looks();
    QList<ProjectTypeCard*> typeCards() const;
    QWidget* newTypeCard() const;
    QList<ProjectCard*> recentCards() const;
    QList<ShotCard*> recentShotCards() const;
    VChipGroup* recentFilters() const { return filters_; }
    // The text under Recent when it holds no projects; none while cards or another view show.
    VLabel* recentLine() const { return recentLine_; }
    QWidget* recentBody() const { return recentBody_; }
    QMenu* makeTypesMenu(QWidget* parent);
    // The hot keys' labels the hero and the recent row's hints show.
    struct ShortcutLabels {
        HubHero::Shortcuts shortcuts;
        QString shotArea;
    };
    void setShortcuts(const ShortcutLabels& labels);

signals:
    void newRecordingRequested();

private:
    QWidget* makeTypesSection();
    QWidget* makeLooksSection();
    QWidget* makeRecentSection();
    void attachCapture();
    void refreshTypes();
    void refreshSelection();
    void refreshRecent();
    void showRecentShots();
    // The recent row's one line of text when it has nothing to list, or its grid of cards.
    void showRecentLine(const QString& text);
    void showRecentGrid(const QList<QWidget*>& cells, const QString& objectName, const QString& name);
    void showSearch();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    Services services_;
    QWidget* home_;
    HubHero* hero_;
    HubCaptureStrip* capture_ = nullptr;
    QWidget* captureSlot_;
    QWidget* looksSlot_;
    VColumns* types_ = nullptr;
    LooksRow* looks_ = nullptr;
    VChipGroup* filters_ = nullptr;
    QWidget* recentBody_ = nullptr;
    VLabel* recentLine_ = nullptr;
    HubSearchResults* results_;
};

} // namespace vistrel
