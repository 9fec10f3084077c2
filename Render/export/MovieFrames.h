#pragma once

// A movie export's pictures, drawn as the export draws them: the project's composition built at
// the plan's size and rate, and each frame drawn (several at once) into the encoder's own 4:2:0
// picture, handed out in order.

#include "Render/composition/BuiltComposition.h"
#include "Render/composition/Compositor.h"
#include "Render/composition/FrameTimes.h"
#include "Render/export/ExportSpan.h"
#include "Render/export/ExportSettings.h"
#include "Render/export/VideoPlan.h"
#include "Render/media/EncoderPicture.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QThreadPool>

#include <optional>

namespace vistrel::Exporter {

class MovieFrames {
public:
    // Builds the composition; draws nothing until startDrawing(). Throws ExportError (the edit, or the
    // part of it `span` covers, holds no frame), VistrelError (missing screen recording) and
    // MediaError.
    MovieFrames(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                 const std::optional<ExportSpan>& span);
    MovieFrames(const MovieFrames&) = delete;
    MovieFrames& operator=(const MovieFrames&) = delete;

    const VideoPlan& plan() const { return plan_; }
    // The audio mix adds its music lane to the composition before drawing starts.
    BuiltComposition& built() { return built_; }
    // The stream the pictures are made for (size, codec, rate, constant timing).
    const MediaWriter::VideoSettings& video() const { return video_; }
    std::int64_t count() const { return times_.size(); }
    // Where the file starts and where its sound ends, as edit times.
    MediaTime fileStart() const { return times_.at(0); }
    MediaTime soundEnd() const { return end_; }

    void startDrawing();
    // The next frame with its picture, or nothing after the last one or once cancelled.
    // Rethrows what drawing a frame threw.
    std::optional<ComposedFrame> next();
    // Thread-safe once drawing has started: next() ends.
    void cancel();

private:
    VideoPlan plan_;
    BuiltComposition built_;
    MediaWriter::VideoSettings video_;
    FrameTimes times_;
    MediaTime end_;
    // Declared in the order they stop, last first: the compositor drops its frames and waits for
    // the drawings still running, the drawing threads end, and only then go the picture buffers
    // those drawings were converted into.
    EncoderPictureMaker pictures_;
    QThreadPool drawing_;
    std::optional<Compositor> compositor_;
};

} // namespace vistrel::Exporter
