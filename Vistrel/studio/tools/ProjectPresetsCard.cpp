#include "Vistrel/studio/tools/ProjectPresetsCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/settings/PresetGrid.h"
#include "Vistrel/settings/PresetTile.h"
#include "Vistrel/studio/tools/PanelFieldFrame.h"


#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

ProjectPresetsCard::ProjectPresetsCard(EditorModel& model, PresetStore store, QWidget* parent)
    : QWidget(parent), model_(model), library_(std::move(store)) {
    auto* column = PanelParts::column(this, 8);
    column->addWidget(PanelParts::hint(tr("A preset sets the layout, camera, format, background and zoom in one click. "
                                          "The default is used for every new recording."),
                                       this));
    VButton::Options add = VButton::panel();
    add.symbol = QStringLiteral("plus");
    saveSetup_ = new VButton(tr("Save current setup…"), add, this);
    saveSetup_->setObjectName(QStringLiteral("studio.project.savePreset"));
    import_ = new VButton(tr("Import…"), VButton::panel(), this);
    import_->setObjectName(QStringLiteral("studio.project.importPreset"));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(saveSetup_);
    actions->addWidget(import_);
    actions->addStretch(1);
    column->addLayout(actions);

    form_ = new QWidget(this);
    auto* form = PanelParts::column(form_, 8);
    form->addWidget(new VLabel(tr("Save as preset"), {.size = 12.5, .weight = QFont::DemiBold}, form_));
    form->addWidget(PanelParts::hint(
        tr("Saves this video's layout, camera, format, background, cursor, zoom and caption settings."), form_));
    name_ = new QLineEdit;
    name_->setFrame(false);
    name_->setPlaceholderText(tr("Preset name"));
    name_->setAccessibleName(tr("Preset name"));
    name_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    form->addWidget(new PanelFieldFrame(name_, 5, form_));
    makeDefault_ = new VToggle(tr("Use for all new recordings"), {.label = VToggle::Label::row}, form_);
    form->addWidget(makeDefault_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new VButton(tr("Cancel"), VButton::panel(), form_);
    save_ = new VButton(tr("Save"), VButton::panel(VButton::Kind::prominent), form_);
    buttons->addWidget(cancel);
    buttons->addWidget(save_);
    form->addLayout(buttons);
    form_->hide();
    column->addWidget(form_);

    grid_ = new PresetGrid(library_, {.columns = 2,
                                      .onSelect = [this](const RecordingPreset& preset) { apply(preset); },
                                      .chooseExport = {},
                                      .askName = {}},
                           this);
    column->addWidget(grid_);
    error_ = new VLabel({}, {.size = 11.5, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    error_->hide();
    column->addWidget(error_);
    column->addWidget(
        PanelParts::hint(tr("Right-click a preset to make it the default, duplicate, rename, export or delete it."), this));

    connect(saveSetup_, &QAbstractButton::clicked, this, [this] {
        name_->clear();
        makeDefault_->setChecked(false);
        save_->setEnabled(false);
        saveSetup_->hide();
        import_->hide();
        form_->show();
        name_->setFocus();
    });
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { save_->setEnabled(!text.trimmed().isEmpty()); });
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (save_->isEnabled()) save();
    });
    connect(cancel, &QAbstractButton::clicked, this, &ProjectPresetsCard::closeForm);
    connect(save_, &QAbstractButton::clicked, this, &ProjectPresetsCard::save);
    connect(import_, &QAbstractButton::clicked, this, &ProjectPresetsCard::importFiles);
    chooseFiles_ = [](QWidget* parent) {
        return ThemedFileDialog::openFileNames(parent, tr("Import presets"), QDir::homePath(),
                                             tr("Vistrel presets (*.%1)").arg(QLatin1String(PresetStore::fileExtension)));
    };
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ProjectPresetsCard::refresh);
    connect(&library_, &PresetLibrary::changed, this, [this] {
        refresh();
        showError();
    });
    refresh();
}

QList<PresetTile*> ProjectPresetsCard::rows() const {
    return grid_->tiles();
}

void ProjectPresetsCard::showError() {
    error_->setText(library_.error().value_or(QString()));
    error_->setVisible(library_.error().has_value());
}

// Only the first preset the video matches is highlighted, as the tools home names it.
void ProjectPresetsCard::refresh() {
    const Project& project = model_.document().project();
    std::optional<QString> matching;
    for (const RecordingPreset& preset : library_.presets())
        if (preset.matches(project)) {
            matching = preset.id;
            break;
        }
    grid_->setActiveID(matching);
}

void ProjectPresetsCard::apply(const RecordingPreset& preset) {
    // A refusal keeps its reason in the message; nothing applied is never announced as applied.
    if (!model_.edits().applyPreset(preset)) return;
    const QString name = preset.displayName();
    model_.session().setMessage(
        preset.useCamera && !model_.document().project().media.camera
            ? tr("Applied “%1”. This recording has no camera, so the screen fills the frame.").arg(name)
            : tr("Applied “%1”.").arg(name));
}

void ProjectPresetsCard::save() {
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) return;
    const RecordingPreset preset = RecordingPreset::fromProject(model_.document().project(), name);
    // On failure the form keeps its text, so the user can try again, and the reason shows below.
    if (!library_.save(preset)) return;
    library_.setError(std::nullopt);
    const bool madeDefault = makeDefault_->isChecked();
    if (madeDefault) library_.makeDefault(preset.id);
    model_.session().setMessage(madeDefault ? tr("Saved “%1” and made it the default.").arg(name)
                                            : tr("Saved “%1”.").arg(name));
    closeForm();
}

void ProjectPresetsCard::closeForm() {
    form_->hide();
    saveSetup_->show();
    import_->show();
}

// Each file on its own: one that is not a preset is named in the error and the others still come
// in; the message names the last one imported.
void ProjectPresetsCard::importFiles() {
    const QStringList paths = chooseFiles_(this);
    if (paths.isEmpty()) return;
    if (const std::optional<RecordingPreset> imported = library_.importFiles(paths))
        model_.session().setMessage(tr("Imported “%1”.").arg(imported->name));
}

} // namespace vistrel
