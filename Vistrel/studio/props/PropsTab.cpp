#include "Vistrel/studio/props/PropsTab.h"
#include "VistrelCore/look/props/PropNames.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropGallery.h"
#include "Vistrel/studio/props/PropInspector.h"
#include "Vistrel/studio/props/PropTile.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/look/props/PropPlacement.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>

namespace vistrel {
namespace {

constexpr int tileColumns = 4;

} // namespace

PropsTab::PropsTab(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.props"));
    setAccessibleName(tr("Props"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    search_ = new VSearchField(tr("Search props"), tr("Search props"), QStringLiteral("studio.props.search"), this);
    connect(search_, &VSearchField::textChanged, this, &PropsTab::rebuildGallery);
    column->addWidget(search_);

    chips_ = new QWidget(this);
    chips_->setAccessibleName(tr("Groups"));
    new VFlowLayout(5, chips_);
    column->addWidget(chips_);

    QScrollArea* scroll = PanelSurface::scrollArea(this);
    auto* content = new QWidget(scroll);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn_ = contentColumn;
    contentColumn->setContentsMargins(0, 0, 4, 12);
    contentColumn->setSpacing(14);

    clicksCard_ = new PanelSurface({.fill = VColor::gold.opacity(0.07), .outline = VColor::gold.opacity(0.35)}, content);
    auto* card = new QVBoxLayout(clicksCard_);
    card->setContentsMargins(10, 10, 10, 10);
    card->setSpacing(8);
    auto* heading = new VLabel(tr("From your clicks"), VLabel::Options{.weight = QFont::DemiBold}, clicksCard_);
    heading->setHeading(true);
    card->addWidget(heading);
    clicksText_ = new VLabel(QString(), VLabel::Options{.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
                             clicksCard_);
    card->addWidget(clicksText_);
    // The two buttons go one under the other where their labels don't fit side by side.
    auto* buttonRow = new QWidget(clicksCard_);
    auto* buttons = new VFlowLayout(6, buttonRow);
    numberButton_ = new VButton(tr("Number my clicks"), VButton::panel(), buttonRow);
    numberButton_->setObjectName(QStringLiteral("studio.props.numberClicks"));
    ringButton_ = new VButton(tr("Ring every click"), VButton::panel(), buttonRow);
    ringButton_->setObjectName(QStringLiteral("studio.props.ringClicks"));
    connect(numberButton_, &QAbstractButton::clicked, this, &PropsTab::numberClicks);
    connect(ringButton_, &QAbstractButton::clicked, this, &PropsTab::ringEveryClick);
    buttons->addWidget(numberButton_);
    buttons->addWidget(ringButton_);
    card->addWidget(buttonRow);
    contentColumn->addWidget(clicksCard_);

    auto* sections = new QWidget(content);
    gallery_ = new QVBoxLayout(sections);
    gallery_->setContentsMargins(0, 0, 0, 0);
    gallery_->setSpacing(14);
    contentColumn->addWidget(sections);
    contentColumn->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    connect(&model_.document(), &EditorDocument::projectChanged, this, &PropsTab::refreshActions);
    // The package's folder going away (or coming back) blocks editing without a project change.
    connect(&model_.sync(), &PackageSync::stateChanged, this, &PropsTab::refreshActions);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &PropsTab::refreshInspector);
    connect(&model_.session(), &EditorSession::selectionChanged, this, &PropsTab::refreshInspector);
    refreshInspector();
    rebuildChips();
    rebuildGallery();
    refreshActions();
}

void PropsTab::setGroup(std::optional<PropGroup> group) {
    group_ = group;
    rebuildChips();
    rebuildGallery();
}

void PropsTab::rebuildChips() {
    QLayout* flow = chips_->layout();
    while (QLayoutItem* item = flow->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    auto addChip = [this, flow](const QString& title, const QString& id, std::optional<PropGroup> group) {
        auto* chip = new VChip(title, group_ == group, chips_);
        chip->setObjectName(QStringLiteral("studio.props.group.") + id);
        connect(chip, &QAbstractButton::clicked, this, [this, group] { setGroup(group); });
        flow->addWidget(chip);
    };
    addChip(tr("All"), QStringLiteral("all"), std::nullopt);
    for (PropGroup group : kAllPropGroups) addChip(PropNames::title(group), enumText(group), group);
}

void PropsTab::rebuildGallery() {
    while (QLayoutItem* item = gallery_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const QString query = search_->text();
    clicksCard_->setVisible(query.isEmpty() && !group_);
    const std::vector<PropGallery::Section> sections = PropGallery::sections(query, group_);
    if (sections.empty()) {
        gallery_->addWidget(new VLabel(tr("No props match. Try “arrow”, “box” or “note”."),
                                       VLabel::Options{.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}));
        return;
    }
    const std::vector<RGBAColor> colors = model_.props().propColorChoices();
    const RGBAColor color = colors.empty() ? RGBAColor::white : colors.front();
    const bool blocked = model_.document().editingBlocked();
    for (const PropGallery::Section& section : sections) {
        auto* block = new QWidget();
        block->setAccessibleName(PropNames::title(section.group));
        auto* rows = new QVBoxLayout(block);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(6);
        auto* header = new VLabel(QStringLiteral("%1 · %2").arg(PropNames::title(section.group).toUpper()).arg(section.kinds.size()),
                                  VLabel::Options{.size = 9.5, .weight = QFont::DemiBold, .color = VColor::faint}, block);
        header->setHeading(true);
        rows->addWidget(header);
        auto* grid = new QGridLayout();
        grid->setSpacing(6);
        for (std::size_t i = 0; i < section.kinds.size(); ++i) {
            auto* tile = new PropTile(section.kinds[i], color, block);
            tile->setEnabled(!blocked);
            connect(tile, &QAbstractButton::clicked, this,
                    [this, id = section.kinds[i].id] { model_.props().addProp(id, std::nullopt); });
            grid->addWidget(tile, int(i) / tileColumns, int(i) % tileColumns);
        }
        for (int c = 0; c < tileColumns; ++c) grid->setColumnStretch(c, 1);
        rows->addLayout(grid);
        gallery_->addWidget(block);
    }
}

// The clicks card's text, and what can be pressed while the project takes edits.
void PropsTab::refreshActions() {
    const auto count = static_cast<long long>(
        PropPlacement::keptClicks(model_.document().log(), model_.document().project()).size());
    clicksText_->setText(count > 0 ? tr("Vistrel recorded %n clicks. Props can follow them.", nullptr, int(count))
                                   : tr("No clicks were recorded in this video, so there's nothing to follow."));
    const bool blocked = model_.document().editingBlocked();
    numberButton_->setEnabled(count > 0 && !blocked);
    ringButton_->setEnabled(count > 0 && !blocked);
    for (PropTile* tile : findChildren<PropTile*>()) tile->setEnabled(!blocked);
}

// The inspector follows the selection; it is made afresh for another prop, whose kind decides
// its controls.
void PropsTab::refreshInspector() {
    const std::optional<Annotation> selected = model_.props().selectedAnnotation();
    if (inspector_ && selected && inspector_->prop() == selected->id) return;
    if (inspector_) {
        inspector_->hide();
        inspector_->deleteLater();
        inspector_ = nullptr;
    }
    if (!selected) return;
    inspector_ = new PropInspector(model_, selected->id);
    contentColumn_->insertWidget(0, inspector_);
}

void PropsTab::numberClicks() {
    report(model_.props().numberClicks(), QT_TR_N_NOOP("Added step badges to %n clicks."),
           tr("Every click already has a step badge."));
}

void PropsTab::ringEveryClick() {
    report(model_.props().ringEveryClick(), QT_TR_N_NOOP("Added a pulse ring to %n clicks."),
           tr("Every click already has a pulse ring."));
}

// A toast that counts what was added and offers Undo of exactly that change.
void PropsTab::report(int added, const char* addedText, const QString& noneText) {
    if (added > 0)
        studio_.setToast(StudioToast{QUuid::createUuid(), tr(addedText, nullptr, added), model_.document().revision(), std::nullopt});
    else
        studio_.setToast(StudioToast{QUuid::createUuid(), noneText, std::nullopt, std::nullopt});
}

bool PropsTab::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void PropsTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::panel.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
