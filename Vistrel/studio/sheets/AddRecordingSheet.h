#pragma once

#include "Vistrel/editor/jobs/JoiningJob.h"
#include "Vistrel/studio/sheets/JoinableProjects.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class SheetRows;
class VButton;
class VChipGroup;
class VSearchField;

// Chooses another recording to join with the open one: one of the user's other projects (listed
// off the main thread) or a video file, where it goes and how the seam looks. "Add" saves the
// project, starts the join as the editor's long job and closes; the job reports the outcome.
class AddRecordingSheet final : public QDialog {
    Q_OBJECT
public:
    // Asks for a video file; nothing when the user cancels. Tests answer instead.
    using ChooseVideo = std::function<std::optional<QString>(QWidget* parent)>;
    static std::optional<QString> chooseVideoWithDialog(QWidget* parent);

    // Lists the projects of the projects folder.
    AddRecordingSheet(EditorModel& model, QWidget* parent, ChooseVideo chooseVideo = chooseVideoWithDialog);

    const std::vector<JoinableProject>& projects() const { return projects_; }
    const std::optional<JoiningJob::Source>& choice() const { return choice_; }
    void choose(const JoiningJob::Source& source);
    VSearchField* search() const { return search_; }
    SheetRows* list() const { return list_; }
    VChipGroup* placement() const { return placement_; }
    VChipGroup* transition() const { return transition_; }
    VButton* chooseFileButton() const { return chooseFile_; }
    VButton* addButton() const { return add_; }

signals:
    // The project list was read.
    void projectsLoaded();

private:
    void refreshList();
    void addChosen();

    EditorModel& model_;
    ChooseVideo chooseVideo_;
    std::vector<JoinableProject> projects_;
    std::optional<JoiningJob::Source> choice_;
    std::optional<QString> videoName_;
    VSearchField* search_;
    SheetRows* list_;
    VChipGroup* placement_;
    VChipGroup* transition_;
    VButton* chooseFile_;
    VButton* add_;
};

} // namespace vistrel
