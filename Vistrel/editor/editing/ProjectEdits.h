#pragma once

#include "Vistrel/editor/editing/AngleEditing.h"
#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/project/Project.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <vector>

namespace vistrel {

struct RecordingPreset;

// The named edits through which the panels change the project: each is the transaction with one
// kind of change, its undo name and its flags.
class ProjectEdits final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(ProjectEdits)
public:
    explicit ProjectEdits(EditorModel& model) : EditorCommands(model) {}

    void editLook(const QString& name, const std::function<void(Look&)>& change, bool coalesce = false);
    void turnOffEdgeToEdge(const QString& name = QStringLiteral("Change look"));
    // The click sound of the pointer: a look edit that rebuilds the preview, whose sound changes.
    void setCursorClickSound(bool on, const QString& name = QStringLiteral("Click sounds"));
    // The audio settings: a step that rebuilds the preview, whose sound changes; a quick run of
    // changes (less than 1 s apart) is one step.
    void editAudio(const QString& name, const std::function<void(AudioSettings&)>& change);
    void editCards(const QString& name, const std::function<void(VideoCards&)>& change,
                   bool coalesce = false);
    void editAngles(const QString& name, const std::function<void(ZoomAngle&)>& change,
                    AngleEditing::Target target, bool coalesce = false);
    void editVaryAngles(bool vary);
    void editZoomSettings(const QString& name, const std::function<void(AutoZoomConfig&)>& change,
                          bool rebuild);
    void setZoomStyle(ZoomStyle style, const QString& name = QStringLiteral("Zoom style"));
    void setZoomsPaused(bool paused);
    void editGuide(const QString& name, const std::function<void(Guide&)>& change, bool coalesce = false);
    void editCaptionLanguage(const QString& languageCode);
    // Stores the translation in place of one in the same language, as the last one, and shows it.
    // False when the edit was refused (editing blocked).
    bool editCaptionTranslation(const QString& language, const std::vector<CaptionTranslation::Line>& lines);
    void editChapters(double sourceStart, const QString& title);
    void addChapter(double outputTime);
    void editTranscript(const QString& name, const QSet<QUuid>& wordIDs, bool deleted);
    void editTimeline(const QString& name, const std::function<void(Timeline&)>& change);
    void appendAnnotations(const std::vector<Annotation>& annotations, const QString& name);
    void setTrimStart(double sourceSeconds);
    void setTrimEnd(double sourceSeconds);
    void resetTrim();
    void restoreCuts(const QString& name = QStringLiteral("Restore cuts"));
    // Puts one removed part back: a word cut by bringing back its deleted words (those whose
    // middle lies in the cut), any other cut, or a word cut without such words, by removing it.
    void restoreCut(const Cut& cut);
    void setProjectName(const QString& name, const QString& undoName = QStringLiteral("Rename"));
    // The project panel's rename: trimmed; nothing when empty.
    void setName(const QString& text);
    // The editor title's rename: trimmed; nothing when empty or unchanged. A video title that
    // is set follows the name.
    void rename(const QString& text);
    // Deletes the selected words, else the selected range (longer than 0.05 s), else the
    // selected item.
    void deleteSelection();
    void regenerateZooms();
    void removeFillers();
    // Answers whether a step was recorded: a project that cannot be edited says why instead, and
    // one that already has the preset's settings takes no step.
    bool applyPreset(const RecordingPreset& preset);
    // The seam's "Join transition" step; nothing without a seam of that id.
    void setJoinTransition(JoinPoint::Transition transition, const QUuid& id);
    static void setJoinTransition(Project& project, JoinPoint::Transition transition, const QUuid& id);
};

} // namespace vistrel
