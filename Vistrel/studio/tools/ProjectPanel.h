#pragma once

#include "VistrelCore/library/PresetStore.h"

#include <QWidget>

namespace vistrel {

class ChaptersCard;
class EditorModel;
class ProjectDetailsCard;
class ProjectNameCard;
class ProjectPresetsCard;

// The project tool's panel: the project's name, the video's title, description and chapters
// with the writer that fills them in, facts about the recording, and the recording presets in
// `store`. Every change of the project is one named undo step of the editor model.
class ProjectPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ProjectPanel(EditorModel& model, PresetStore store = PresetStore(), QWidget* parent = nullptr);

    ProjectNameCard* nameCard() const { return name_; }
    ChaptersCard* chaptersCard() const { return chapters_; }
    ProjectDetailsCard* detailsCard() const { return details_; }
    ProjectPresetsCard* presetsCard() const { return presets_; }

private:
    ProjectNameCard* name_;
    ChaptersCard* chapters_;
    ProjectDetailsCard* details_;
    ProjectPresetsCard* presets_;
};

} // namespace vistrel
