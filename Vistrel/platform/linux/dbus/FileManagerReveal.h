#pragma once

// FileReveal through the session's org.freedesktop.FileManager1 service (ShowItems, which takes
// every item at once). Where no file manager answers, the folder holding the first item is
// opened instead.

#include "Vistrel/platform/FileReveal.h"

#include <QDBusConnection>

#include <functional>

namespace vistrel {

class FileManagerReveal final : public FileReveal {
public:
    using OpenFolder = std::function<void(const QString& folder)>;

    // `openFolder` is the fallback; the desktop's default opener when not given.
    explicit FileManagerReveal(QDBusConnection bus = QDBusConnection::sessionBus(),
                               OpenFolder openFolder = {});

    void revealItems(const QStringList& paths) override;

private:
    QDBusConnection bus_;
    OpenFolder openFolder_;
};

} // namespace vistrel
