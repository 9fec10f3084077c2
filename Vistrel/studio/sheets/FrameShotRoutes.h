#pragma once

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotSource.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;

// The roads between recordings and the shots taken from their frames. Into a recording: the
// "From video" choice marks the recording, and its Studio window, once open, says how to keep a
// frame. Back from a shot: the recording the frame came from is found again (by its stored path,
// else by its id anywhere in the projects folder) and its Studio moves to the frame's time, at
// once when it shows a built preview, else once it has one. Marks live on the main thread, each
// read once, never saved.
class FrameShotRoutes {
    Q_DECLARE_TR_FUNCTIONS(FrameShotRoutes)
public:
    static constexpr int kMenuRecordings = 10;

    struct Recording {
        ProjectPackage package;
        QString title; // "Onboarding · 1:15": the video's title (else its name) and its length
    };

    // The newest recordings of `projectsRoot` by the date of their project.json (else their
    // creation), at most kMenuRecordings; those that do not load are left out.
    static std::vector<Recording> recentRecordings(const QString& projectsRoot);
    // "Onboarding · 1:15"; the output length in whole minutes and seconds.
    static QString menuTitle(const Project& project);

    // The recording chosen in the "From video" menu: its Studio shows pickHint() once, at once
    // when it is open, else when it opens.
    static void markPick(const QString& packagePath);
    static bool takePick(const QString& packagePath);
    static QString pickHint();
    static QString noRecordingsNotice();

    // The package a frame shot came from: at its stored path when that project has the shot's
    // project id, else the first package of `projectsRoot` with that id; none when it is gone.
    static std::optional<ProjectPackage> sourcePackage(const ShotSource& source, const QString& projectsRoot);
    // "The recording this frame came from (“Onboarding”) isn't in your library any more."
    static QString missingSourceNotice(const ShotSource& source);
    // Moves an open, built editor of the package to the frame at once, or keeps the time for the
    // Studio window that opens next for it.
    static void goToFrame(const ProjectPackage& package, double sourceTime);
    // The time kept for the package's next Studio window, taken out.
    static std::optional<double> takeJump(const QString& packagePath);
    // Moves the editor to the recording time once its preview is built (at the latest after
    // about ten seconds, built or not).
    static void jumpWhenBuilt(EditorModel& model, double sourceTime);
    // Whether the editor's preview is built.
    static bool isBuilt(const EditorModel& model);
    // Moves the editor's playhead to the output time of a recording time (a time inside a cut
    // lands on the next piece kept).
    static void seekToSource(EditorModel& model, double sourceTime);
};

} // namespace vistrel
