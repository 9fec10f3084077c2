#include "Vistrel/exporting/ExportQueueView.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/platform/FileReveal.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using Job = ExportQueue::Job;

// Every panel, so one over a sheet can make the one of the window under it give way.
std::vector<ExportQueueView*>& allPanels() {
    static std::vector<ExportQueueView*> panels;
    return panels;
}

// Whether `above` is a window opened over `below` (its parent, or its parent's parent…).
bool isOver(const QWidget* above, const QWidget* below) {
    for (const QWidget* w = above->parentWidget(); w; w = w->parentWidget())
        if (w->window() == below) return true;
    return false;
}

// A small round button with a symbol.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), symbol_(symbol) {
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(1, 1, -1, -1), symbol_,
                             VColor::muted.color(ThemeContext::of(this).palette));
    }

private:
    QString symbol_;
};

// A finished job's line: dragging it hands the file over as a list of one file URL.
class DoneLine : public QWidget {
public:
    DoneLine(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
        setCursor(Qt::OpenHandCursor);
        setToolTip(ExportQueueView::tr("Drag the file into another app"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString path_;
    QPoint pressedAt_;
};

QString percentText(double progress) {
    const double clamped = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0;
    return QStringLiteral("%1%").arg(static_cast<int>(clamped * 100));
}

QWidget* statusLine(const Job& job, ExportQueue& queue, const std::shared_ptr<FileReveal>& reveal, QWidget* parent) {
    QWidget* line = job.status == Job::Status::done ? new DoneLine(job.path, parent) : new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    switch (job.status) {
    case Job::Status::running: {
        auto* bar = new ExportProgressBar(job.progress, line);
        bar->setAccessibleName(ExportQueueView::tr("Exporting %1").arg(job.title));
        row->addWidget(bar, 1);
        auto* percent = new ExportText(percentText(job.progress), 11, QFont::Normal, VColor::muted, line,
                                       ExportText::Face::mono);
        percent->setObjectName(QStringLiteral("exports.percent"));
        row->addWidget(percent);
        auto* cancel = new SymbolButton(QStringLiteral("xmark.circle.fill"), line);
        cancel->setObjectName(QStringLiteral("exports.cancel"));
        cancel->setToolTip(ExportQueueView::tr("Cancel export"));
        cancel->setAccessibleName(ExportQueueView::tr("Cancel exporting %1").arg(job.title));
        QObject::connect(cancel, &QAbstractButton::clicked, &queue, [&queue, id = job.id] { queue.cancel(id); });
        row->addWidget(cancel);
        break;
    }
    case Job::Status::done: {
        auto* check = new SymbolView(QStringLiteral("checkmark.circle.fill"), 14, VColor::green, line);
        check->setAccessibleName(ExportQueueView::tr("Finished"));
        row->addWidget(check);
        auto* show = new VLinkButton(ExportQueueView::tr("Show in File Manager"), line);
        show->setObjectName(QStringLiteral("exports.show"));
        show->setAccessibleName(ExportQueueView::tr("Show %1 in File Manager").arg(job.title));
        QObject::connect(show, &QAbstractButton::clicked, line, [reveal, path = job.path] {
            if (reveal) reveal->reveal(path);
        });
        row->addWidget(show);
        auto* copy = new VLinkButton(ExportQueueView::tr("Copy"), line);
        copy->setObjectName(QStringLiteral("exports.copy"));
        copy->setAccessibleName(ExportQueueView::tr("Copy %1").arg(job.title));
        copy->setAccessibleDescription(ExportQueueView::tr("Copies the file so you can paste it into another app"));
        QObject::connect(copy, &QAbstractButton::clicked, line, [path = job.path] {
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(path)});
            QGuiApplication::clipboard()->setMimeData(data);
        });
        row->addWidget(copy);
        row->addStretch(1);
        row->addWidget(new SymbolView(QStringLiteral("hand.draw"), 14, VColor::muted, line));
        break;
    }
    case Job::Status::failed: {
        auto* mark = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, VColor::coral, line);
        mark->setAccessibleName(ExportQueueView::tr("Failed"));
        row->addWidget(mark, 0, Qt::AlignTop);
        auto* text = new ExportText(job.failure, 11, QFont::Normal, VColor::coral, line);
        text->setObjectName(QStringLiteral("exports.failure"));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        break;
    }
    case Job::Status::cancelled:
        row->addWidget(new ExportText(ExportQueueView::tr("Cancelled"), 11, QFont::Normal, VColor::muted, line));
        row->addStretch(1);
        break;
    }
    return line;
}

} // namespace

