#pragma once

// Installed applications listed by a test; launches and default openings are written down.

#include "Vistrel/platform/ApplicationLauncher.h"

#include <QStringList>

#include <vector>

namespace vistrel {

class FakeApplicationLauncher final : public ApplicationLauncher {
public:
    std::optional<Application> find(const QString& text) override {
        for (const Application& application : installed)
            if (application.name.compare(text, Qt::CaseInsensitive) == 0 || application.id == text)
                return application;
        return std::nullopt;
    }
    std::optional<QString> launch(const Application& application, const std::optional<QUrl>& url) override {
        opened << QStringLiteral("launch ") + application.id +
                      (url ? QStringLiteral(" ") + url->toString() : QString());
        return launchFailure;
    }
    void openWithDefault(const QUrl& url, std::function<void()> failed) override {
        opened << QStringLiteral("default ") + url.toString();
        if (!defaultStarts && failed) failed();
    }

    std::vector<Application> installed;
    std::optional<QString> launchFailure;
    bool defaultStarts = true;
    QStringList opened;
};

} // namespace vistrel
