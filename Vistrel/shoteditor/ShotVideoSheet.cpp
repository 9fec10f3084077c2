#include "Vistrel/shoteditor/ShotVideoSheet.h"

#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/design/windows/AboveOwnPanels.h"
#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/shoteditor/ShotPanelParts.h"
#include "VistrelCore/shots/ShotVideoPlan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

ShotVideoModel::Environment& sharedEnvironment() {
    static ShotVideoModel::Environment environment;
    return environment;
}

VLabel* rowLabel(const QString& text, QWidget* parent) { return new VLabel(text, {.size = 13}, parent); }

QWidget* row(QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return widget;
}

QString seconds(double value) { return ShotVideoSheet::tr("%1 s").arg(std::lround(value)); }

} // namespace

void ShotVideoSheet::setEnvironment(ShotVideoModel::Environment environment) {
    sharedEnvironment() = std::move(environment);
}

ShotVideoSheet* ShotVideoSheet::present(const ShotPackage& package, const Shot& shot,
                                        const std::optional<QImage>& original, QWidget* over) {
    QWidget* host = over ? over->window() : QApplication::activeWindow();
    if (host && (!host->isVisible() || host->isMinimized())) host = nullptr;
    // A window that already shows a sheet keeps it; this one then stands alone.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool attach = host && !(modal && modal != host && modal->parentWidget() == host);
    auto* sheet = new ShotVideoSheet(package, shot, original, sharedEnvironment(), attach ? host : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    if (attach) {
        sheet->setWindowModality(Qt::WindowModal);
    } else {
        sheet->setWindowFlag(Qt::WindowCloseButtonHint, true);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            sheet->move(screen->availableGeometry().center() - QPoint(sheet->width() / 2, sheet->sizeHint().height() / 2));
    }
    // A pin on the screen never covers the sheet.
    AboveOwnPanels::join(*sheet);
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    return sheet;
}

ShotVideoSheet::ShotVideoSheet(const ShotPackage& package, const Shot& shot, const std::optional<QImage>& original,
                               ShotVideoModel::Environment environment, QWidget* parent)
    : QDialog(parent) {
    if (!environment.askDestination)
        environment.askDestination = [this](const QString& fileName, ShotVideoFormat format) {
            return askDestination(fileName, format);
        };
    model_ = new ShotVideoModel(package, shot, original, std::move(environment));
    QPointer<ShotVideoSheet> self(this);
    model_->setClose([self] {
        if (self) self->done(QDialog::Accepted);
    });
    setObjectName(QStringLiteral("shotVideo.sheet"));
    setWindowTitle(tr("Make a video"));
    setFixedWidth(400);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    QWidget* header = row(this);
    header->layout()->addWidget(new SymbolView(QStringLiteral("film.stack"), 15, VColor::gold, header));
    auto* title = new VLabel(tr("Make a video"), {.size = 15, .weight = QFont::DemiBold}, header);
    title->setHeading(true);
    header->layout()->addWidget(title);
    static_cast<QHBoxLayout*>(header->layout())->addStretch(1);
    column->addWidget(header);
    column->addWidget(new VLabel(tr("A short video of the shot with its look, the camera gliding into its steps. "
                                    "Edit it in Studio or export it."),
                                 {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));

    length_ = new VSlider(tr("Length"), model_->duration(), ShotVideoPlan::kShortestLength,
                          ShotVideoPlan::kLongestLength, &seconds, this);
    length_->setObjectName(QStringLiteral("shotVideo.duration"));
    length_->slider()->setObjectName(QStringLiteral("shotVideo.duration.slider"));
    // The arrow keys move a whole second of the ten the slider spans.
    length_->slider()->setSingleStep(VSlider::kSteps / 10);
    length_->slider()->setPageStep(VSlider::kSteps / 5);
    connect(length_, &VSlider::valueEdited, this, [this](double value) { model_->setDuration(std::round(value)); });
    column->addWidget(length_);

    const auto choice = [this](const QList<VChipGroup::Option>& options, const QVariant& selected, const QString& id,
                               const QString& name) {
        return ShotPanelParts::segment(options, selected, id, name, this, [](const QVariant& value) {
            return value.toString();
        });
    };
    column->addWidget(rowLabel(tr("Motion"), this));
    motion_ = choice({{enumText(ShotVideoMotion::steps), tr("Follow the steps")}, {enumText(ShotVideoMotion::pan), tr("Pan across")}},
                     enumText(model_->motion()), QStringLiteral("shotVideo.motion"), tr("Motion"));
    connect(motion_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        model_->setMotion(ShotVideoModel::storedMotion(value.toString()));
    });
    column->addWidget(motion_);
    motionNote_ = new VLabel(QString(), {.size = 11, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, this);
    motionNote_->setObjectName(QStringLiteral("shotVideo.motionNote"));
    column->addWidget(motionNote_);

    column->addWidget(rowLabel(tr("Shape"), this));
    QList<VChipGroup::Option> shapes;
    for (const ShotVideoAspect aspect : {ShotVideoAspect::r16x9, ShotVideoAspect::r1x1, ShotVideoAspect::r9x16})
        shapes.append({enumText(aspect), enumText(aspect)});
    aspect_ = choice(shapes, enumText(model_->aspect()), QStringLiteral("shotVideo.aspect"), tr("Shape"));
    connect(aspect_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        model_->setAspect(ShotVideoModel::storedAspect(value.toString()));
    });
    column->addWidget(aspect_);

    column->addWidget(rowLabel(tr("Format"), this));
    format_ = choice({{enumText(ShotVideoFormat::mp4), QStringLiteral("MP4")}, {enumText(ShotVideoFormat::gif), QStringLiteral("GIF")}},
                     enumText(model_->format()), QStringLiteral("shotVideo.format"), tr("Format"));
    connect(format_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        model_->setFormat(ShotVideoModel::storedFormat(value.toString()));
    });
    column->addWidget(format_);

    // The status: progress, the failure or notes, or the exported file.
    progressRow_ = new QWidget(this);
    progressRow_->setObjectName(QStringLiteral("shotVideo.progress"));
    auto* progressColumn = new QVBoxLayout(progressRow_);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    progressColumn->setSpacing(6);
    progressColumn->addWidget(new VLabel(tr("Making the video…"), {.size = 11.5, .color = VColor::muted}, progressRow_));
    progressBar_ = new ExportProgressBar(0, progressRow_);
    progressBar_->setAccessibleName(tr("Making the video…"));
    progressColumn->addWidget(progressBar_);
    column->addWidget(progressRow_);

    errorRow_ = row(this);
    errorRow_->setObjectName(QStringLiteral("shotVideo.error"));
    auto* warning = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 13, VColor::gold, errorRow_);
    errorRow_->layout()->addWidget(warning);
    static_cast<QHBoxLayout*>(errorRow_->layout())->setAlignment(warning, Qt::AlignTop);
    errorText_ = new VLabel(QString(), {.size = 11.5, .overflow = VLabel::Overflow::wrap}, errorRow_);
    errorRow_->layout()->addWidget(errorText_);
    static_cast<QHBoxLayout*>(errorRow_->layout())->setStretchFactor(errorText_, 1);
    column->addWidget(errorRow_);

    doneRow_ = row(this);
    doneRow_->setObjectName(QStringLiteral("shotVideo.done"));
    doneRow_->layout()->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 13, VColor::gold, doneRow_));
    doneText_ = new VLabel(QString(), {.size = 11.5, .overflow = VLabel::Overflow::wrap}, doneRow_);
    doneRow_->layout()->addWidget(doneText_);
    static_cast<QHBoxLayout*>(doneRow_->layout())->setStretchFactor(doneText_, 1);
    auto* reveal = new VButton(tr("Show in File Manager"), VButton::Options{VButton::Kind::ghost, VButton::Size::compact}, doneRow_);
    reveal->setObjectName(QStringLiteral("shotVideo.reveal"));
    connect(reveal, &QAbstractButton::clicked, this, [this] { model_->reveal(); });
    doneRow_->layout()->addWidget(reveal);
    column->addWidget(doneRow_);

    QWidget* buttons = row(this);
    cancel_ = new VButton(tr("Close"), VButton::Options{VButton::Kind::ghost, VButton::Size::compact}, buttons);
    cancel_->setObjectName(QStringLiteral("shotVideo.cancel"));
    connect(cancel_, &QAbstractButton::clicked, this, [this] { model_->stopOrClose(); });
    buttons->layout()->addWidget(cancel_);
    static_cast<QHBoxLayout*>(buttons->layout())->addStretch(1);
    saveProject_ = new VButton(tr("Save as project"), VButton::Options{VButton::Kind::ghost, VButton::Size::compact}, buttons);
    saveProject_->setObjectName(QStringLiteral("shotVideo.saveProject"));
    saveProject_->setToolTip(tr("Make a new project from the shot and open it in Studio"));
    connect(saveProject_, &QAbstractButton::clicked, this, [this] { model_->saveAsProject(); });
    buttons->layout()->addWidget(saveProject_);
    export_ = new VButton(tr("Export…"), VButton::Options{VButton::Kind::primary, VButton::Size::compact}, buttons);
    export_->setObjectName(QStringLiteral("shotVideo.export"));
    export_->setToolTip(tr("Export the video as an MP4 or GIF file"));
    new ReturnKeyButton(this, export_);
    connect(export_, &QAbstractButton::clicked, this, [this] { model_->exportVideo(); });
    buttons->layout()->addWidget(export_);
    column->addWidget(buttons);

    connect(model_, &ShotVideoModel::changed, this, &ShotVideoSheet::refresh);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

