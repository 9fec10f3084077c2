#include "Vistrel/shoteditor/ShotExportPopover.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {
QString formatTitle(ShotImaging::ExportFormat format) {
    switch (format) {
    case ShotImaging::ExportFormat::png: return QStringLiteral("PNG");
    case ShotImaging::ExportFormat::jpeg: return QStringLiteral("JPEG");
    case ShotImaging::ExportFormat::pdf: return QStringLiteral("PDF");
    case ShotImaging::ExportFormat::webp: return QStringLiteral("WebP");
    }
    return {};
}
} // namespace

ShotExportPopover::ShotExportPopover(ShotEditorModel& model, std::shared_ptr<SettingsSuite> settings, QWidget* parent)
    : QFrame(parent, Qt::Popup), model_(model), settings_(std::move(settings)) {
    setObjectName(QStringLiteral("shot.export.popover"));
    setAccessibleName(tr("Export shot"));
    setFixedWidth(300);
    ThemeContext::follow(this, ThemeScope::matched);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* heading = new VLabel(tr("Export shot"), {.size = 14, .weight = QFont::DemiBold}, this);
    heading->setHeading(true);
    column->addWidget(heading);
    column->addWidget(new VLabel(tr("Format"), {.size = 12, .color = VColor::muted}, this));
    QList<VChipGroup::Option> formatOptions;
    for (ShotImaging::ExportFormat format : ShotImaging::availableFormats())
        formatOptions.append({QVariant(int(format)), formatTitle(format)});
    formats_ = new VChipGroup(formatOptions, int(format()), [](const QVariant& value) {
        return QStringLiteral("shot.export.format.") + formatTitle(ShotImaging::ExportFormat(value.toInt()));
    }, this);
    formats_->setAccessibleName(tr("Format"));
    connect(formats_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { setFormat(ShotImaging::ExportFormat(value.toInt())); });
    column->addWidget(formats_);
    if (!ShotImaging::canWriteWebP())
        column->addWidget(new VLabel(tr("WebP isn't offered: this computer can read WebP but not write it."),
                                     {.size = 11, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, this));
    column->addWidget(new VLabel(tr("Scale"), {.size = 12, .color = VColor::muted}, this));
    scales_ = new VChipGroup({{QVariant(1.0), QStringLiteral("1×")}, {QVariant(2.0), QStringLiteral("2×")}}, scale(),
                             [](const QVariant& value) { return QStringLiteral("shot.export.scale.%1×").arg(value.toInt()); },
                             this);
    scales_->setAccessibleName(tr("Scale"));
    connect(scales_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) { setScale(value.toDouble()); });
    column->addWidget(scales_);
    size_ = new VLabel(QString(), {.size = 11, .color = VColor::muted, .family = ThemeFonts::Family::mono}, this);
    size_->setObjectName(QStringLiteral("shot.export.size"));
    column->addWidget(size_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new VButton(tr("Cancel"), VButton::panel(), this);
    cancel->setObjectName(QStringLiteral("shot.export.cancel"));
    auto* saveButton = new VButton(tr("Save…"), VButton::Options{VButton::Kind::primary, VButton::Size::compact}, this);
    saveButton->setObjectName(QStringLiteral("shot.export.save"));
    // Return saves and Esc cancels, wherever the focus is in the popover.
    saveButton->setShortcut(QKeySequence(Qt::Key_Return));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QAbstractButton::clicked, this, &QWidget::hide);
    connect(saveButton, &QAbstractButton::clicked, this, &ShotExportPopover::save);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    column->addLayout(buttons);
    connect(&model_, &ShotEditorModel::changed, this, [this] {
        if (isVisible()) refresh();
    });
}

ShotImaging::ExportFormat ShotExportPopover::format() const {
    const std::optional<QString> stored = settings_ ? settings_->text(formatKey) : std::nullopt;
    const ShotImaging::ExportFormat chosen =
        (stored ? ShotImaging::exportFormat(*stored) : std::nullopt).value_or(ShotImaging::ExportFormat::png);
    const std::vector<ShotImaging::ExportFormat> offered = ShotImaging::availableFormats();
    return std::find(offered.begin(), offered.end(), chosen) == offered.end() ? ShotImaging::ExportFormat::png : chosen;
}

double ShotExportPopover::scale() const {
    const std::optional<QString> stored = settings_ ? settings_->text(scaleKey) : std::nullopt;
    bool number = false;
    const double value = stored ? stored->toDouble(&number) : 2;
    return ShotEditorModel::safeExportScale(number || !stored ? value : 2);
}

void ShotExportPopover::setFormat(ShotImaging::ExportFormat format) {
    if (settings_) settings_->setText(formatKey, ShotImaging::rawValue(format));
    refresh();
}

void ShotExportPopover::setScale(double scale) {
    if (settings_) settings_->setText(scaleKey, QString::number(scale));
    refresh();
}

QString ShotExportPopover::sizeLine() const {
    const QSize size = model_.canvasSize(scale());
    return tr("%1 × %2 px").arg(size.width()).arg(size.height());
}

void ShotExportPopover::refresh() {
    const QSignalBlocker quietFormats(formats_);
    const QSignalBlocker quietScales(scales_);
    formats_->setSelection(int(format()));
    scales_->setSelection(scale());
    size_->setText(sizeLine());
}

void ShotExportPopover::showBelow(QWidget* anchor) {
    refresh();
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() + 6));
    move(below.x() - width(), below.y());
    show();
    if (auto* save = findChild<QWidget*>(QStringLiteral("shot.export.save"))) save->setFocus();
}

void ShotExportPopover::save() {
    hide();
    model_.exportShot(format(), scale());
}

void ShotExportPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    painter.fillRect(rect(), VColor::window.color(palette));
    painter.setPen(VColor::lineStrong.color(palette));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace vistrel
