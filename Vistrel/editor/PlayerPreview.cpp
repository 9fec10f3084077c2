#include "Vistrel/editor/PlayerPreview.h"

#include "Render/composition/CompositionBuilder.h"
#include "Render/frame/RenderScene.h"
#include "Render/playback/PlayerItem.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kTimeReportMilliseconds = 1000 / PlayerPreview::framesPerSecond;

std::shared_ptr<const RenderScene> sceneOf(const RenderSceneInputs& inputs) {
    RenderScene::Options options;
    options.hasCamera = inputs.hasCamera;
    return RenderScene::make(inputs.project, inputs.packageDir, inputs.log, options);
}

} // namespace

// What a build on the pool hands back: a whole new item, or only a new way to draw it.
struct PlayerPreview::Result {
    std::shared_ptr<const BuiltComposition> built; // null for a style-only build
    std::shared_ptr<const PlayerItem> item;
    std::optional<VideoComposition> video;
    std::shared_ptr<const RenderScene> scene;
    std::optional<QString> failure;
};

PlayerPreview::PlayerPreview(std::shared_ptr<AudioOutput> output, QThreadPool* pool, QObject* parent)
    : QObject(parent), pool_(pool ? pool : QThreadPool::globalInstance()), player_(std::move(output)) {
    timeTimer_.setInterval(kTimeReportMilliseconds);
    connect(&timeTimer_, &QTimer::timeout, this, &PlayerPreview::reportTime);
}

PlayerPreview::~PlayerPreview() = default;

QSize PlayerPreview::canvas(const Project& project) {
    const AspectRatio aspect = project.look().aspect;
    return RenderScene::canvasSize(project, aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5 ? 540 : 720);
}

std::optional<double> PlayerPreview::builtDuration() const {
    if (!built_) return std::nullopt;
    return built_->duration;
}

void PlayerPreview::build(const Project& project, const InputLog& log, const ProjectPackage& package) {
    const std::int64_t token = ++buildToken_;
    package_ = package;
    const QSize size = canvas(project);
    QPointer<PlayerPreview> self(this);
    pool_->start([self, token, project, log, package, size] {
        auto result = std::make_shared<Result>();
        try {
            BuiltComposition built =
                CompositionBuilder::build(project, package, log, size.width(), size.height(), framesPerSecond);
            result->scene = sceneOf(built.scene);
            result->item = PlayerItem::make(built, project);
            result->built = std::make_shared<const BuiltComposition>(std::move(built));
        } catch (const std::exception& error) {
            result->failure = tr("The preview couldn't be built: %1").arg(describe(error));
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, token, result] {
                if (self) self->apply(token, result);
            },
            Qt::QueuedConnection);
    });
}

void PlayerPreview::buildPreview(const Project& project, const InputLog& log) {
    if (!built_) return build(project, log, package_);
    const std::int64_t token = ++buildToken_;
    const QSize size = canvas(project);
    QPointer<PlayerPreview> self(this);
    pool_->start([self, token, built = built_, project, log, package = package_, size] {
        auto result = std::make_shared<Result>();
        auto [video, scene] = CompositionBuilder::buildPreview(*built, project, package, log, size.width(),
                                                               size.height(), framesPerSecond);
        result->video = std::move(video);
        result->scene = sceneOf(scene);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, token, result] {
                if (self) self->apply(token, result);
            },
            Qt::QueuedConnection);
    });
}

void PlayerPreview::apply(std::int64_t token, const std::shared_ptr<Result>& result) {
    if (token != buildToken_) return; // a newer build replaced this one
    if (result->failure) {
        if (observer_.built) observer_.built(result->failure);
        return;
    }
    scene_ = result->scene;
    if (result->video) {
        player_.setVideoComposition(*result->video);
        emit itemChanged();
        return;
    }
    const bool wasPlaying = player_.isPlaying();
    const double saved = standingTime();
    heldSeek_.reset();
    built_ = result->built;
    player_.setItem(result->item);
    const double target =
        std::min(std::max(0.0, built_->duration - endMarginAfterBuild), std::isfinite(saved) ? saved : 0.0);
    player_.seek(target);
    if (wasPlaying) play(player_.rate());
    emit itemChanged();
    if (observer_.built) observer_.built(std::nullopt);
    reportTime();
}

void PlayerPreview::seek(double seconds, double toleranceSeconds, std::function<void()> completion) {
    if (std::isfinite(seconds)) {
        if (player_.hasItem() && seconds <= player_.duration()) heldSeek_.reset();
        else heldSeek_ = seconds;
    }
    player_.seek(seconds, toleranceSeconds, [completion = std::move(completion)](bool) {
        if (completion) completion();
    });
}

void PlayerPreview::play(double rate) {
    player_.setRate(rate);
    player_.play();
    // Playing, the player's own clock says where it is.
    if (player_.isPlaying()) heldSeek_.reset();
    if (player_.isPlaying()) timeTimer_.start();
}

void PlayerPreview::pause() {
    player_.pause();
    reportTime();
}

void PlayerPreview::setRate(double rate) { player_.setRate(rate); }

double PlayerPreview::standingTime() {
    if (heldSeek_ && !player_.isPlaying()) return *heldSeek_;
    return player_.currentTime();
}

void PlayerPreview::reportTime() {
    const double time = standingTime();
    const bool playing = player_.isPlaying();
    if (!playing) timeTimer_.stop();
    if (observer_.timeChanged) observer_.timeChanged(time, playing);
}

} // namespace vistrel
