#include "Vistrel/settings/account/AccountModel.h"

#include "Vistrel/cloud/CloudTexts.h"

#include <QPointer>


namespace vistrel {

using namespace cloud;

namespace {

// Spaces and tabs, not line breaks, from both ends.
QString trimmedOfSpaces(const QString& text) {
    qsizetype start = 0, end = text.size();
    auto blank = [](QChar c) { return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

AccountModel::AccountModel(VistrelCloud& cloud, Hooks hooks, QObject* parent)
    : QObject(parent), cloud_(cloud), hooks_(std::move(hooks)) {
    if (cloud_.me()) shownUser_ = cloud_.me()->id;
    connect(&cloud_, &VistrelCloud::meChanged, this, &AccountModel::accountChanged);
    connect(&cloud_, &VistrelCloud::errorChanged, this, &AccountModel::changed);
}

void AccountModel::shown() {
    QPointer<AccountModel> self(this);
    cloud_.refresh([self] {
        if (!self) return;
        self->name = self->cloud_.me() ? self->cloud_.me()->name : QString();
        emit self->changed();
        self->reloadVideos();
    });
}

void AccountModel::accountChanged() {
    const std::optional<QString> user = cloud_.me() ? std::optional(cloud_.me()->id) : std::nullopt;
    if (user != shownUser_) {
        shownUser_ = user;
        name = cloud_.me() ? cloud_.me()->name : QString();
        reloadVideos();
    }
    emit changed();
}

std::optional<WorkspaceDetail> AccountModel::shownDetail() const {
    if (!selected_ || !detail_ || detail_->workspace.id != *selected_) return std::nullopt;
    return detail_;
}

std::optional<QString> AccountModel::errorLine() const { return error_ ? error_ : cloud_.error(); }

bool AccountModel::canSaveName() const { return cloud_.me() && name != cloud_.me()->name; }

bool AccountModel::canCreate() const { return !trimmedOfSpaces(newWorkspace).isEmpty(); }

bool AccountModel::manages() const {
    const auto detail = shownDetail();
    return detail && (detail->workspace.role == QLatin1String("owner") || detail->workspace.role == QLatin1String("admin"));
}

bool AccountModel::owns() const {
    const auto detail = shownDetail();
    return detail && detail->workspace.role == QLatin1String("owner");
}

QString AccountModel::roleName(const QString& role) {
    if (role == QLatin1String("owner")) return tr("Owner");
    if (role == QLatin1String("admin")) return tr("Admin");
    if (role == QLatin1String("member")) return tr("Member");
    QStringList words = role.split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

QString AccountModel::workspaceTitle(const Workspace& workspace) {
    return workspace.name + QStringLiteral(" (") +
           roleName(workspace.role.isEmpty() ? QStringLiteral("member") : workspace.role) + QLatin1Char(')');
}

QString AccountModel::linkDetails(const Video& video) { return cloud::linkDetails(video, false); }

void AccountModel::run(Action action, std::function<void()> then) {
    error_.reset();
    message_.reset();
    emit changed();
    QPointer<AccountModel> self(this);
    action([self, then = std::move(then)](const CloudDone& outcome) {
        if (!self) return;
        if (outcome.ok()) {
            if (then) then();
        } else if (!outcome.error->cancelled) {
            self->error_ = outcome.error->message;
        }
        emit self->changed();
    });
}

void AccountModel::saveName() {
    run([this](auto finished) { cloud_.updateName(name, finished); });
}

void AccountModel::signOut() {
    // Not through run(): the lines keep what they show.
    cloud_.logout();
}

void AccountModel::choose(const std::optional<QString>& workspaceId) {
    selected_ = workspaceId;
    if (!workspaceId) {
        detail_.reset();
        emit changed();
        return;
    }
    reloadDetail();
}

void AccountModel::reloadDetail() {
    if (!selected_) {
        detail_.reset();
        emit changed();
        return;
    }
    const QString id = *selected_;
    QPointer<AccountModel> self(this);
    run([this, id, self](auto finished) {
        cloud_.workspaceDetail(id, [self, finished](const CloudResult<WorkspaceDetail>& result) {
            if (self && result.ok()) self->detail_ = *result.value;
            finished(result.ok() ? CloudDone::success({}) : CloudDone::failure(*result.error));
        });
    });
}

void AccountModel::create() {
    const QString typed = newWorkspace;
    run([this, typed](auto finished) { cloud_.createWorkspace(typed, finished); }, [this] { newWorkspace.clear(); });
}

void AccountModel::join() {
    const QString typed = inviteCode;
    run([this, typed](auto finished) { cloud_.acceptInvite(typed, finished); },
        [this] {
            inviteCode.clear();
            message_ = tr("Joined.");
        });
}

void AccountModel::setRole(const Member& member, const QString& role) {
    const auto detail = shownDetail();
    if (!detail) return;
    const QString workspace = detail->workspace.id;
    run([this, member, role, workspace](auto finished) { cloud_.setRole(role, member.userId, workspace, finished); },
        [this] { reloadDetail(); });
}

void AccountModel::remove(const Member& member) {
    const auto detail = shownDetail();
    if (!detail) return;
    const QString who = member.name.isEmpty() ? member.email : member.name;
    if (!hooks_.confirm || !hooks_.confirm(tr("Remove %1?").arg(who), tr("They lose access to this workspace's videos."),
                                           tr("Remove")))
        return;
    const QString workspace = detail->workspace.id;
    run([this, member, workspace](auto finished) { cloud_.removeMember(member.userId, workspace, finished); },
        [this] { reloadDetail(); });
}

void AccountModel::sendInvite() {
    const auto detail = shownDetail();
    if (!detail) return;
    const QString workspace = detail->workspace.id;
    const QString email = inviteEmail;
    run([this, email, workspace](auto finished) { cloud_.invite(email, inviteRole, workspace, finished); },
        [this] {
            const QString sent = tr("Invite sent to %1.").arg(inviteEmail);
            inviteEmail.clear();
            reloadDetail();
            message_ = sent;
        });
}

void AccountModel::revoke(const Invite& invite) {
    const auto detail = shownDetail();
    if (!detail) return;
    const QString workspace = detail->workspace.id;
    run([this, invite, workspace](auto finished) { cloud_.revokeInvite(invite.email, workspace, finished); },
        [this] { reloadDetail(); });
}

void AccountModel::deleteWorkspace() {
    const auto detail = shownDetail();
    if (!detail) return;
    if (!hooks_.confirm ||
        !hooks_.confirm(tr("Delete “%1”?").arg(detail->workspace.name),
                        tr("Members lose access. Videos stay with the people who uploaded them, as personal links."),
                        tr("Delete")))
        return;
    const QString workspace = detail->workspace.id;
    run([this, workspace](auto finished) { cloud_.deleteWorkspace(workspace, finished); },
        [this] {
            selected_.reset();
            detail_.reset();
        });
}

void AccountModel::leave() {
    const auto detail = shownDetail();
    if (!detail || !cloud_.me()) return;
    if (!hooks_.confirm || !hooks_.confirm(tr("Leave “%1”?").arg(detail->workspace.name),
                                           tr("You lose access to its videos until someone invites you again."),
                                           tr("Leave")))
        return;
    const QString workspace = detail->workspace.id;
    const QString me = cloud_.me()->id;
    run([this, me, workspace](auto finished) { cloud_.removeMember(me, workspace, finished); },
        [this] {
            selected_.reset();
            detail_.reset();
        });
}

void AccountModel::copyLink(const Video& video) {
    if (hooks_.copy) hooks_.copy(video.url.toString(QUrl::FullyEncoded));
    message_ = tr("Link copied.");
    emit changed();
}

void AccountModel::openLink(const Video& video) {
    // Records hold web links only; checked again where the desktop is asked to open one.
    if (hooks_.open && isWebLink(video.url)) hooks_.open(video.url);
}

void AccountModel::confirmDelete(const Video& video) {
    if (!hooks_.confirm ||
        !hooks_.confirm(tr("Delete “%1”?").arg(video.title),
                        tr("The link stops working for everyone and the uploaded video is deleted. Your project on "
                           "this computer is kept."),
                        tr("Delete")))
        return;
    const QString id = video.id;
    QPointer<AccountModel> self(this);
    run([this, id, self](auto finished) {
        cloud_.deleteVideo(id, [self, finished](const CloudDone& outcome) {
            if (!outcome.ok() || !self) return finished(outcome);
            self->reloadVideos([finished] { finished(CloudDone::success({})); });
        });
    });
}

void AccountModel::reloadVideos(std::function<void()> done) {
    if (!cloud_.hasToken()) {
        videos_.clear();
        emit changed();
        if (done) done();
        return;
    }
    QPointer<AccountModel> self(this);
    cloud_.loadVideos([self, done = std::move(done)](const CloudResult<QList<Video>>& result) {
        if (!self) return;
        self->videos_ = result.ok() ? *result.value : QList<Video>();
        emit self->changed();
        if (done) done();
    });
}

} // namespace vistrel
