#pragma once

#include <memory>
#include <optional>

namespace vistrel {

class Project;
class RenderScene;
struct InputLog;
struct ProjectPackage;

// What the editor model asks of the preview: building the composition and the player item for
// a project, or only a new render scene on the composition already built, and the player's
// pause. The playback layer supplies the real one; without it the model runs with no preview.
class EditorPreview {
public:
    virtual ~EditorPreview() = default;

    // A new composition and player item (the timing or the media changed).
    virtual void build(const Project& project, const InputLog& log, const ProjectPackage& package) = 0;
    // A new render scene on the current composition (only the style changed).
    virtual void buildPreview(const Project& project, const InputLog& log) = 0;
    virtual bool hasComposition() const = 0;
    // The built composition's length in seconds; absent before the first build.
    virtual std::optional<double> builtDuration() const = 0;
    // The scene the preview draws with; null before the first build.
    virtual std::shared_ptr<const RenderScene> previewScene() const = 0;
    virtual void pause() = 0;

    // A preview that builds nothing, for a model without a window.
    static std::shared_ptr<EditorPreview> none();
};

} // namespace vistrel
