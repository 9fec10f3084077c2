#pragma once

#include <QWidget>

#include <functional>

namespace vistrel {

class HubModel;
class LookCard;
class ProjectCard;
class ScriptRow;
class VColumns;
class VLabel;
class VSectionHeader;
struct HubDialogs;
struct RecordingScript;

// What the home page shows while the Hub's search holds text: the matching projects in a grid of
// four, and, when any match, the recording scripts and the looks whose names hold the text.
class HubSearchResults : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;

    HubSearchResults(HubModel& hub, const HubDialogs& dialogs, std::function<void(const RecordingScript&)> runScript,
                     QWidget* parent = nullptr);

    QList<ProjectCard*> projectCards() const;
    QList<ScriptRow*> scriptRows() const;
    QList<LookCard*> lookCards() const;
    VSectionHeader* projectsHeader() const { return projectsHeader_; }
    VLabel* noProjectsLine() const { return noProjects_; }
    QWidget* scriptsSection() const { return scripts_; }
    QWidget* looksSection() const { return looks_; }

    void refresh();

private:
    HubModel& hub_;
    const HubDialogs& dialogs_;
    std::function<void(const RecordingScript&)> runScript_;
    VSectionHeader* projectsHeader_ = nullptr;
    VColumns* projects_ = nullptr;
    VLabel* noProjects_ = nullptr;
    QWidget* scripts_ = nullptr;
    QWidget* looks_ = nullptr;
};

} // namespace vistrel
