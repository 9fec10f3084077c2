#pragma once

#include "Vistrel/cloud/VistrelCloud.h"

#include <QObject>

#include <functional>
#include <optional>

namespace vistrel {

// The state and actions of the Account tab over the cloud client: the display name, the
// workspaces with the chosen one's members and invites, and the user's hosted links. Every
// action that talks to the service goes through run(), which clears the message and error lines
// first and puts a failure's message into the error line. Main thread.
class AccountModel final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A modal question with a destructive first button; true only for that button.
        std::function<bool(const QString& title, const QString& message, const QString& button)> confirm;
        std::function<void(const QString& text)> copy; // the clipboard
        std::function<void(const QUrl& link)> open;    // the browser; web links only reach it
    };

    AccountModel(VistrelCloud& cloud, Hooks hooks, QObject* parent = nullptr);

    VistrelCloud& cloud() const { return cloud_; }

    // The pane came on screen: loads the account, then the links.
    void shown();

    // Texts the user types; they change no layout.
    QString name;
    QString newWorkspace;
    QString inviteCode;
    QString inviteEmail;
    QString inviteRole = QStringLiteral("member");

    const std::optional<QString>& selected() const { return selected_; }
    // The detail shown: only while it belongs to the chosen workspace.
    std::optional<cloud::WorkspaceDetail> shownDetail() const;
    const QList<cloud::Video>& videos() const { return videos_; }
    const std::optional<QString>& message() const { return message_; }
    // The pane's error, else the client's last refresh failure.
    std::optional<QString> errorLine() const;

    bool canSaveName() const;
    bool canCreate() const;
    bool canJoin() const { return !inviteCode.isEmpty(); }
    bool canInvite() const { return inviteEmail.contains(QLatin1Char('@')); }
    // Whether the user is an owner or admin of the shown workspace, and its owner.
    bool manages() const;
    bool owns() const;

    static QString roleName(const QString& role);
    // "3 views · team only · password · expires 5 Jan 2027 · upload incomplete"
    static QString linkDetails(const cloud::Video& video);
    // The picker's text of a workspace: "Design (Admin)".
    static QString workspaceTitle(const cloud::Workspace& workspace);

    void saveName();
    void signOut();
    void choose(const std::optional<QString>& workspaceId);
    void create();
    void join();
    void setRole(const cloud::Member& member, const QString& role);
    void remove(const cloud::Member& member);
    void sendInvite();
    void revoke(const cloud::Invite& invite);
    void deleteWorkspace();
    void leave();
    void copyLink(const cloud::Video& video);
    void openLink(const cloud::Video& video);
    void confirmDelete(const cloud::Video& video);
    void reloadVideos(std::function<void()> done = {});

signals:
    // Something the pane lays out changed (the account, the lists, the lines).
    void changed();

private:
    using Action = std::function<void(VistrelCloud::Finished finished)>;
    // Clears the lines, runs `action`, and shows its failure; `then` runs after a success.
    void run(Action action, std::function<void()> then = {});
    void reloadDetail();
    void accountChanged();

    VistrelCloud& cloud_;
    Hooks hooks_;
    std::optional<QString> selected_;
    std::optional<cloud::WorkspaceDetail> detail_;
    QList<cloud::Video> videos_;
    std::optional<QString> message_;
    std::optional<QString> error_;
    std::optional<QString> shownUser_;
};

} // namespace vistrel
