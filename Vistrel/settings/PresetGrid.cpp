#include "Vistrel/settings/PresetGrid.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/settings/PresetRenameDialog.h"
#include "Vistrel/settings/PresetTile.h"
#include "VistrelCore/library/PresetStore.h"

#include <QDir>
#include <QGridLayout>
#include <QVBoxLayout>

namespace vistrel {

PresetGrid::PresetGrid(PresetLibrary& library, Options options, QWidget* parent)
    : QWidget(parent), library_(library), options_(std::move(options)) {
    setObjectName(QStringLiteral("presets.grid"));
    if (!options_.chooseExport)
        options_.chooseExport = [this](const QString& suggested) -> std::optional<QString> {
            const QString path = ThemedFileDialog::saveFileName(
                this, tr("Export preset"), QDir::home().filePath(suggested),
                tr("Vistrel presets (*.%1)").arg(QLatin1String(PresetStore::fileExtension)));
            if (path.isEmpty()) return std::nullopt;
            return path;
        };
    if (!options_.askName)
        options_.askName = [this](const QString& current) -> std::optional<QString> {
            PresetRenameDialog dialog(current, this);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.name();
        };
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(10);
    connect(&library_, &PresetLibrary::changed, this, &PresetGrid::rebuild);
    rebuild();
}

void PresetGrid::setActiveID(const std::optional<QString>& id) {
    if (id == activeID_) return;
    activeID_ = id;
    rebuild();
}

PresetTile* PresetGrid::tile(const QString& id) const {
    for (PresetTile* tile : tiles_)
        if (tile->preset().id == id) return tile;
    return nullptr;
}

QStringList PresetGrid::headers() const {
    QStringList titles;
    for (const VLabel* label : findChildren<VLabel*>(QStringLiteral("presets.grid.header"))) titles << label->text();
    return titles;
}

void PresetGrid::rebuild() {
    // The old tiles go after the event that may have come from one of them.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    tiles_.clear();
    column_->addWidget(section(tr("Built-in"), library_.builtInPresets()));
    if (const std::vector<RecordingPreset> custom = library_.customPresets(); !custom.empty())
        column_->addWidget(section(tr("Your presets"), custom));
}

QWidget* PresetGrid::section(const QString& title, const std::vector<RecordingPreset>& presets) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new VLabel(title, {.size = 11, .weight = QFont::DemiBold, .color = VColor::muted}, box);
    header->setObjectName(QStringLiteral("presets.grid.header"));
    header->setHeading(true);
    column->addWidget(header);
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    const int columns = std::max(1, options_.columns);
    for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
    int index = 0;
    for (const RecordingPreset& preset : presets) {
        const QString id = preset.id;
        // Each command finds the preset afresh: the library may have changed since the tile was made.
        const auto withPreset = [this, id](const std::function<void(const RecordingPreset&)>& run) {
            return [this, id, run] {
                if (const std::optional<RecordingPreset> found = library_.preset(id)) run(*found);
            };
        };
        PresetTile::Commands commands{
            .makeDefault = [this, id] { library_.makeDefault(id); },
            .duplicate = withPreset([this](const RecordingPreset& p) { library_.duplicate(p); }),
            .rename = withPreset([this](const RecordingPreset& p) {
                if (const std::optional<QString> name = options_.askName(p.name)) library_.rename(p.id, *name);
            }),
            .exportPreset = withPreset([this](const RecordingPreset& p) {
                const QString suggested =
                    QString(p.name).replace(u'/', u'-') + u'.' + QLatin1String(PresetStore::fileExtension);
                if (const std::optional<QString> path = options_.chooseExport(suggested)) library_.exportTo(p, *path);
            }),
            .remove = [this, id] { library_.remove(id); },
        };
        auto* tile = new PresetTile(preset, activeID_ == id, library_.defaultID() == id, std::move(commands), box);
        connect(tile, &QAbstractButton::clicked, this, [this, id] {
            // A rebuild that selecting causes deletes this tile only later, so the click can finish.
            const std::optional<RecordingPreset> found = library_.preset(id);
            if (found && options_.onSelect) options_.onSelect(*found);
        });
        grid->addWidget(tile, index / columns, index % columns);
        tiles_ << tile;
        ++index;
    }
    column->addLayout(grid);
    return box;
}

} // namespace vistrel
