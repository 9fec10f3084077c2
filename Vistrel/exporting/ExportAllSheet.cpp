#include "Vistrel/exporting/ExportAllSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportBranding.h"
#include "Vistrel/exporting/ExportJobs.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/exporting/ExportNaming.h"
#include "Vistrel/exporting/ExportSheet.h"
#include "Vistrel/exporting/ExportTexts.h"
#include "Vistrel/platform/FileReveal.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

using Job = ExportQueue::Job;

QWidget* formRow(const QString& title, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* label = new ExportText(title, 13, QFont::Normal, VColor::text, row);
    label->setFixedWidth(170);
    label->setWordWrap(true);
    layout->addWidget(label);
    control->setParent(row);
    control->setAccessibleName(title);
    layout->addWidget(control, 1, Qt::AlignLeft);
    return row;
}

// One file of the batch with its state: a bar while it runs, a mark once it ended.
QWidget* jobRow(const Job& job, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("exportAll.row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    switch (job.status) {
    case Job::Status::running: {
        auto* bar = new ExportProgressBar(job.progress, row);
        bar->setFixedWidth(90);
        bar->setAccessibleName(ExportAllSheet::tr("Exporting"));
        layout->addWidget(bar);
        break;
    }
    case Job::Status::done:
        layout->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 14, VColor::green, row));
        break;
    case Job::Status::failed:
        layout->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 14, VColor::coral, row));
        break;
    case Job::Status::cancelled:
        layout->addWidget(new SymbolView(QStringLiteral("xmark.circle"), 14, VColor::muted, row));
        break;
    }
    auto* title = new ExportText(job.title, 13, QFont::Normal, VColor::text, row);
    layout->addWidget(title, 1);
    if (job.status == Job::Status::failed) {
        auto* failure = new ExportText(job.failure, 11, QFont::Normal, VColor::coral, row);
        failure->setWordWrap(true);
        failure->setMaximumWidth(220);
        layout->addWidget(failure);
    }
    return row;
}

void clear(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

ExportAllSheet::Dialogs ExportAllSheet::Dialogs::desktop() {
    Dialogs dialogs;
    dialogs.chooseFolder = [](QWidget* parent, const QString& folder) -> std::optional<QString> {
        const QString chosen = ThemedFileDialog::existingFolder(parent, ExportAllSheet::tr("Choose"), folder);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };
    dialogs.confirmReplace = ExportSheet::Dialogs::desktop().confirmReplace;
    return dialogs;
}

ExportAllSheet::ExportAllSheet(EditorModel& model, ExportQueue& queue, std::shared_ptr<FileReveal> reveal,
                               bool uiTesting, QWidget* parent, Dialogs dialogs)
    : QDialog(parent), model_(model), queue_(queue), reveal_(std::move(reveal)), uiTesting_(uiTesting),
      dialogs_(std::move(dialogs)), folder_(ExportAllBatch::defaultFolder(uiTesting)) {
    setObjectName(QStringLiteral("exportAll.sheet"));
    setWindowTitle(tr("Export all versions"));
    setFixedWidth(600);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    column->addWidget(
        new ExportText(tr("Export all versions"), 20, QFont::DemiBold, VColor::text, this, ExportText::Face::display));
    setup_ = makeSetup();
    progress_ = makeProgress();
    progress_->hide();
    column->addWidget(setup_);
    column->addWidget(progress_);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ExportAllSheet::refreshSetup);
    connect(&queue_, &ExportQueue::jobsChanged, this, &ExportAllSheet::refreshBatch);
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(enter, &QShortcut::activated, this, [this] {
        if (!batch_) {
            if (start_->isEnabled()) start();
        } else if (ExportAllBatch::allFinished(queue_.jobsInBatch(*batch_))) {
            accept();
        }
    });
    ThemeContext::follow(this, ThemeScope::matched);
    refreshSetup();
}

ExportSettings ExportAllSheet::choice() const {
    ExportSettings settings;
    settings.format = ExportSettings::Format::mp4;
    settings.height = height_->selection().toInt();
    settings.codec = ExportSettings::Codec(codec_->selection().toInt());
    settings.frameRate = frameRate_->selection().toInt();
    return settings;
}

bool ExportAllSheet::brandingApplies() const {
    return brandIt_->isChecked() && !ExportBranding::projectHasCards(model_.document().project());
}

