#include "Vistrel/studio/sheets/PictureFileDialog.h"

#include "Vistrel/design/theme/ThemedFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>

namespace vistrel {

QStringList readablePicturePatterns() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    patterns.removeDuplicates();
    return patterns;
}

std::optional<QString> choosePictureFile(QWidget* parent, const QString& title) {
    ThemedFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("PictureFileDialog", "Pictures (%1)")
                               .arg(readablePicturePatterns().join(QLatin1Char(' '))),
                           QCoreApplication::translate("PictureFileDialog", "All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace vistrel
