#include "Vistrel/exporting/ExportSettingsColumn.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/exporting/ExportChoice.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/exporting/ExportTexts.h"
#include "Vistrel/support/LanguageNameText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

using Format = ExportSettings::Format;
using Codec = ExportSettings::Codec;

// The column's content: it paints the sheet's background under every section itself, so what a
// section hidden or scrolled away drew is always painted over.
class ColumnContent final : public QWidget {
public:
    explicit ColumnContent(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // The scroll area sizes the content by its height for the width; that is never less than what
    // the sections need, or it would squeeze them into one another.
    int heightForWidth(int width) const override {
        return std::max(QWidget::heightForWidth(width), layout() ? layout()->totalMinimumSize().height() : 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), ThemeContext::windowBackground(ThemeContext::of(this)));
    }
};

// Shows or hides `widget`; answers whether that changed anything.
bool setShown(QWidget* widget, bool shown) {
    if (widget->isHidden() != shown) return false;
    widget->setVisible(shown);
    return true;
}

// Sets a wrapping text, whose height may change with it; answers whether it changed.
bool setWrappedText(QLabel* label, const QString& text) {
    if (label->text() == text) return false;
    label->setText(text);
    return true;
}

QVBoxLayout* stack(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QString formatDescription(Format format) {
    switch (format) {
    case Format::mp4:
        return ExportSettingsColumn::tr("Plays everywhere. Best for sharing.");
    case Format::mov:
        return ExportSettingsColumn::tr("For editing in other video editors.");
    case Format::gif:
        return ExportSettingsColumn::tr("Short silent loops for docs, chat and READMEs.");
    }
    return {};
}

// A picker of whole numbers as a row of chips, identified "<prefix>.<value>".
VChipGroup* intPicker(const QList<std::pair<int, QString>>& values, int selection, const QString& prefix,
                      QWidget* parent) {
    QList<VChipGroup::Option> options;
    for (const auto& [value, title] : values)
        options.append({value, title});
    auto* group = new VChipGroup(options, selection,
                                 [prefix](const QVariant& value) { return prefix + u'.' + value.toString(); }, parent);
    group->setObjectName(prefix);
    return group;
}

} // namespace

