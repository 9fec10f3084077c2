#include "Render/export/GuideRenderer.h"

#include "Render/export/ExportDestination.h"
#include "Render/export/FrameImages.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <filesystem>

namespace vistrel::GuideRenderer {

namespace {

const QString kJPEGType = QStringLiteral("image/jpeg");

void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw CancellationError();
}

// The folder of a Markdown guide: the destination without its extension, or the destination.
QString outputFolder(const QString& destination) {
    const QFileInfo info(destination);
    if (info.suffix().isEmpty()) return destination;
    return info.dir().filePath(info.completeBaseName());
}

QByteArray encode(const QImage& image, const char* format, int quality, int stepNumber) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    // JPEG has no alpha; flatten onto white so transparent corners do not turn black.
    QImage opaque = image;
    if (QByteArray(format) == "jpeg") {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    if (!writer.write(opaque))
        throw VistrelError::exportFailed(QStringLiteral("Couldn't encode the screenshot for step %1.").arg(stepNumber));
    return bytes;
}

// Replaces `destination` with `source` in one step (both in one folder).
void moveReplacing(const QString& source, const QString& destination) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(destination).toStdString(),
                            error);
    if (error) throw FileSystemError::moving(source, destination);
}

// Step pictures of a Markdown guide are written into a hidden folder beside "images" and moved
// over only once every step has rendered, so a failure leaves an older guide whole.
class MarkdownStaging {
public:
    explicit MarkdownStaging(const QString& folder)
        : images_(QDir(folder).filePath(GuideBuilder::kMarkdownImagesFolder)),
          staging_(QDir(folder).filePath(Exporter::Destination::partialFileName(GuideBuilder::kMarkdownImagesFolder))) {
        FileOperations::createFolders(images_);
        FileOperations::removeQuietly(staging_);
        FileOperations::createFolders(staging_);
    }
    ~MarkdownStaging() { FileOperations::removeQuietly(staging_); }
    MarkdownStaging(const MarkdownStaging&) = delete;
    MarkdownStaging& operator=(const MarkdownStaging&) = delete;

    void add(int position, const QByteArray& png) {
        const QString name = QFileInfo(GuideBuilder::markdownImagePath(position)).fileName();
        const QString path = QDir(staging_).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush())
            throw FileSystemError::writing(path);
        names_.push_back(name);
    }

    void commit() {
        for (const QString& name : names_)
            moveReplacing(QDir(staging_).filePath(name), QDir(images_).filePath(name));
    }

private:
    QString images_;
    QString staging_;
    std::vector<QString> names_;
};

} // namespace

QString exportGuide(const Guide& guide, Format format, const Project& project, const ProjectPackage& package,
                    const QString& destination, const std::function<void(double)>& progress,
                    std::stop_token stop) {
    const QString folder = outputFolder(destination);
    std::optional<MarkdownStaging> staging;
    if (format == Format::markdown) staging.emplace(folder);

    std::vector<QByteArray> encoded;
    const std::size_t count = guide.steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        throwIfStopped(stop);
        const int number = int(i) + 1;
        GuideStep step = guide.steps[i];
        const bool plain = format == Format::interactive;
        if (plain) {
            // The interactive page draws its own click target from the step's coordinates.
            step.zoomed = false;
            step.marker.reset();
            step.highlight.reset();
        }
        const QImage source = step.image ? picture(*step.image, package)
                                         : Exporter::sourceFrameImage(package, project, step.time, kExportFrameSide);
        const QImage finished = stepImage(source, step, plain ? 0 : number, plain, kExportImageWidth);
        switch (format) {
        case Format::markdown: staging->add(int(i), encode(finished, "png", -1, number)); break;
        case Format::html: encoded.push_back(encode(finished, "jpeg", 85, number)); break;
        case Format::pdf: encoded.push_back(encode(finished, "jpeg", 92, number)); break;
        case Format::interactive: encoded.push_back(encode(finished, "jpeg", 82, number)); break;
        }
        if (progress) progress(double(i + 1) / double(std::max<std::size_t>(count, 1)) * 0.9);
    }
    throwIfStopped(stop);

    const auto imageData = [&](int position) -> std::optional<GuideBuilder::ImageData> {
        if (position < 0 || std::size_t(position) >= encoded.size()) return std::nullopt;
        return GuideBuilder::ImageData{encoded[std::size_t(position)], kJPEGType};
    };
    QString written = destination;
    switch (format) {
    case Format::markdown: {
        staging->commit();
        written = QDir(folder).filePath(GuideBuilder::kMarkdownFileName);
        const QString text = GuideBuilder::markdown(
            guide, [](int position) { return std::optional<QString>(GuideBuilder::markdownImagePath(position)); });
        FileOperations::writeFileAtomically(written, text.toUtf8());
        break;
    }
    case Format::html:
        FileOperations::writeFileAtomically(destination, GuideBuilder::html(guide, imageData).toUtf8());
        break;
    case Format::interactive:
        FileOperations::writeFileAtomically(destination, GuideBuilder::interactiveHTML(guide, imageData).toUtf8());
        break;
    case Format::pdf: writePDF(guide, encoded, destination); break;
    }
    if (progress) progress(1.0);
    return written;
}

} // namespace vistrel::GuideRenderer
