#include "Vistrel/hub/window/HubHomePage.h"

#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/CardGridLayout.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/services/AppState.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

HubHomePage::HubHomePage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.hub"), parent), hub_(hub), dialogs_(dialogs) {
    QWidget* content = this->content();
    QVBoxLayout* column = this->column();

    auto* welcome = new VCard(VCardLook{.radius = 12}, content);
    auto* inside = new QHBoxLayout(welcome);
    inside->setContentsMargins(22, 20, 22, 20);
    inside->setSpacing(16);
    auto* mark = new VBrandMark(welcome);
    mark->setFixedSize(44, 44);
    inside->addWidget(mark, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->setSpacing(4);
    auto* heading = new VLabel(tr("Record a walkthrough"), {.size = 17, .weight = QFont::DemiBold}, welcome);
    heading->setHeading(true);
    words->addWidget(heading);
    words->addWidget(new VLabel(tr("Record your screen, or open the sample project to look around."),
                                {.color = VColor::muted, .overflow = VLabel::Overflow::wrap}, welcome));
    inside->addLayout(words, 1);
    auto* record = new VButton(tr("New recording"), VButton::Kind::record, welcome);
    record->setObjectName(QStringLiteral("hub.home.record"));
    connect(record, &QAbstractButton::clicked, this, &HubHomePage::newRecordingRequested);
    inside->addWidget(record, 0, Qt::AlignVCenter);
    auto* sample = new VButton(tr("Open Sample Project"), VButton::Kind::ghost, welcome);
    sample->setObjectName(QStringLiteral("hub.home.sample"));
    connect(sample, &QAbstractButton::clicked, &hub_.state(), &AppState::openSampleProject);
    inside->addWidget(sample, 0, Qt::AlignVCenter);
    column->addWidget(welcome);

    column->addWidget(new VSectionHeader(tr("Recent projects"), {},
                                         {tr("All projects"), [this] { hub_.setPage(HubModel::Page::projects); },
                                          QStringLiteral("hub.home.allProjects")},
                                         nullptr, content));
    recent_ = new QWidget(content);
    recentLayout_ = new CardGridLayout(recent_);
    column->addWidget(recent_);
    column->addStretch(1);
    connect(&hub_.library(), &LibraryModel::listed, this, &HubHomePage::refreshRecent);
    refreshRecent();
}

QList<ProjectCard*> HubHomePage::recentCards() const { return recent_->findChildren<ProjectCard*>(); }

void HubHomePage::refreshRecent() {
    while (QLayoutItem* item = recentLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<LibraryItemRef>& items = hub_.library().items();
    for (size_t i = 0; i < items.size() && i < size_t(kRecentCount); ++i)
        recentLayout_->addWidget(new ProjectCard(items[i], hub_, dialogs_, recent_));
}

} // namespace vistrel
