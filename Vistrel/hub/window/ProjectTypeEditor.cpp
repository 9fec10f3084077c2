#include "Vistrel/hub/window/ProjectTypeEditor.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/ProjectTypeEditing.h"
#include "Vistrel/hub/window/HubArt.h"
#include "Vistrel/teleprompter/NotesStore.h"
#include "VistrelCore/look/BrandStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A swatch of one of the type's card colours; pressing it asks for another.
class ColorWell : public QAbstractButton {
public:
    explicit ColorWell(QWidget* parent) : QAbstractButton(parent) { setFixedSize(44, 24); }
    void setColor(const QColor& color) {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        ThemePainting::face(painter, QRectF(rect()).adjusted(1, 1, -1, -1), theme.style.radius(6), color_,
                            VColor::lineStrong.color(theme.palette), 1);
    }

private:
    QColor color_;
};

const std::pair<ProjectType::Capture, const char*> kCaptures[] = {
    {ProjectType::Capture::current, QT_TRANSLATE_NOOP("vistrel::ProjectTypeEditor", "Whatever the Hub has selected")},
    {ProjectType::Capture::display, QT_TRANSLATE_NOOP("vistrel::ProjectTypeEditor", "Display")},
    {ProjectType::Capture::window, QT_TRANSLATE_NOOP("vistrel::ProjectTypeEditor", "Window (target lock)")},
    {ProjectType::Capture::area, QT_TRANSLATE_NOOP("vistrel::ProjectTypeEditor", "Area")},
    {ProjectType::Capture::iPhone, QT_TRANSLATE_NOOP("vistrel::ProjectTypeEditor", "iPhone or iPad")},
};

VLabel* sectionTitle(const QString& text, QWidget* parent) {
    auto* label = new VLabel(text, {.size = 12, .weight = QFont::DemiBold, .color = VColor::muted}, parent);
    label->setHeading(true);
    return label;
}

int indexOfData(QComboBox* box, const QVariant& data) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i) == data) return i;
    return -1;
}

} // namespace

