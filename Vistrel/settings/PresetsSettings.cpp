#include "Vistrel/settings/PresetsSettings.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/settings/PresetGrid.h"
#include "Vistrel/settings/PresetTile.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using SettingsRows::smallButton;

QString fileFilter() {
    return PresetsSettings::tr("Vistrel presets (*.%1 *.json)")
        .arg(QLatin1String(PresetStore::fileExtension));
}

} // namespace

PresetsSettings::PresetsSettings(PresetLibrary& library, Dialogs dialogs, QWidget* parent)
    : QWidget(parent), library_(library), dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("settings.presets"));
    if (!dialogs_.chooseImports)
        dialogs_.chooseImports = [this] {
            return ThemedFileDialog::openFileNames(this, tr("Import presets"), QDir::homePath(), fileFilter());
        };
    if (!dialogs_.revealFolder)
        dialogs_.revealFolder = [](const QString& folder) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(14);

    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new VLabel(tr("Default for new recordings"),
                                    SettingsRows::labelFont(13, QFont::Medium), VColor::text, this),
                         1);
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("settings.presets.default"));
    picker_->setAccessibleName(tr("Default for new recordings"));
    picker_->setMinimumWidth(260);
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const QString id = picker_->itemData(index).toString();
        if (!id.isEmpty()) library_.makeDefault(id);
    });
    pickerRow->addWidget(picker_);
    column->addLayout(pickerRow);

    auto* buttons = new QHBoxLayout;
    VButton* import = smallButton(tr("Import presets…"), QStringLiteral("settings.presets.import"), this);
    connect(import, &QAbstractButton::clicked, this, [this] {
        const QStringList files = dialogs_.chooseImports();
        if (!files.isEmpty()) library_.importFiles(files);
    });
    buttons->addWidget(import);
    VButton* folder =
        smallButton(tr("Show presets folder"), QStringLiteral("settings.presets.showFolder"), this);
    connect(folder, &QAbstractButton::clicked, this,
            [this] { dialogs_.revealFolder(ProjectStore::supportFolder()); });
    buttons->addWidget(folder);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addWidget(
        new VLabel(tr("Share a preset with your team: right-click › Export, then they choose Import. Presets "
                      "are .vistrelpreset files."),
                   VLabel::hint(), this));

    grid_ = new PresetGrid(library_, {.columns = 3,
                                      .onSelect = [this](const RecordingPreset& preset) { library_.makeDefault(preset.id); },
                                      .chooseExport = dialogs_.chooseExport,
                                      .askName = dialogs_.askName},
                           this);
    column->addWidget(grid_);
    error_ = new VLabel(
        QString(), VLabel::Options{.size = 11, .color = VColor::coral, .overflow = VLabel::Overflow::wrap},
        this);
    error_->setObjectName(QStringLiteral("settings.presets.error"));
    column->addWidget(error_);
    column->addStretch();

    connect(&library_, &PresetLibrary::changed, this, &PresetsSettings::refresh);
    refresh();
}

QStringList PresetsSettings::rowIDs() const {
    QStringList ids;
    for (const PresetTile* tile : grid_->tiles()) ids << tile->preset().id;
    return ids;
}

QString PresetsSettings::errorText() const {
    return error_->isHidden() ? QString() : error_->text();
}

void PresetsSettings::refresh() {
    // The picker: a "Built-in" section, and "Your presets" only when there are some.
    picker_->clear();
    auto* model = qobject_cast<QStandardItemModel*>(picker_->model());
    const auto addSection = [&](const QString& title) {
        picker_->addItem(title);
        if (model) model->item(picker_->count() - 1)->setEnabled(false);
    };
    const std::vector<RecordingPreset> builtIn = library_.builtInPresets();
    const std::vector<RecordingPreset> custom = library_.customPresets();
    addSection(tr("Built-in"));
    for (const RecordingPreset& preset : builtIn)
        picker_->addItem(CatalogNames::localizedName(preset), preset.id);
    if (!custom.empty()) {
        addSection(tr("Your presets"));
        for (const RecordingPreset& preset : custom)
            picker_->addItem(CatalogNames::localizedName(preset), preset.id);
    }
    picker_->setCurrentIndex(picker_->findData(library_.defaultID()));

    grid_->setActiveID(library_.defaultID());
    // A file that could not be read says so here, or the user's presets would simply be gone.
    QStringList trouble;
    for (const std::optional<QString>& line : {library_.loadProblem(), library_.error()})
        if (line) trouble << *line;
    error_->setText(trouble.join(u'\n'));
    error_->setVisible(!trouble.isEmpty());
}

} // namespace vistrel
