#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class Project;
class RenderScene;
struct InputLog;
struct ProjectPackage;

// What the editor model asks of the preview: building the composition and the player item for
// a project, or only a new render scene on the composition already built, and the player that
// plays it. The playback layer supplies the real one; without it the model runs with no preview.
// Every method is called on the main thread.
class EditorPreview {
public:
    // What the preview tells the model, always on the main thread.
    struct Observer {
        // The player's time about 30 times a second while it plays, and once when it stops.
        std::function<void(double seconds, bool playing)> timeChanged;
        // A full build ended: none on success, else the sentence saying why it failed.
        std::function<void(std::optional<QString> failure)> built;
    };

    virtual ~EditorPreview() = default;

    // A new composition and player item (the timing or the media changed). The build may finish
    // later; a newer build or buildPreview supersedes one still running. The player keeps its
    // time (at most 0.05 s before the new end) and goes on playing if it was.
    virtual void build(const Project& project, const InputLog& log, const ProjectPackage& package) = 0;
    // A new render scene on the current composition (only the style changed).
    virtual void buildPreview(const Project& project, const InputLog& log) = 0;
    virtual bool hasComposition() const = 0;
    // The built composition's length in seconds; absent before the first build.
    virtual std::optional<double> builtDuration() const = 0;
    // The scene the preview draws with; null before the first build.
    virtual std::shared_ptr<const RenderScene> previewScene() const = 0;

    virtual void setObserver(Observer observer) = 0;
    // Moves the player; `completion` (may be empty) runs on any thread once the frame at the time
    // is shown or a later seek replaced it. Any frame within `toleranceSeconds` may be shown.
    virtual void seek(double seconds, double toleranceSeconds, std::function<void()> completion) = 0;
    virtual void play(double rate) = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    // The speed of a playing player changes at once.
    virtual void setRate(double rate) = 0;

    // A preview that builds nothing, for a model without a window.
    static std::shared_ptr<EditorPreview> none();
};

} // namespace vistrel
