#include "Vistrel/settings/account/AccountSettings.h"

#include "Vistrel/cloud/CloudRecords.h"
#include "Vistrel/design/controls/DestructiveAlert.h"
#include "Vistrel/design/controls/IconToolButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/sharing/CloudSignInView.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {

using namespace cloud;

namespace {

VLabel* heading(const QString& text, QWidget* parent) {
    return new VLabel(text, {.size = 13, .weight = QFont::DemiBold}, parent);
}

VLabel* secondary(const QString& text, QWidget* parent, VLabel::Overflow overflow = VLabel::Overflow::wrap) {
    return new VLabel(text, {.size = 12, .color = VColor::muted, .overflow = overflow}, parent);
}

QVBoxLayout* sectionColumn(QWidget* section, const QString& title) {
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(heading(title, section));
    return column;
}

QLineEdit* field(const QString& title, const QString& prompt, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setAccessibleName(title);
    edit->setPlaceholderText(prompt);
    return edit;
}

VButton* button(const QString& text, const QString& identifier, QWidget* parent,
                VButton::Kind kind = VButton::Kind::ghost) {
    auto* made = new VButton(text, kind, parent);
    made->setObjectName(identifier);
    return made;
}

} // namespace

AccountModel::Hooks AccountSettings::desktopHooks(QWidget* owner) {
    return {.confirm = [owner](const QString& title, const QString& message,
                               const QString& action) { return askDestructive(owner, title, message, action); },
            .copy =
                [](const QString& text) {
                    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                        clipboard->clear();
                        clipboard->setText(text);
                    }
                },
            .open =
                [](const QUrl& link) {
                    if (isWebLink(link)) QDesktopServices::openUrl(link);
                }};
}

