#include "Vistrel/settings/PresetsSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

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
            return QFileDialog::getOpenFileNames(this, tr("Import presets"), QDir::homePath(), fileFilter());
        };
    if (!dialogs_.chooseExport)
        dialogs_.chooseExport = [this](const QString& suggested) -> std::optional<QString> {
            const QString path = QFileDialog::getSaveFileName(this, tr("Export preset"),
                                                              QDir::home().filePath(suggested), fileFilter());
            if (path.isEmpty()) return std::nullopt;
            return path;
        };
    if (!dialogs_.askName)
        dialogs_.askName = [this](const QString& current) -> std::optional<QString> {
            bool ok = false;
            const QString name =
                QInputDialog::getText(this, tr("Rename preset"), tr("Name"), QLineEdit::Normal, current, &ok);
            if (!ok) return std::nullopt;
            return name;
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
        new VLabel(tr("Share a preset with your team: Export it, then they choose Import. Presets are "
                      ".vistrelpreset files."),
                   VLabel::hint(), this));

    rows_ = new QWidget(this);
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(6);
    column->addWidget(rows_);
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
    return rowIDs_;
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
        picker_->addItem(preset.displayName(), preset.id);
    if (!custom.empty()) {
        addSection(tr("Your presets"));
        for (const RecordingPreset& preset : custom)
            picker_->addItem(preset.displayName(), preset.id);
    }
    picker_->setCurrentIndex(picker_->findData(library_.defaultID()));

    // The rows go at once from the pane; the one whose button started this goes after the click.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    rowIDs_.clear();
    for (const RecordingPreset& preset : library_.presets()) {
        rowsLayout_->addWidget(makeRow(preset.id));
        rowIDs_ << preset.id;
    }
    error_->setText(library_.error().value_or(QString()));
    error_->setVisible(library_.error().has_value());
}

QWidget* PresetsSettings::makeRow(const QString& id) {
    const RecordingPreset preset = *library_.preset(id);
    auto* row = new QWidget(rows_);
    row->setObjectName(QStringLiteral("settings.presets.row.") + id);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(
        new VLabel(preset.displayName(), SettingsRows::labelFont(13, QFont::Medium), VColor::text, row));
    texts->addWidget(new VLabel(preset.builtIn ? tr("Built-in") : tr("Yours"), VLabel::hint(), row));
    layout->addLayout(texts, 1);
    const bool isDefault = library_.defaultID() == id;
    if (isDefault) {
        auto* badge = new VLabel(
            tr("DEFAULT"), VLabel::Options{.size = 10, .weight = QFont::Bold, .color = VColor::gold}, row);
        badge->setObjectName(QStringLiteral("settings.presets.defaultBadge"));
        // As wide as the button it stands in for, so the commands line up in columns.
        const std::unique_ptr<VButton> probe(smallButton(tr("Make Default"), {}, nullptr));
        badge->setFixedWidth(probe->sizeHint().width());
        badge->setAlignment(Qt::AlignCenter);
        layout->addWidget(badge);
    } else {
        VButton* makeDefault =
            smallButton(tr("Make Default"), QStringLiteral("settings.presets.makeDefault"), row);
        connect(makeDefault, &QAbstractButton::clicked, this, [this, id] { library_.makeDefault(id); });
        layout->addWidget(makeDefault);
    }
    VButton* duplicate = smallButton(tr("Duplicate"), QStringLiteral("settings.presets.duplicate"), row);
    connect(duplicate, &QAbstractButton::clicked, this, [this, id] {
        if (const std::optional<RecordingPreset> found = library_.preset(id)) library_.duplicate(*found);
    });
    layout->addWidget(duplicate);
    if (!preset.builtIn) {
        VButton* rename = smallButton(tr("Rename…"), QStringLiteral("settings.presets.rename"), row);
        connect(rename, &QAbstractButton::clicked, this, [this, id] {
            const std::optional<RecordingPreset> found = library_.preset(id);
            if (!found) return;
            if (const std::optional<QString> name = dialogs_.askName(found->name)) library_.rename(id, *name);
        });
        layout->addWidget(rename);
    }
    VButton* exportButton = smallButton(tr("Export…"), QStringLiteral("settings.presets.export"), row);
    connect(exportButton, &QAbstractButton::clicked, this, [this, id] {
        const std::optional<RecordingPreset> found = library_.preset(id);
        if (!found) return;
        const QString suggested = QString(found->displayName()).replace(u'/', u'-') + u'.' +
                                  QLatin1String(PresetStore::fileExtension);
        if (const std::optional<QString> path = dialogs_.chooseExport(suggested))
            library_.exportTo(*found, *path);
    });
    layout->addWidget(exportButton);
    if (!preset.builtIn) {
        VButton* remove = smallButton(tr("Delete"), QStringLiteral("settings.presets.delete"), row);
        connect(remove, &QAbstractButton::clicked, this, [this, id] { library_.remove(id); });
        layout->addWidget(remove);
    }
    return row;
}

} // namespace vistrel
