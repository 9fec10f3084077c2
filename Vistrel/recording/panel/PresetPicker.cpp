#include "Vistrel/recording/panel/PresetPicker.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/art/PresetThumbnail.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "VistrelCore/library/PresetStore.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vistrel {

PresetPicker::PresetPicker(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("record.preset"));
    if (!services_.chooseImports)
        services_.chooseImports = [this] {
            return ThemedFileDialog::openFileNames(
                this, tr("Import presets"), QDir::homePath(),
                tr("Vistrel presets (*.%1 *.json)").arg(QLatin1String(PresetStore::fileExtension)));
        };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    picture_ = new VThemedPreview(
        [this](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            const RecordingPreset shown = current();
            PresetThumbnail::paint(painter, rect, shown.look, shown.useCamera, themed);
        },
        this);
    picture_->setFixedSize(52, 34);
    row->addWidget(picture_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new VLabel(tr("Preset"), {.size = 10, .color = VColor::muted}, this));
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("record.preset.menu"));
    button_->setAutoRaise(true);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button_->setAccessibleName(tr("Preset"));
    // Built when it opens, so it lists what the library holds then.
    auto* menu = new QMenu(button_);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        std::unique_ptr<QMenu> fresh(makeMenu(nullptr));
        for (QAction* action : fresh->actions()) {
            action->setParent(menu);
            menu->addAction(action);
        }
    });
    button_->setMenu(menu);
    texts->addWidget(button_, 0, Qt::AlignLeft);
    summary_ = new VLabel(QString(), {.size = 10, .color = VColor::muted}, this);
    summary_->setObjectName(QStringLiteral("record.preset.summary"));
    texts->addWidget(summary_);
    row->addLayout(texts, 1);
}

std::optional<RecordingPreset> PresetPicker::find(const QString& id) const {
    for (const RecordingPreset& preset : presets_)
        if (preset.id == id) return preset;
    return std::nullopt;
}

RecordingPreset PresetPicker::defaultPreset() const {
    if (const std::optional<RecordingPreset> found = find(services_.defaultID())) return *found;
    return presets_.empty() ? RecordingPreset() : presets_.front();
}

RecordingPreset PresetPicker::current() const {
    // An id the library no longer knows shows the default; the recorder keeps it until a choice.
    return find(services_.currentID()).value_or(defaultPreset());
}

void PresetPicker::showCurrent() {
    presets_ = services_.presets();
    if (services_.currentID().isEmpty() && !presets_.empty()) services_.apply(defaultPreset());
    refresh();
}

QString PresetPicker::summaryText() const { return summary_->text(); }

void PresetPicker::refresh() {
    const RecordingPreset shown = current();
    const bool isDefault = shown.id == services_.defaultID();
    const QString name = CatalogNames::localizedName(shown);
    button_->setText(isDefault ? tr("%1 (default)").arg(name) : name);
    button_->setAccessibleDescription(isDefault ? tr("%1 (default)").arg(name) : name);
    summary_->setText(CatalogNames::localizedSummary(shown));
    picture_->update();
}

QMenu* PresetPicker::makeMenu(QWidget* parent) {
    presets_ = services_.presets();
    auto* menu = new QMenu(parent);
    const RecordingPreset shown = current();
    const QString defaultID = services_.defaultID();
    const auto addRow = [&](const RecordingPreset& preset) {
        const QString title = preset.id == defaultID
                                  ? tr("%1 — default").arg(CatalogNames::localizedName(preset))
                                  : CatalogNames::localizedName(preset);
        const char* symbol = preset.id == shown.id ? "checkmark" : preset.useCamera ? "video" : "rectangle.on.rectangle";
        QAction* action = menu->addAction(SymbolIconEngine::icon(QLatin1String(symbol), VColor::text, this), title);
        action->setObjectName(QStringLiteral("record.preset.") + preset.id);
        connect(action, &QAction::triggered, this, [this, preset] {
            services_.apply(preset);
            refresh();
        });
    };
    menu->addSection(tr("Built-in"));
    for (const RecordingPreset& preset : presets_)
        if (preset.builtIn) addRow(preset);
    if (std::any_of(presets_.begin(), presets_.end(), [](const RecordingPreset& p) { return !p.builtIn; })) {
        menu->addSection(tr("Your presets"));
        for (const RecordingPreset& preset : presets_)
            if (!preset.builtIn) addRow(preset);
    }
    menu->addSeparator();
    QAction* makeDefault =
        menu->addAction(tr("Make “%1” the default").arg(CatalogNames::localizedName(shown)));
    makeDefault->setObjectName(QStringLiteral("record.preset.makeDefault"));
    makeDefault->setEnabled(shown.id != defaultID);
    connect(makeDefault, &QAction::triggered, this, [this, id = shown.id] {
        services_.makeDefault(id);
        presets_ = services_.presets();
        refresh();
    });
    QAction* import = menu->addAction(tr("Import preset…"));
    import->setObjectName(QStringLiteral("record.preset.import"));
    connect(import, &QAction::triggered, this, [this] {
        const QStringList files = services_.chooseImports();
        if (files.isEmpty()) return;
        // The last preset that came in becomes the current one; bad files leave it as it was.
        if (const std::optional<RecordingPreset> imported = services_.importFiles(files)) {
            presets_ = services_.presets();
            services_.apply(*imported);
        }
        presets_ = services_.presets();
        refresh();
    });
    QAction* manage = menu->addAction(tr("Manage presets…"));
    manage->setObjectName(QStringLiteral("record.preset.manage"));
    connect(manage, &QAction::triggered, this, [this] { services_.manage(); });
    return menu;
}

} // namespace vistrel
