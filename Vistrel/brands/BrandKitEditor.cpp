#include "Vistrel/brands/BrandKitEditor.h"

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/brands/CardFontPicker.h"
#include "Vistrel/brands/CardPicture.h"
#include "Vistrel/brands/CardStyleNames.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/settings/SettingsRows.h"

#include "Render/frame/CardPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {
namespace {

// A stepper of card lengths that reads "3 s" and "2.5 s".
class LengthBox final : public QDoubleSpinBox {
public:
    LengthBox(const ClosedRange& range, QWidget* parent) : QDoubleSpinBox(parent) {
        setRange(range.lower, range.upper);
        setSingleStep(0.5);
        setDecimals(1);
        setMinimumWidth(76);
    }
    QString textFromValue(double value) const override { return BrandKitEditor::lengthText(value); }
    double valueFromText(const QString& text) const override {
        QString number = text;
        number.remove(QStringLiteral("s")).replace(QLatin1Char(','), QLatin1Char('.'));
        return number.trimmed().toDouble();
    }
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

QWidget* section(const QString& title, QLayout* body, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VLabel(title, SettingsRows::labelFont(13, QFont::DemiBold), VColor::text, box));
    column->addLayout(body);
    return box;
}

QFormLayout* form() {
    auto* layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(8);
    return layout;
}

constexpr int kLabelColumn = 170; // points, the same in every section so the fields line up

VLabel* rowLabel(const QString& text, QWidget* parent) {
    auto* label = new VLabel(text, SettingsRows::labelFont(12), VColor::text, parent);
    label->setMinimumWidth(kLabelColumn);
    return label;
}

RGBAColor opaque(RGBAColor color) {
    color.a = 1;
    return color;
}

template <typename Enum, std::size_t N>
QComboBox* enumPicker(const std::array<Enum, N>& cases, const QString& name, QWidget* parent) {
    auto* picker = new QComboBox(parent);
    picker->setAccessibleName(name);
    for (const Enum value : cases)
        picker->addItem(CardStyleNames::localizedName(value), int(value));
    return picker;
}

} // namespace

const std::vector<AspectRatio>& BrandKitEditor::offeredFormats() {
    static const std::vector<AspectRatio> formats{AspectRatio::r16x9, AspectRatio::r9x16, AspectRatio::r1x1,
                                                  AspectRatio::r4x5, AspectRatio::r4x3};
    return formats;
}

QString BrandKitEditor::lengthText(double seconds) {
    if (std::round(seconds) == seconds) return tr("%1 s").arg(qint64(seconds));
    return tr("%1 s").arg(QString::asprintf("%.1f", seconds));
}

BrandKitEditor::BrandKitEditor(BrandLibrary& library, const BrandPreset& kit, ChooseFile chooseLogo,
                               QWidget* parent)
    : QWidget(parent), library_(library), kit_(kit), chooseFile_(std::move(chooseLogo)),
      saveTimer_(new QTimer(this)), previewTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("settings.brand.editor"));
    if (!chooseFile_)
        chooseFile_ = [](QWidget* owner) -> std::optional<QString> {
            const QString file = ThemedFileDialog::openFileName(
                owner, tr("Choose your logo (a PNG with a transparent background works best)"),
                QDir::homePath(),
                tr("Pictures (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;All files "
                   "(*)"));
            if (file.isEmpty()) return std::nullopt;
            return file;
        };
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMs);
    connect(saveTimer_, &QTimer::timeout, this, &BrandKitEditor::saveNow);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &BrandKitEditor::render);
    // A kit the pane removes must not be written back by a save still waiting for it.
    connect(&library_, &BrandLibrary::removing, this, [this](const QString& id) {
        if (id != kit_.id) return;
        saveTimer_->stop();
        pending_ = false;
    });
    connect(&library_, &BrandLibrary::changed, this, &BrandKitEditor::showDefault);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    preview_ = new CardPicture(16.0 / 9.0, this);
    preview_->setMaximumWidth(360);
    column->addWidget(preview_);

    auto* nameRow = new QHBoxLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("settings.brand.name"));
    name_->setPlaceholderText(tr("Name"));
    name_->setAccessibleName(tr("Name"));
    name_->setMaxLength(int(BrandPreset::kMaxNameLength));
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { change([&](BrandPreset& edited) { edited.name = text; }); });
    nameRow->addWidget(name_, 1);
    defaultMark_ = new VLabel(tr("★ Default"), VLabel::Options{.size = 11, .color = VColor::muted}, this);
    defaultMark_->setObjectName(QStringLiteral("settings.brand.defaultMark"));
    nameRow->addWidget(defaultMark_);
    makeDefault_ =
        SettingsRows::smallButton(tr("Make default"), QStringLiteral("settings.brand.makeDefault"), this);
    connect(makeDefault_, &QAbstractButton::clicked, this, [this] {
        saveNow();
        library_.makeDefault(kit_.id);
    });
    nameRow->addWidget(makeDefault_);
    column->addLayout(nameRow);

    column->addWidget(lookSection());
    column->addWidget(endSection());
    column->addWidget(timingSection());
    column->addWidget(versionsSection());
    column->addStretch(1);

    showKit();
    showDefault();
    render();
}