ProjectTypeEditor::ProjectTypeEditor(HubModel& hub, QWidget* parent) : QDialog(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.typeEditor"));
    setWindowTitle(tr("Project type"));
    setWindowModality(Qt::WindowModal);
    resize(kSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    header->setSpacing(12);
    auto* art = new VThemedPreview(
        [this](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            const bool camera = hub_.presets().preset(type_.presetID).value_or(hub_.presets().defaultPreset()).useCamera;
            HubArt::paintProjectType(painter, rect, type_, camera, ThemeContext::of(themed));
        },
        this);
    art->setActive(true);
    art->setFixedSize(120, 68);
    art_ = art;
    header->addWidget(art_);
    auto* words = new QVBoxLayout;
    words->setSpacing(3);
    title_ = new VLabel(QString(), {.size = 15, .weight = QFont::DemiBold}, this);
    title_->setObjectName(QStringLiteral("hub.typeEditor.title"));
    title_->setHeading(true);
    words->addWidget(title_);
    subtitle_ = new VLabel(QString(), {.size = 12.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    words->addWidget(subtitle_);
    header->addLayout(words, 1);
    column->addLayout(header);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(makeForm());
    column->addWidget(scroll, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    delete_ = new VButton(tr("Delete"), VButton::Kind::ghost, this);
    delete_->setObjectName(QStringLiteral("hub.typeEditor.delete"));
    connect(delete_, &QAbstractButton::clicked, this, &ProjectTypeEditor::deleteType);
    footer->addWidget(delete_);
    footer->addStretch(1);
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(QStringLiteral("hub.typeEditor.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &ProjectTypeEditor::reject);
    footer->addWidget(cancel);
    duplicate_ = new VButton(tr("Duplicate to edit"), VButton::Kind::primary, this);
    duplicate_->setObjectName(QStringLiteral("hub.typeEditor.duplicate"));
    connect(duplicate_, &QAbstractButton::clicked, this, &ProjectTypeEditor::duplicateToEdit);
    footer->addWidget(duplicate_);
    save_ = new VButton(tr("Save"), VButton::Kind::primary, this);
    save_->setObjectName(QStringLiteral("hub.typeEditor.save"));
    connect(save_, &QAbstractButton::clicked, this, &ProjectTypeEditor::save);
    footer->addWidget(save_);
    column->addLayout(footer);

    ThemeContext::follow(this, ThemeScope::hub);
    connect(&hub_, &HubModel::editingTypeChanged, this, &ProjectTypeEditor::follow);
    // Made while a type is being edited: it opens at once.
    if (hub_.editingType()) follow();
}

QWidget* ProjectTypeEditor::makeForm() {
    form_ = new QWidget;
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(20, 4, 20, 12);
    column->setSpacing(10);
    const auto section = [&](const QString& title) {
        column->addWidget(sectionTitle(title, form_));
        auto* form = new QFormLayout;
        form->setHorizontalSpacing(14);
        form->setVerticalSpacing(8);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column->addLayout(form);
        return form;
    };
    const auto changed = [this](auto&& edit) {
        return [this, edit](auto&&... values) {
            if (loading_) return;
            edit(values...);
            refresh();
        };
    };

    QFormLayout* card = section(tr("Card"));
    name_ = new QLineEdit(form_);
    name_->setObjectName(QStringLiteral("hub.typeEditor.name"));
    name_->setAccessibleName(tr("Name"));
    connect(name_, &QLineEdit::textEdited, this, changed([this](const QString& text) { type_.name = text; }));
    card->addRow(tr("Name"), name_);
    summary_ = new QLineEdit(form_);
    summary_->setObjectName(QStringLiteral("hub.typeEditor.summary"));
    summary_->setPlaceholderText(tr("What it's for"));
    summary_->setAccessibleName(tr("Summary"));
    connect(summary_, &QLineEdit::textEdited, this, changed([this](const QString& text) { type_.summary = text; }));
    card->addRow(tr("Summary"), summary_);
    symbol_ = new QComboBox(form_);
    symbol_->setObjectName(QStringLiteral("hub.typeEditor.symbol"));
    connect(symbol_, &QComboBox::activated, this, changed([this](int index) { type_.symbol = symbol_->itemData(index).toString(); }));
    card->addRow(tr("Symbol"), symbol_);
    auto* wells = new QHBoxLayout;
    wells->setSpacing(8);
    for (int i = 0; i < 2; ++i) {
        auto* well = new ColorWell(form_);
        well->setObjectName(QStringLiteral("hub.typeEditor.color%1").arg(i));
        well->setAccessibleName(i == 0 ? tr("Colours") : tr("Second colour"));
        connect(well, &QAbstractButton::clicked, this, [this, i] { pickColor(i); });
        colors_[i] = well;
        wells->addWidget(well);
    }
    wells->addStretch(1);
    card->addRow(tr("Colours"), wells);

    QFormLayout* look = section(tr("Look and capture"));
    preset_ = new QComboBox(form_);
    preset_->setObjectName(QStringLiteral("hub.typeEditor.preset"));
    connect(preset_, &QComboBox::activated, this, changed([this](int index) { type_.presetID = preset_->itemData(index).toString(); }));
    look->addRow(tr("Preset"), preset_);
    brand_ = new QComboBox(form_);
    brand_->setObjectName(QStringLiteral("hub.typeEditor.brandKit"));
    brand_->setToolTip(tr("Applied to every recording of this type when it's saved: colours, typeface, logo and cards"));
    connect(brand_, &QComboBox::activated, this, changed([this](int index) {
                const QString id = brand_->itemData(index).toString();
                type_.brandKitID = id.isEmpty() ? std::nullopt : std::optional(id);
            }));
    look->addRow(tr("Brand kit"), brand_);
    capture_ = new QComboBox(form_);
    capture_->setObjectName(QStringLiteral("hub.typeEditor.capture"));
    for (const auto& [capture, text] : kCaptures)
        capture_->addItem(tr(text), int(capture));
    connect(capture_, &QComboBox::activated, this,
            changed([this](int index) { type_.capture = ProjectType::Capture(capture_->itemData(index).toInt()); }));
    look->addRow(tr("Capture"), capture_);

    QFormLayout* output = section(tr("Output"));
    mainFormat_ = new QComboBox(form_);
    mainFormat_->setObjectName(QStringLiteral("hub.typeEditor.mainFormat"));
    for (const ProjectType::Output format : ProjectType::kAllOutputs)
        mainFormat_->addItem(ProjectTypeEditing::ratioLabel(format), int(format));
    connect(mainFormat_, &QComboBox::activated, this, changed([this](int index) {
                ProjectTypeEditing::setMainFormat(type_, ProjectType::Output(mainFormat_->itemData(index).toInt()));
            }));
    output->addRow(tr("Main format"), mainFormat_);
    auto* extras = new QHBoxLayout;
    extras->setSpacing(12);
    for (const ProjectType::Output format : ProjectType::kAllOutputs) {
        auto* box = new QCheckBox(ProjectTypeEditing::ratioLabel(format), form_);
        box->setAccessibleName(tr("Also prepare %1").arg(ProjectTypeEditing::ratioLabel(format)));
        connect(box, &QCheckBox::clicked, this,
                changed([this, format](bool on) { ProjectTypeEditing::setExtra(type_, format, on); }));
        extras_[int(format)] = box;
        extras->addWidget(box);
    }
    extras->addStretch(1);
    output->addRow(tr("Also prepare"), extras);
    const auto toggle = [&](const QString& title, bool ProjectType::*field) {
        auto* row = new VToggle(title, {.label = VToggle::Label::row}, form_);
        connect(row, &QAbstractButton::clicked, this, changed([this, field](bool on) { type_.*field = on; }));
        output->addRow(row);
        return row;
    };
    captions_ = toggle(tr("Captions"), &ProjectType::captions);
    guide_ = toggle(tr("Step-by-step guide"), &ProjectType::guide);
    privacy_ = toggle(tr("Privacy scan before sharing"), &ProjectType::privacyScan);
    limit_ = new VToggle(tr("Maximum length"), {.label = VToggle::Label::row}, form_);
    limit_->setObjectName(QStringLiteral("hub.typeEditor.limit"));
    connect(limit_, &QAbstractButton::clicked, this, changed([this](bool on) {
                if (on) type_.maxDuration = ProjectTypeEditing::kLimitOnSeconds;
                else type_.maxDuration.reset();
            }));
    output->addRow(limit_);
    limitSeconds_ = new QSpinBox(form_);
    limitSeconds_->setObjectName(QStringLiteral("hub.typeEditor.limitSeconds"));
    limitSeconds_->setRange(int(ProjectTypeEditing::kLimitMinSeconds), int(ProjectTypeEditing::kLimitMaxSeconds));
    limitSeconds_->setSingleStep(int(ProjectTypeEditing::kLimitStepSeconds));
    limitSeconds_->setSuffix(tr(" seconds"));
    connect(limitSeconds_, &QSpinBox::valueChanged, this, changed([this](int seconds) { type_.maxDuration = seconds; }));
    output->addRow(QString(), limitSeconds_);

    QFormLayout* scriptSection = section(tr("Script"));
    script_ = new QComboBox(form_);
    script_->setObjectName(QStringLiteral("hub.typeEditor.script"));
    connect(script_, &QComboBox::activated, this, changed([this](int index) {
                const QString name = script_->itemData(index).toString();
                type_.scriptName = name.isEmpty() ? std::nullopt : std::optional(name);
            }));
    scriptSection->addRow(tr("Teleprompter script"), script_);
    scriptSection->addRow(new VLabel(tr("Shown in the teleprompter when you Record with this type."),
                                     {.size = 11.5, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, form_));
    column->addStretch(1);
    return form_;
}

QCheckBox* ProjectTypeEditor::extraBox(ProjectType::Output output) const { return extras_[int(output)]; }

bool ProjectTypeEditor::isNew() const { return !hub_.type(type_.id).has_value(); }

void ProjectTypeEditor::follow() {
    const std::optional<ProjectType>& editing = hub_.editingType();
    if (editing) {
        load(*editing);
        if (!isVisible()) open();
    } else if (isVisible()) {
        QDialog::done(QDialog::Rejected);
    }
}

void ProjectTypeEditor::load(const ProjectType& type) {
    type_ = type;
    refresh();
    name_->setFocus();
}

void ProjectTypeEditor::refresh() {
    loading_ = true;
    const bool builtIn = type_.builtIn;
    const bool fresh = isNew();
    title_->setText(fresh ? tr("New project type") : type_.name);
    subtitle_->setText(builtIn ? tr("Built-in types can't be changed. Duplicate it to make your own.")
                               : tr("Capture, look and output, saved as one."));
    form_->setEnabled(!builtIn);
    if (name_->text() != type_.name) name_->setText(type_.name);
    if (summary_->text() != type_.summary) summary_->setText(type_.summary);

    symbol_->clear();
    const ThemePalette& palette = ThemeContext::of(this).palette;
    for (const QString& name : ProjectTypeEditing::symbolChoices(type_))
        symbol_->addItem(QIcon(QPixmap::fromImage(SymbolRegistry::image(name, 32, VColor::text.color(palette)))), name, name);
    symbol_->setCurrentIndex(indexOfData(symbol_, type_.symbol));
    for (int i = 0; i < 2; ++i)
        static_cast<ColorWell*>(colors_[i])->setColor(ProjectTypeEditing::color(type_, i));

    PresetLibrary& presets = hub_.presets();
    preset_->clear();
    for (const RecordingPreset& preset : presets.builtInPresets())
        preset_->addItem(CatalogNames::localizedName(preset), preset.id);
    const std::vector<RecordingPreset> own = presets.customPresets();
    if (!own.empty()) preset_->insertSeparator(preset_->count());
    for (const RecordingPreset& preset : own)
        preset_->addItem(CatalogNames::localizedName(preset), preset.id);
    if (!presets.preset(type_.presetID)) preset_->addItem(tr("Missing preset (uses the default)"), type_.presetID);
    preset_->setCurrentIndex(indexOfData(preset_, type_.presetID));

    brand_->clear();
    brand_->addItem(tr("None"), QString());
    bool brandFound = !type_.brandKitID;
    for (const BrandPreset& kit : BrandStore::inSupportFolder().brands()) {
        brand_->addItem(kit.name, kit.id);
        brandFound = brandFound || kit.id == type_.brandKitID;
    }
    if (!brandFound) brand_->addItem(tr("Missing brand kit (none is applied)"), *type_.brandKitID);
    brand_->setCurrentIndex(indexOfData(brand_, type_.brandKitID.value_or(QString())));

    capture_->setCurrentIndex(indexOfData(capture_, int(type_.capture)));
    mainFormat_->setCurrentIndex(indexOfData(mainFormat_, int(ProjectTypeEditing::mainFormat(type_))));
    const std::vector<ProjectType::Output> offered = ProjectTypeEditing::extraFormats(type_);
    for (const ProjectType::Output format : ProjectType::kAllOutputs) {
        QCheckBox* box = extras_[int(format)];
        box->setVisible(std::find(offered.begin(), offered.end(), format) != offered.end());
        box->setChecked(ProjectTypeEditing::isExtra(type_, format));
    }
    captions_->setChecked(type_.captions);
    guide_->setChecked(type_.guide);
    privacy_->setChecked(type_.privacyScan);
    limit_->setChecked(type_.maxDuration.has_value());
    limitSeconds_->setVisible(type_.maxDuration.has_value());
    if (type_.maxDuration) limitSeconds_->setValue(int(ProjectTypeEditing::steppedLimit(*type_.maxDuration)));

    script_->clear();
    script_->addItem(tr("None"), QString());
    QStringList names;
    for (const NotesStore::Entry& entry : NotesStore::list()) {
        const QString name = QFileInfo(entry.url).fileName();
        names.append(name);
        script_->addItem(tr("%1 (%2)").arg(entry.title, name), name);
    }
    if (type_.scriptName && !names.contains(*type_.scriptName))
        script_->addItem(tr("Missing script (%1)").arg(*type_.scriptName), *type_.scriptName);
    script_->setCurrentIndex(indexOfData(script_, type_.scriptName.value_or(QString())));

    delete_->setVisible(!builtIn && !fresh);
    duplicate_->setVisible(builtIn);
    save_->setVisible(!builtIn);
    save_->setText(fresh ? tr("Create") : tr("Save"));
    save_->setEnabled(!type_.name.trimmed().isEmpty());
    art_->update();
    loading_ = false;
}

void ProjectTypeEditor::pickColor(int index) {
    const QColor picked = QColorDialog::getColor(ProjectTypeEditing::color(type_, index), this, tr("Card colour"),
                                                 QColorDialog::DontUseNativeDialog);
    if (!picked.isValid()) return;
    ProjectTypeEditing::setColor(type_, picked, index);
    refresh();
}

void ProjectTypeEditor::save() {
    if (type_.builtIn || type_.name.trimmed().isEmpty()) return;
    if (hub_.saveType(type_)) hub_.setEditingType(std::nullopt);
}

void ProjectTypeEditor::duplicateToEdit() {
    if (!type_.builtIn) return;
    if (const std::optional<ProjectType> copy = hub_.duplicateType(type_)) load(*copy);
}

// The sheet closes whether or not the type could be removed; a failure is in the Hub's notice.
void ProjectTypeEditor::deleteType() {
    if (type_.builtIn || isNew()) return;
    hub_.deleteType(type_);
    hub_.setEditingType(std::nullopt);
}

// Return: the footer's default action.
void ProjectTypeEditor::accept() {
    if (type_.builtIn) duplicateToEdit();
    else save();
}

void ProjectTypeEditor::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        accept();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProjectTypeEditor::reject() {
    hub_.setEditingType(std::nullopt);
    QDialog::reject();
}

} // namespace vistrel
