#pragma once

#include "Vistrel/editor/EditorPreview.h"

#include <optional>

namespace vistrel {

// Counts the builds the model asks for; the first full build makes a composition.
class FakeEditorPreview final : public EditorPreview {
public:
    void build(const Project&, const InputLog&, const ProjectPackage&) override {
        ++fullBuilds;
        composition = true;
    }
    void buildPreview(const Project&, const InputLog&) override { ++sceneBuilds; }
    bool hasComposition() const override { return composition; }
    std::optional<double> builtDuration() const override { return duration; }
    std::shared_ptr<const RenderScene> previewScene() const override { return scene; }
    void pause() override { ++pauses; }

    int fullBuilds = 0;
    int sceneBuilds = 0;
    int pauses = 0;
    bool composition = false;
    std::optional<double> duration;
    std::shared_ptr<const RenderScene> scene;
};

} // namespace vistrel
