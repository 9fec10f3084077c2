#pragma once

// Renders a project's guide: the finished screenshot of each step (redactions pixellated, an
// optional zoom onto the click, the highlight and the numbered click marker), an A4 PDF of the
// whole guide, and the export of a guide as a Markdown folder, an HTML page, a PDF or an
// interactive click-through page. Stateless; every function may run on any thread once a
// QGuiApplication exists (fonts), several at once.

#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <stop_token>
#include <vector>

namespace vistrel::GuideRenderer {

enum class Format { markdown, html, pdf, interactive };

// The largest width of an exported step image, and the frame limit asked of the recording.
inline constexpr double kExportImageWidth = 1600;
inline constexpr double kExportFrameSide = 3200;

// The picture stored for a step at `path` inside the package. Throws VistrelError::exportFailed
// ("The picture for a guide step (path) is missing from the project.") for an absolute or
// home-relative path, one that leaves the package, or a file that is missing or no image.
QImage picture(const QString& path, const ProjectPackage& package);

// The finished step image of `source` (see above), at most `maxWidth` pixels wide and never
// enlarged. `number` is drawn in the marker; `plain` draws a smaller marker without it. Throws
// VistrelError::exportFailed ("Couldn't render the screenshot for “title”.") when the image
// cannot be made.
QImage stepImage(const QImage& source, const GuideStep& step, int number, bool plain, double maxWidth);

// The step image of one step: its stored picture, or else the screen recording's frame at the
// step's time, asked for at most 2 × maxWidth a side. Throws as picture() and stepImage(), and
// MediaError when the recording cannot be read. Blocks while the frame is decoded.
QImage image(const GuideStep& step, const Project& project, const ProjectPackage& package, int number, bool plain,
             double maxWidth);

// The guide as an A4 PDF at `path`, with `images` (encoded, one per step in step order) under
// the steps' headings. The PDF is made in a hidden partial file beside `path` and moved into
// place only when complete, so a failure leaves an older file at `path` as it was. Throws
// VistrelError::exportFailed ("Couldn't create the PDF.", "Couldn't decode the screenshot for
// step N.") and FileSystemError when the finished file cannot be moved into place.
void writePDF(const Guide& guide, const std::vector<QByteArray>& images, const QString& path);

// Exports the guide to `destination` in `format` and returns the path written: for markdown the
// "guide.md" inside the folder (the destination without its extension, or the destination
// itself), with the step pictures in its "images" folder; otherwise the destination. Files are
// moved into place only when complete, and the Markdown folder's text is written last, so a
// failure or stop never leaves a damaged guide in place of an older one.
//
// `progress` receives (i + 1) / steps × 0.9 after each step and 1.0 once, only on success. A
// stop request ends the export with CancellationError before the next step or the final write.
// Throws the errors of image() and writePDF(), VistrelError::exportFailed ("Couldn't encode the
// screenshot for step N."), ExportError::folderMissing before any step when a single file's
// folder is not there, and FileSystemError for folders and files that cannot be written.
QString exportGuide(const Guide& guide, Format format, const Project& project, const ProjectPackage& package,
                    const QString& destination, const std::function<void(double)>& progress = {},
                    std::stop_token stop = {});

} // namespace vistrel::GuideRenderer

namespace vistrel {
template <>
inline constexpr std::array kEnumTexts<GuideRenderer::Format> = {
    EnumText<GuideRenderer::Format>{GuideRenderer::Format::markdown, "markdown"},
    EnumText<GuideRenderer::Format>{GuideRenderer::Format::html, "html"},
    EnumText<GuideRenderer::Format>{GuideRenderer::Format::pdf, "pdf"},
    EnumText<GuideRenderer::Format>{GuideRenderer::Format::interactive, "interactive"},
};
} // namespace vistrel
