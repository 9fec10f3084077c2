// The editor model's side of the preview: which project it shows, keeping it rebuilt after
// changes, and seeking, scrubbing, play, pause and speed on its player.

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/EditorPreview.h"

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

Project EditorModel::previewProject() const {
    Project project = project_;
    if (!cropEditing_) return project;
    const double ratio = double(project.capture.pixelWidth) / std::max(1.0, double(project.capture.pixelHeight));
    project.updateLook([ratio](Look& look) {
        look.crop = NRect::unit;
        if ((look.aspect == AspectRatio::r9x16 || look.aspect == AspectRatio::r4x5) && ratio > landscapeThreshold)
            look.aspect = AspectRatio::source;
    });
    project.timeline.zooms.clear();
    return project;
}

void EditorModel::schedulePreviewRebuild(bool slow, bool immediate) {
    if (closed_) return;
    // A pending full rebuild stays full: a cut followed quickly by a style edit still needs the
    // new timing.
    const bool full = slow || (rebuild_.task && !rebuild_.task->isCancelled() && rebuild_.slow);
    if (rebuild_.task) rebuild_.task->cancel();
    rebuild_.slow = full;
    const double delay = immediate ? 0 : (full ? slowRebuildDelaySeconds : fastRebuildDelaySeconds);
    rebuild_.task = environment_.clock->after(delay, [this, full] {
        rebuild_.task.reset();
        EditorPreview& preview = *environment_.preview;
        if (!full && preview.hasComposition()) {
            preview.buildPreview(previewProject(), log_);
        } else {
            const QString screen = screenRecordingURL();
            if (screen.isEmpty() || !QFileInfo(screen).isFile()) {
                mediaError_ = tr("The screen recording (%1) is missing from this project.").arg(project_.media.screen);
            } else {
                preview.build(previewProject(), log_, package_);
            }
        }
        markChanged();
    });
}

void EditorModel::observePreview() {
    QPointer<EditorModel> model(this);
    EditorPreview::Observer observer;
    observer.timeChanged = [model](double seconds, bool playing) {
        if (model) model->playerTimeChanged(seconds, playing);
    };
    observer.built = [model](std::optional<QString> failure) {
        if (model) model->previewBuilt(failure);
    };
    environment_.preview->setObserver(std::move(observer));
}

void EditorModel::previewBuilt(const std::optional<QString>& failure) {
    if (closed_) return;
    mediaError_ = failure;
    isPlaying_ = environment_.preview->isPlaying();
    markChanged();
}

double EditorModel::playbackDuration() {
    const double duration = environment_.preview->builtDuration().value_or(timeMap().outputDuration());
    return std::isfinite(duration) ? duration : 0;
}

double EditorModel::clampedPosition(double outputSeconds) {
    const double upper = std::max(0.0, playbackDuration() - endMarginSeconds);
    return std::min(upper, std::max(0.0, outputSeconds));
}

void EditorModel::seek(double outputSeconds) {
    if (!std::isfinite(outputSeconds)) return;
    const double position = clampedPosition(outputSeconds);
    stageFocus_ = false;
    playhead_ = position;
    environment_.preview->seek(position, 0, {});
    markChanged();
}

void EditorModel::scrub(double outputSeconds) {
    if (!std::isfinite(outputSeconds)) return;
    const double position = clampedPosition(outputSeconds);
    if (!scrubbing_) {
        scrubbing_ = true;
        scrubSeeking_ = false;
        ++scrubGeneration_;
    }
    stageFocus_ = false;
    playhead_ = position;
    scrubTarget_ = position;
    if (!scrubSeeking_) issueScrubSeek();
    markChanged();
}

void EditorModel::issueScrubSeek() {
    if (!scrubbing_ || !scrubTarget_) {
        scrubSeeking_ = false;
        return;
    }
    const double position = *scrubTarget_;
    scrubTarget_.reset();
    scrubSeeking_ = true;
    const std::int64_t generation = scrubGeneration_;
    QPointer<EditorModel> model(this);
    environment_.preview->seek(position, scrubToleranceSeconds, [model, generation] {
        // The completion may come from any thread: the model is touched on its own.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [model, generation] {
                if (model && model->scrubGeneration_ == generation) model->issueScrubSeek();
            },
            Qt::QueuedConnection);
    });
}

void EditorModel::endScrub() {
    if (!scrubbing_) return;
    scrubbing_ = false;
    scrubSeeking_ = false;
    scrubTarget_.reset();
    ++scrubGeneration_;
    seek(playhead_);
}

void EditorModel::togglePlayback() {
    endScrub();
    EditorPreview& preview = *environment_.preview;
    if (preview.isPlaying()) {
        preview.pause();
    } else {
        const double duration = playbackDuration();
        const double end = duration > 0 ? duration : 0;
        if (playhead_ >= end - restartMarginSeconds) seek(0);
        preview.play(playbackRate_);
    }
    isPlaying_ = preview.isPlaying();
    markChanged();
}

void EditorModel::pause() {
    environment_.preview->pause();
    isPlaying_ = false;
    markChanged();
}

void EditorModel::setPlaybackRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return;
    playbackRate_ = rate;
    if (environment_.preview->isPlaying()) environment_.preview->setRate(rate);
    markChanged();
}

void EditorModel::playerTimeChanged(double seconds, bool playing) {
    if (closed_ || scrubbing_) return;
    const double time = std::isfinite(seconds) ? seconds : 0;
    if (time == playhead_ && playing == isPlaying_) return;
    playhead_ = time;
    isPlaying_ = playing;
    markChanged();
}

} // namespace vistrel
