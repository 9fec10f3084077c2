#include "Vistrel/settings/PresetTile.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/art/PresetThumbnail.h"
#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int kPictureHeight = 54;

// A small label with its symbol, as the tile lists what the preset records.
QWidget* recordsBadge(const QString& symbol, const QString& text, QWidget* parent) {
    auto* badge = new QWidget(parent);
    auto* row = new QHBoxLayout(badge);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(new SymbolView(symbol, 9, VColor::muted, badge));
    row->addWidget(
        new VLabel(text, {.size = ThemeFonts::readableSize(text, 9), .color = VColor::muted}, badge));
    return badge;
}

} // namespace

PresetTile::PresetTile(const RecordingPreset& preset, bool active, bool isDefault, Commands commands,
                       QWidget* parent)
    : QAbstractButton(parent), preset_(preset), active_(active), default_(isDefault) {
    setObjectName(QStringLiteral("presets.tile.") + preset.id);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(CatalogNames::localizedName(preset));
    setAccessibleDescription(CatalogNames::localizedSummary(preset));
    setToolTip(CatalogNames::localizedSummary(preset));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 7, 7, 7);
    column->setSpacing(5);
    const Look look = preset.look;
    const bool camera = preset.useCamera;
    auto* picture = new VThemedPreview(
        [look, camera](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            PresetThumbnail::paint(painter, rect, look, camera, themed);
        },
        this);
    picture->setActive(active);
    picture->setFixedHeight(kPictureHeight);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(picture);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(
        new VLabel(CatalogNames::localizedName(preset), {.size = 11, .weight = QFont::DemiBold}, this), 1);
    if (isDefault) {
        // Small capitals read at 8 points; ideographs need the size of the name beside them.
        const QString mark = tr("DEFAULT");
        const double size = mark != mark.toLower() ? 8 : 11;
        auto* badge = new VLabel(mark, {.size = size, .weight = QFont::Bold, .color = VColor::onGold}, this);
        badge->setObjectName(QStringLiteral("presets.tile.default"));
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedWidth(badge->sizeHint().width() + 8);
        nameRow->addWidget(badge);
    }
    column->addLayout(nameRow);
    auto* summary =
        new VLabel(CatalogNames::localizedSummary(preset),
                   {.size = 10, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    summary->setMaximumHeight(2 * QFontMetrics(summary->currentFont()).height() + 2);
    column->addWidget(summary);
    auto* badges = new QHBoxLayout;
    badges->setSpacing(6);
    badges->addWidget(camera ? recordsBadge(QStringLiteral("video"), tr("Camera"), this)
                             : recordsBadge(QStringLiteral("video.slash"), tr("No camera"), this));
    if (!preset.useMicrophone) badges->addWidget(recordsBadge(QStringLiteral("mic.slash"), tr("No mic"), this));
    badges->addStretch();
    column->addLayout(badges);
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The commands, in the context menu and as named actions for assistive technologies.
    const auto command = [this](const QString& text, const char* name, const std::function<void()>& run) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [run] { run(); });
        addAction(action);
        return action;
    };
    command(tr("Use for all new recordings"), "settings.presets.makeDefault", commands.makeDefault)
        ->setEnabled(!isDefault);
    command(tr("Duplicate"), "settings.presets.duplicate", commands.duplicate);
    if (!preset.builtIn) command(tr("Rename…"), "settings.presets.rename", commands.rename);
    command(tr("Export…"), "settings.presets.export", commands.exportPreset);
    if (!preset.builtIn) command(tr("Delete"), "settings.presets.delete", commands.remove);
    exposeNamedActions(this);
}

QString PresetTile::accessibleValue() const {
    QStringList parts;
    if (active_) parts << tr("Selected");
    if (default_) parts << tr("Default");
    parts << (preset_.useCamera ? tr("Camera") : tr("No camera"));
    if (!preset_.useMicrophone) parts << tr("No mic");
    return parts.join(QStringLiteral(", "));
}

QMenu* PresetTile::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (QAction* action : actions()) {
        // Delete stands apart from the rest.
        if (action->objectName() == u"settings.presets.delete") menu->addSeparator();
        menu->addAction(action);
    }
    return menu;
}

QSize PresetTile::sizeHint() const {
    return {140, layout()->sizeHint().height()};
}

void PresetTile::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void PresetTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = theme.style.radius(8);
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(active_ ? QPen(VColor::gold.color(theme.palette), 1.5) : QPen(Qt::NoPen));
    painter.setBrush(active_ ? VColor::gold.opacity(0.12).color(theme.palette)
                             : VColor::text.opacity(underMouse() || hasFocus() ? 0.07 : 0.04).color(theme.palette));
    painter.drawRoundedRect(box, radius, radius);
    // The DEFAULT badge's capsule, under its text.
    if (const auto* badge = findChild<VLabel*>(QStringLiteral("presets.tile.default"))) {
        const QRectF capsule = QRectF(badge->geometry()).adjusted(0, 1, 0, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::gold.color(theme.palette));
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    }
}

} // namespace vistrel
