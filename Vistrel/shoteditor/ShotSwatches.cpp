#include "Vistrel/shoteditor/ShotSwatches.h"

#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QColorDialog>
#include <QPainter>

namespace vistrel {

namespace {
// An 18-point circle of its colour, ringed in the accent while chosen.
class SwatchButton final : public QAbstractButton {
public:
    SwatchButton(RGBAColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(20, 20);
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(color_));
        painter.drawEllipse(circle);
        const QColor ring = isChecked() ? ThemeContext::color(this, VColor::gold)
                                        : ThemeContext::color(this, VColor::text.opacity(0.15));
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        if (hasFocus()) {
            painter.setPen(QPen(ThemeContext::color(this, VColor::text.opacity(0.9)), 1.5));
            painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    RGBAColor color_;
};
// A 22-point circle of the current colour inside a rainbow ring; it opens the colour picker.
class CustomWell final : public QAbstractButton {
public:
    explicit CustomWell(ShotSwatches* swatches) : QAbstractButton(swatches), swatches_(swatches) {
        setFixedSize(22, 22);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemePainting::rainbowGradient(circle.center()));
        painter.drawEllipse(circle);
        painter.setBrush(toQColor(swatches_->current()));
        painter.drawEllipse(circle.adjusted(4, 4, -4, -4));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ThemeContext::color(this, hasFocus() ? VColor::text.opacity(0.9) : VColor::text.opacity(0.15)), hasFocus() ? 1.5 : 1));
        painter.drawEllipse(circle);
    }

private:
    ShotSwatches* swatches_;
};
} // namespace

QString ShotSwatches::name(int index) {
    switch (index) {
    case 0: return tr("Coral");
    case 1: return tr("Gold");
    case 2: return tr("Violet");
    case 3: return tr("White");
    default: return {};
    }
}

ShotSwatches::ShotSwatches(ShotEditorModel& model, Qt::Orientation axis, QWidget* parent)
    : QWidget(parent), model_(model), current_(model.color()) {
    auto* layout = new QBoxLayout(axis == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(axis == Qt::Vertical ? 4 : 6);
    const std::vector<RGBAColor>& palette = ShotEditorModel::swatches();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        auto* swatch = new SwatchButton(palette[i], this);
        swatch->setObjectName(QStringLiteral("shot.color.%1").arg(i));
        swatch->setAccessibleName(tr("Colour: %1").arg(name(int(i))));
        swatch->setToolTip(name(int(i)));
        connect(swatch, &QAbstractButton::clicked, this, [this, color = palette[i]] { model_.setColor(color); });
        layout->addWidget(swatch, 0, Qt::AlignCenter);
        swatches_.push_back(swatch);
    }
    well_ = new CustomWell(this);
    well_->setToolTip(tr("Custom colour"));
    well_->setAccessibleName(tr("Custom colour"));
    well_->setObjectName(QStringLiteral("shot.color.custom"));
    connect(well_, &QAbstractButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(toQColor(current_), this, tr("Custom colour"),
                                                    QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid()) return;
        const QColor srgb = chosen.toRgb();
        model_.setColor(RGBAColor{srgb.redF(), srgb.greenF(), srgb.blueF(), 1});
    });
    layout->addWidget(well_, 0, Qt::AlignCenter);
    setCurrent(current_);
}

void ShotSwatches::setCurrent(const RGBAColor& current) {
    current_ = current;
    const std::vector<RGBAColor>& palette = ShotEditorModel::swatches();
    for (std::size_t i = 0; i < swatches_.size(); ++i) swatches_[i]->setChecked(palette[i] == current);
    well_->update();
}

} // namespace vistrel