ExportQueueView::ExportQueueView(ExportQueue& queue, std::shared_ptr<FileReveal> reveal, QWidget* window,
                                 Insets insets)
    : QWidget(window), queue_(queue), reveal_(std::move(reveal)), insets_(insets) {
    setObjectName(QStringLiteral("exports.panel"));
    setAccessibleName(tr("Exports"));
    setFixedWidth(panelWidth + 24);
    auto* column = new QVBoxLayout(this);
    // Room around the card for its soft shadow.
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new ExportText(tr("Exports"), 14, QFont::DemiBold, VColor::text, this, ExportText::Face::display);
    header->addWidget(title);
    header->addStretch(1);
    clear_ = new VButton(tr("Clear"), VButton::Kind::ghost, this);
    clear_->setObjectName(QStringLiteral("exports.clear"));
    clear_->setCompact(true);
    clear_->setAccessibleDescription(tr("Removes finished exports from the list"));
    connect(clear_, &QAbstractButton::clicked, &queue_, &ExportQueue::clearFinished);
    header->addWidget(clear_);
    column->addLayout(header);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(8);
    column->addLayout(rows_);
    connect(&queue_, &ExportQueue::jobsChanged, this, &ExportQueueView::scheduleRebuild);
    linger_.setSingleShot(true);
    linger_.setInterval(kLingerMs);
    connect(&linger_, &QTimer::timeout, this, &ExportQueueView::stepAside);
    window->installEventFilter(this);
    allPanels().push_back(this);
    // A window opened once every export has ended starts aside from them: they were shown where
    // they ran, and a new one brings the panel here too.
    if (queue_.running().empty() && !queue_.jobs().empty()) {
        shownJobs_ = jobStates();
        steppedAside_ = true;
    }
    rebuild();
}

ExportQueueView::~ExportQueueView() {
    std::erase(allPanels(), this);
    notifyOthers();
}

bool ExportQueueView::covered() const {
    const QWidget* own = parentWidget() ? parentWidget()->window() : nullptr;
    if (!own) return false;
    for (const ExportQueueView* other : allPanels()) {
        if (other == this || &other->queue_ != &queue_ || !other->parentWidget()) continue;
        const QWidget* theirs = other->parentWidget()->window();
        if (theirs != own && theirs->isVisible() && isOver(theirs, own)) return true;
    }
    return false;
}

void ExportQueueView::notifyOthers() {
    for (ExportQueueView* other : allPanels())
        if (other != this && &other->queue_ == &queue_) other->scheduleRebuild();
}

QString ExportQueueView::jobStates() const {
    QString states;
    for (const Job& job : queue_.jobs()) states += job.id.toString() + QString::number(int(job.status));
    return states;
}

void ExportQueueView::scheduleRebuild() {
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        rebuild();
    });
}

void ExportQueueView::rebuild() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<Job>& jobs = queue_.jobs();
    for (const Job& job : jobs) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("exports.row"));
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto* title = new ExportText(job.title, 13, QFont::Normal, VColor::text, row);
        title->setObjectName(QStringLiteral("exports.title"));
        // A long title takes a second line rather than running past the card.
        title->setWordWrap(true);
        column->addWidget(title);
        column->addWidget(statusLine(job, queue_, reveal_, row));
        rows_->addWidget(row);
        // A layout shows a new child of a shown widget only later, so the size taken below
        // would leave it out.
        row->show();
    }
    clear_->setEnabled(jobs.size() != queue_.running().size());
    // A new job or a changed status brings a panel that stepped aside back.
    const QString states = jobStates();
    if (states != shownJobs_) steppedAside_ = false;
    shownJobs_ = states;
    const bool ended = !jobs.empty() && queue_.running().empty();
    if (!ended) linger_.stop();
    else if (!steppedAside_ && !linger_.isActive()) linger_.start();
    const bool shown = !jobs.empty() && !steppedAside_ && !covered();
    setVisible(shown);
    // Measured and placed only when it shows: measuring its texts opens their fonts, which a
    // window's first screen without exports has no use for.
    if (!shown) return;
    adjustSize();
    place();
    raise();
}

void ExportQueueView::place() {
    const QWidget* window = parentWidget();
    if (!window) return;
    // The card sits the insets from the corner; the shadow's room lies outside it.
    const int width = minimumWidth(); // fixed
    const QSize size(width, hasHeightForWidth() ? heightForWidth(width) : sizeHint().height());
    move(window->width() - insets_.right - size.width() + 12, window->height() - insets_.bottom - size.height() + 12);
    resize(size);
}

void ExportQueueView::stepAside() {
    if (underMouse()) return; // leaving starts the linger again
    steppedAside_ = true;
    hide();
}

void ExportQueueView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!steppedAside_ && !queue_.jobs().empty() && queue_.running().empty()) linger_.start();
}

bool ExportQueueView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) place();
    if (watched == parentWidget() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) notifyOthers();
    return QWidget::eventFilter(watched, event);
}

void ExportQueueView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(12, 12, -12, -12);
    const QPainterPath shape = ThemePainting::rounded(card, ThemeMetrics::radius(theme, 12));
    const double shadow = ThemeContext::reduceTransparency(this) ? 0.25 : 0.35;
    ThemePainting::softShadow(painter, shape, QColor(0, 0, 0, int(255 * shadow)), 12);
    VCardLook look;
    look.fill = VColor::panel;
    look.radius = 12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::panel.color(theme.palette));
    painter.drawPath(shape);
    ThemePainting::strokeInside(painter, card, ThemeMetrics::radius(theme, 12), VCard::outlinePen(look, theme));
}

} // namespace vistrel
