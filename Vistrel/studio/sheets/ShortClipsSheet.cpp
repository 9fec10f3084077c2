#include "Vistrel/studio/sheets/ShortClipsSheet.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportJobs.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/studio/sheets/SheetRows.h"

#include "VistrelCore/engine/ClipFinder.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/support/TextUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vistrel {

namespace {
constexpr int kSliderStep = 5;
}

ShortClipsSheet::ShortClipsSheet(EditorModel& model, ExportQueue* queue, QWidget* parent,
                                 ExportAllSheet::Dialogs dialogs)
    : QDialog(parent), model_(model), queue_(queue), dialogs_(std::move(dialogs)),
      presets_(verticalPresets(PresetStore().allPresets())) {
    setObjectName(QStringLiteral("clips.sheet"));
    setWindowTitle(tr("Short clips"));
    setFixedWidth(620);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolView(QStringLiteral("film.stack"), 18, VColor::text, this));
    auto* title = new VLabel(tr("Short clips"), {.size = 20, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    header->addWidget(title, 1);
    column->addLayout(header);
    column->addWidget(new VLabel(tr("Vistrel picks the strongest self-contained moments — dense narration, lots of "
                                    "action, a good opening line — and exports each as a vertical clip with captions."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    if (!model_.document().project().transcript)
        column->addWidget(new VLabel(tr("Tip: transcribe first (Captions tab) for clips that start and end on whole "
                                        "sentences, with captions."),
                                     {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    column->addWidget(makeControls());

    listBox_ = new QWidget(this);
    auto* listColumn = new QVBoxLayout(listBox_);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(10);
    rows_ = new SheetRows(240, listBox_);
    listColumn->addWidget(rows_);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(new VLabel(tr("Style"), {.size = 13}, listBox_));
    style_ = new QComboBox(listBox_);
    style_->setAccessibleName(tr("Style"));
    style_->addItem(tr("Vertical, screen only"), QString());
    for (const RecordingPreset& preset : presets_)
        style_->addItem(preset.name, preset.id);
    styleRow->addWidget(style_, 1);
    listColumn->addLayout(styleRow);
    column->addWidget(listBox_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new VButton(tr("Close"), VButton::Kind::ghost, this);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    export_ = new VButton(QString(), VButton::Kind::primary, this);
    export_->setObjectName(QStringLiteral("clips.export"));
    connect(export_, &QAbstractButton::clicked, this, &ShortClipsSheet::exportSelected);
    buttons->addWidget(export_);
    column->addLayout(buttons);
    new ReturnKeyButton(this, export_);

    // The default style: the camera-on-top preset when the take has a camera.
    if (model_.document().project().media.camera) setStyle(QStringLiteral("builtin.reels-camera-top"));
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
    findClips();
}

ShortClipsSheet::~ShortClipsSheet() = default;

QWidget* ShortClipsSheet::makeControls() {
    auto* controls = new QWidget(this);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    countBox_ = new QSpinBox(controls);
    countBox_->setRange(1, 8);
    countBox_->setValue(count_);
    countBox_->setSuffix(tr(" clips"));
    countBox_->setAccessibleName(tr("Number of clips"));
    connect(countBox_, &QSpinBox::valueChanged, this, [this](int value) { count_ = value; });
    row->addWidget(countBox_);
    row->addStretch(1);
    lengthText_ = new VLabel(QString(), {.size = 13}, controls);
    row->addWidget(lengthText_);
    lengthSlider_ = new QSlider(Qt::Horizontal, controls);
    lengthSlider_->setRange(20 / kSliderStep, 60 / kSliderStep);
    lengthSlider_->setValue(int(maxLength_) / kSliderStep);
    lengthSlider_->setFixedWidth(140);
    lengthSlider_->setAccessibleName(tr("Longest clip"));
    connect(lengthSlider_, &QSlider::valueChanged, this, [this](int value) { setMaxLength(value * kSliderStep); });
    row->addWidget(lengthSlider_);
    searching_ = new VLabel(tr("Finding…"), {.size = 12, .color = VColor::muted}, controls);
    row->addWidget(searching_);
    find_ = new VButton(tr("Find clips"), VButton::Kind::primary, controls);
    find_->setObjectName(QStringLiteral("clips.find"));
    connect(find_, &QAbstractButton::clicked, this, &ShortClipsSheet::findClips);
    row->addWidget(find_);
    return controls;
}

std::vector<RecordingPreset> ShortClipsSheet::verticalPresets(const std::vector<RecordingPreset>& presets) {
    std::vector<RecordingPreset> vertical;
    std::copy_if(presets.begin(), presets.end(), std::back_inserter(vertical), [](const RecordingPreset& preset) {
        return preset.look.aspect == AspectRatio::r9x16 || preset.look.aspect == AspectRatio::r4x5;
    });
    return vertical;
}

QString ShortClipsSheet::uniqueFileName(const QString& folder, int number, const QString& title,
                                        const QStringList& taken) {
    // The rule of every export's file name: no path, no line breaks, no text that reorders how
    // the name reads, cut at whole characters.
    const QString base = tr("Clip %1").arg(number) + ExportFileNames::kSeparator.toString() +
                         graphemePrefix(exportTitle(title, tr("Short clip")), clipTitleCharacters).trimmed();
    const auto free = [&](const QString& name) { return !taken.contains(name) && !QFileInfo::exists(QDir(folder).filePath(name)); };
    QString name = base + QStringLiteral(".mp4");
    for (int counter = 2; !free(name); ++counter)
        name = base + QStringLiteral(" %1.mp4").arg(counter);
    return name;
}

void ShortClipsSheet::setCount(int count) {
    countBox_->setValue(count);
}

void ShortClipsSheet::setMaxLength(double seconds) {
    maxLength_ = std::clamp(seconds, 20.0, 60.0);
    lengthSlider_->blockSignals(true);
    lengthSlider_->setValue(int(maxLength_) / kSliderStep);
    lengthSlider_->blockSignals(false);
    lengthText_->setText(tr("Up to %1 s each").arg(int(maxLength_)));
    lengthSlider_->setAccessibleDescription(tr("%n seconds", nullptr, int(maxLength_)));
}

QStringList ShortClipsSheet::styleIDs() const {
    QStringList ids;
    for (int i = 1; i < style_->count(); ++i)
        ids << style_->itemData(i).toString();
    return ids;
}

void ShortClipsSheet::setStyle(const QString& presetID) {
    const int index = style_->findData(presetID);
    style_->setCurrentIndex(std::max(index, 0));
}

void ShortClipsSheet::setSelected(const QUuid& id, bool on) {
    if (on)
        selected_.insert(id);
    else
        selected_.remove(id);
    refresh();
}

void ShortClipsSheet::findClips() {
    // A new search replaces the one before; its late result is dropped.
    auto ticket = std::make_shared<int>(0);
    finding_ = ticket;
    ClipFinder::Options options;
    options.count = count_;
    options.maxLength = maxLength_;
    options.minLength = std::min(maxLength_ - 5, 15.0);
    auto* watcher = new QFutureWatcher<std::vector<ClipSuggestion>>(this);
    connect(watcher, &QFutureWatcher<std::vector<ClipSuggestion>>::finished, this, [this, watcher, ticket] {
        watcher->deleteLater();
        if (finding_ != ticket) return;
        finding_.reset();
        clips_ = watcher->result();
        selected_.clear();
        for (const ClipSuggestion& clip : clips_)
            selected_.insert(clip.id);
        if (clips_.empty()) {
            // Only a recording shorter than the shortest clip is "too short"; a long one may just
            // have no moment that stands on its own.
            const Project& project = model_.document().project();
            const double trimmed =
                project.timeline.trimEnd.value_or(project.sourceDuration) - project.timeline.trimStart;
            const bool tooShort = trimmed < 15;
            model_.session().setMessage(tooShort ? tr("This recording is too short for clips (needs at least 15 s).")
                                                 : tr("No clips found in this recording."));
        }
        rebuildRows();
        refresh();
    });
    watcher->setFuture(QtConcurrent::run([project = model_.document().project(), log = model_.document().log(),
                                          options] { return ClipFinder::suggestions(project, log, options); }));
    refresh();
}

void ShortClipsSheet::rebuildRows() {
    rows_->clear();
    const TimeMap map = model_.document().timeMap();
    for (ClipSuggestion& clip : clips_) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("clips.row"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* check = new QCheckBox(row);
        check->setChecked(selected_.contains(clip.id));
        check->setAccessibleName(tr("Export “%1”").arg(clip.title));
        connect(check, &QCheckBox::toggled, this, [this, id = clip.id](bool on) { setSelected(id, on); });
        layout->addWidget(check, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* title = new QLineEdit(clip.title, row);
        title->setPlaceholderText(tr("Title"));
        title->setAccessibleName(tr("Clip title"));
        title->setFrame(false);
        QFont font = title->font();
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        connect(title, &QLineEdit::textEdited, this, [this, id = clip.id, check](const QString& text) {
            for (ClipSuggestion& c : clips_)
                if (c.id == id) c.title = text;
            check->setAccessibleName(tr("Export “%1”").arg(text));
        });
        texts->addWidget(title);
        const int seconds = int(clip.range.end - clip.range.start);
        texts->addWidget(new VLabel(clockText(map.outputTime(clip.range.start)) + QStringLiteral(" · ") +
                                        tr("%1 s").arg(seconds) + QStringLiteral(" · ") + clip.reason,
                                    {.size = 11.5, .color = VColor::muted}, row));
        auto* score = new ExportProgressBar(clip.score, row);
        score->setFixedWidth(120);
        score->setAccessibleName(tr("Score"));
        texts->addWidget(score);
        layout->addLayout(texts, 1);
        auto* preview = new VButton(tr("Preview this moment"),
                                    VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                     .symbol = QStringLiteral("play.fill")},
                                    row);
        preview->setToolTip(tr("Preview this moment"));
        connect(preview, &QAbstractButton::clicked, this, [this, start = clip.range.start] {
            model_.playback().seek(model_.document().timeMap().outputTime(start));
            model_.playback().togglePlayback();
        });
        layout->addWidget(preview, 0, Qt::AlignTop);
        rows_->add(row);
    }
}

void ShortClipsSheet::refresh() {
    countBox_->setValue(count_);
    setMaxLength(maxLength_);
    searching_->setVisible(finding());
    find_->setEnabled(!finding());
    listBox_->setVisible(!clips_.empty());
    export_->setText(tr("Export %n clips…", nullptr, int(selected_.size())));
    export_->setEnabled(!selected_.empty() && queue_);
    adjustSize();
    // The size hint lays the wrapped texts out on its own, wider line: at the sheet's fixed width
    // they take more lines, and the height must follow or their last lines are cut off.
    if (layout()->hasHeightForWidth()) resize(width(), layout()->totalHeightForWidth(width()));
}

void ShortClipsSheet::exportSelected() {
    if (selected_.empty() || !queue_ || !dialogs_.chooseFolder) return;
    const std::optional<QString> folder = dialogs_.chooseFolder(this, QString());
    if (!folder || folder->isEmpty()) return;
    const std::optional<RecordingPreset> preset = [this]() -> std::optional<RecordingPreset> {
        const QString id = style_->currentData().toString();
        for (const RecordingPreset& p : presets_)
            if (!id.isEmpty() && p.id == id) return p;
        return std::nullopt;
    }();
    const Project& project = model_.document().project();
    QStringList taken;
    int number = 0;
    for (const ClipSuggestion& clip : clips_) {
        if (!selected_.contains(clip.id)) continue;
        const QString name = uniqueFileName(*folder, ++number, clip.title, taken);
        taken << name;
        ExportJobs::Export job{clip.makeProject(project, preset ? &*preset : nullptr), model_.document().package(),
                               ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 1080, 30),
                               QDir(*folder).filePath(name), std::nullopt, {}};
        ExportJobs::enqueue(*queue_, std::move(job));
    }
    model_.session().setMessage(tr("Exporting %n clips in the background.", nullptr, int(number)));
    accept();
}

void ShortClipsSheet::done(int result) {
    finding_.reset();
    QDialog::done(result);
}

} // namespace vistrel
