#include "Vistrel/studio/sheets/PrivacyScanSheet.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/studio/sheets/SheetRows.h"

#include "Render/vision/VideoPrivacyScan.h"
#include "VistrelCore/privacy/SpokenPrivacyScan.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vistrel {

namespace {

using Kind = PIIDetector::Kind;

// The scan's outcome as it reaches the main thread.
struct Outcome {
    std::optional<std::vector<PIIFinding>> findings;
    std::optional<QString> error; // none with no findings: cancelled
};

// What the narration says within the span the screen scan reads, merged into its findings by
// start; a spoken item says when it is heard and offers no blur.
std::vector<PIIFinding> withSpokenFindings(std::vector<PIIFinding> findings, const Project& project,
                                           const PIIDetector::Kinds& kinds) {
    if (!project.transcript) return findings;
    const TimeRange span(project.timeline.trimStart, project.timeline.trimEnd.value_or(project.sourceDuration));
    std::vector<PIIFinding> spoken = SpokenPrivacyScan::scan(*project.transcript, kinds, span);
    findings.insert(findings.end(), spoken.begin(), spoken.end());
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PIIFinding& a, const PIIFinding& b) { return a.range.start < b.range.start; });
    return findings;
}

bool isSpoken(const PIIFinding& finding) { return finding.source == PIIFinding::Source::speech; }

QWidget* labelWithSymbol(const QString& symbol, VLabel* label, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new SymbolView(symbol, 16, label->color(), row));
    label->setParent(row);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

PrivacyScanSheet::Scanner PrivacyScanSheet::recordingScanner() {
    return [](const Project& project, const QString& folder, const PIIDetector::Kinds& kinds,
              const Progress& progress, const Cancelled& cancelled) {
        return VideoPrivacyScan::scan(project, folder, kinds, 1.0, progress, cancelled);
    };
}

