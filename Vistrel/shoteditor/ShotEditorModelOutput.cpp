// The outward actions of ShotEditorModel: copying the finished shot, reading its text, and
// exporting it. None changes the shot; all work on a read-only shot too.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/shoteditor/ShotOutput.h"
#include "Vistrel/support/BackgroundTask.h"

#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cmath>

namespace vistrel {

namespace {
Q_LOGGING_CATEGORY(shotExportLog, "vistrel.shot.export")

QString logName(ShotImaging::ExportFormat format) {
    switch (format) {
    case ShotImaging::ExportFormat::png: return QStringLiteral("PNG");
    case ShotImaging::ExportFormat::jpeg: return QStringLiteral("JPEG");
    case ShotImaging::ExportFormat::pdf: return QStringLiteral("PDF");
    case ShotImaging::ExportFormat::webp: return QStringLiteral("WebP");
    }
    return {};
}
} // namespace

double ShotEditorModel::safeExportScale(double scale) {
    return std::isfinite(scale) && scale >= 0.25 && scale <= 4 ? scale : 2;
}

QString ShotEditorModel::exportFileName(const QString& title, ShotImaging::ExportFormat format, double scale) {
    QString stem = ShotStore::fileTitle(title);
    if (stem.isEmpty()) stem = tr("Shot");
    if (scale != 1) {
        // "@1.5x" rather than a truncated "@1x" that would claim the wrong size.
        stem += u'@' + QString::number(scale, 'g', 3) + u'x';
    }
    return stem + u'.' + ShotImaging::fileExtension(format);
}

void ShotEditorModel::copyShot() {
    if (!original_) return;
    const Shot shot = shot_;
    const QImage image = *original_;
    const QString folder = package_.url;
    const std::weak_ptr<bool> alive = alive_;
    runInBackground<std::optional<QImage>>(
        this, [shot, image, folder, looks = lookSources()] { return ShotOutput::render(shot, image, folder, std::nullopt, looks); },
        [this, alive, folder](std::optional<QImage> rendered) {
            if (alive.expired()) return;
            const bool copied = rendered && services_.copyImage && services_.copyImage(*rendered, folder);
            setMessage(copied ? tr("Copied the shot.") : tr("The shot couldn't be copied."));
            emit outputFinished();
        });
}

void ShotEditorModel::copyText(const std::optional<NRect>& region) {
    if (!original_ || !services_.readText) return;
    const std::optional<NRect> area = region ? region : shot_.crop ? std::optional(shot_.crop->rect) : std::nullopt;
    setMessage(tr("Reading the text…"));
    const QImage image = *original_;
    const auto read = services_.readText;
    runInBackground<QString>(
        this, [read, image, area] { return read(image, area); },
        [this, given = region.has_value()](QString text) {
            text = text.trimmed();
            if (text.isEmpty()) {
                setMessage(given ? tr("No text found there.") : tr("No text found in this shot."));
            } else {
                if (services_.copyPlainText) services_.copyPlainText(text);
                const int words = int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
                setMessage(tr("Copied %n words as text.", nullptr, words));
            }
            emit outputFinished();
        });
}

void ShotEditorModel::exportShot(ShotImaging::ExportFormat format, double scale) {
    if (!original_) return;
    const double s = safeExportScale(scale);
    const QString name = exportFileName(shot_.title, format, s);
    const std::optional<QString> destination = services_.exportPath ? services_.exportPath(name, format) : std::nullopt;
    if (!destination) return;
    setMessage(tr("Exporting…"));
    const ShotPackage package = package_;
    const Shot shot = shot_;
    const QImage original = *original_;
    const QString path = *destination;
    QElapsedTimer timer;
    timer.start();
    runInBackground<std::optional<QString>>(
        this, [package, shot, original, format, s, path, looks = lookSources()] {
            return ShotOutput::exportFile(package, shot, original, format, s, path, looks);
        },
        [this, timer, format, s, path](std::optional<QString> failure) {
            if (failure) {
                setMessage(tr("Couldn't export the shot: ") + *failure);
            } else {
                qCInfo(shotExportLog).noquote() << QStringLiteral("Vistrel: exported shot %1 @%2x in %3 ms")
                                                       .arg(logName(format), QString::number(s, 'g', 3))
                                                       .arg(timer.elapsed());
                setMessage(tr("Exported %1.").arg(QFileInfo(path).fileName()));
            }
            emit outputFinished();
        });
}

} // namespace vistrel