AccountSettings::AccountSettings(VistrelCloud& cloud, AccountModel::Hooks hooks, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settings.account"));
    if (!hooks.confirm && !hooks.copy && !hooks.open) hooks = desktopHooks(this);
    model_ = new AccountModel(cloud, std::move(hooks), this);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(20, 16, 20, 20);
    column_->setSpacing(18);

    signedOut_ = new QWidget(this);
    QVBoxLayout* prompt = sectionColumn(signedOut_, tr("Vistrel account"));
    prompt->addWidget(secondary(tr("Sign in to create hosted share links (with passwords, expiry and comments) and to "
                                   "work in team workspaces."),
                                signedOut_));
    signIn_ = new CloudSignInView(cloud, signedOut_);
    prompt->addWidget(signIn_);
    column_->addWidget(signedOut_);

    message_ = new VLabel(QString(), {.size = 12, .color = VColor::green, .overflow = VLabel::Overflow::wrap}, this);
    message_->setObjectName(QStringLiteral("settings.account.message"));
    error_ = new VLabel(QString(), {.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    error_->setObjectName(QStringLiteral("settings.account.error"));
    column_->addWidget(message_);
    column_->addWidget(error_);
    column_->addStretch(1);
    connect(model_, &AccountModel::changed, this, &AccountSettings::rebuild);
    rebuild();
}

void AccountSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_->shown();
}

void AccountSettings::rebuild() {
    const bool signedIn = model_->cloud().me().has_value();
    if (!signedIn && signedOut_->isHidden()) {
        // Signed out again: the form starts from its first step.
        auto* fresh = new CloudSignInView(model_->cloud(), signedOut_);
        delete signedOut_->layout()->replaceWidget(signIn_, fresh); // the old form's layout item
        signIn_->deleteLater();
        signIn_ = fresh;
    }
    signedOut_->setVisible(!signedIn);
    if (signedIn_) {
        signedIn_->hide();
        signedIn_->deleteLater();
        signedIn_ = nullptr;
    }
    if (signedIn) {
        signedIn_ = new QWidget(this);
        auto* sections = new QVBoxLayout(signedIn_);
        sections->setContentsMargins(0, 0, 0, 0);
        sections->setSpacing(22);
        sections->addWidget(accountSection(signedIn_));
        sections->addWidget(workspacesSection(signedIn_));
        if (const auto detail = model_->shownDetail()) sections->addWidget(membersSection(*detail, signedIn_));
        sections->addWidget(linksSection(signedIn_));
        column_->insertWidget(1, signedIn_);
        signedIn_->show();
    }
    message_->setVisible(model_->message().has_value());
    message_->setText(model_->message().value_or(QString()));
    const std::optional<QString> error = model_->errorLine();
    error_->setVisible(error.has_value());
    error_->setText(error.value_or(QString()));
}

QWidget* AccountSettings::accountSection(QWidget* parent) {
    const Me& me = *model_->cloud().me();
    auto* section = new QWidget(parent);
    QVBoxLayout* column = sectionColumn(section, tr("Account"));
    auto* emailRow = new QHBoxLayout;
    emailRow->addWidget(new VLabel(tr("Email"), {.size = 13}, section));
    auto* email = new VLabel(me.email, {.size = 13, .color = VColor::muted}, section);
    email->setObjectName(QStringLiteral("settings.account.email"));
    emailRow->addWidget(email, 1);
    column->addLayout(emailRow);

    auto* nameRow = new QHBoxLayout;
    QLineEdit* name = field(tr("Display name"), tr("Shown on your comments"), model_->name, section);
    name->setObjectName(QStringLiteral("settings.account.name"));
    nameRow->addWidget(name, 1);
    VButton* save = button(tr("Save"), QStringLiteral("settings.account.saveName"), section);
    save->setAccessibleName(tr("Save display name"));
    save->setEnabled(model_->canSaveName());
    nameRow->addWidget(save);
    connect(name, &QLineEdit::textChanged, save, [this, save](const QString& text) {
        model_->name = text;
        save->setEnabled(model_->canSaveName());
    });
    connect(save, &QAbstractButton::clicked, model_, &AccountModel::saveName);
    column->addLayout(nameRow);
    VButton* signOut = button(tr("Sign out"), QStringLiteral("settings.account.signOut"), section);
    connect(signOut, &QAbstractButton::clicked, model_, &AccountModel::signOut);
    auto* signOutRow = new QHBoxLayout;
    signOutRow->addWidget(signOut);
    signOutRow->addStretch(1);
    column->addLayout(signOutRow);
    return section;
}

QWidget* AccountSettings::workspacesSection(QWidget* parent) {
    const Me& me = *model_->cloud().me();
    auto* section = new QWidget(parent);
    QVBoxLayout* column = sectionColumn(section, tr("Workspaces"));
    if (me.workspaces.isEmpty())
        column->addWidget(secondary(tr("Workspaces let your team watch, comment on and share each other's videos, with "
                                       "team-only links."),
                                    section));
    auto* picker = new QComboBox(section);
    picker->setObjectName(QStringLiteral("settings.account.workspace"));
    picker->setAccessibleName(tr("Workspace"));
    picker->addItem(tr("Choose…"));
    for (const Workspace& workspace : me.workspaces)
        picker->addItem(AccountModel::workspaceTitle(workspace), workspace.id);
    const int current = model_->selected() ? picker->findData(*model_->selected()) : 0;
    picker->setCurrentIndex(std::max(0, current));
    connect(picker, &QComboBox::activated, model_, [this, picker](int index) {
        const QVariant id = picker->itemData(index);
        model_->choose(id.isValid() ? std::optional(id.toString()) : std::nullopt);
    });
    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new VLabel(tr("Workspace"), {.size = 13}, section));
    pickerRow->addWidget(picker, 1);
    column->addLayout(pickerRow);

    auto* createRow = new QWidget(section);
    createRow->setObjectName(QStringLiteral("settings.account.newWorkspace"));
    auto* createLayout = new QHBoxLayout(createRow);
    createLayout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* name = field(tr("New workspace"), tr("Design team"), model_->newWorkspace, createRow);
    VButton* create = button(tr("Create"), QStringLiteral("settings.account.createWorkspace"), createRow);
    create->setAccessibleName(tr("Create workspace"));
    create->setEnabled(model_->canCreate());
    connect(name, &QLineEdit::textChanged, create, [this, create](const QString& text) {
        model_->newWorkspace = text;
        create->setEnabled(model_->canCreate());
    });
    connect(create, &QAbstractButton::clicked, model_, &AccountModel::create);
    createLayout->addWidget(name, 1);
    createLayout->addWidget(create);
    column->addWidget(createRow);

    auto* joinRow = new QHBoxLayout;
    QLineEdit* code = field(tr("Join with invite code or link"), tr("Join with invite code or link"), model_->inviteCode,
                            section);
    code->setObjectName(QStringLiteral("settings.account.inviteCode"));
    VButton* join = button(tr("Join"), QStringLiteral("settings.account.join"), section);
    join->setAccessibleName(tr("Join workspace"));
    join->setEnabled(model_->canJoin());
    connect(code, &QLineEdit::textChanged, join, [this, join](const QString& text) {
        model_->inviteCode = text;
        join->setEnabled(model_->canJoin());
    });
    connect(join, &QAbstractButton::clicked, model_, &AccountModel::join);
    joinRow->addWidget(code, 1);
    joinRow->addWidget(join);
    column->addLayout(joinRow);
    return section;
}

