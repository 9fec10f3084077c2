#include "Vistrel/hub/window/ProjectTypeCard.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/hub/window/HubArt.h"
#include "VistrelCore/library/PresetStore.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vistrel {

ProjectTypeCard::ProjectTypeCard(const ProjectType& type, const RecordingPreset& preset, bool selected, Actions actions,
                                 QWidget* parent)
    : VCard(VCardLook{.selected = selected, .radius = 14}, parent), type_(type), selected_(selected),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("hub.type.") + type.id);
    setAccessibleName(CatalogNames::localizedName(type));
    setMinimumHeight(ThemeMetrics::densityScaled(this, kMinimumHeight));
    auto* column = new QVBoxLayout(this);
    const int padding = ThemeMetrics::densityScaled(this, 12);
    column->setContentsMargins(padding, padding, padding + VCard::shadowRoom(ThemeContext::of(this)),
                               padding + VCard::shadowRoom(ThemeContext::of(this)));
    column->setSpacing(8);

    const bool camera = preset.useCamera;
    art_ = new VThemedPreview(
        [this, camera](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            HubArt::paintProjectType(painter, rect, type_, camera, ThemeContext::of(themed));
        },
        this);
    art_->setFixedHeight(86);
    art_->setAccessibleName(QString());
    column->addWidget(art_);

    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(new SymbolView(type.symbol, 14, VColor::gold, this));
    // A name too long for the card's width goes onto a second line rather than losing its end.
    auto* name = new VLabel(CatalogNames::localizedName(type), {.size = 14, .weight = QFont::DemiBold}, this);
    name->setWrapping(2);
    name->setObjectName(QStringLiteral("hub.type.name"));
    title->addWidget(name, 1);
    const Look look = preset.look;
    thumbnail_ = new VThemedPreview(
        [look, camera](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            HubArt::paintLook(painter, rect, look, camera, themed);
        },
        this);
    thumbnail_->setFixedSize(30, 20);
    thumbnail_->setToolTip(tr("Records with the %1 look").arg(CatalogNames::localizedName(preset)));
    title->addWidget(thumbnail_);
    column->addLayout(title);

    auto* summary = new VLabel(
        type.summary.isEmpty() ? CatalogNames::shortSummary(type) : CatalogNames::localizedSummary(type),
        {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    summary->setMinimumHeight(34);
    column->addWidget(summary);
    column->addWidget(new VTagFlow(CatalogNames::chips(type, PresetStore()), this));
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    record_ = new VButton(tr("Record"), {.kind = VButton::Kind::record, .size = VButton::Size::compact,
                                         .width = VButton::Width::full, .symbol = QStringLiteral("record.circle")},
                          this);
    record_->setObjectName(QStringLiteral("hub.type.%1.record").arg(type.id));
    record_->setAccessibleName(tr("Record a %1").arg(CatalogNames::localizedName(type)));
    connect(record_, &QAbstractButton::clicked, this, [this] { if (actions_.record) actions_.record(); });
    buttons->addWidget(record_);
    preset_ = new VButton(tr("Preset"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                         .width = VButton::Width::full, .symbol = QStringLiteral("slider.horizontal.3")},
                          this);
    preset_->setObjectName(QStringLiteral("hub.type.%1.preset").arg(type.id));
    preset_->setAccessibleName(tr("Edit the %1 type").arg(CatalogNames::localizedName(type)));
    preset_->setToolTip(tr("Edit this type's preset"));
    connect(preset_, &QAbstractButton::clicked, this, [this] { if (actions_.edit) actions_.edit(); });
    buttons->addWidget(preset_);
    // Four cards share the row even at the Hub's smallest width: the buttons share what is left.
    for (VButton* button : {record_, preset_})
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addLayout(buttons);

    // What the card's clicks do, for assistive technologies too.
    const auto named = [this](const QString& text, const std::function<void()>& run) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, [run] { if (run) run(); });
        addAction(action);
    };
    named(tr("Select"), actions_.select);
    named(tr("Record"), actions_.record);
    named(tr("Edit preset"), actions_.edit);
    exposeNamedActions(this);
    refreshActive();
}

bool ProjectTypeCard::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hover_ = event->type() == QEvent::Enter;
        refreshActive();
    }
    return VCard::event(event);
}

void ProjectTypeCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && actions_.select)
        actions_.select();
    VCard::mouseReleaseEvent(event);
}

void ProjectTypeCard::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    VCardLook look = this->look();
    look.selected = selected;
    setLook(look);
    refreshActive();
}

void ProjectTypeCard::refreshActive() {
    art_->setActive(isActive());
    thumbnail_->setActive(isActive());
}

} // namespace vistrel
