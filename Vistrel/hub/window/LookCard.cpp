#include "Vistrel/hub/window/LookCard.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/hub/window/HubArt.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

QString LookCard::summary(const RecordingPreset& preset) {
    return CatalogNames::localizedSummary(preset);
}

LookCard::LookCard(const RecordingPreset& preset, PresetLibrary& library, bool current, Actions actions, QWidget* parent)
    : VCardButton(parent), preset_(preset), library_(library), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("hub.look.") + preset.id);
    setRadius(12);
    setSelected(current);
    setFixedWidth(kWidth);
    const bool isDefault = this->isDefault();
    const QString name = CatalogNames::localizedName(preset);
    setAccessibleName(isDefault ? tr("%1 look, default").arg(name) : tr("%1 look").arg(name));
    setAccessibleDescription(summary(preset));
    setToolTip(summary(preset));

    auto* column = new QVBoxLayout(this);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    column->setContentsMargins(8, 8, 8 + shadow, 8 + shadow);
    column->setSpacing(6);
    const Look look = preset.look;
    const bool camera = preset.useCamera;
    auto* picture = new VThemedPreview(
        [look, camera](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            painter.save();
            painter.setClipPath(ThemePainting::rounded(rect, ThemeContext::of(themed).style.radius(8)));
            HubArt::paintLook(painter, rect, look, camera, themed);
            painter.restore();
        },
        this);
    picture->setFixedHeight(70);
    column->addWidget(picture);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(new VLabel(name, {.size = 13, .weight = QFont::DemiBold}, this), 1);
    if (isDefault) {
        auto* star = new SymbolView(QStringLiteral("star.fill"), 11, VColor::gold, this);
        star->setObjectName(QStringLiteral("hub.look.default"));
        star->setAccessibleName(tr("Default"));
        nameRow->addWidget(star);
    }
    column->addLayout(nameRow);
    column->addWidget(new VLabel(isDefault ? tr("Default for new projects") : summary(preset),
                                 {.size = 11.5, .color = VColor::faint}, this));
    connect(this, &QAbstractButton::clicked, this, [this] { if (actions_.use) actions_.use(); });

    // The menu's actions, for assistive technologies too; making the default stays available
    // there even where the menu greys it out.
    const auto named = [this](const QString& text, void (LookCard::*run)()) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    named(tr("Use for all new recordings"), &LookCard::makeDefault);
    named(tr("Duplicate"), &LookCard::duplicate);
    named(tr("Export"), &LookCard::exportPreset);
    exposeNamedActions(this);
}

bool LookCard::isDefault() const { return preset_.id == library_.defaultID(); }

QMenu* LookCard::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("hub.look.menu"));
    QAction* makeDefault = menu->addAction(tr("Use for all new recordings"), this, &LookCard::makeDefault);
    makeDefault->setEnabled(!isDefault());
    menu->addAction(tr("Duplicate"), this, &LookCard::duplicate);
    menu->addAction(tr("Export…"), this, &LookCard::exportPreset);
    if (!preset_.builtIn) {
        menu->addSeparator();
        const QString id = preset_.id;
        PresetLibrary* library = &library_;
        // The card goes with the list it belongs to, so the library is reached directly.
        menu->addAction(tr("Delete"), menu, [library, id] { library->remove(id); });
    }
    return menu;
}

void LookCard::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LookCard::makeDefault() { library_.makeDefault(preset_.id); }

void LookCard::duplicate() { library_.duplicate(preset_); }

void LookCard::exportPreset() {
    if (!actions_.exportDestination) return;
    const QString proposed =
        CatalogNames::localizedName(preset_) + u'.' + QString::fromLatin1(PresetStore::fileExtension);
    if (const std::optional<QString> path = actions_.exportDestination(proposed)) library_.exportTo(preset_, *path);
}

} // namespace vistrel