QWidget* AccountSettings::membersSection(const WorkspaceDetail& detail, QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("settings.account.members"));
    QVBoxLayout* column = sectionColumn(section, tr("%1 — members").arg(detail.workspace.name));
    const bool manages = model_->manages();
    for (const Member& member : detail.members) {
        auto* row = new QHBoxLayout;
        auto* who = new QVBoxLayout;
        who->setSpacing(0);
        if (!member.name.isEmpty()) {
            who->addWidget(new VLabel(member.name, {.size = 13}, section));
            who->addWidget(secondary(member.email, section, VLabel::Overflow::elide));
        } else {
            who->addWidget(new VLabel(member.email, {.size = 13}, section));
        }
        row->addLayout(who, 1);
        const QString roleName = AccountModel::roleName(member.role);
        if (manages && member.role != QLatin1String("owner")) {
            auto* menuButton = new QToolButton(section);
            menuButton->setText(roleName);
            menuButton->setPopupMode(QToolButton::InstantPopup);
            menuButton->setAccessibleName(tr("Role for %1").arg(member.name.isEmpty() ? member.email : member.name));
            menuButton->setAccessibleDescription(roleName);
            auto* menu = new QMenu(menuButton);
            connect(menu->addAction(tr("Admin")), &QAction::triggered, model_,
                    [this, member] { model_->setRole(member, QStringLiteral("admin")); });
            connect(menu->addAction(tr("Member")), &QAction::triggered, model_,
                    [this, member] { model_->setRole(member, QStringLiteral("member")); });
            menu->addSeparator();
            connect(menu->addAction(tr("Remove from workspace…")), &QAction::triggered, model_,
                    [this, member] { model_->remove(member); });
            menuButton->setMenu(menu);
            row->addWidget(menuButton);
        } else {
            row->addWidget(secondary(roleName, section, VLabel::Overflow::elide));
        }
        column->addLayout(row);
    }
    if (manages) {
        auto* inviteRow = new QHBoxLayout;
        QLineEdit* email = field(tr("Invite by email"), QStringLiteral("teammate@example.com"), model_->inviteEmail, section);
        email->setObjectName(QStringLiteral("settings.account.inviteEmail"));
        auto* role = new QComboBox(section);
        role->setAccessibleName(tr("Role"));
        role->addItem(tr("Member"), QStringLiteral("member"));
        role->addItem(tr("Admin"), QStringLiteral("admin"));
        role->setCurrentIndex(std::max(0, role->findData(model_->inviteRole)));
        connect(role, &QComboBox::activated, model_,
                [this, role](int index) { model_->inviteRole = role->itemData(index).toString(); });
        VButton* send = button(tr("Send invite"), QStringLiteral("settings.account.sendInvite"), section);
        send->setEnabled(model_->canInvite());
        connect(email, &QLineEdit::textChanged, send, [this, send](const QString& text) {
            model_->inviteEmail = text;
            send->setEnabled(model_->canInvite());
        });
        connect(send, &QAbstractButton::clicked, model_, &AccountModel::sendInvite);
        inviteRow->addWidget(email, 1);
        inviteRow->addWidget(role);
        inviteRow->addWidget(send);
        column->addLayout(inviteRow);
        for (const Invite& invite : detail.invites) {
            auto* row = new QHBoxLayout;
            row->addWidget(secondary(QStringLiteral("✉ ") + invite.email + tr(" — invited as ") +
                                         AccountModel::roleName(invite.role),
                                     section, VLabel::Overflow::elide),
                           1);
            auto* revoke = new VLinkButton(tr("Revoke"), section);
            revoke->setAccessibleName(tr("Revoke the invite for %1").arg(invite.email));
            connect(revoke, &QAbstractButton::clicked, model_, [this, invite] { model_->revoke(invite); });
            row->addWidget(revoke);
            column->addLayout(row);
        }
    }
    auto* last = new QHBoxLayout;
    last->addStretch(1);
    const bool owns = model_->owns();
    VButton* end = button(owns ? tr("Delete workspace…") : tr("Leave workspace…"),
                          owns ? QStringLiteral("settings.account.deleteWorkspace")
                               : QStringLiteral("settings.account.leaveWorkspace"),
                          section);
    connect(end, &QAbstractButton::clicked, model_, owns ? &AccountModel::deleteWorkspace : &AccountModel::leave);
    last->addWidget(end);
    column->addLayout(last);
    return section;
}

QWidget* AccountSettings::linksSection(QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("settings.account.links"));
    QVBoxLayout* column = sectionColumn(section, tr("My links"));
    if (model_->videos().isEmpty())
        column->addWidget(secondary(tr("Links you create from Share › Vistrel link appear here."), section));
    for (const Video& video : model_->videos()) {
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(new VLabel(video.title, {.size = 13}, section));
        texts->addWidget(secondary(AccountModel::linkDetails(video), section, VLabel::Overflow::elide));
        row->addLayout(texts, 1);
        QToolButton* copy = makeIconToolButton(QStringLiteral("square.on.square"), tr("Copy link"),
                                       tr("Copy link to “%1”").arg(video.title), section);
        connect(copy, &QAbstractButton::clicked, model_, [this, video] { model_->copyLink(video); });
        QToolButton* open = makeIconToolButton(QStringLiteral("globe"), tr("Open"),
                                       tr("Open “%1” in your browser").arg(video.title), section);
        connect(open, &QAbstractButton::clicked, model_, [this, video] { model_->openLink(video); });
        QToolButton* remove = makeIconToolButton(QStringLiteral("trash"), tr("Delete link and video"),
                                         tr("Delete the link and video “%1”").arg(video.title), section);
        connect(remove, &QAbstractButton::clicked, model_, [this, video] { model_->confirmDelete(video); });
        row->addWidget(copy);
        row->addWidget(open);
        row->addWidget(remove);
        column->addLayout(row);
    }
    return section;
}

} // namespace vistrel
