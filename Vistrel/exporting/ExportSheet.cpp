#include "Vistrel/exporting/ExportSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportJobs.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/exporting/ExportMeasurer.h"
#include "Vistrel/exporting/ExportNaming.h"
#include "Vistrel/exporting/ExportPreview.h"
#include "Vistrel/exporting/ExportSettingsColumn.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/exporting/ExportTexts.h"
#include "Render/export/CaptionFiles.h"
#include "Render/export/FrameImages.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int kPreviewShortSide = 360;

QWidget* rule(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("export.rule"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    return line;
}

// A filled area in a palette colour that follows the theme.
class Surface : public QWidget {
public:
    Surface(VColor color, QWidget* parent) : QWidget(parent), color_(std::move(color)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color_.color(ThemeContext::of(this).palette));
    }

private:
    VColor color_;
};

// The header's icon: the export symbol on the brand fill.
class HeaderIcon : public QWidget {
public:
    explicit HeaderIcon(QWidget* parent) : QWidget(parent) { setFixedSize(34, 34); }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& theme = ThemeContext::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(BrandColors::gradient(QRectF(rect())));
        painter.drawPath(ThemePainting::rounded(QRectF(rect()), ThemeMetrics::radius(theme, 10)));
        const QColor ink = theme.theme() == AppTheme::midnight ? QColor(Qt::white)
                                                               : ThemeContext::windowBackground(theme);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(9, 9, -9, -9), QStringLiteral("square.and.arrow.up"), ink);
    }
};

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

ExportSheet::Dialogs ExportSheet::Dialogs::desktop() {
    Dialogs dialogs;
    dialogs.chooseFile = [](QWidget* parent, const Save& save) -> std::optional<QString> {
        ThemedFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The whole path: a bare name would let the dialog fall back to its own folder.
        if (!save.folder.isEmpty()) dialog.setDirectory(save.folder);
        dialog.selectFile(save.folder.isEmpty() ? save.proposedName : QDir(save.folder).filePath(save.proposedName));
        if (!save.filter.isEmpty()) dialog.setNameFilter(save.filter);
        if (!save.acceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, save.acceptLabel);
        if (!save.message.isEmpty()) dialog.setWindowTitle(save.message);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front();
    };
    dialogs.confirmReplace = [](QWidget* parent, const QString& question, const QStringList& names) {
        QMessageBox box(parent);
        box.setIcon(QMessageBox::Warning);
        box.setText(question);
        box.setInformativeText(names.join(u'\n'));
        QPushButton* replace = box.addButton(ExportSheet::tr("Replace"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(replace);
        box.exec();
        return box.clickedButton() == replace;
    };
    return dialogs;
}

ExportSheet::ExportSheet(EditorModel& model, ExportQueue& queue, ExportChoice::Start start, QWidget* parent,
                         Dialogs dialogs)
    : QDialog(parent), model_(model), queue_(queue), dialogs_(std::move(dialogs)),
      choice_(new ExportChoice(start, this)),
      measurer_(new ExportMeasurer(model_.document().package(), {}, this)) {
    setObjectName(QStringLiteral("export.sheet"));
    setWindowTitle(tr("Export"));
    // Its size at the least; the settings column takes what the user adds.
    setMinimumSize(sheetSize);
    resize(sheetSize);
    choice_->setProject(model_.document().project(), model_.document().timeMap().outputDuration());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(rule(Qt::Horizontal, this));
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(makeLeftColumn());
    body->addWidget(rule(Qt::Vertical, this));
    settings_ = new ExportSettingsColumn(
        *choice_, [this](bool vtt, const std::optional<QString>& language) { saveCaptions(vtt, language); }, this);
    body->addWidget(settings_, 1);
    column->addLayout(body, 1);
    column->addWidget(rule(Qt::Horizontal, this));
    column->addWidget(makeFooter());

    choice_->setMeasuredEstimate([this](const Project& project, const ExportSettings& settings) {
        return measurer_->result(ExportMeasurer::key(model_.document().revision(), project, settings));
    });
    connect(choice_, &ExportChoice::changed, this, &ExportSheet::refresh);
    connect(measurer_, &ExportMeasurer::measured, this, &ExportSheet::refresh);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ExportSheet::followModel);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

ExportSheet::~ExportSheet() = default;

QWidget* ExportSheet::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(12);
    row->addWidget(new HeaderIcon(header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    auto* title = new ExportText(tr("Export"), 17, QFont::DemiBold, VColor::text, header, ExportText::Face::display);
    titles->addWidget(title);
    subtitle_ = new ExportText(QString(), 12.5, QFont::Normal, VColor::muted, header);
    subtitle_->setObjectName(QStringLiteral("export.subtitle"));
    titles->addWidget(subtitle_);
    row->addLayout(titles, 1);
    row->addSpacing(8);
    row->addWidget(new ExportKeyCap(QStringLiteral("esc"), header));
    auto* close = new VCardButton(header);
    close->setObjectName(QStringLiteral("export.close"));
    close->setRadius(9);
    close->setFixedSize(34, 34);
    close->setAccessibleName(tr("Close"));
    close->setToolTip(tr("Close (Esc)"));
    auto* closeLayout = new QHBoxLayout(close);
    closeLayout->setContentsMargins(0, 0, 4, 4);
    auto* mark = new SymbolView(QStringLiteral("xmark"), 12, VColor::muted, close);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    closeLayout->addWidget(mark, 0, Qt::AlignCenter);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return header;
}

QWidget* ExportSheet::makeLeftColumn() {
    auto* left = new Surface(VColor::sidebar, this);
    left->setFixedWidth(340);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);
    preview_ = new ExportPreview(left);
    column->addWidget(preview_);
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    lengthTile_ = new ExportEstimateTile(tr("Length"), left);
    lengthTile_->setObjectName(QStringLiteral("export.estimate.length"));
    sizeTile_ = new ExportEstimateTile(tr("File size"), left);
    sizeTile_->setObjectName(QStringLiteral("export.estimate.size"));
    pixelsTile_ = new ExportEstimateTile(tr("Frame size"), left);
    pixelsTile_->setObjectName(QStringLiteral("export.estimate.pixels"));
    timeTile_ = new ExportEstimateTile(tr("Time to export"), left);
    timeTile_->setObjectName(QStringLiteral("export.estimate.time"));
    grid->addWidget(lengthTile_, 0, 0);
    grid->addWidget(sizeTile_, 0, 1);
    grid->addWidget(pixelsTile_, 1, 0);
    grid->addWidget(timeTile_, 1, 1);
    column->addLayout(grid);
    targetSummary_ = new ExportText(QString(), 12, QFont::Normal, VColor::muted, left);
    targetSummary_->setWordWrap(true);
    column->addWidget(targetSummary_);
    notes_ = new QWidget(left);
    notesLayout_ = new QVBoxLayout(notes_);
    notesLayout_->setContentsMargins(0, 0, 0, 0);
    notesLayout_->setSpacing(6);
    column->addWidget(notes_);
    column->addStretch(1);
    return left;
}

QWidget* ExportSheet::makeFooter() {
    auto* footer = new Surface(VColor::sidebar, this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(18, 12, 18, 12);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("folder"), 14, VColor::muted, footer));
    output_ = new ExportText(QString(), 12.5, QFont::Normal, VColor::muted, footer);
    output_->setObjectName(QStringLiteral("export.output"));
    row->addWidget(output_, 1);
    row->addSpacing(8);
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, footer);
    cancel->setObjectName(QStringLiteral("export.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);
    start_ = new VButton(tr("Export…"), {.kind = VButton::Kind::primary, .symbol = QStringLiteral("square.and.arrow.up")},
                         footer);
    start_->setKeyCap(tr("Ctrl+Enter"));
    start_->setObjectName(QStringLiteral("export.start"));
    start_->setToolTip(tr("Export (Enter or Ctrl+Enter)"));
    connect(start_, &QAbstractButton::clicked, this, &ExportSheet::startExport);
    row->addWidget(start_);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                     QKeySequence(Qt::CTRL | Qt::Key_Return)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (start_->isEnabled()) startExport();
        });
    }
    return footer;
}

void ExportSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (prepared_) return;
    prepared_ = true;
    // Nothing starts with a focus ring; Tab reaches every control.
    settings_->setFocus(Qt::OtherFocusReason);
    choice_->prepare();
    if (choice_->start() == ExportChoice::Start::captions) settings_->scrollToCaptions();
}

void ExportSheet::followModel() {
    choice_->setProject(model_.document().project(), model_.document().timeMap().outputDuration());
}

void ExportSheet::refresh() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    for (QWidget* line : findChildren<QWidget*>(QStringLiteral("export.rule"))) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, VColor::line.color(theme.palette));
        line->setPalette(palette);
    }
    subtitle_->setText(choice_->subtitle());
    preview_->setRatio(choice_->previewRatio());
    preview_->setTag(choice_->previewTag());
    if (choice_->previewKey() != previewKey_) loadPreview();

    measure();
    const std::vector<ExportChoice::Estimate> estimates = choice_->estimates();
    const bool measured = choice_->measured();
    lengthTile_->setValue(ExportTexts::lengthText(estimates.empty() ? 0 : estimates.front().durationSeconds));
    sizeTile_->setValue(measured ? ExportTexts::sizeText(choice_->totalBytes())
                                 : ExportTexts::upToSizeText(choice_->totalBytes()));
    pixelsTile_->setValue(estimates.size() >= 2 ? tr("%n files", nullptr, int(estimates.size()))
                                                : ExportTexts::dimensionsText(estimates.empty() ? QSizeF()
                                                                                                 : estimates.front().size));
    // The table's time is no bound at all: while the samples encode it says so instead.
    timeTile_->setValue(measured || !measurer_->busy() ? ExportTexts::exportTimeText(choice_->totalSeconds())
                                                       : tr("Measuring…"));
    targetSummary_->setText(choice_->targetSummary());
    targetSummary_->setVisible(!targetSummary_->text().isEmpty());

    const QStringList notes = choice_->notes();
    if (notes != shownNotes_) {
        shownNotes_ = notes;
        while (QLayoutItem* item = notesLayout_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const QString& note : notes) {
            auto* line = new QWidget(notes_);
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(6);
            row->addWidget(new SymbolView(QStringLiteral("info.circle"), 12, VColor::muted, line), 0, Qt::AlignTop);
            auto* text = new ExportText(note, 12, QFont::Normal, VColor::muted, line);
            text->setWordWrap(true);
            row->addWidget(text, 1);
            notesLayout_->addWidget(line);
        }
    }
    settings_->refresh();
    output_->setText(choice_->outputSummary());
    start_->setEnabled(choice_->canStart());
}