ShotVideoSheet::~ShotVideoSheet() { model_->releaseWhenIdle(); }

QString ShotVideoSheet::motionNote(int visited, int total) {
    if (total == 0) return tr("This shot has no steps or marks, so the camera pans across it.");
    if (visited < total)
        return tr("The camera visits the first %1 of %2 marks. Make the video longer to see them all.").arg(visited).arg(total);
    return tr("The camera visits %1 marks, steps first.").arg(visited);
}

QAbstractButton* ShotVideoSheet::button(const QString& objectName) const {
    return findChild<QAbstractButton*>(objectName);
}

void ShotVideoSheet::reject() { model_->stopOrClose(); }

// The window's close button only takes the sheet away: a running job goes on without it.
void ShotVideoSheet::closeEvent(QCloseEvent* event) { event->accept(); }

std::optional<QString> ShotVideoSheet::askDestination(const QString& fileName, ShotVideoFormat format) {
    const bool gif = format == ShotVideoFormat::gif;
    const QString folder = ExportAllBatch::defaultFolder(false);
    const QString chosen = ThemedFileDialog::saveFileName(this, tr("Export video"), QDir(folder).filePath(fileName),
                                                          gif ? tr("GIF image (*.gif)") : tr("MPEG-4 video (*.mp4)"));
    if (chosen.isEmpty()) return std::nullopt;
    const QString extension = enumText(format);
    return QFileInfo(chosen).suffix().compare(extension, Qt::CaseInsensitive) == 0 ? chosen : chosen + u'.' + extension;
}

void ShotVideoSheet::refresh() {
    const ShotVideoModel& model = *model_;
    length_->setValue(model.duration());
    motion_->setSelection(enumText(model.motion()));
    aspect_->setSelection(enumText(model.aspect()));
    format_->setSelection(enumText(model.format()));
    motionNote_->setVisible(model.motion() == ShotVideoMotion::steps);
    motionNote_->setText(motionNote(model.visitedMarks(), model.totalMarks()));

    const bool busy = model.busy();
    progressRow_->setVisible(busy);
    progressBar_->setValue(model.progress());
    errorRow_->setVisible(!busy && model.error());
    errorText_->setText(model.error().value_or(QString()));
    doneRow_->setVisible(!busy && !model.error() && model.exported());
    doneText_->setText(model.exported() ? tr("Exported %1.").arg(QFileInfo(*model.exported()).fileName()) : QString());
    cancel_->setText(busy ? tr("Stop") : tr("Close"));
    saveProject_->setEnabled(!busy);
    export_->setEnabled(!busy);
    // Wrapped lines need the height they take at the sheet's width, which a plain size hint
    // does not know.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
}

void ShotVideoSheet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A theme's fonts change the lines' heights.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) refresh();
}

} // namespace vistrel
