#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vistrel {

class CardGridLayout;
class HubModel;
class LookCard;
class NotesScriptRow;
class ProjectCard;
class ScriptRow;
class SmartSearchResults;
class VLabel;
class VSectionHeader;
struct HubDialogs;
struct RecordingScript;

// What the home page shows while the Hub's search holds text: the best matching shots and
// recordings with why they matched, the matching projects in the Projects page's grid of cards,
// and, when any match, the recording scripts and the looks whose names hold the text.
// Only what can be seen is made: nothing while the page is hidden, and the first rows of cards,
// more as the page scrolls towards their end (showMore); a card stays while its project does.
class HubSearchResults : public QWidget {
    Q_OBJECT
public:
    // Cards shown at first, and added by each showMore.
    static constexpr int kCardBatch = 16;
    // New cards made in one turn of the event loop; the rest follow in the next turns.
    static constexpr int kCardsPerTurn = 4;

    HubSearchResults(HubModel& hub, const HubDialogs& dialogs, std::function<void(const RecordingScript&)> runScript,
                     QWidget* parent = nullptr);

    // The shots and recordings that match best, first on the page.
    SmartSearchResults* smartResults() const { return smart_; }
    QList<ProjectCard*> projectCards() const;
    QList<NotesScriptRow*> notesScriptRows() const;
    QList<ScriptRow*> scriptRows() const;
    QList<LookCard*> lookCards() const;
    VSectionHeader* projectsHeader() const { return projectsHeader_; }
    // The line that says no project matches; none while some do.
    VLabel* noProjectsLine() const;
    // The teleprompter's scripts, and the recording scripts.
    QWidget* notesScriptsSection() const { return notesScripts_; }
    QWidget* scriptsSection() const { return scripts_; }
    QWidget* looksSection() const { return looks_; }

    void refresh();
    // Whether matching projects wait beyond the cards shown.
    bool hasMore() const;
    // Shows the next cards, if any (none while the user types).
    void showMore();

signals:
    // The cards shown are all in place; the page may want more if they leave room.
    void cardsPlaced();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void clearSections();
    // Whether cards of the matches shown are still to be made.
    bool filling() const;
    // Lays out the cards of the matches shown, making at most kCardsPerTurn new ones a turn.
    void placeCards();

    HubModel& hub_;
    const HubDialogs& dialogs_;
    std::function<void(const RecordingScript&)> runScript_;
    SmartSearchResults* smart_;
    VSectionHeader* projectsHeader_ = nullptr;
    QWidget* projects_ = nullptr;
    CardGridLayout* projectsGrid_ = nullptr;
    VLabel* noProjects_ = nullptr;
    QWidget* notesScripts_ = nullptr;
    QWidget* scripts_ = nullptr;
    QWidget* looks_ = nullptr;
    QWidget* projectsSection_ = nullptr;
    // The cards made, by package, whether in the grid or waiting for their place.
    QHash<QString, ProjectCard*> cards_;
    QList<ProjectCard*> placed_; // in the grid, in order
    QString shownSearch_;
    int shown_ = kCardBatch;
    int matches_ = 0;
    // A refresh asked for while hidden runs when the results are shown.
    bool stale_ = false;
    // Continues a refresh that stopped after kCardsPerTurn new cards.
    QTimer continuation_;
};

} // namespace vistrel
