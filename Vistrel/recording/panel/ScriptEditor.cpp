#include "Vistrel/recording/panel/ScriptEditor.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/recording/panel/PanelText.h"
#include "Vistrel/recording/panel/ScriptTextView.h"
#include "Vistrel/teleprompter/Teleprompter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

const QColor kHighlightYellow = QColor::fromRgbF(1, 0.84f, 0.2f);

// The editor's outline: a rounded rectangle stroked in a faint line of the theme's text colour.
class Outline : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor line = VColor::text.color(ThemeContext::of(this).palette);
        line.setAlphaF(0.18);
        painter.setPen(QPen(line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

QSlider* slider(double low, double high, QWidget* parent) {
    auto* control = new QSlider(Qt::Horizontal, parent);
    control->setRange(int(low * ScriptEditor::kSliderSteps), int(high * ScriptEditor::kSliderSteps));
    control->setSingleStep(ScriptEditor::kSliderSteps);
    control->setPageStep(ScriptEditor::kSliderSteps * 5);
    return control;
}

int sliderValue(double value) {
    return int(std::lround(value * ScriptEditor::kSliderSteps));
}

} // namespace

ScriptEditor::ScriptEditor(Teleprompter& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("teleprompter.scriptEditor"));
    setWindowTitle(tr("Teleprompter script"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(12);
    column->addWidget(new PanelText(tr("Teleprompter script"), 16, VColor::text, this, QFont::DemiBold));
    column->addWidget(
        new PanelText(tr("Shown in a floating window while you record. It never appears in the video."), 13,
                      VColor::muted, this));

    auto* outline = new Outline(this);
    auto* inside = new QVBoxLayout(outline);
    inside->setContentsMargins(1, 1, 1, 1);
    text_ = new ScriptTextView([this](const QString& text) { model_.setScript(text); }, outline);
    text_->setMinimumHeight(kMinimumTextHeight);
    inside->addWidget(text_);
    column->addWidget(outline, 1);

    auto* sliders = new QHBoxLayout;
    sliders->setSpacing(8);
    sliders->addWidget(new PanelText(tr("Scroll speed"), 13, VColor::text, this));
    speed_ = slider(kMinimumSpeed, kMaximumSpeed, this);
    speed_->setAccessibleName(tr("Scroll speed"));
    sliders->addWidget(speed_, 1);
    sliders->addSpacing(8);
    sliders->addWidget(new PanelText(tr("Text size"), 13, VColor::text, this));
    size_ = slider(kMinimumFontSize, kMaximumFontSize, this);
    size_->setAccessibleName(tr("Text size"));
    sliders->addWidget(size_, 1);
    column->addLayout(sliders);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* done = new VButton(tr("Done"), VButton::Kind::primary, this);
    done->setCompact(true);
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    buttons->addWidget(done);
    column->addLayout(buttons);

    connect(speed_, &QSlider::valueChanged, this,
            [this](int value) { model_.setSpeed(double(value) / kSliderSteps); });
    connect(size_, &QSlider::valueChanged, this,
            [this](int value) { model_.setFontSize(double(value) / kSliderSteps); });
    connect(&model_, &Teleprompter::scriptChanged, this, &ScriptEditor::follow);
    connect(&model_, &Teleprompter::speedChanged, this, &ScriptEditor::follow);
    connect(&model_, &Teleprompter::fontSizeChanged, this, &ScriptEditor::follow);
    follow();
    text_->setFocus();
}

void ScriptEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return accept();
    QDialog::keyPressEvent(event);
}

void ScriptEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The text was wrapped at the view's default width until the layout sized it; the scroll area
    // hides the bar that width needed through a queued call. Run it now so the first frame has
    // no scroll bar for text that fits.
    QCoreApplication::sendPostedEvents(text_, QEvent::MetaCall);
}

void ScriptEditor::follow() {
    // The sheet's editor reads at body size; the text size slider sets the teleprompter's.
    text_->sync(model_.script(), 13, kHighlightYellow);
    const QSignalBlocker speedBlock(speed_);
    const QSignalBlocker sizeBlock(size_);
    speed_->setValue(sliderValue(model_.speed()));
    size_->setValue(sliderValue(model_.fontSize()));
}

} // namespace vistrel
