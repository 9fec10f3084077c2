#include "Vistrel/studio/window/StatusOverlay.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/support/PercentText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// A capsule in the second card colour with a hairline border.
class Capsule final : public QWidget {
public:
    explicit Capsule(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 8, 14, 8);
        row->setSpacing(10);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QRectF shape = QRectF(rect());
        const double radius = shape.height() / 2;
        painter.fillPath(ThemePainting::rounded(shape, radius), VColor::card2.color(theme.palette));
        ThemePainting::strokeInside(painter, shape, radius, QPen(VColor::line.color(theme.palette), 1));
    }
};

} // namespace

StatusOverlay::StatusOverlay(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.status"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    job_ = new Capsule(this);
    job_->setAccessibleName(tr("Job"));
    progress_ = new QProgressBar(job_);
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedSize(140, 6);
    jobTitle_ = new QLabel(job_);
    auto* cancel = new QPushButton(tr("Cancel"), job_);
    cancel->setObjectName(QStringLiteral("studio.job.cancel"));
    connect(cancel, &QPushButton::clicked, &model_.jobs(), &JobManager::cancelJob);
    job_->layout()->addWidget(progress_);
    job_->layout()->addWidget(jobTitle_);
    job_->layout()->addWidget(cancel);
    column->addWidget(job_, 0, Qt::AlignHCenter);

    connect(&model_.jobs(), &JobManager::busyChanged, this, &StatusOverlay::refresh);
    connect(&model_.jobs(), &JobManager::progressChanged, this, &StatusOverlay::refresh);
    refresh();
}

QString StatusOverlay::percentText(double progress) {
    const double clamped = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    return fractionPercentText(clamped);
}

void StatusOverlay::refresh() {
    const std::optional<QString>& busy = model_.jobs().busy();
    job_->setVisible(busy.has_value());
    if (busy) {
        jobTitle_->setText(*busy);
        progress_->setValue(static_cast<int>(std::lround(std::clamp(model_.jobs().progress(), 0.0, 1.0) * 1000)));
        progress_->setAccessibleName(*busy);
        progress_->setAccessibleDescription(percentText(model_.jobs().progress()));
    }
    adjustSize();
}

bool StatusOverlay::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        const ResolvedTheme& theme = ThemeContext::of(this);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, VColor::text.color(theme.palette));
        palette.setColor(QPalette::Highlight, VColor::gold.color(theme.palette));
        jobTitle_->setPalette(palette);
        progress_->setPalette(palette);
    }
    return QWidget::event(event);
}

} // namespace vistrel
