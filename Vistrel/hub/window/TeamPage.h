#pragma once

#include "Vistrel/hub/window/HubPage.h"

#include "Vistrel/cloud/CloudRecords.h"

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class VLabel;
class VistrelCloud;

// The videos of the signed-in user's cloud workspaces: a chip per workspace, then the chosen
// one's videos with their owners and views, each opened in the browser. Members are managed in
// Settings › Account, which "Manage members…" opens.
class TeamPage : public HubPage {
    Q_OBJECT
public:
    TeamPage(VistrelCloud& cloud, std::function<void(const QUrl&)> open, QWidget* parent = nullptr);

    const std::optional<QString>& selected() const { return selected_; }
    const QList<cloud::Video>& videos() const { return videos_; }
    void choose(const QString& workspaceId);

signals:
    // The settings window on the tab named, e.g. "settings.account".
    void settingsRequested(const QString& tab);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page came on screen: the first workspace is chosen when none is, and its videos load.
    void appear();
    void load();
    void rebuild();

    VistrelCloud& cloud_;
    std::function<void(const QUrl&)> open_;
    std::optional<QString> selected_;
    QList<cloud::Video> videos_;
    bool loading_ = false;
    std::shared_ptr<int> loads_ = std::make_shared<int>(0); // the latest load's number
    QWidget* body_ = nullptr;
};

} // namespace vistrel
