#include "Render/export/GuideRenderer.h"

#include "Render/export/ExportDestination.h"
#include "Render/export/ExportError.h"
#include "Render/export/FrameImages.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileFailureText.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QUuid>

#include <cerrno>
#include <cstdio>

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

// Replaces `destination` with `source` in one step (both in one folder); a link there is refused.
void moveReplacing(const QString& source, const QString& destination) {
    FileOperations::checkReplaceable(destination);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(destination).toStdString(),
                            error);
    if (error) throw FileSystemError::moving(source, destination);
}

// A Markdown guide is written whole into a hidden folder beside its own and moved into place
// only once every file is there: a failure leaves no folder under the guide's name, and an
// older guide there stays whole.
class MarkdownStaging {
public:
    explicit MarkdownStaging(const QString& folder) : folder_(folder) {
        const QFileInfo info(folder);
        FileOperations::checkReplaceable(folder, FileOperations::Replacing::folder);
        FileOperations::createFolders(info.absolutePath());
        try {
            do {
                const QString token = QUuid::createUuid().toString(QUuid::Id128).left(12);
                staging_ = info.dir().filePath(Exporter::Destination::partialFileName(info.fileName(), token));
            } while (!FileOperations::createFolderIfFree(staging_));
        } catch (const FileSystemError& error) {
            // Named as the user asked for it.
            const QString named = QString(error.description()).replace(QFileInfo(staging_).fileName(), info.fileName());
            staging_.clear();
            throw FileSystemError(error.kind(), folder_, named);
        }
        FileOperations::createFolders(stagedImages());
    }
    ~MarkdownStaging() {
        if (!committed_ && !staging_.isEmpty()) FileOperations::removeQuietly(staging_);
    }
    MarkdownStaging(const MarkdownStaging&) = delete;
    MarkdownStaging& operator=(const MarkdownStaging&) = delete;

    void add(int position, const QByteArray& png) {
        const QString name = QFileInfo(GuideBuilder::markdownImagePath(position)).fileName();
        const QString path = QDir(stagedImages()).filePath(name);
        QFile file(path);
        // The staged file's name and folder are those the user will see; the reason is the
        // staging's own.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush()) {
            // A picture's name alone does not say which guide it belongs to: its folder is named.
            const FileSystemError failed = FileSystemError::writing(path, errno);
            throw FileSystemError(failed.kind(), path,
                                  QStringLiteral("Saving “%1” in the guide’s folder “%2” failed: %3.")
                                      .arg(nameInMessage(name), nameInMessage(QFileInfo(folder_).fileName()),
                                           failed.reason()),
                                  failed.reason());
        }
        names_.push_back(name);
    }

    // Writes the text and moves the guide into place; returns the Markdown file's path.
    QString commit(const QByteArray& text) {
        const QString written = QDir(folder_).filePath(GuideBuilder::kMarkdownFileName);
        const QString stagedText = QDir(staging_).filePath(GuideBuilder::kMarkdownFileName);
        FileOperations::writeFileAtomically(stagedText, text);
        // A link put at the guide's folder meanwhile is refused, never written through.
        FileOperations::checkReplaceable(folder_, FileOperations::Replacing::folder);
        // A new guide moves in whole; an existing folder keeps its other files and takes the
        // new pictures and text one by one, the text last.
        if (!QFileInfo(folder_).isDir() || QDir(folder_).isEmpty()) {
            if (std::rename(QFile::encodeName(staging_).constData(), QFile::encodeName(folder_).constData()) == 0) {
                committed_ = true;
                return written;
            }
            if (!QFileInfo(folder_).isDir()) throw FileSystemError::moving(staging_, folder_);
        }
        const QString images = QDir(folder_).filePath(GuideBuilder::kMarkdownImagesFolder);
        FileOperations::checkReplaceable(images, FileOperations::Replacing::folder);
        FileOperations::createFolders(images);
        for (const QString& name : names_)
            moveReplacing(QDir(stagedImages()).filePath(name), QDir(images).filePath(name));
        moveReplacing(stagedText, written);
        return written;
    }

private:
    QString stagedImages() const { return QDir(staging_).filePath(GuideBuilder::kMarkdownImagesFolder); }

    QString folder_;
    QString staging_;
    bool committed_ = false;
    std::vector<QString> names_;
};

} // namespace

QString exportGuide(const Guide& guide, Format format, const Project& project, const ProjectPackage& package,
                    const QString& destination, const std::function<void(double)>& progress,
                    std::stop_token stop) {
    const QString folder = outputFolder(destination);
    std::optional<MarkdownStaging> staging;
    if (format == Format::markdown) staging.emplace(folder);
    // A single file goes into a folder that must be there: said before the pictures are made.
    else if (const QString parent = QFileInfo(destination).absolutePath(); !QFileInfo(parent).isDir())
        throw ExportError::folderMissing(parent);

    std::vector<QByteArray> encoded;
    std::vector<QSize> sizes;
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
        sizes.push_back(finished.size());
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
        return GuideBuilder::ImageData{encoded[std::size_t(position)], kJPEGType,
                                       sizes[std::size_t(position)]};
    };
    QString written = destination;
    switch (format) {
    case Format::markdown:
        written = staging->commit(
            GuideBuilder::markdown(guide, [](int position) {
                return std::optional<QString>(GuideBuilder::markdownImagePath(position));
            }).toUtf8());
        break;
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
