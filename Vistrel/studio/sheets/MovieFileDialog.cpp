#include "Vistrel/studio/sheets/MovieFileDialog.h"

#include "Vistrel/design/theme/ThemedFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace vistrel {

std::optional<QString> chooseMovieFile(QWidget* parent, const QString& title) {
    ThemedFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setMimeTypeFilters({QStringLiteral("video/mp4"), QStringLiteral("video/quicktime"),
                               QStringLiteral("video/x-matroska"), QStringLiteral("video/webm")});
    dialog.setNameFilters({QCoreApplication::translate("MovieFileDialog", "Movies (*.mov *.mp4 *.m4v *.mkv *.webm)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace vistrel
