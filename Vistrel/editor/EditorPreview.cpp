#include "Vistrel/editor/EditorPreview.h"

namespace vistrel {
namespace {

class NoPreview final : public EditorPreview {
public:
    void build(const Project&, const InputLog&, const ProjectPackage&) override {}
    void buildPreview(const Project&, const InputLog&) override {}
    bool hasComposition() const override { return false; }
    std::optional<double> builtDuration() const override { return std::nullopt; }
    std::shared_ptr<const RenderScene> previewScene() const override { return nullptr; }
    void setObserver(Observer) override {}
    void seek(double, double, std::function<void()> completion) override {
        if (completion) completion();
    }
    void play(double) override {}
    void pause() override {}
    bool isPlaying() const override { return false; }
    void setRate(double) override {}
};

} // namespace

std::shared_ptr<EditorPreview> EditorPreview::none() { return std::make_shared<NoPreview>(); }

} // namespace vistrel