Project ExportAllSheet::exportProject() const {
    const Project& project = model_.document().project();
    if (!brandingApplies()) return project;
    const BrandStore brands = BrandStore::inSupportFolder();
    return ExportBranding::brandedCopy(project, model_.document().log(), brands.brands(), brands.defaultBrandID());
}

double ExportAllSheet::durationOf(const Project& exported) const {
    // The new cards' holds lengthen a branded copy.
    const double duration = brandingApplies() ? exported.timeMap().outputDuration()
                                              : model_.document().timeMap().outputDuration();
    return std::isfinite(duration) && duration > 0 ? duration : 0;
}

double ExportAllSheet::planDuration() const {
    return durationOf(exportProject());
}

std::vector<Exporter::VersionExport> ExportAllSheet::planRows() const {
    const Project exported = exportProject();
    return Exporter::planVersionExports(exported, folder_, choice(), alsoGIF_->isChecked(), durationOf(exported));
}

QWidget* ExportAllSheet::makeSetup() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* files = new QWidget(page);
    files->setObjectName(QStringLiteral("exportAll.files"));
    files->setAccessibleName(tr("Files to export"));
    files_ = new QVBoxLayout(files);
    files_->setContentsMargins(0, 0, 0, 0);
    files_->setSpacing(6);
    column->addWidget(files);

    height_ = new VChipGroup({{720, QStringLiteral("720p")}, {1080, QStringLiteral("1080p")},
                              {1440, QStringLiteral("1440p")}, {2160, QStringLiteral("4K")}},
                             1080, [](const QVariant& v) { return QStringLiteral("exportAll.height.") + v.toString(); });
    codec_ = new VChipGroup({{int(ExportSettings::Codec::h264), tr("H.264 (most compatible)")},
                             {int(ExportSettings::Codec::hevc), tr("HEVC (smaller files)")}},
                            int(ExportSettings::Codec::h264),
                            [](const QVariant& v) { return QStringLiteral("exportAll.codec.") + v.toString(); });
    frameRate_ = new VChipGroup({{30, tr("30 fps")}, {60, tr("60 fps")}}, 30,
                                [](const QVariant& v) { return QStringLiteral("exportAll.frameRate.") + v.toString(); });
    alsoGIF_ = new VToggle(tr("Also a GIF of each version"));
    alsoGIF_->setObjectName(QStringLiteral("exportAll.alsoGIF"));
    brandIt_ = new VToggle(QString());
    brandIt_->setObjectName(QStringLiteral("exportAll.brandIt"));
    brandIt_->setToolTip(tr("Adds your default brand kit's cards to these files only; the project doesn't change."));
    connect(brandIt_, &QAbstractButton::toggled, this, &ExportAllSheet::refreshSetup);
    for (VChipGroup* group : {height_, codec_, frameRate_})
        connect(group, &VChipGroup::selectionChanged, this, &ExportAllSheet::refreshSetup);
    connect(alsoGIF_, &QAbstractButton::toggled, this, &ExportAllSheet::refreshSetup);
    column->addWidget(formRow(tr("Resolution"), height_, page));
    column->addWidget(formRow(tr("Codec"), codec_, page));
    column->addWidget(formRow(tr("Frame rate"), frameRate_, page));
    column->addWidget(formRow(tr("Also a GIF of each version"), alsoGIF_, page));
    const QString kit = BrandStore::inSupportFolder().defaultBrand().name;
    brandRow_ = formRow(tr("Brand it with “%1” (title, chapter and end cards)").arg(kit), brandIt_, page);
    column->addWidget(brandRow_);

    auto* folderRow = new QWidget(page);
    auto* folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->setSpacing(8);
    folderText_ = new ExportText(QString(), 12, QFont::Normal, VColor::muted, folderRow);
    folderText_->setObjectName(QStringLiteral("exportAll.folder"));
    folderText_->setMinimumWidth(10);
    folderLayout->addWidget(folderText_, 1);
    chooseFolder_ = new VButton(tr("Choose…"), VButton::Kind::ghost, folderRow);
    chooseFolder_->setCompact(true);
    chooseFolder_->setAccessibleName(tr("Choose the export folder"));
    connect(chooseFolder_, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<QString> chosen = dialogs_.chooseFolder(this, folder_)) setFolder(*chosen);
    });
    folderLayout->addWidget(chooseFolder_);
    column->addWidget(formRow(tr("Folder"), folderRow, page));

    auto* footer = new QHBoxLayout;
    footer_ = new ExportText(QString(), 12, QFont::Normal, VColor::muted, page);
    footer->addWidget(footer_, 1);
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, page);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    start_ = new VButton(QString(), VButton::Kind::primary, page);
    start_->setObjectName(QStringLiteral("exportAll.start"));
    connect(start_, &QAbstractButton::clicked, this, &ExportAllSheet::start);
    footer->addWidget(start_);
    column->addLayout(footer);
    return page;
}

