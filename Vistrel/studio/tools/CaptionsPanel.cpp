#include "Vistrel/studio/tools/CaptionsPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/TranscriptionJob.h"
#include "Vistrel/studio/state/StudioTool.h"
#include "Vistrel/studio/tools/CaptionLanguagesCard.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "Render/frame/FontMap.h"
#include "VistrelCore/support/EnumCases.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr double kSmallestSize = 0.025;
constexpr double kLargestSize = 0.08;
constexpr int kFewestWords = 3;
constexpr int kMostWords = 14;

template <typename E>
QList<VChipGrid::Option> options(const std::function<QString(E)>& title) {
    QList<VChipGrid::Option> list;
    for (const auto& entry : kEnumTexts<E>)
        list.append({static_cast<int>(entry.value), title(entry.value), std::nullopt});
    return list;
}

VButton* makeTranscribeButton(const QString& title, VButton::Kind kind, QWidget* parent) {
    VButton::Options look = VButton::panel(kind);
    look.symbol = QStringLiteral("waveform.badge.mic");
    auto* button = new VButton(title, look, parent);
    button->setAccessibleName(title);
    button->setObjectName(QStringLiteral("studio.captions.transcribe"));
    return button;
}

} // namespace

CaptionsPanel::CaptionsPanel(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.captions"));
    column_ = PanelParts::column(this, 10);
    followEditor(this, model_, [this] { refresh(); });
    connect(&model_.jobs(), &JobManager::busyChanged, this, &CaptionsPanel::refresh);
}

QString CaptionsPanel::styleTitle(CaptionSettings::Style style) {
    switch (style) {
    case CaptionSettings::Style::pill:
        return tr("Pill");
    case CaptionSettings::Style::outline:
        return tr("Outline");
    case CaptionSettings::Style::karaoke:
        return tr("Word by word");
    case CaptionSettings::Style::box:
        return tr("Box");
    case CaptionSettings::Style::highlight:
        return tr("Highlight");
    case CaptionSettings::Style::gradientBar:
        return tr("Gradient bar");
    case CaptionSettings::Style::typewriter:
        return tr("Typewriter");
    case CaptionSettings::Style::minimal:
        break;
    }
    return tr("Minimal");
}

void CaptionsPanel::transcribe() { TranscriptionJob::start(model_); }

void CaptionsPanel::showForm(bool transcribed) {
    if (transcribed_ == transcribed) return;
    transcribed_ = transcribed;
    PanelParts::clear(column_);
    transcribe_ = nullptr;
    burnIn_ = nullptr;
    styles_ = fonts_ = positions_ = nullptr;
    size_ = nullptr;
    words_ = nullptr;
    wordsTitle_ = nullptr;
    highlight_ = nullptr;
    if (transcribed)
        buildFullForm();
    else
        buildShortForm();
}

void CaptionsPanel::buildShortForm() {
    const QString title = StudioTools::title(StudioTool::captions);
    column_->addWidget(new VPanelHeader(title, StudioTools::icon(StudioTool::captions), nullptr, this));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    column->addWidget(PanelParts::hint(tr("Captions come from an on-device transcript of your narration."), content));
    transcribe_ = makeTranscribeButton(tr("Transcribe narration"), VButton::Kind::prominent, content);
    connect(transcribe_, &QAbstractButton::clicked, this, &CaptionsPanel::transcribe);
    column->addWidget(transcribe_, 0, Qt::AlignLeft);
    column_->addWidget(PanelParts::card(std::nullopt, content, this));
}

void CaptionsPanel::buildFullForm() {
    burnIn_ = new VToggle(tr("Burn captions into the video"));
    burnIn_->setObjectName(QStringLiteral("studio.captions.burnIn"));
    connect(burnIn_, &QAbstractButton::clicked, this,
            [this](bool on) { edit([on](CaptionSettings& captions) { captions.burnIn = on; }, false); });
    column_->addWidget(new VPanelHeader(StudioTools::title(StudioTool::captions),
                                        StudioTools::icon(StudioTool::captions), burnIn_, this));
    column_->addWidget(styleCard());
    column_->addWidget(PanelParts::card(std::nullopt, new CaptionLanguagesCard(model_), this));
    column_->addWidget(PanelParts::hint(tr("Captions export as SRT or VTT from Export."), this));
}

