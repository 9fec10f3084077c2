#include "Vistrel/hub/window/TeamPage.h"

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/symbols/SymbolView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace vistrel {

using namespace cloud;

TeamPage::TeamPage(VistrelCloud& cloud, std::function<void(const QUrl&)> open, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.team"), parent), cloud_(cloud), open_(std::move(open)) {
    connect(&cloud_, &VistrelCloud::meChanged, this, &TeamPage::rebuild);
    rebuild();
}

void TeamPage::showEvent(QShowEvent* event) {
    HubPage::showEvent(event);
    appear();
}

void TeamPage::appear() {
    // Signed in, account not loaded yet: its workspaces arrive with the refresh.
    if (!cloud_.me() && cloud_.hasToken()) {
        QPointer<TeamPage> self(this);
        cloud_.refresh([self] {
            if (self && self->cloud_.me() && self->isVisible()) self->appear();
        });
        return;
    }
    if (!selected_ && cloud_.me() && !cloud_.me()->workspaces.isEmpty()) selected_ = cloud_.me()->workspaces.first().id;
    load();
}

void TeamPage::choose(const QString& workspaceId) {
    selected_ = workspaceId;
    load();
}

void TeamPage::load() {
    const int load = ++*loads_;
    if (!selected_) {
        videos_.clear();
        return rebuild();
    }
    loading_ = true;
    rebuild();
    QPointer<TeamPage> self(this);
    cloud_.workspaceVideos(*selected_, [self, load, loads = loads_](const CloudResult<QList<Video>>& result) {
        if (!self || *loads != load) return; // a later choice is loading
        self->videos_ = result.ok() ? *result.value : QList<Video>();
        self->loading_ = false;
        self->rebuild();
    });
}

void TeamPage::rebuild() {
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = new QWidget(content());
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* manage = new VLinkButton(tr("Manage members…"), body_);
    manage->setObjectName(QStringLiteral("hub.team.manage"));
    connect(manage, &QAbstractButton::clicked, this, [this] { emit settingsRequested(QStringLiteral("settings.account")); });
    column->addWidget(new VSectionHeader(tr("Team"), tr("Watch, comment on and share each other's videos"), {}, manage, body_));
    const std::optional<Me>& me = cloud_.me();
    auto note = [this, column](const QString& text, const QString& identifier) {
        auto* label = new VLabel(text, {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, body_);
        label->setObjectName(identifier);
        column->addWidget(label);
    };
    if (!me) {
        note(tr("Sign in under Shared links to see your team."), QStringLiteral("hub.team.signedOut"));
    } else if (me->workspaces.isEmpty()) {
        note(tr("You're not in a workspace yet. Create one or join with an invite in Settings › Account."),
             QStringLiteral("hub.team.noWorkspace"));
    } else {
        auto* chips = new VCard({.radius = 10}, body_);
        chips->setAccessibleName(tr("Workspaces"));
        auto* chipRow = new QHBoxLayout(chips);
        chipRow->setContentsMargins(2, 2, 2, 2);
        chipRow->setSpacing(8);
        for (const Workspace& workspace : me->workspaces) {
            const QString title = workspace.role.isEmpty() ? workspace.name : workspace.name + QStringLiteral(" · ") + workspace.role;
            auto* chip = new VChip(title, selected_ == workspace.id, chips);
            const QString id = workspace.id;
            connect(chip, &QAbstractButton::clicked, this, [this, id] { choose(id); });
            chipRow->addWidget(chip);
        }
        chipRow->addStretch(1);
        column->addWidget(chips);
        if (loading_) {
            auto* spinner = new VSpinner(14, body_);
            spinner->setAccessibleName(tr("Loading videos"));
            column->addWidget(spinner);
        }
        for (const Video& video : videos_) {
            auto* row = new QHBoxLayout;
            row->addWidget(new SymbolView(QStringLiteral("play.rectangle"), 16, VColor::violet, body_));
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(new VLabel(video.title, {.size = 13, .weight = QFont::DemiBold}, body_));
            const QString views = tr("%n views", nullptr, int(std::min<qint64>(video.views, 1'000'000'000)));
            texts->addWidget(new VLabel(video.ownerEmail.isEmpty() ? views : video.ownerEmail + QStringLiteral(" · ") + views,
                                        {.size = 11.5, .color = VColor::faint}, body_));
            row->addLayout(texts, 1);
            auto* open = new VButton(tr("Open"), VButton::Kind::ghost, body_);
            const QUrl url = video.url;
            connect(open, &QAbstractButton::clicked, this, [this, url] {
                if (open_ && isWebLink(url)) open_(url);
            });
            row->addWidget(open);
            column->addLayout(row);
        }
        if (!loading_ && videos_.isEmpty() && selected_)
            note(tr("No videos in this workspace yet."), QStringLiteral("hub.team.empty"));
    }
    column->addStretch(1);
    this->column()->insertWidget(0, body_, 1);
    body_->show(); // at once, not on the layout's next turn: a redraw never shows an empty page
}

} // namespace vistrel
