#include "Vistrel/design/theme/ThemedFileDialog.h"

#include "Vistrel/design/theme/FileDialogDates.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>

namespace vistrel {

ThemedFileDialog::ThemedFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new FileDialogDates(this));
    // Never the folder the application happened to be started from.
    setDirectory(QDir::homePath());
    // Qt's own first layout cuts the size, kind and date columns and the places beside them to
    // a few letters, Japanese and Chinese words sooner than English ones: room for what they
    // hold, the name column taking the rest. Columns the user has sized Qt keeps for the next
    // dialog, and they stay as they are.
    resize(sizeHint().expandedTo(QSize(900, 560)));
    const bool sized = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).contains(QStringLiteral("FileDialog/treeViewHeader"));
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView")); details && !sized) {
        const QFontMetrics metrics(details->font());
        const int padding = metrics.height() * 2;
        QHeaderView* header = details->header();
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("000.00 KiB")) + padding);
        header->resizeSection(2, metrics.horizontalAdvance(u'\u6587') * 8 + padding);
        header->resizeSection(3, metrics.horizontalAdvance(FileDialogDates::sample()) + padding);
    }
    if (auto* split = findChild<QSplitter*>(QStringLiteral("splitter")); split && !sized) split->setSizes({180, width() - 180});
    // The parent's context: the same scope when it follows the user's options, else its theme;
    // without one, the options of windows outside the Hub, as the application's palette has.
    const ThemeContext* context = parent ? ThemeContext::find(parent) : nullptr;
    if (!context) ThemeContext::follow(this, ThemeScope::matched);
    else if (context->scope()) ThemeContext::follow(this, *context->scope());
    else ThemeContext::fix(this, context->theme(), context->reduceTransparency());
}

QString ThemedFileDialog::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                       const QString& filter) {
    ThemedFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The folder and the name apart: a folder that does not exist yet leaves the dialog in its
    // own folder with the bare name, never the whole path in the name field.
    const QFileInfo proposed(path);
    if (proposed.absoluteDir().exists()) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QStringList ThemedFileDialog::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter) {
    ThemedFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString ThemedFileDialog::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter) {
    ThemedFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString ThemedFileDialog::existingFolder(QWidget* parent, const QString& title, const QString& folder) {
    ThemedFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

} // namespace vistrel