BrandKitEditor::~BrandKitEditor() {
    saveNow();
}

void BrandKitEditor::hideEvent(QHideEvent* event) {
    saveNow();
    QWidget::hideEvent(event);
}

void BrandKitEditor::saveNow() {
    saveTimer_->stop();
    if (!pending_) return;
    pending_ = false;
    // A save that failed stays due: the next change, another kit chosen or the tab left tries
    // it again.
    if (library_.kit(kit_.id)) pending_ = !library_.save(kit_);
}

QWidget* BrandKitEditor::lookSection() {
    auto* box = new QWidget(this);
    auto* layout = form();

    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(8);
    logoPicture_ = new QLabel(box);
    logoPicture_->setAccessibleName(tr("Logo"));
    logoRow->addWidget(logoPicture_);
    logoRow->addStretch(1);
    remove_ = SettingsRows::smallButton(tr("Remove"), QStringLiteral("settings.brand.removeLogo"), box);
    remove_->setAccessibleName(tr("Remove logo"));
    connect(remove_, &QAbstractButton::clicked, this,
            [this] { change([](BrandPreset& edited) { edited.logo.reset(); }); });
    logoRow->addWidget(remove_);
    choose_ = SettingsRows::smallButton(tr("Choose…"), QStringLiteral("settings.brand.chooseLogo"), box);
    connect(choose_, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<QString> file = chooseFile_(this)) useLogoFile(*file);
    });
    logoRow->addWidget(choose_);
    layout->addRow(rowLabel(tr("Logo"), box), logoRow);

    logoOnVideo_ = new VToggle(tr("Also show the logo in a corner of the video"), box);
    connect(logoOnVideo_, &QAbstractButton::toggled, this,
            [this](bool on) { change([on](BrandPreset& edited) { edited.logoOnVideo = on; }); });
    layout->addRow(
        SettingsRows::switchRow(logoOnVideo_, tr("Also show the logo in a corner of the video"), {}, box));
    watermark_ = new VToggle(tr("Watermark shots"), box);
    watermark_->setObjectName(QStringLiteral("settings.brand.watermarkShots"));
    connect(watermark_, &QAbstractButton::toggled, this, [this](bool on) {
        // Off clears the setting rather than storing false.
        change(
            [on](BrandPreset& edited) { edited.watermarkShotsOn = on ? std::optional(true) : std::nullopt; });
    });
    layout->addRow(SettingsRows::switchRow(
        watermark_, tr("Watermark shots"),
        tr("New shots get this kit's logo (or its name) as a watermark while it's the default kit. Change or "
           "remove it on a shot's Look tab."),
        box, SettingsRows::Subtitle::wrapped));

    auto* colours = new QHBoxLayout;
    colours->setSpacing(10);
    primary_ = new VColorWell(tr("Primary colour"), box);
    secondary_ = new VColorWell(tr("Secondary colour"), box);
    connect(primary_, &VColorWell::colorEdited, this, [this](const RGBAColor& color) {
        change([&](BrandPreset& edited) { edited.primary = opaque(color); });
    });
    connect(secondary_, &VColorWell::colorEdited, this, [this](const RGBAColor& color) {
        change([&](BrandPreset& edited) { edited.secondary = opaque(color); });
    });
    colours->addWidget(primary_);
    colours->addWidget(secondary_);
    colours->addStretch(1);
    layout->addRow(rowLabel(tr("Colours"), box), colours);

    font_ = new CardFontPicker(tr("Typeface"), box);
    connect(font_, &CardFontPicker::cardFontChosen, this,
            [this](const CardFont& font) { change([&](BrandPreset& edited) { edited.font = font; }); });
    layout->addRow(rowLabel(tr("Typeface"), box), font_);

    titleStyle_ = enumPicker(kAllTitleCardStyles, tr("Title and end cards"), box);
    connect(titleStyle_, &QComboBox::activated, this, [this](int index) {
        change([&](BrandPreset& edited) {
            edited.titleStyle = TitleCardStyle(titleStyle_->itemData(index).toInt());
        });
    });
    layout->addRow(rowLabel(tr("Title and end cards"), box), titleStyle_);
    chapterStyle_ = enumPicker(kAllChapterCardStyles, tr("Chapter cards"), box);
    connect(chapterStyle_, &QComboBox::activated, this, [this](int index) {
        change([&](BrandPreset& edited) {
            edited.chapterStyle = ChapterCardStyle(chapterStyle_->itemData(index).toInt());
        });
    });
    layout->addRow(rowLabel(tr("Chapter cards"), box), chapterStyle_);
    chapterMode_ = enumPicker(kAllChapterCardModes, tr("Chapter cards play"), box);
    connect(chapterMode_, &QComboBox::activated, this, [this](int index) {
        change([&](BrandPreset& edited) {
            edited.chapterMode = ChapterCardMode(chapterMode_->itemData(index).toInt());
        });
    });
    layout->addRow(rowLabel(tr("Chapter cards play"), box), chapterMode_);
    return section(tr("Look"), layout, this);
}

