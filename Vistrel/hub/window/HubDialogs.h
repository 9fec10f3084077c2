#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vistrel {

// The questions the Hub asks through the desktop's dialogs, and the file manager it shows
// packages in. Each answers nothing when the user cancels. Tests put their own answers in.
struct HubDialogs {
    // Where to write an archive; `proposedName` is "<project>.vistrelproj".
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> archiveDestination;
    // Where to save a copy of a shot's picture (`proposedName` "<title>.png" or ".jpg"; PNG and
    // JPEG offered, the proposed format first), and where to write a shot's zip archive.
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> shotCopyDestination;
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> shotArchiveDestination;
    // A movie file to import, and a project archive to import.
    std::function<std::optional<QString>(QWidget* parent)> videoToImport;
    std::function<std::optional<QString>(QWidget* parent)> archiveToImport;
    // Preset files to import (none chosen: empty), and where to export one to.
    std::function<QStringList(QWidget* parent)> presetsToImport;
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> presetDestination;
    // Opens a file in the desktop's application for it (a script in the text editor).
    std::function<void(const QString& path)> openFile;
    // Shows the item selected in a file manager window, and opens a folder in one.
    std::function<void(const QString& path)> reveal;
    std::function<void(const QString& folder)> openFolder;

    // The desktop's file dialogs; `reveal` shows the item's folder unless given a better one.
    static HubDialogs desktop(std::function<void(const QString& path)> reveal = {});
};

} // namespace vistrel
