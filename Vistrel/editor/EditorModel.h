#pragma once

#include "Vistrel/editor/CameraClearanceCheck.h"
#include "Vistrel/editor/EditorEnvironment.h"
#include "Vistrel/editor/document/EditorDocument.h"
#include "Vistrel/editor/editing/AngleEditing.h"
#include "Vistrel/editor/editing/BlurEditing.h"
#include "Vistrel/editor/editing/ItemAdding.h"
#include "Vistrel/editor/editing/MediaEditing.h"
#include "Vistrel/editor/editing/OverlayEditing.h"
#include "Vistrel/editor/editing/ProjectEdits.h"
#include "Vistrel/editor/editing/PropEditing.h"
#include "Vistrel/editor/editing/TimelineEditing.h"
#include "Vistrel/editor/editing/TranscriptEditing.h"
#include "Vistrel/editor/jobs/JobManager.h"
#include "Vistrel/editor/playback/EditorPlayback.h"
#include "Vistrel/editor/session/EditorSession.h"
#include "Vistrel/editor/sync/PackageSync.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace vistrel {

// One project open in the editor window, made of parts that each keep their own state and send
// their own signals, so a view follows only what it shows:
//   document()  the project, its input log, the revision and the undo history (the edit
//               protocol is written in EditorDocument.h);
//   session()   the selections, the pause proposal, the crop editor, the stage focus, the message;
//   playback()  the playhead, play, pause, scrubbing and the preview's rebuilds;
//   sync()      saving, outside changes, a moved or deleted folder, conflicts and the backup;
//   jobs()      the one long job at a time (the job kinds live in editor/jobs);
//   clearance() the camera-clearance check;
// and the groups of commands that act on them (edits(), adding(), angles(), overlays(), props(),
// timeline(), transcript(), media(), blurs()). This class builds and wires the parts, opens and
// closes the package, and keeps the registry of open models. Main thread only; long work runs on
// a thread pool and reports back there. Trouble is reported through the parts' fields, never by
// throwing.
class EditorModel final : public QObject {
    Q_OBJECT
public:
    using Environment = EditorEnvironment;

    // Opens the package folder at `url`, loads it and starts watching it.
    explicit EditorModel(const QString& url, Environment environment = {}, QObject* parent = nullptr);
    ~EditorModel() override;

    const Environment& environment() const { return environment_; }

    EditorDocument& document() { return document_; }
    const EditorDocument& document() const { return document_; }
    EditorSession& session() { return session_; }
    const EditorSession& session() const { return session_; }
    EditorPlayback& playback() { return playback_; }
    PackageSync& sync() { return sync_; }
    const PackageSync& sync() const { return sync_; }
    JobManager& jobs() { return jobs_; }
    const JobManager& jobs() const { return jobs_; }
    CameraClearanceCheck& clearance() { return clearance_; }

    ProjectEdits& edits() { return edits_; }
    ItemAdding& adding() { return adding_; }
    AngleEditing& angles() { return angles_; }
    const AngleEditing& angles() const { return angles_; }
    OverlayEditing& overlays() { return overlays_; }
    const OverlayEditing& overlays() const { return overlays_; }
    PropEditing& props() { return props_; }
    const PropEditing& props() const { return props_; }
    TimelineEditing& timeline() { return timeline_; }
    TranscriptEditing& transcript() { return transcript_; }
    MediaEditing& media() { return media_; }
    BlurEditing& blurs() { return blurs_; }

    // Reads the package afresh (also after a failed open), dropping the history.
    void loadProject();
    // Puts the backup in place of an unreadable project and opens it.
    void restoreBackup();
    // Saves and stops everything; the model then refuses edits and jobs.
    void close();

    static EditorModel* openModel(const QString& url);
    static QHash<QString, EditorModel*> openModels();
    static void saveAllOpenModels();

private:
    void wireParts();
    void moveRegistryEntry(const QString& from, const QString& to);

    Environment environment_;
    EditorDocument document_;
    EditorSession session_;
    EditorPlayback playback_;
    PackageSync sync_;
    JobManager jobs_;
    CameraClearanceCheck clearance_;
    ProjectEdits edits_{*this};
    ItemAdding adding_{*this};
    AngleEditing angles_{*this};
    OverlayEditing overlays_{*this};
    PropEditing props_{*this};
    TimelineEditing timeline_{*this};
    TranscriptEditing transcript_{*this};
    MediaEditing media_{*this};
    BlurEditing blurs_{*this};
};

} // namespace vistrel