QWidget* BrandKitEditor::endSection() {
    auto* layout = form();
    const auto field = [this, layout](const QString& label, qsizetype maxLength,
                                      const std::function<void(BrandPreset&, const QString&)>& store) {
        auto* edit = new QLineEdit(this);
        edit->setAccessibleName(label);
        edit->setMaxLength(int(maxLength));
        connect(edit, &QLineEdit::textEdited, this, [this, store](const QString& text) {
            change([&](BrandPreset& edited) { store(edited, text); });
        });
        layout->addRow(rowLabel(label, this), edit);
        return edit;
    };
    headline_ = field(tr("Headline"), BrandPreset::kMaxEndTextLength,
                      [](BrandPreset& kit, const QString& text) { kit.endHeadline = text; });
    subline_ = field(tr("Line under it"), BrandPreset::kMaxEndTextLength,
                     [](BrandPreset& kit, const QString& text) { kit.endSubline = text; });
    handle_ = field(tr("Web address or @handle"), BrandPreset::kMaxEndHandleLength,
                    [](BrandPreset& kit, const QString& text) { kit.endHandle = text; });
    endLogo_ = new VToggle(tr("Show the logo"), this);
    connect(endLogo_, &QAbstractButton::toggled, this,
            [this](bool on) { change([on](BrandPreset& edited) { edited.endShowLogo = on; }); });
    layout->addRow(SettingsRows::switchRow(endLogo_, tr("Show the logo"), {}, this));
    return section(tr("End card"), layout, this);
}

QWidget* BrandKitEditor::timingSection() {
    auto* layout = form();
    const auto stepper = [this, layout](const QString& label, const ClosedRange& range,
                                        const std::function<void(BrandPreset&, double)>& store) {
        auto* box = new LengthBox(range, this);
        box->setAccessibleName(label);
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, store](double value) { change([&](BrandPreset& edited) { store(edited, value); }); });
        layout->addRow(rowLabel(label, this), box);
        return box;
    };
    intro_ = stepper(tr("Title card"), BrandPreset::introDurationRange,
                     [](BrandPreset& kit, double value) { kit.introDuration = value; });
    chapter_ = stepper(tr("Chapter cards"), BrandPreset::chapterDurationRange,
                       [](BrandPreset& kit, double value) { kit.chapterDuration = value; });
    outro_ = stepper(tr("End card"), BrandPreset::outroDurationRange,
                     [](BrandPreset& kit, double value) { kit.outroDuration = value; });
    return section(tr("Timing"), layout, this);
}

