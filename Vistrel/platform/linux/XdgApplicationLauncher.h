#pragma once

// Installed applications from the desktop entries of the XDG data folders, started directly from
// their Exec line (split into arguments, never through a shell); files and web addresses go to
// the desktop's default handler through xdg-open, which says whether it started one. Main thread
// only.

#include "Vistrel/platform/ApplicationLauncher.h"

#include <QStringList>

namespace vistrel {

class XdgApplicationLauncher final : public ApplicationLauncher {
public:
    // The folders holding "applications"; empty takes the XDG data folders.
    explicit XdgApplicationLauncher(QStringList dataFolders = {});

    std::optional<Application> find(const QString& text) override;
    std::optional<QString> launch(const Application& application, const std::optional<QUrl>& url) override;
    void openWithDefault(const QUrl& url, std::function<void()> failed) override;

    // An opener that ends unsuccessfully later than this was closed, not refused.
    static constexpr int kRefusalMs = 10000;

    // The program and its arguments of an Exec line, with the field codes filled from `url`
    // (dropped without one); empty when the line is malformed.
    static QStringList command(const QString& exec, const std::optional<QUrl>& url);

private:
    struct Entry {
        QString id;
        QString name;
        QString exec;
    };
    std::vector<Entry> entries() const;
    std::optional<Entry> entry(const QString& id) const;

    QStringList dataFolders_;
};

} // namespace vistrel
