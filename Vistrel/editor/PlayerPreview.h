#pragma once

#include "Vistrel/editor/EditorPreview.h"

#include "Render/composition/BuiltComposition.h"
#include "Render/playback/Player.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

class QThreadPool;

namespace vistrel {

class AudioOutput;

// The editor's live preview on our player: compositions are built on the pool (a newer build
// supersedes an older one, whose result is dropped), and the player's time is reported to the
// observer 30 times a second while it plays. Lives on the main thread.
class PlayerPreview final : public QObject, public EditorPreview {
    Q_OBJECT
public:
    static constexpr int framesPerSecond = 30;
    static constexpr double endMarginAfterBuild = 0.05;

    // `pool` null uses the global pool.
    explicit PlayerPreview(std::shared_ptr<AudioOutput> output, QThreadPool* pool = nullptr,
                           QObject* parent = nullptr);
    ~PlayerPreview() override;

    void build(const Project& project, const InputLog& log, const ProjectPackage& package) override;
    void buildPreview(const Project& project, const InputLog& log) override;
    bool hasComposition() const override { return built_ != nullptr; }
    std::optional<double> builtDuration() const override;
    std::shared_ptr<const RenderScene> previewScene() const override { return scene_; }
    void setObserver(Observer observer) override { observer_ = std::move(observer); }
    void seek(double seconds, double toleranceSeconds, std::function<void()> completion) override;
    void play(double rate) override;
    void pause() override;
    bool isPlaying() const override { return player_.isPlaying(); }
    void setRate(double rate) override;

    Player& player() { return player_; }
    // The canvas a project's preview is drawn on: 540 on the short side of tall formats, else 720.
    static QSize canvas(const Project& project);

signals:
    // A build (full or of style only) was put in place.
    void itemChanged();

private:
    struct Result;
    void apply(std::int64_t token, const std::shared_ptr<Result>& result);
    void reportTime();
    // Where the preview stands: a seek the player could not take yet, else the player's time.
    double standingTime();

    QThreadPool* pool_;
    Player player_;
    std::shared_ptr<const BuiltComposition> built_;
    std::shared_ptr<const RenderScene> scene_;
    ProjectPackage package_{QString()};
    std::int64_t buildToken_ = 0;
    // A seek before the player's first item or past the end of the item it has: the next item
    // starts there, so a jump made while the preview builds is not lost to the old item's length.
    std::optional<double> heldSeek_;
    Observer observer_;
    QTimer timeTimer_;
};

} // namespace vistrel
