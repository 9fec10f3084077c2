#include "Vistrel/hub/window/HubDialogs.h"

#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vistrel {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::HubDialogs", text); }

std::optional<QString> answer(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

void showFolder(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

} // namespace

HubDialogs HubDialogs::desktop(std::function<void(const QString& path)> reveal) {
    HubDialogs dialogs;
    dialogs.archiveDestination = [](QWidget* parent, const QString& proposedName) {
        return answer(ThemedFileDialog::saveFileName(parent, tr("Export as archive"),
                                                   QDir::home().filePath(proposedName)));
    };
    dialogs.shotCopyDestination = [](QWidget* parent, const QString& proposedName) {
        const QString png = tr("PNG image (*.png)");
        const QString jpeg = tr("JPEG image (*.jpg *.jpeg)");
        const bool jpegFirst = proposedName.endsWith(QStringLiteral(".jpg"));
        return answer(ThemedFileDialog::saveFileName(parent, tr("Save a copy of the shot"),
                                                   QDir::home().filePath(proposedName),
                                                   jpegFirst ? jpeg + QStringLiteral(";;") + png : png + QStringLiteral(";;") + jpeg));
    };
    dialogs.shotArchiveDestination = [](QWidget* parent, const QString& proposedName) {
        return answer(ThemedFileDialog::saveFileName(parent, tr("Export as archive"), QDir::home().filePath(proposedName),
                                                   tr("Zip archives (*.zip)")));
    };
    dialogs.videoToImport = [](QWidget* parent) {
        return answer(ThemedFileDialog::openFileName(parent, tr("Import video file"), QDir::homePath(),
                                                   tr("Videos (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;All files (*)")));
    };
    dialogs.archiveToImport = [](QWidget* parent) {
        return answer(ThemedFileDialog::openFileName(
            parent, tr("Open project archive"), QDir::homePath(),
            tr("Project archives (*.%1);;Zip archives (*.zip)").arg(ProjectStore::archiveExtension)));
    };
    dialogs.presetsToImport = [](QWidget* parent) {
        return ThemedFileDialog::openFileNames(parent, tr("Import a look"), QDir::homePath(),
                                             tr("Presets (*.%1)").arg(QString::fromLatin1(PresetStore::fileExtension)));
    };
    dialogs.presetDestination = [](QWidget* parent, const QString& proposedName) {
        return answer(ThemedFileDialog::saveFileName(parent, tr("Export look"), QDir::home().filePath(proposedName)));
    };
    dialogs.openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    dialogs.reveal = reveal ? std::move(reveal) : [](const QString& path) { showFolder(QFileInfo(path).absolutePath()); };
    dialogs.openFolder = &showFolder;
    return dialogs;
}

} // namespace vistrel
