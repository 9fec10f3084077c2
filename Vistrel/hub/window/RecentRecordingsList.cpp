#include "Vistrel/hub/window/RecentRecordingsList.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThumbBackdrop.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/library/ProjectThumbnails.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace vistrel {

RecentRecordingRow::RecentRecordingRow(LibraryItemRef item, QWidget* parent)
    : QAbstractButton(parent), item_(std::move(item)),
      detail_(RecentRecordings::detail(item_->project, QDateTime::currentDateTime())) {
    setText(item_->displayTitle());
    setAccessibleName(item_->displayTitle());
    setAccessibleDescription(detail_);
    setToolTip(tr("Opens it. Drag to drop the file somewhere else"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    if (const std::optional<QImage> image = thumbnails.cached(item_->package.url, item_->project.modifiedAt)) {
        thumbnail_ = *image;
    } else {
        QPointer<RecentRecordingRow> self(this);
        thumbnails.request(item_, this, [self](const QImage& image) {
            if (!self) return;
            self->thumbnail_ = image;
            self->update();
        });
    }
}

QSize RecentRecordingRow::sizeHint() const { return {280, kHeight}; }

bool RecentRecordingRow::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hover_ = event->type() == QEvent::Enter;
        update();
    }
    return QAbstractButton::event(event);
}

void RecentRecordingRow::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void RecentRecordingRow::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    setDown(false);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(RecentRecordings::dragPath(item_->package.url))});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void RecentRecordingRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ResolvedTheme& theme = ThemeContext::of(this);
    if (hover_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::violet.opacity(0.15).color(theme.palette));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const QRectF box(6, (height() - 32) / 2.0, 52, 32);
    QPainterPath clip;
    clip.addRoundedRect(box, 5, 5);
    painter.save();
    painter.setClipPath(clip);
    if (thumbnail_.isNull()) {
        painter.fillPath(clip, VColor::muted.opacity(0.15).color(theme.palette));
        SymbolRegistry::paint(painter, box.adjusted(16, 6, -16, -6), QStringLiteral("film"),
                              VColor::muted.color(theme.palette));
    } else {
        const QSizeF shown = QSizeF(thumbnail_.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                                 shown.width(), shown.height()),
                          thumbnail_);
    }
    painter.restore();
    const double left = box.right() + 10;
    const double width = this->width() - left - 6;
    const QFont titleFont = ThemeFonts::font(ThemeFonts::Family::system, 13);
    const QFont detailFont = ThemeFonts::font(ThemeFonts::Family::system, 11);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF detailMetrics(detailFont);
    const double top = (height() - titleMetrics.height() - 1 - detailMetrics.height()) / 2;
    painter.setFont(titleFont);
    painter.setPen(VColor::text.color(theme.palette));
    painter.drawText(QRectF(left, top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(text(), Qt::ElideMiddle, width));
    painter.setFont(detailFont);
    painter.setPen(VColor::muted.color(theme.palette));
    painter.drawText(QRectF(left, top + titleMetrics.height() + 1, width, detailMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, detailMetrics.elidedText(detail_, Qt::ElideRight, width));
}

RecentRecordingsList::RecentRecordingsList(RecentRecordings& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("tray.recent"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("menubar.search"));
    search_->setPlaceholderText(tr("Search recordings"));
    search_->setAccessibleName(tr("Search recordings"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, &model_, &RecentRecordings::setSearch);
    column->addWidget(search_);
    empty_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, this);
    empty_->setObjectName(QStringLiteral("menubar.empty"));
    column->addWidget(empty_);
    heading_ = new VLabel(tr("RECENT RECORDINGS"), {.size = 11, .weight = QFont::DemiBold, .color = VColor::muted}, this);
    heading_->setHeading(true);
    column->addWidget(heading_);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(2);
    column->addLayout(rows_);
    connect(&model_, &RecentRecordings::changed, this, &RecentRecordingsList::refresh);
    refresh();
}

QList<RecentRecordingRow*> RecentRecordingsList::rows() const {
    QList<RecentRecordingRow*> shown;
    for (int i = 0; i < rows_->count(); ++i)
        if (auto* row = qobject_cast<RecentRecordingRow*>(rows_->itemAt(i)->widget())) shown << row;
    return shown;
}

QString RecentRecordingsList::emptyText() const { return empty_->isHidden() ? QString() : empty_->text(); }

void RecentRecordingsList::refresh() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<LibraryItemRef> shown = model_.filtered();
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* row = new RecentRecordingRow(shown[i], this);
        row->setObjectName(QStringLiteral("menubar.recent.%1").arg(i));
        const QString package = shown[i]->package.url;
        connect(row, &QAbstractButton::clicked, this, [this, package] { emit openRequested(package); });
        rows_->addWidget(row);
    }
    heading_->setVisible(!shown.empty());
    const bool nothing = model_.loaded() && shown.empty();
    empty_->setText(model_.search().isEmpty() ? tr("Nothing recorded yet") : tr("No matches"));
    empty_->setVisible(nothing);
    if (QWidget* panel = window(); panel != this) panel->adjustSize();
}

} // namespace vistrel