ExportSettingsColumn::ExportSettingsColumn(ExportChoice& choice, SaveCaptions saveCaptions, QWidget* parent)
    : QScrollArea(parent), choice_(choice), saveCaptions_(std::move(saveCaptions)) {
    setObjectName(QStringLiteral("export.settings"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new ColumnContent(this);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(18, 16, 18, 16);
    column_->setSpacing(18);
    QWidget* presets = makePresets(content);
    presets->setObjectName(QStringLiteral("export.section.presets"));
    column_->addWidget(presets);

    auto* row = new QWidget(content);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(14);
    QWidget* format = makeFormat(row);
    format->setObjectName(QStringLiteral("export.section.format"));
    rowLayout->addWidget(format, 1, Qt::AlignTop);
    aspectSection_ = makeAspect(row);
    aspectSection_->setObjectName(QStringLiteral("export.section.aspect"));
    rowLayout->addWidget(aspectSection_, 1, Qt::AlignTop);
    column_->addWidget(row);

    versionSection_ = new QWidget(content);
    versionSection_->setObjectName(QStringLiteral("export.version"));
    QVBoxLayout* versions = stack(versionSection_, 8);
    versions->addWidget(exportLabel(tr("Version"), versionSection_));
    auto* flowHost = new QWidget(versionSection_);
    versionFlow_ = new VFlowLayout(6, flowHost);
    versions->addWidget(flowHost);
    column_->addWidget(versionSection_);

    // One place for the format's own settings: the quality of a movie or the GIF's.
    qualitySection_ = makeQuality(content);
    qualitySection_->setObjectName(QStringLiteral("export.section.quality"));
    gifSection_ = makeGIF(content);
    gifSection_->setObjectName(QStringLiteral("export.section.gif"));
    column_->addWidget(qualitySection_);
    column_->addWidget(gifSection_);

    captionsGroup_ = new QWidget(content);
    captionsGroup_->setObjectName(QStringLiteral("export.captionsGroup"));
    QVBoxLayout* captions = stack(captionsGroup_, 8);
    captions->addWidget(exportLabel(tr("Captions"), captionsGroup_));
    auto* captionsHost = new QWidget(captionsGroup_);
    captionsHost->setObjectName(QStringLiteral("export.captions"));
    captionsFlow_ = new VFlowLayout(6, captionsHost);
    captions->addWidget(captionsHost);
    captionsNote_ = new ExportText(tr("Transcribe the video in the Studio to export caption files."), 12,
                                   QFont::Normal, VColor::faint, captionsGroup_);
    captionsNote_->setWordWrap(true);
    captions->addWidget(captionsNote_);
    column_->addWidget(captionsGroup_);
    column_->addStretch(1);
    setWidget(content);
    refresh();
}

QWidget* ExportSettingsColumn::makePresets(QWidget* parent) {
    auto* section = new QWidget(parent);
    QVBoxLayout* layout = stack(section, 8);
    customBadge_ = new ExportText(tr("Custom settings"), 12, QFont::Medium, VColor::gold);
    customBadge_->setObjectName(QStringLiteral("export.preset.custom"));
    layout->addWidget(exportLabel(tr("Where is it going?"), section, customBadge_));
    auto* gridHost = new QWidget(section);
    gridHost->setAccessibleName(tr("Destination presets"));
    auto* grid = new QGridLayout(gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    const auto& presets = ExportSettings::presets();
    for (size_t i = 0; i < presets.size(); ++i) {
        const ExportSettings::Preset& preset = presets[i];
        auto* card = new ExportPresetCard(ExportPresetLook::forPreset(preset.name), ExportTexts::presetSummary(preset),
                                          gridHost);
        card->setObjectName(QStringLiteral("export.preset.%1").arg(i));
        connect(card, &QAbstractButton::clicked, this, [this, name = preset.name] { choice_.choosePreset(name); });
        grid->addWidget(card, int(i / 3), int(i % 3));
        presetCards_.push_back(card);
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    layout->addWidget(gridHost);
    return section;
}

QWidget* ExportSettingsColumn::makeFormat(QWidget* parent) {
    auto* section = new QWidget(parent);
    QVBoxLayout* layout = stack(section, 8);
    layout->addWidget(exportLabel(tr("Format"), section));
    format_ = new VChipGroup({{int(Format::mp4), QStringLiteral("MP4")},
                              {int(Format::mov), QStringLiteral("MOV")},
                              {int(Format::gif), QStringLiteral("GIF")}},
                             int(choice_.settings().format),
                             [](const QVariant& value) {
                                 return QStringLiteral("export.format.") + fileExtension(Format(value.toInt()));
                             },
                             section);
    format_->setObjectName(QStringLiteral("export.format"));
    connect(format_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        ExportSettings settings = choice_.settings();
        settings.format = Format(value.toInt());
        choice_.setSettings(settings);
    });
    layout->addWidget(format_, 0, Qt::AlignLeft);
    formatDetail_ = new ExportText(QString(), 12, QFont::Normal, VColor::faint, section);
    formatDetail_->setWordWrap(true);
    layout->addWidget(formatDetail_);
    return section;
}

QWidget* ExportSettingsColumn::makeAspect(QWidget* parent) {
    auto* section = new QWidget(parent);
    QVBoxLayout* layout = stack(section, 8);
    layout->addWidget(exportLabel(tr("Aspect ratio"), section));
    auto* host = new QWidget(section);
    host->setAccessibleName(tr("Aspect ratio"));
    auto* flow = new VFlowLayout(6, host);
    for (const AspectRatio aspect : AspectRatios::allCases) {
        auto* chip = new ExportChip(CatalogNames::localizedLabel(aspect),
                                    {ExportChip::Mark::Kind::shape, AspectRatios::ratio(aspect), {}}, host);
        chip->setObjectName(QStringLiteral("export.aspect.") + enumText(aspect));
        connect(chip, &QAbstractButton::clicked, this, [this, aspect] { choice_.chooseAspect(aspect); });
        flow->addWidget(chip);
        aspectChips_.push_back(chip);
    }
    layout->addWidget(host);
    return section;
}

VChipGroup* ExportSettingsColumn::addPicker(QHBoxLayout* row, const QString& title,
                                            const QList<std::pair<int, QString>>& values, int ExportSettings::*field,
                                            const QString& identifier, QWidget* section) {
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(exportSubLabel(title, section));
    VChipGroup* picker = intPicker(values, choice_.settings().*field, identifier, section);
    connect(picker, &VChipGroup::selectionChanged, this, [this, field](const QVariant& value) {
        ExportSettings settings = choice_.settings();
        settings.*field = value.toInt();
        choice_.setSettings(settings);
    });
    column->addWidget(picker, 0, Qt::AlignLeft);
    row->addLayout(column);
    return picker;
}

QWidget* ExportSettingsColumn::makeQuality(QWidget* parent) {
    auto* section = new QWidget(parent);
    QVBoxLayout* layout = stack(section, 10);
    layout->addWidget(exportLabel(tr("Quality"), section));
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    resolution_ = addPicker(row, tr("Resolution"),
                            {{720, QStringLiteral("720p")}, {1080, QStringLiteral("1080p")},
                             {1440, QStringLiteral("1440p")}, {2160, QStringLiteral("4K")}},
                            &ExportSettings::height, QStringLiteral("export.resolution"), section);
    frameRate_ = addPicker(row, tr("Frame rate"), {{30, tr("30 fps")}, {60, tr("60 fps")}}, &ExportSettings::frameRate,
                           QStringLiteral("export.frameRate"), section);
    row->addStretch(1);
    layout->addLayout(row);

    auto* codecs = new QWidget(section);
    codecs->setAccessibleName(tr("Codec"));
    auto* codecRow = new QHBoxLayout(codecs);
    codecRow->setContentsMargins(0, 0, 0, 0);
    codecRow->setSpacing(8);
    h264_ = new ExportCodecCard(QStringLiteral("H.264"), tr("Most compatible"), codecs);
    h264_->setObjectName(QStringLiteral("export.codec.h264"));
    hevc_ = new ExportCodecCard(QStringLiteral("HEVC"), tr("About half the size"), codecs);
    hevc_->setObjectName(QStringLiteral("export.codec.hevc"));
    for (auto [card, codec] : {std::pair{h264_, Codec::h264}, std::pair{hevc_, Codec::hevc}}) {
        connect(card, &QAbstractButton::clicked, this, [this, codec = codec] {
            ExportSettings settings = choice_.settings();
            settings.codec = codec;
            choice_.setSettings(settings);
        });
        codecRow->addWidget(card, 1);
    }
    layout->addWidget(codecs);
    return section;
}

QWidget* ExportSettingsColumn::makeGIF(QWidget* parent) {
    auto* section = new QWidget(parent);
    QVBoxLayout* layout = stack(section, 10);
    layout->addWidget(exportLabel(tr("GIF"), section));
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    gifWidth_ = addPicker(row, tr("Width"),
                          {{480, QStringLiteral("480")}, {640, QStringLiteral("640")}, {800, QStringLiteral("800")},
                           {960, QStringLiteral("960")}, {1280, QStringLiteral("1280")}},
                          &ExportSettings::gifWidth, QStringLiteral("export.gifWidth"), section);
    gifFrameRate_ = addPicker(row, tr("Frame rate"), {{10, tr("10 fps")}, {15, tr("15 fps")}, {24, tr("24 fps")}},
                              &ExportSettings::gifFrameRate, QStringLiteral("export.gifFrameRate"), section);
    row->addStretch(1);
    layout->addLayout(row);
    gifNote_ = new ExportText(QString(), 12, QFont::Normal, VColor::faint, section);
    gifNote_->setObjectName(QStringLiteral("export.gifNote"));
    gifNote_->setWordWrap(true);
    layout->addWidget(gifNote_);
    return section;
}

bool ExportSettingsColumn::rebuildVersions() {
    const std::vector<OutputVersion> versions = choice_.project().versions();
    QString signature;
    for (const OutputVersion& version : versions)
        signature += version.id.toString() + version.displayName() + enumText(version.aspect) +
                     (choice_.isCurrentVersion(version) ? u'*' : u' ');
    if (signature == versionsShown_) return false;
    versionsShown_ = signature;
    QWidget* host = versionFlow_->parentWidget();
    for (QAbstractButton* old : host->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        delete old;
    for (const OutputVersion& version : versions) {
        QString title = version.displayName();
        if (choice_.isCurrentVersion(version)) title += tr(" (current)");
        auto* chip = new ExportChip(title, {ExportChip::Mark::Kind::shape, AspectRatios::ratio(version.aspect), {}}, host);
        chip->setObjectName(QStringLiteral("export.version.") + version.id.toString(QUuid::WithoutBraces).toUpper());
        chip->setProperty("versionID", version.id);
        connect(chip, &QAbstractButton::clicked, this, [this, id = version.id] { choice_.chooseVersion(id); });
        versionFlow_->addWidget(chip);
    }
    auto* all = new ExportChip(tr("All versions (%1)").arg(versions.size()),
                               {ExportChip::Mark::Kind::symbol, std::nullopt, QStringLiteral("square.stack")}, host);
    all->setObjectName(QStringLiteral("export.version.all"));
    connect(all, &QAbstractButton::clicked, this, [this] { choice_.chooseAllVersions(); });
    versionFlow_->addWidget(all);
    return true;
}

bool ExportSettingsColumn::rebuildCaptions() {
    const Project& project = choice_.project();
    std::vector<QString> languages;
    if (project.captionTranslations)
        for (const CaptionTranslation& translation : *project.captionTranslations)
            languages.push_back(translation.language);
    const bool transcribed = project.transcript.has_value();
    QString signature = transcribed ? QStringLiteral("t") : QStringLiteral("-");
    for (const QString& language : languages)
        signature += u'|' + language;
    if (signature == captionsShown_) return false;
    captionsShown_ = signature;
    QWidget* host = captionsFlow_->parentWidget();
    for (QAbstractButton* old : host->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        delete old;
    const auto add = [&](const QString& title, const QString& symbol, bool vtt, const std::optional<QString>& language) {
        auto* chip = new ExportChip(title, {ExportChip::Mark::Kind::symbol, std::nullopt, symbol}, host);
        chip->setObjectName(QStringLiteral("export.captions.%1.%2")
                                .arg(language.value_or(QStringLiteral("transcript")), vtt ? u"vtt" : u"srt"));
        chip->setEnabled(transcribed);
        connect(chip, &QAbstractButton::clicked, this, [this, vtt, language] { saveCaptions_(vtt, language); });
        captionsFlow_->addWidget(chip);
    };
    add(tr("Export SRT…"), QStringLiteral("captions.bubble"), false, std::nullopt);
    add(tr("Export VTT…"), QStringLiteral("captions.bubble"), true, std::nullopt);
    for (const QString& language : languages) {
        add(tr("%1 SRT…").arg(languageNameText(language)), QStringLiteral("translate"), false, language);
        add(tr("%1 VTT…").arg(languageNameText(language)), QStringLiteral("translate"), true, language);
    }
    captionsNote_->setVisible(!transcribed);
    return true;
}

void ExportSettingsColumn::refresh() {
    const ExportSettings& settings = choice_.settings();
    const bool gif = settings.format == Format::gif;
    const bool all = choice_.target().kind == ExportChoice::Target::Kind::all;
    customBadge_->setVisible(choice_.presetName() == ExportChoice::customPresetName);
    const auto& presets = ExportSettings::presets();
    for (size_t i = 0; i < presetCards_.size(); ++i)
        presetCards_[i]->setSelected(presets[i].name == choice_.presetName());
    format_->setSelection(int(settings.format));
    bool moved = setWrappedText(formatDetail_, formatDescription(settings.format));
    moved |= setShown(aspectSection_, !all);
    for (size_t i = 0; i < aspectChips_.size(); ++i)
        aspectChips_[i]->setSelected(AspectRatios::allCases[i] == choice_.aspect());

    moved |= rebuildVersions();
    moved |= setShown(versionSection_, choice_.project().versions().size() >= 2);
    for (QAbstractButton* button : versionFlow_->parentWidget()->findChildren<QAbstractButton*>()) {
        auto* chip = static_cast<ExportChip*>(button);
        const QVariant id = chip->property("versionID");
        chip->setSelected(id.isValid() ? choice_.target() == ExportChoice::Target::forVersion(id.toUuid()) : all);
    }

    moved |= setShown(qualitySection_, !gif);
    moved |= setShown(gifSection_, gif);
    resolution_->setSelection(settings.height);
    frameRate_->setSelection(settings.frameRate);
    h264_->setSelected(settings.codec == Codec::h264);
    hevc_->setSelected(settings.codec == Codec::hevc);
    gifWidth_->setSelection(settings.gifWidth);
    gifFrameRate_->setSelection(settings.gifFrameRate);
    if (gif) {
        const Exporter::GIFPlan plan = choice_.gifPlan();
        if (plan.error) {
            moved |= setWrappedText(gifNote_, QStringLiteral("⚠ ") + plan.error->description());
            gifNote_->setColor(VColor::warning);
        } else {
            moved |= setWrappedText(gifNote_, tr("GIFs are limited to 60 seconds and 1500 frames; longer edits export best as MP4."));
            gifNote_->setColor(VColor::faint);
        }
    }
    moved |= rebuildCaptions();
    // Lay the content out now, in this turn: nothing is painted with the sections of the format
    // before at their old places.
    if (moved) {
        column_->invalidate();
        column_->activate();
    }
}

void ExportSettingsColumn::scrollToCaptions() {
    // One turn later, once the column is laid out.
    QTimer::singleShot(0, this, [this] { ensureWidgetVisible(captionsGroup_, 0, 0); });
}

} // namespace vistrel
