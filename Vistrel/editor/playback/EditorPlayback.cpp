#include "Vistrel/editor/playback/EditorPlayback.h"

#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/editor/document/EditorDocument.h"
#include "Vistrel/editor/session/EditorSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// A wide recording shown in a tall format keeps its own shape while it is cropped.
constexpr double landscapeThreshold = 1.2;

} // namespace

EditorPlayback::EditorPlayback(EditorDocument& document, EditorSession& session,
                               std::shared_ptr<EditorClock> clock, std::shared_ptr<EditorPreview> preview,
                               QObject* parent)
    : QObject(parent), document_(document), session_(session), clock_(std::move(clock)),
      preview_(std::move(preview)) {
    observePreview();
}

void EditorPlayback::setPlayhead(double outputSeconds) {
    if (playhead_ == outputSeconds) return;
    playhead_ = outputSeconds;
    emit playheadChanged();
}

void EditorPlayback::movePlayhead(double position) {
    session_.setStageFocus(false);
    playhead_ = position;
    emit playheadChanged();
}

Project EditorPlayback::previewProject() const {
    const std::optional<NiloProposal>& proposal = session_.niloProposal();
    Project project = proposal ? proposal->previewProject(document_.project()) : document_.project();
    if (!session_.cropEditing()) return project;
    const double ratio =
        double(project.capture.pixelWidth) / std::max(1.0, double(project.capture.pixelHeight));
    project.updateLook([ratio](Look& look) {
        look.crop = NRect::unit;
        if ((look.aspect == AspectRatio::r9x16 || look.aspect == AspectRatio::r4x5) &&
            ratio > landscapeThreshold)
            look.aspect = AspectRatio::source;
    });
    project.timeline.zooms.clear();
    return project;
}

void EditorPlayback::schedulePreviewRebuild(bool slow, bool immediate) {
    if (document_.isClosed()) return;
    // A pending full rebuild stays full: a cut followed quickly by a style edit still needs the
    // new timing.
    const bool full = slow || (rebuild_.task && !rebuild_.task->isCancelled() && rebuild_.slow);
    if (rebuild_.task) rebuild_.task->cancel();
    rebuild_.slow = full;
    const double delay = immediate ? 0 : (full ? slowRebuildDelaySeconds : fastRebuildDelaySeconds);
    rebuild_.task = clock_->after(delay, [this, full] {
        rebuild_.task.reset();
        if (!full && preview_->hasComposition()) {
            preview_->buildPreview(previewProject(), document_.log());
        } else {
            const QString screen = document_.screenRecordingURL();
            if (screen.isEmpty() || !QFileInfo(screen).isFile()) {
                mediaError_ = tr("The screen recording (%1) is missing from this project.")
                                  .arg(document_.project().media.screen);
            } else {
                preview_->build(previewProject(), document_.log(), document_.package());
            }
        }
        emit previewChanged();
    });
}

void EditorPlayback::observePreview() {
    QPointer<EditorPlayback> playback(this);
    EditorPreview::Observer observer;
    observer.timeChanged = [playback](double seconds, bool playing) {
        if (playback) playback->playerTimeChanged(seconds, playing);
    };
    observer.built = [playback](std::optional<QString> failure) {
        if (playback) playback->previewBuilt(failure);
    };
    preview_->setObserver(std::move(observer));
}

void EditorPlayback::previewBuilt(const std::optional<QString>& failure) {
    if (document_.isClosed()) return;
    mediaError_ = failure;
    isPlaying_ = preview_->isPlaying();
    emit previewChanged();
    emit playStateChanged();
}

double EditorPlayback::playbackDuration() {
    const double duration = preview_->builtDuration().value_or(document_.timeMap().outputDuration());
    return std::isfinite(duration) ? duration : 0;
}

double EditorPlayback::clampedPosition(double outputSeconds) {
    const double upper = std::max(0.0, playbackDuration() - endMarginSeconds);
    return std::min(upper, std::max(0.0, outputSeconds));
}

void EditorPlayback::seek(double outputSeconds) {
    if (!std::isfinite(outputSeconds)) return;
    const double position = clampedPosition(outputSeconds);
    movePlayhead(position);
    preview_->seek(position, 0, {});
}

void EditorPlayback::scrub(double outputSeconds) {
    if (!std::isfinite(outputSeconds)) return;
    const double position = clampedPosition(outputSeconds);
    const bool starting = !scrubbing_;
    if (starting) {
        scrubbing_ = true;
        scrubSeeking_ = false;
        ++scrubGeneration_;
    }
    scrubTarget_ = position;
    if (!scrubSeeking_) issueScrubSeek();
    movePlayhead(position);
    if (starting) emit playStateChanged();
}

void EditorPlayback::issueScrubSeek() {
    if (!scrubbing_ || !scrubTarget_) {
        scrubSeeking_ = false;
        return;
    }
    const double position = *scrubTarget_;
    scrubTarget_.reset();
    scrubSeeking_ = true;
    const std::int64_t generation = scrubGeneration_;
    QPointer<EditorPlayback> playback(this);
    preview_->seek(position, scrubToleranceSeconds, [playback, generation] {
        // The completion may come from any thread: the playback is touched on its own.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [playback, generation] {
                if (playback && playback->scrubGeneration_ == generation) playback->issueScrubSeek();
            },
            Qt::QueuedConnection);
    });
}

void EditorPlayback::endScrub() {
    if (!scrubbing_) return;
    scrubbing_ = false;
    scrubSeeking_ = false;
    scrubTarget_.reset();
    ++scrubGeneration_;
    seek(playhead_);
    emit playStateChanged();
}

void EditorPlayback::togglePlayback() {
    endScrub();
    if (preview_->isPlaying()) {
        preview_->pause();
    } else {
        const double duration = playbackDuration();
        const double end = duration > 0 ? duration : 0;
        if (playhead_ >= end - restartMarginSeconds) seek(0);
        preview_->play(playbackRate_);
    }
    isPlaying_ = preview_->isPlaying();
    emit playStateChanged();
}

void EditorPlayback::pause() {
    preview_->pause();
    isPlaying_ = false;
    emit playStateChanged();
}

void EditorPlayback::setPlaybackRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return;
    playbackRate_ = rate;
    if (preview_->isPlaying()) preview_->setRate(rate);
    emit playStateChanged();
}

void EditorPlayback::playerTimeChanged(double seconds, bool playing) {
    if (document_.isClosed() || scrubbing_) return;
    const double time = std::isfinite(seconds) ? seconds : 0;
    const bool moved = time != playhead_;
    const bool toggled = playing != isPlaying_;
    playhead_ = time;
    isPlaying_ = playing;
    if (moved) emit playheadChanged();
    if (toggled) emit playStateChanged();
}

void EditorPlayback::haltPlayer() {
    preview_->pause();
}

void EditorPlayback::close() {
    preview_->pause();
    preview_->setObserver({});
    if (rebuild_.task) rebuild_.task->cancel();
}

} // namespace vistrel
