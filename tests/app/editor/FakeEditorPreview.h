#pragma once

#include "Vistrel/editor/EditorPreview.h"

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// Counts the builds the model asks for (the first full build makes a composition) and plays the
// player's part: seeks are recorded and complete when the test says so.
class FakeEditorPreview final : public EditorPreview {
public:
    struct Seek {
        double seconds = 0;
        double tolerance = 0;
        std::function<void()> completion;
    };

    void build(const Project&, const InputLog&, const ProjectPackage&) override {
        ++fullBuilds;
        composition = true;
    }
    void buildPreview(const Project&, const InputLog&) override { ++sceneBuilds; }
    bool hasComposition() const override { return composition; }
    std::optional<double> builtDuration() const override { return duration; }
    std::shared_ptr<const RenderScene> previewScene() const override { return scene; }
    void setObserver(Observer o) override { observer = std::move(o); }
    void seek(double seconds, double tolerance, std::function<void()> completion) override {
        seeks.push_back({seconds, tolerance, std::move(completion)});
    }
    void play(double r) override {
        playing = true;
        rate = r;
    }
    void pause() override {
        ++pauses;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
    void setRate(double r) override { rate = r; }

    // Completes the oldest seek not yet completed.
    void completeSeek() {
        for (Seek& s : seeks)
            if (s.completion) {
                auto completion = std::move(s.completion);
                s.completion = nullptr;
                completion();
                return;
            }
    }

    int fullBuilds = 0;
    int sceneBuilds = 0;
    int pauses = 0;
    bool composition = false;
    bool playing = false;
    double rate = 1;
    std::optional<double> duration;
    std::shared_ptr<const RenderScene> scene;
    Observer observer;
    std::vector<Seek> seeks;
};

} // namespace vistrel
