#include "Vistrel/hub/window/TeamPage.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"

#include <QVBoxLayout>

namespace vistrel {

TeamPage::TeamPage(QWidget* parent) : HubPage(QStringLiteral("hub.page.team"), parent) {
    QWidget* content = this->content();
    column()->addWidget(
        new VSectionHeader(tr("Team"), tr("Watch, comment on and share each other's videos"), {}, nullptr, content));
    state_ = new VLabel(tr("You're not signed in to a Vistrel account, so there are no team videos to show."),
                        {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, content);
    state_->setObjectName(QStringLiteral("hub.team.signedOut"));
    column()->addWidget(state_);
    column()->addStretch(1);
}

} // namespace vistrel