QWidget* ExportAllSheet::makeProgress() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The outcome's mark is drawn beside the words, so assistive technologies read only the words.
    summaryRow_ = new QWidget(page);
    auto* summaryLayout = new QHBoxLayout(summaryRow_);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(6);
    summaryMark_ = new SymbolView(QStringLiteral("checkmark.circle.fill"), 15, VColor::green, summaryRow_);
    summaryLayout->addWidget(summaryMark_);
    summary_ = new ExportText(QString(), 15, QFont::DemiBold, VColor::green, summaryRow_);
    summary_->setObjectName(QStringLiteral("exportAll.summary"));
    summaryLayout->addWidget(summary_, 1);
    column->addWidget(summaryRow_);
    progressLabel_ = new ExportText(QString(), 13, QFont::Normal, VColor::text, page);
    column->addWidget(progressLabel_);
    auto* bar = new ExportProgressBar(0, page);
    bar->setObjectName(QStringLiteral("exportAll.progress"));
    progressBar_ = bar;
    column->addWidget(bar);
    batchRows_ = new QVBoxLayout;
    batchRows_->setSpacing(6);
    column->addLayout(batchRows_);

    runningFooter_ = new QWidget(page);
    auto* running = new QHBoxLayout(runningFooter_);
    running->setContentsMargins(0, 6, 0, 0);
    running->addWidget(new ExportText(tr("Two render at a time; the rest wait their turn."), 11, QFont::Normal,
                                      VColor::muted, runningFooter_),
                       1);
    auto* cancelAll = new VButton(tr("Cancel all"), VButton::Kind::record, runningFooter_);
    cancelAll->setObjectName(QStringLiteral("exportAll.cancelAll"));
    connect(cancelAll, &QAbstractButton::clicked, this, &ExportAllSheet::cancelAll);
    running->addWidget(cancelAll);
    auto* hide = new VButton(tr("Hide"), VButton::Kind::ghost, runningFooter_);
    hide->setToolTip(tr("Keep exporting in the background"));
    connect(hide, &QAbstractButton::clicked, this, &QDialog::reject);
    running->addWidget(hide);
    column->addWidget(runningFooter_);

    finishedFooter_ = new QWidget(page);
    auto* finished = new QHBoxLayout(finishedFooter_);
    finished->setContentsMargins(0, 6, 0, 0);
    finished->addStretch(1);
    auto* show = new VButton(tr("Show in File Manager"), VButton::Kind::ghost, finishedFooter_);
    show->setObjectName(QStringLiteral("exportAll.reveal"));
    connect(show, &QAbstractButton::clicked, this, &ExportAllSheet::reveal);
    finished->addWidget(show);
    auto* done = new VButton(tr("Done"), VButton::Kind::primary, finishedFooter_);
    done->setObjectName(QStringLiteral("exportAll.done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    finished->addWidget(done);
    column->addWidget(finishedFooter_);
    return page;
}

void ExportAllSheet::setFolder(const QString& folder) {
    folder_ = folder;
    refreshSetup();
}

void ExportAllSheet::setAlsoGIF(bool on) {
    alsoGIF_->setChecked(on);
}

void ExportAllSheet::setBrandIt(bool on) {
    brandIt_->setChecked(on);
}

void ExportAllSheet::refreshSetup() {
    if (batch_) return;
    brandRow_->setVisible(!ExportBranding::projectHasCards(model_.document().project()));
    const double duration = planDuration();
    const bool gifAllowed = duration <= Exporter::longestAcceptedGIFSeconds;
    alsoGIF_->setEnabled(gifAllowed);
    alsoGIF_->setToolTip(gifAllowed ? tr("A looping GIF next to each MP4")
                                    : tr("GIFs are limited to %1 seconds.").arg(Exporter::maxGIFSeconds));
    const std::vector<Exporter::VersionExport> rows = planRows();
    clear(files_);
    for (const Exporter::VersionExport& row : rows) {
        auto* line = new QWidget(files_->parentWidget());
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const bool gif = row.settings.format == ExportSettings::Format::gif;
        layout->addWidget(new SymbolView(gif ? QStringLiteral("photo.on.rectangle") : QStringLiteral("film"), 14,
                                               VColor::muted, line));
        layout->addWidget(new ExportText(row.fileName, 13, QFont::Normal, VColor::text, line), 1);
        files_->addWidget(line);
        line->show(); // counted by adjustSize() below, not only once the layout shows it
    }
    const QString override = ExportAllBatch::folderOverride(uiTesting_);
    if (!override.isEmpty()) folder_ = override;
    chooseFolder_->setEnabled(override.isEmpty());
    folderText_->setText(QFontMetrics(folderText_->font()).elidedText(QDir::toNativeSeparators(folder_), Qt::ElideMiddle, 300));
    footer_->setText(tr("%n files · %1 each", nullptr, int(rows.size())).arg(ExportTexts::lengthText(duration)));
    start_->setText(tr("Export %1").arg(rows.size()));
    start_->setEnabled(duration >= 0.05 && !rows.empty());
    adjustSize();
}

void ExportAllSheet::start() {
    QDir().mkpath(folder_);
    const std::vector<Exporter::VersionExport> rows = planRows();
    QStringList paths;
    for (const Exporter::VersionExport& row : rows)
        paths << row.destination;
    const auto confirm = [this](const QString& question, const QStringList& names) {
        return dialogs_.confirmReplace(this, question, names);
    };
    if (!ExportNaming::mayReplace(paths, confirm)) return;
    if (ExportAllBatch::folderOverride(uiTesting_).isEmpty())
        standardSettingsSuite()->setText(ExportSheet::lastDirectoryKey, folder_);
    model_.sync().save();
    const QUuid batch = QUuid::createUuid();
    QPointer<EditorModel> model(&model_);
    for (const Exporter::VersionExport& row : rows)
        ExportJobs::enqueue(queue_, {row.project, model_.document().package(), row.settings, row.destination, batch,
                                     [model](const QString& message) {
                                         if (model) model->session().setMessage(message);
                                     }});
    plannedCount_ = int(rows.size());
    batch_ = batch;
    setup_->hide();
    progress_->show();
    refreshBatch();
}

void ExportAllSheet::refreshBatch() {
    if (!batch_) return;
    const std::vector<Job> jobs = queue_.jobsInBatch(*batch_);
    const bool finished = ExportAllBatch::allFinished(jobs);
    clear(batchRows_);
    for (const Job& job : jobs) {
        QWidget* row = jobRow(job, progress_);
        batchRows_->addWidget(row);
        row->show(); // counted by adjustSize() below
    }
    progressLabel_->setVisible(!finished);
    progressBar_->setVisible(!finished);
    runningFooter_->setVisible(!finished);
    finishedFooter_->setVisible(finished);
    summaryRow_->setVisible(finished);
    progressLabel_->setText(tr("Exporting %n files · %1 done", nullptr, int(plannedCount_)).arg(ExportAllBatch::finishedCount(jobs)));
    static_cast<ExportProgressBar*>(progressBar_)->setValue(ExportAllBatch::overallProgress(jobs));
    const bool allDone = ExportAllBatch::donePaths(jobs).size() == qsizetype(jobs.size());
    summary_->setText(ExportAllBatch::summary(jobs));
    summary_->setAccessibleName(summary_->text());
    summary_->setColor(allDone ? VColor::green : VColor::warning);
    summaryMark_->setName(allDone ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle"));
    summaryMark_->setColor(allDone ? VColor::green : VColor::warning);
    adjustSize();
}

void ExportAllSheet::cancelAll() {
    if (batch_) queue_.cancelBatch(*batch_);
}

void ExportAllSheet::reveal() {
    if (!reveal_ || !batch_) return;
    const QStringList done = ExportAllBatch::donePaths(queue_.jobsInBatch(*batch_));
    // Every written file selected; without one the folder itself.
    if (done.isEmpty())
        reveal_->reveal(folder_);
    else
        reveal_->revealItems(done);
}

} // namespace vistrel