QWidget* CaptionsPanel::styleCard() {
    using Style = CaptionSettings::Style;
    using Position = CaptionSettings::Position;
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    styles_ = new VChipGrid(options<Style>(&CaptionsPanel::styleTitle), {}, 3, tr("Caption style"), content);
    styles_->setObjectName(QStringLiteral("studio.captions.style"));
    column->addWidget(styles_);
    // Named by the families drawn here; fonts drawn alike share one chip.
    QList<VChipGrid::Option> fonts;
    for (CaptionFont font : enumCases<CaptionFont>())
        if (FontMap::shownChoice(font) == font)
            fonts.append({static_cast<int>(font), FontMap::drawnFamily(font), std::nullopt});
    fonts_ = new VChipGrid(fonts, {}, 3, tr("Caption font"), content);
    fonts_->setObjectName(QStringLiteral("studio.captions.font"));
    column->addWidget(fonts_);
    positions_ = new VChipGrid({{static_cast<int>(Position::bottom), tr("Bottom"), std::nullopt},
                                {static_cast<int>(Position::top), tr("Top"), std::nullopt}},
                               {}, 2, tr("Caption position"), content);
    positions_->setObjectName(QStringLiteral("studio.captions.position"));
    column->addWidget(positions_);
    size_ = new VSlider(
        tr("Size"), 0.045, kSmallestSize, kLargestSize,
        [](double value) { return QString::asprintf("%.0f", value * 1000); }, content);
    size_->setObjectName(QStringLiteral("studio.captions.size"));
    column->addWidget(size_);

    auto* wordsRow = new QHBoxLayout;
    wordsRow->setSpacing(8);
    wordsTitle_ = new VLabel(QString(), {.size = 13}, content);
    wordsRow->addWidget(wordsTitle_, 1);
    words_ = new QSpinBox(content);
    words_->setObjectName(QStringLiteral("studio.captions.wordsPerLine"));
    words_->setRange(kFewestWords, kMostWords);
    wordsRow->addWidget(words_);
    column->addLayout(wordsRow);

    highlight_ = new VColorWell(tr("Highlight colour"), content);
    highlight_->setObjectName(QStringLiteral("studio.captions.highlightColor"));
    column->addWidget(highlight_);
    VButton* again = makeTranscribeButton(tr("Transcribe again"), VButton::Kind::ghost, content);
    transcribe_ = again;
    column->addWidget(again, 0, Qt::AlignLeft);

    connect(styles_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto style = static_cast<Style>(value.toInt());
        edit([style](CaptionSettings& captions) { captions.style = style; }, false);
    });
    connect(fonts_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto font = static_cast<CaptionFont>(value.toInt());
        edit([font](CaptionSettings& captions) { captions.font = font; }, false);
    });
    connect(positions_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto position = static_cast<Position>(value.toInt());
        edit([position](CaptionSettings& captions) { captions.position = position; }, false);
    });
    connect(size_, &VSlider::valueEdited, this, [this](double size) {
        const double kept = std::clamp(size, kSmallestSize, kLargestSize);
        edit([kept](CaptionSettings& captions) { captions.fontSize = kept; }, true);
    });
    connect(words_, &QSpinBox::valueChanged, this, [this](int count) {
        const int kept = std::clamp(count, kFewestWords, kMostWords);
        edit([kept](CaptionSettings& captions) { captions.maxWordsPerLine = kept; }, true);
    });
    connect(highlight_, &VColorWell::colorEdited, this, [this](const RGBAColor& color) {
        edit([color](CaptionSettings& captions) { captions.highlightColor = color; }, true);
    });
    connect(again, &QAbstractButton::clicked, this, &CaptionsPanel::transcribe);
    return PanelParts::card(tr("Style"), content, this);
}

void CaptionsPanel::edit(const std::function<void(CaptionSettings&)>& change, bool coalesce) {
    model_.document().edit(tr("Captions"), coalesce ? EditorDocument::coalescing : EditorDocument::noFlags,
                           [&change](Project& project) { change(project.captions); });
}

void CaptionsPanel::refresh() {
    const Project& project = model_.document().project();
    showForm(project.transcript.has_value());
    transcribe_->setEnabled(!model_.jobs().busy());
    if (!burnIn_) return;
    const CaptionSettings& captions = project.captions;
    burnIn_->setChecked(captions.burnIn);
    styles_->setSelection(static_cast<int>(captions.style));
    fonts_->setSelection(static_cast<int>(FontMap::shownChoice(captions.font)));
    positions_->setSelection(static_cast<int>(captions.position));
    size_->setValue(captions.fontSize);
    {
        // Showing the stored count is not the user's change.
        const QSignalBlocker quiet(words_);
        words_->setValue(captions.maxWordsPerLine);
    }
    wordsTitle_->setText(tr("At most %n words a line", nullptr, captions.maxWordsPerLine));
    highlight_->setColor(captions.highlightColor);
}

} // namespace vistrel
