#include "Vistrel/shoteditor/ShotCanvasBars.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace vistrel {

namespace {

QWidget* capsule(QWidget* parent, const QString& id) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(id);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#%1 { background: rgba(14, 16, 32, 230); border: 1px solid rgba(255, 255, 255, 40); "
                                      "border-radius: 11px; } QLabel, QCheckBox, QToolButton { color: #C9CCDA; background: "
                                      "transparent; border: none; }")
                           .arg(QString(id).replace(u'.', QStringLiteral("\\."))));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(10);
    return bar;
}

QToolButton* flat(const QString& text, const QString& tip, const QString& id, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setObjectName(id);
    button->setMinimumWidth(24);
    return button;
}

} // namespace

ShotCanvasBars::ShotCanvasBars(ShotEditorModel& model, QWidget* canvas) : QObject(canvas), model_(model), canvas_(canvas) {
    toolBar_ = capsule(canvas, QStringLiteral("shot.toolOptions"));
    hint_ = new QLabel(toolBar_);
    pixelate_ = new QCheckBox(tr("Pixelate"), toolBar_);
    pixelate_->setObjectName(QStringLiteral("shot.blur.pixelate"));
    connect(pixelate_, &QCheckBox::toggled, this, [this](bool on) { model_.setPixelate(on); });
    width_ = new QWidget(toolBar_);
    auto* widthRow = new QHBoxLayout(width_);
    widthRow->setContentsMargins(0, 0, 0, 0);
    widthRow->addWidget(new QLabel(tr("Width"), width_));
    widthSlider_ = new QSlider(Qt::Horizontal, width_);
    widthSlider_->setRange(1, 16);
    widthSlider_->setFixedWidth(90);
    widthSlider_->setAccessibleName(tr("Line width"));
    widthSlider_->setObjectName(QStringLiteral("shotEditor.lineWidth"));
    connect(widthSlider_, &QSlider::valueChanged, this, [this](int value) { model_.setStrokeWidth(value); });
    widthValue_ = new QLabel(width_);
    widthRow->addWidget(widthSlider_);
    widthRow->addWidget(widthValue_);
    for (QWidget* w : std::initializer_list<QWidget*>{hint_, pixelate_, width_}) toolBar_->layout()->addWidget(w);

    cropBar_ = new QWidget(canvas);
    auto* cropRow = new QHBoxLayout(cropBar_);
    cropRow->setContentsMargins(0, 0, 0, 0);
    cropRow->setSpacing(6);
    const auto cropButton = [&](const QString& text, const QString& id, VButton::Kind kind, auto action) {
        auto* button = new VButton(text, VButton::Options{kind, VButton::Size::compact}, cropBar_);
        button->setObjectName(id);
        connect(button, &QAbstractButton::clicked, this, action);
        cropRow->addWidget(button);
    };
    cropButton(tr("Reset"), QStringLiteral("shot.crop.reset"), VButton::Kind::ghost, [this] { model_.setCropDraft(NRect::unit); });
    cropButton(tr("Cancel"), QStringLiteral("shot.crop.cancel"), VButton::Kind::ghost, [this] { model_.cancelCrop(); });
    cropButton(tr("Apply crop ↩"), QStringLiteral("shot.crop.apply"), VButton::Kind::prominent, [this] { model_.commitCrop(); });

    zoomBar_ = capsule(canvas, QStringLiteral("shot.zoomBar"));
    zoomBar_->layout()->setSpacing(4);
    auto* out = flat(QStringLiteral("−"), tr("Zoom out"), QStringLiteral("shotEditor.zoom.out"), zoomBar_);
    fit_ = flat(tr("Fit"), tr("Fit the window"), QStringLiteral("shot.zoom.fit"), zoomBar_);
    fit_->setMinimumWidth(38);
    auto* in = flat(QStringLiteral("+"), tr("Zoom in"), QStringLiteral("shotEditor.zoom.in"), zoomBar_);
    size_ = new QLabel(zoomBar_);
    size_->setObjectName(QStringLiteral("shot.size"));
    auto* separator = new QLabel(QStringLiteral("|"), zoomBar_);
    for (QWidget* w : std::initializer_list<QWidget*>{out, fit_, in, separator, size_}) zoomBar_->layout()->addWidget(w);
    connect(out, &QToolButton::clicked, this, [this] { model_.setZoom(steppedZoom(model_.zoom(), model_.previewLayout(), Step::out)); });
    connect(in, &QToolButton::clicked, this, [this] { model_.setZoom(steppedZoom(model_.zoom(), model_.previewLayout(), Step::in)); });
    connect(fit_, &QToolButton::clicked, this, [this] { model_.setZoom(std::nullopt); });

    connect(&model_, &ShotEditorModel::changed, this, &ShotCanvasBars::refresh);
    connect(&model_, &ShotEditorModel::previewChanged, this, &ShotCanvasBars::refresh);
    refresh();
}

double ShotCanvasBars::steppedZoom(std::optional<double> zoom, const std::optional<ShotLayout>& layout, Step step) {
    double start = 1;
    if (zoom) {
        start = *zoom;
    } else if (layout) {
        const double w = layout->canvasSize.width() / std::max(1e-6, layout->displayScale());
        if (w > 1) start = std::min(1.0, 900 / w);
    }
    if (step == Step::in) {
        for (double level : kZoomLevels)
            if (level > start + 0.01) return level;
        return 4;
    }
    for (auto it = std::rbegin(kZoomLevels); it != std::rend(kZoomLevels); ++it)
        if (*it < start - 0.01) return *it;
    return 0.25;
}

void ShotCanvasBars::refresh() {
    const ShotTool tool = model_.tool();
    hint_->setText(ShotTools::hint(tool));
    pixelate_->setVisible(tool == ShotTool::blur);
    {
        const QSignalBlocker blocker(pixelate_);
        pixelate_->setChecked(model_.pixelate());
    }
    width_->setVisible(tool == ShotTool::arrow || tool == ShotTool::box);
    {
        const QSignalBlocker blocker(widthSlider_);
        widthSlider_->setValue(int(model_.strokeWidth()));
    }
    widthValue_->setText(QString::number(int(model_.strokeWidth())));
    widthSlider_->setAccessibleDescription(tr("%1 points").arg(int(model_.strokeWidth())));
    cropBar_->setVisible(tool == ShotTool::crop);
    const std::optional<double> zoom = model_.zoom();
    fit_->setText(zoom ? QString::number(std::lround(*zoom * 100)) + u'%' : tr("Fit"));
    fit_->setAccessibleDescription(zoom ? tr("%1 percent").arg(std::lround(*zoom * 100)) : tr("Fit"));
    size_->setText(model_.sizeLabel());
    size_->setAccessibleName(tr("Size ") + model_.sizeLabel());
    place();
}

QRect ShotCanvasBars::toolBarGeometry() const { return toolBar_->geometry(); }

void ShotCanvasBars::place() {
    const QSize area = canvas_->size();
    for (QWidget* bar : {toolBar_, cropBar_, zoomBar_}) bar->adjustSize();
    toolBar_->move((area.width() - toolBar_->width()) / 2, 10);
    zoomBar_->move((area.width() - zoomBar_->width()) / 2, area.height() - 12 - zoomBar_->height());
    cropBar_->move((area.width() - cropBar_->width()) / 2, zoomBar_->y() - 8 - cropBar_->height());
    for (QWidget* bar : {toolBar_, cropBar_, zoomBar_}) bar->raise();
}

} // namespace vistrel