PrivacyScanSheet::PrivacyScanSheet(EditorModel& model, QWidget* parent, Scanner scanner)
    : QDialog(parent), model_(model), scanner_(std::move(scanner)), kinds_(PIIDetector::defaultKinds()) {
    setObjectName(QStringLiteral("privacy.sheet"));
    setWindowTitle(tr("Privacy scan"));
    setFixedWidth(560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    auto* title = new VLabel(tr("Privacy scan"), {.size = 20, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(labelWithSymbol(QStringLiteral("eye.slash"), title, this));
    column->addWidget(new VLabel(tr("Vistrel reads the text in your recording and looks for faces, on this computer, "
                                    "to find things you may not want to share. Review the results, then blur them — "
                                    "the blur follows the text or face if it moves."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    kindsBox_ = makeKinds();
    column->addWidget(kindsBox_);

    progressBox_ = new QWidget(this);
    auto* progressColumn = new QVBoxLayout(progressBox_);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    progressColumn->setSpacing(6);
    progressColumn->addWidget(new VLabel(tr("Reading the screen…"), {.size = 13}, progressBox_));
    progressBar_ = new ExportProgressBar(0, progressBox_);
    progressBar_->setAccessibleName(tr("Reading the screen…"));
    progressColumn->addWidget(progressBar_);
    column->addWidget(progressBox_);

    findingsBox_ = new QWidget(this);
    auto* findingsColumn = new QVBoxLayout(findingsBox_);
    findingsColumn->setContentsMargins(0, 0, 0, 0);
    findingsColumn->setSpacing(8);
    summary_ = new VLabel(QString(), {.size = 14, .weight = QFont::DemiBold}, findingsBox_);
    findingsColumn->addWidget(summary_);
    findingRows_ = new SheetRows(220, findingsBox_);
    findingsColumn->addWidget(findingRows_);
    spokenNote_ = new VLabel(tr("A blur can't hide what is said: jump to each spoken item and cut it from the recording."),
                             {.size = 11.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, findingsBox_);
    findingsColumn->addWidget(spokenNote_);
    column->addWidget(findingsBox_);

    nothingFound_ = new VLabel(tr("Nothing sensitive found."), {.size = 13}, this);
    column->addWidget(nothingFound_);
    errorLabel_ = new VLabel(QString(), {.size = 13, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(errorLabel_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    scanAgain_ = new VButton(tr("Scan again"), VButton::Kind::ghost, this);
    connect(scanAgain_, &QAbstractButton::clicked, this, &PrivacyScanSheet::scanAgain);
    buttons->addWidget(scanAgain_);
    buttons->addStretch(1);
    auto* close = new VButton(tr("Close"), VButton::Kind::ghost, this);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    primary_ = new VButton(tr("Scan recording"), VButton::Kind::primary, this);
    primary_->setObjectName(QStringLiteral("privacy.scan"));
    connect(primary_, &QAbstractButton::clicked, this, [this] {
        if (findings_)
            blurSelected();
        else
            scan();
    });
    buttons->addWidget(primary_);
    column->addLayout(buttons);
    new ReturnKeyButton(this, primary_);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

PrivacyScanSheet::~PrivacyScanSheet() {
    stopScan();
}

QWidget* PrivacyScanSheet::makeKinds() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VLabel(tr("Look for"), {.size = 14, .weight = QFont::DemiBold}, box));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    int index = 0;
    for (const Kind kind : PIIDetector::kAllKinds) {
        auto* check = new QCheckBox(PIIDetector::localizedTitle(kind), box);
        check->setObjectName(QStringLiteral("privacy.kind.") + PIIDetector::rawValue(kind));
        switch (kind) {
        case Kind::money:
            check->setToolTip(tr("Off by default: prices and totals are rarely private. Turn on to blur amounts too."));
            break;
        case Kind::name:
            check->setToolTip(tr("Off by default: it guesses from the text, so it can mark ordinary words too."));
            break;
        default:
            check->setToolTip(PIIDetector::localizedTitle(kind));
        }
        check->setChecked(kinds_.contains(kind));
        connect(check, &QCheckBox::toggled, this, [this, kind](bool on) { setKind(kind, on); });
        kindBoxes_[kind] = check;
        grid->addWidget(check, index / 2, index % 2);
        ++index;
    }
    column->addLayout(grid);
    // The name finder is careful rather than thorough: say so, so a clean result is not taken
    // to mean the recording names nobody.
    nameNote_ = new VLabel(tr("Names are found where a common first name stands beside a capitalised word, so "
                              "some names may be missed."),
                           {.size = 11.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, box);
    column->addWidget(nameNote_);
    return box;
}

void PrivacyScanSheet::setKind(Kind kind, bool on) {
    if (on)
        kinds_.insert(kind);
    else
        kinds_.erase(kind);
    if (QCheckBox* check = kindBoxes_[kind]; check->isChecked() != on) check->setChecked(on);
    refresh();
}

void PrivacyScanSheet::setSelected(const QUuid& id, bool on) {
    if (on)
        selected_.insert(id);
    else
        selected_.remove(id);
    refresh();
}

QString PrivacyScanSheet::timeSpan(const PIIFinding& finding, EditorModel& model) {
    const TimeMap map = model.document().timeMap();
    return clockText(map.outputTime(finding.range.start)) + QStringLiteral("–") +
           clockText(map.outputTime(finding.range.end));
}

void PrivacyScanSheet::scan() {
    if (scanning_ || kinds_.empty()) return;
    stopScan();
    scanning_ = true;
    progress_ = 0;
    error_.clear();
    auto stop = std::make_shared<std::atomic_bool>(false);
    stop_ = stop;
    QPointer<PrivacyScanSheet> self(this);
    auto* watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher, stop] {
        watcher->deleteLater();
        if (stop_ != stop) return; // a later scan or the closing sheet took over
        const Outcome outcome = watcher->result();
        scanning_ = false;
        if (outcome.findings) {
            findings_ = outcome.findings;
            selected_.clear();
            for (const PIIFinding& finding : *findings_)
                if (!isSpoken(finding)) selected_.insert(finding.id);
            rebuildFindings();
        } else if (outcome.error) {
            error_ = *outcome.error;
        }
        refresh();
    });
    const Progress progress = [self, stop](double fraction) {
        QMetaObject::invokeMethod(qApp, [self, stop, fraction] {
            if (!self || self->stop_ != stop) return;
            self->progress_ = fraction;
            self->progressBar_->setValue(fraction);
        });
    };
    watcher->setFuture(QtConcurrent::run([scanner = scanner_, project = model_.document().project(),
                                          folder = model_.document().package().url, kinds = kinds_, progress,
                                          stop]() -> Outcome {
        try {
            std::vector<PIIFinding> seen = scanner(project, folder, kinds, progress, [stop] { return stop->load(); });
            return {withSpokenFindings(std::move(seen), project, kinds), std::nullopt};
        } catch (const CancellationError&) {
            return {};
        } catch (const std::exception& error) {
            return {std::nullopt, describe(error)};
        }
    }));
    refresh();
}

void PrivacyScanSheet::stopScan() {
    if (stop_) stop_->store(true);
    stop_.reset();
    scanning_ = false;
}

void PrivacyScanSheet::blurSelected() {
    if (!findings_) return;
    std::vector<PIIFinding> chosen;
    for (const PIIFinding& finding : *findings_)
        if (selected_.contains(finding.id)) chosen.push_back(finding);
    if (chosen.empty()) return;
    model_.blurs().blurSensitiveInfo(chosen);
    accept();
}

void PrivacyScanSheet::scanAgain() {
    findings_.reset();
    refresh();
}

void PrivacyScanSheet::done(int result) {
    stopScan();
    QDialog::done(result);
}

void PrivacyScanSheet::rebuildFindings() {
    findingRows_->clear();
    if (!findings_) return;
    // Ticks and the spoken mark share one column, so the texts beside them line up.
    const int markWidth = std::max(QCheckBox().sizeHint().width(), 16);
    for (const PIIFinding& finding : *findings_) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("privacy.finding"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 2, 0, 2);
        layout->setSpacing(10);
        const bool spoken = isSpoken(finding);
        if (spoken) {
            // A blur cannot hide what is heard: the row marks it as said and offers the jump only.
            auto* heard = new SymbolView(QStringLiteral("waveform"), 16, VColor::muted, row);
            heard->setToolTip(tr("Said in the narration"));
            heard->setFixedWidth(markWidth);
            layout->addWidget(heard);
        } else {
            auto* check = new QCheckBox(row);
            check->setAccessibleName(tr("Blur %1 %2").arg(PIIDetector::localizedTitle(finding.kind), finding.maskedText()));
            check->setChecked(selected_.contains(finding.id));
            connect(check, &QCheckBox::toggled, this, [this, id = finding.id](bool on) { setSelected(id, on); });
            check->setFixedWidth(markWidth);
            layout->addWidget(check);
        }
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new VLabel(finding.maskedText(), {.size = 13, .family = ThemeFonts::Family::mono}, row));
        const QString when = spoken ? tr("said at %1").arg(clockText(model_.document().timeMap().outputTime(finding.range.start)))
                                    : timeSpan(finding, model_);
        texts->addWidget(new VLabel(PIIDetector::localizedTitle(finding.kind) + QStringLiteral(" · ") + when,
                                    {.size = 11.5, .color = VColor::muted}, row));
        layout->addLayout(texts, 1);
        auto* jump = new VButton(tr("Jump to this moment"),
                                 VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                  .symbol = QStringLiteral("play.fill")},
                                 row);
        jump->setToolTip(tr("Jump to this moment"));
        connect(jump, &QAbstractButton::clicked, this, [this, start = finding.range.start] {
            model_.playback().seek(model_.document().timeMap().outputTime(start));
        });
        layout->addWidget(jump);
        findingRows_->add(row);
    }
}

void PrivacyScanSheet::refresh() {
    const bool choosing = !findings_.has_value();
    kindsBox_->setVisible(choosing);
    nameNote_->setVisible(kinds_.contains(Kind::name));
    progressBox_->setVisible(scanning_);
    progressBar_->setValue(progress_);
    const bool found = findings_ && !findings_->empty();
    findingsBox_->setVisible(!scanning_ && found);
    spokenNote_->setVisible(found && std::any_of(findings_->begin(), findings_->end(), isSpoken));
    if (found)
        summary_->setText(tr("%1 found · %2 selected").arg(findings_->size()).arg(selected_.size()));
    nothingFound_->setVisible(!scanning_ && findings_ && findings_->empty());
    errorLabel_->setText(error_);
    errorLabel_->setVisible(!error_.isEmpty());
    scanAgain_->setVisible(findings_ && !scanning_);
    if (choosing) {
        primary_->setText(tr("Scan recording"));
        primary_->setVisible(true);
        primary_->setEnabled(!kinds_.empty() && !scanning_);
    } else {
        primary_->setText(tr("Blur %n items", nullptr, int(selected_.size())));
        primary_->setVisible(found);
        primary_->setEnabled(!selected_.empty());
    }
    adjustSize();
}

} // namespace vistrel
