#include "Vistrel/hub/window/DamagedShotCard.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/ProblemArea.h"
#include "Vistrel/hub/window/ShotMenu.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

DamagedShotCard::DamagedShotCard(ShotListing listing, HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : VCard(VCardLook{.radius = 12}, parent), listing_(std::move(listing)), hub_(hub), dialogs_(dialogs) {
    setObjectName(QStringLiteral("shot.damaged"));
    const QString name = ShotLibraryActions::packageName(listing_.package);
    setAccessibleName(tr("Can't open %1").arg(name));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto* notice = new ProblemArea(kNoticeHeight, this);
    auto* inside = new QVBoxLayout(notice);
    inside->setContentsMargins(10, 10, 10, 10);
    inside->setSpacing(6);
    inside->addStretch();
    inside->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 20, VColor::gold, notice), 0,
                      Qt::AlignHCenter);
    auto* heading = new VLabel(tr("Can't open"), {.size = 14, .weight = QFont::DemiBold}, notice);
    heading->setAlignment(Qt::AlignHCenter);
    inside->addWidget(heading);
    auto* reason = new VLabel(listing_.reason, {.size = 11.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, notice);
    reason->setObjectName(QStringLiteral("shot.damaged.reason"));
    reason->setAlignment(Qt::AlignHCenter);
    reason->setMaximumHeight(3 * QFontMetrics(reason->currentFont()).lineSpacing()); // at most three lines
    inside->addWidget(reason);
    inside->addStretch();
    column->addWidget(notice);
    column->addWidget(new VLabel(name, {.size = 13, .weight = QFont::DemiBold}, this));

    ShotLibraryActions& actions = hub_.shotActions();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    if (actions.hooks().reveal) {
        auto* reveal = new VButton(tr("Reveal"), VButton::Kind::ghost, this);
        reveal->setObjectName(QStringLiteral("shot.damaged.reveal"));
        reveal->setCompact(true);
        connect(reveal, &QAbstractButton::clicked, this, [this] { hub_.shotActions().reveal(listing_); });
        buttons->addWidget(reveal);
    }
    buttons->addStretch();
    auto* trash = new VButton(tr("Move to Trash"), VButton::Kind::ghost, this);
    trash->setObjectName(QStringLiteral("shot.damaged.trash"));
    trash->setCompact(true);
    connect(trash, &QAbstractButton::clicked, this, [this] { hub_.shotActions().moveToTrash(listing_); });
    buttons->addWidget(trash);
    column->addLayout(buttons);
}

void DamagedShotCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = ShotMenu::make(listing_, hub_, dialogs_, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace vistrel