QWidget* BrandKitEditor::versionsSection() {
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    for (const AspectRatio aspect : offeredFormats()) {
        auto* box = new QCheckBox(enumText(aspect), this);
        box->setObjectName(QStringLiteral("settings.brand.format.") + enumText(aspect));
        connect(box, &QCheckBox::clicked, this, [this, aspect](bool on) {
            change([&](BrandPreset& edited) {
                std::erase(edited.formats, aspect);
                if (on) edited.formats.push_back(aspect);
            });
        });
        row->addWidget(box);
        formats_.push_back(box);
    }
    row->addStretch(1);
    return section(tr("Versions one-click Polish makes"), row, this);
}

QCheckBox* BrandKitEditor::format(AspectRatio aspect) const {
    const auto& offered = offeredFormats();
    const auto found = std::find(offered.begin(), offered.end(), aspect);
    return found == offered.end() ? nullptr : formats_[std::size_t(found - offered.begin())];
}

void BrandKitEditor::useLogoFile(const QString& file) {
    if (const std::optional<QString> logo = library_.importLogo(file))
        change([&](BrandPreset& edited) { edited.logo = *logo; });
}

void BrandKitEditor::change(const std::function<void(BrandPreset&)>& edit) {
    BrandPreset edited = kit_;
    edit(edited);
    if (edited == kit_) return;
    kit_ = std::move(edited);
    pending_ = true;
    saveTimer_->start();
    showKit();
    previewTimer_->start();
}

void BrandKitEditor::showKit() {
    const QSignalBlocker blockers[] = {QSignalBlocker(name_),         QSignalBlocker(logoOnVideo_),
                                       QSignalBlocker(watermark_),    QSignalBlocker(titleStyle_),
                                       QSignalBlocker(chapterStyle_), QSignalBlocker(chapterMode_),
                                       QSignalBlocker(endLogo_),      QSignalBlocker(intro_),
                                       QSignalBlocker(chapter_),      QSignalBlocker(outro_)};
    if (name_->text() != kit_.name) name_->setText(kit_.name);
    QPixmap logo;
    if (kit_.logo) {
        QImageReader reader(*kit_.logo);
        const QSize size = reader.size();
        if (size.isValid() && size.height() > 0)
            reader.setScaledSize(size.scaled(96, 24, Qt::KeepAspectRatio));
        logo = QPixmap::fromImage(reader.read());
    }
    logoPicture_->setPixmap(logo);
    logoPicture_->setVisible(!logo.isNull());
    remove_->setVisible(kit_.logo.has_value());
    choose_->setText(kit_.logo ? tr("Replace…") : tr("Choose…"));
    choose_->setAccessibleName(kit_.logo ? tr("Replace the logo") : tr("Choose a logo"));
    logoOnVideo_->setChecked(kit_.logoOnVideo);
    watermark_->setChecked(kit_.watermarkShotsOn.value_or(false));
    primary_->setColor(kit_.primary);
    secondary_->setColor(kit_.secondary);
    font_->setCardFont(kit_.font);
    titleStyle_->setCurrentIndex(titleStyle_->findData(int(kit_.titleStyle)));
    chapterStyle_->setCurrentIndex(chapterStyle_->findData(int(kit_.chapterStyle)));
    chapterMode_->setCurrentIndex(chapterMode_->findData(int(kit_.chapterMode)));
    if (headline_->text() != kit_.endHeadline) headline_->setText(kit_.endHeadline);
    if (subline_->text() != kit_.endSubline) subline_->setText(kit_.endSubline);
    if (handle_->text() != kit_.endHandle) handle_->setText(kit_.endHandle);
    endLogo_->setChecked(kit_.endShowLogo);
    intro_->setValue(kit_.introDuration);
    chapter_->setValue(kit_.chapterDuration);
    outro_->setValue(kit_.outroDuration);
    for (std::size_t i = 0; i < formats_.size(); ++i)
        formats_[i]->setChecked(std::find(kit_.formats.begin(), kit_.formats.end(), offeredFormats()[i]) !=
                                kit_.formats.end());
}

void BrandKitEditor::showDefault() {
    const bool isDefault = library_.defaultID() == kit_.id;
    defaultMark_->setVisible(isDefault);
    makeDefault_->setVisible(!isDefault);
}

void BrandKitEditor::render() {
    preview_->render(
        [kit = kit_, title = tr("Your video's title")] {
            return CardPreview::render(kit, title, kPreviewShortSide);
        },
        *QThreadPool::globalInstance());
}

} // namespace vistrel