void ExportSheet::measure() {
    std::vector<ExportMeasurer::Request> requests;
    if (choice_->canStart()) {
        const std::int64_t revision = model_.document().revision();
        for (const Project& project : choice_->estimatedProjects())
            requests.push_back({ExportMeasurer::key(revision, project, choice_->settings()), project, choice_->settings()});
    }
    measurer_->want(std::move(requests));
}

void ExportSheet::loadPreview() {
    previewKey_ = choice_->previewKey();
    const int ticket = ++*previewTicket_;
    const Project project = choice_->exportProject();
    const ProjectPackage package = model_.document().package();
    const double duration = choice_->outputDuration();
    const double at = std::isfinite(duration) ? std::clamp(duration / 3, 0.0, 2.0) : 0;
    QPointer<ExportSheet> self(this);
    std::shared_ptr<int> tickets = previewTicket_;
    QThreadPool::globalInstance()->start([self, tickets, ticket, project, package, at] {
        if (*tickets != ticket) return; // a newer key came first
        QImage image;
        try {
            image = Exporter::frameImage(project, package, kPreviewShortSide, at);
        } catch (...) {
            return; // the tile keeps what it shows
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, tickets, ticket, image] {
                if (self && *tickets == ticket) self->preview_->setImage(image);
            },
            Qt::QueuedConnection);
    });
}

void ExportSheet::startExport() {
    if (!choice_->canStart()) return;
    const Project project = model_.document().project();
    const ExportSettings::Format format = choice_->settings().format;
    const QString extension = fileExtension(format);
    const bool all = choice_->target().kind == ExportChoice::Target::Kind::all;
    const std::shared_ptr<SettingsSuite> preferences = standardSettingsSuite();

    Dialogs::Save save;
    save.folder = ExportAllBatch::defaultFolder(isUITesting());
    if (all) {
        const QString base = ExportNaming::baseName(project);
        save.proposedName = base;
        save.message = tr("Each version gets its format added to the name, like “%1 16x9.%2”.").arg(base, extension);
        save.acceptLabel = tr("Export %1").arg(project.versions().size());
    } else {
        save.proposedName = ExportNaming::proposedName(project, choice_->targetVersion(), format, choice_->aspect());
        save.filter = tr("%1 files (*.%2)").arg(extension.toUpper(), extension);
    }
    const std::optional<QString> chosen = dialogs_.chooseFile(this, save);
    if (!chosen || chosen->isEmpty()) return;
    preferences->setText(lastDirectoryKey, folderOf(*chosen));
    model_.sync().save();

    if (all) {
        const auto destinations = ExportNaming::allVersionDestinations(project, *chosen, format);
        QStringList paths;
        for (const auto& [version, path] : destinations)
            paths << path;
        const auto confirm = [this](const QString& question, const QStringList& names) {
            return dialogs_.confirmReplace(this, question, names);
        };
        if (!ExportNaming::mayReplace(paths, confirm)) return;
        for (const auto& [version, path] : destinations)
            enqueue(project.withVersion(version), path);
    } else {
        enqueue(choice_->exportProject(), *chosen);
    }
    accept();
}

void ExportSheet::enqueue(const Project& project, const QString& destination) {
    QPointer<EditorModel> model(&model_);
    ExportJobs::enqueue(queue_, {project, model_.document().package(), choice_->settings(), destination, std::nullopt,
                                 [model](const QString& message) {
                                     if (model) model->session().setMessage(message);
                                 }});
}

void ExportSheet::saveCaptions(bool vtt, const std::optional<QString>& language) {
    Dialogs::Save save;
    save.proposedName = ExportNaming::captionFileName(model_.document().project(), language, vtt);
    // Captions are documents: they start where guides do, and that is where the next one starts.
    save.folder = ExportAllBatch::documentsFolder(isUITesting());
    const std::optional<QString> chosen = dialogs_.chooseFile(this, save);
    if (!chosen || chosen->isEmpty()) return;
    standardSettingsSuite()->setText(ExportAllBatch::lastDocumentsKey, folderOf(*chosen));
    try {
        Exporter::captionText(model_.document().project(), vtt, language, *chosen);
        model_.session().setMessage(tr("Captions saved."));
    } catch (const std::exception& error) {
        model_.session().setMessage(describe(error));
    }
}

} // namespace vistrel
