#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/KeysPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/KeysSample.h"

#include <QVBoxLayout>

namespace vistrel {
namespace {

QList<VChipGrid::Option> themeOptions() {
    QList<VChipGrid::Option> options;
    for (KeyOverlayStyle::Theme theme : KeyOverlayStyle::kAllThemes)
        options.append({static_cast<int>(theme), KeyOverlayStyle::displayName(theme), std::nullopt});
    return options;
}

QList<VChipGrid::Option> positionOptions() {
    QList<VChipGrid::Option> options;
    for (KeyOverlayStyle::Position position : KeyOverlayStyle::kAllPositions)
        options.append({static_cast<int>(position), KeyOverlayStyle::displayName(position), std::nullopt});
    return options;
}

} // namespace

KeysPanel::KeysPanel(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.keys"));
    auto* column = PanelParts::column(this, 10);
    show_ = new VToggle(tr("Show shortcuts"));
    show_->setObjectName(QStringLiteral("keys.show"));
    column->addWidget(new VPanelHeader(tr("Keys"), QStringLiteral("keyboard"), show_, this));
    sample_ = new KeysSample(this);
    column->addWidget(sample_);

    auto* style = new QWidget;
    auto* styleColumn = PanelParts::column(style, 10);
    themes_ = new VChipGrid(themeOptions(), {}, 3, tr("Shortcut style"), style);
    themes_->setObjectName(QStringLiteral("keys.theme"));
    styleColumn->addWidget(themes_);
    styleColumn->addWidget(new VLabel(tr("Position"), {.size = 12, .weight = QFont::DemiBold, .color = VColor::muted}, style));
    positions_ = new VChipGrid(positionOptions(), {}, 3, tr("Shortcut position"), style);
    positions_->setObjectName(QStringLiteral("keys.position"));
    styleColumn->addWidget(positions_);
    size_ = new VSlider(tr("Size"), 0.045, 0.025, 0.08,
                        [](double value) { return QString::number(value * 1000, 'f', 0); }, style);
    size_->setObjectName(QStringLiteral("keys.size"));
    styleColumn->addWidget(size_);
    brandHint_ = PanelParts::hint(tr("Brand uses your first brand colour (Brand tool), violet until you set one."), style);
    styleColumn->addWidget(brandHint_);
    styleCard_ = PanelParts::card(tr("Style"), style, this);
    column->addWidget(styleCard_);

    auto* hints = new QWidget;
    auto* hintColumn = PanelParts::column(hints, 8);
    count_ = PanelParts::hint({}, hints);
    count_->setObjectName(QStringLiteral("keys.count"));
    hintColumn->addWidget(count_);
    hintColumn->addWidget(
        PanelParts::hint(tr("Only shortcuts like Ctrl+S are shown. Ordinary typing never appears on the video."), hints));
    column->addWidget(PanelParts::card(std::nullopt, hints, this));

    const auto editLook = [this](const std::function<void(Look&)>& change, bool coalesce) {
        model_.edits().editLook(tr("Change look"), change, coalesce);
    };
    connect(show_, &QAbstractButton::clicked, this,
            [editLook](bool on) { editLook([on](Look& look) { look.showShortcuts = on; }, false); });
    connect(themes_, &VChipGrid::chosen, this, [editLook](const QVariant& value) {
        editLook([theme = static_cast<KeyOverlayStyle::Theme>(value.toInt())](Look& look) { look.keys.theme = theme; },
                 false);
    });
    connect(positions_, &VChipGrid::chosen, this, [editLook](const QVariant& value) {
        editLook([position = static_cast<KeyOverlayStyle::Position>(value.toInt())](
                     Look& look) { look.keys.position = position; },
                 false);
    });
    // One drag of the slider is one step.
    connect(size_, &VSlider::valueEdited, this,
            [editLook](double size) { editLook([size](Look& look) { look.keys.size = size; }, true); });
    followEditor(this, model_, [this] { refresh(); });
}

QStringList KeysPanel::shortcuts(const InputLog& log) {
    QStringList list;
    for (const KeyEvent& key : log.keys)
        if (key.shortcut) list.append(*key.shortcut);
    return list;
}

QString KeysPanel::exampleShortcut() {
    return tr("Ctrl+Shift+S");
}

void KeysPanel::refresh() {
    const Look& look = model_.document().project().look();
    const QStringList list = shortcuts(model_.document().log());
    show_->setChecked(look.showShortcuts);
    sample_->setSample(list.isEmpty() ? exampleShortcut() : list.first(), look);
    sample_->setAccessibleName(list.isEmpty() ? tr("Example shortcut") : tr("First shortcut: %1").arg(list.first()));
    sample_->setOpacity(look.showShortcuts ? 1 : 0.4);
    styleCard_->setEnabled(look.showShortcuts);
    themes_->setSelection(static_cast<int>(look.keys.theme));
    positions_->setSelection(static_cast<int>(look.keys.position));
    size_->setValue(look.keys.size);
    brandHint_->setVisible(look.keys.theme == KeyOverlayStyle::Theme::brand && !look.brand.primaryColor());
    count_->setText(list.isEmpty() ? tr("No shortcuts were pressed in this take.")
                                   : tr("%n shortcuts in this take appear on the video as you press them.", nullptr,
                                        static_cast<int>(list.size())));
}

} // namespace vistrel
