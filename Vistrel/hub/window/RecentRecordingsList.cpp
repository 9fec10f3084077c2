#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/support/RelativeAges.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThumbBackdrop.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/shots/ShotClipboard.h"
#include "Vistrel/shots/ShotDragOut.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

// The tallest the lists grow before they scroll.
constexpr int kListsHeightLimit = 320;

} // namespace

RecentRow::RecentRow(const QString& title, const QString& detail, const QString& symbol,
                     std::function<QMimeData*()> drag, QWidget* parent)
    : QAbstractButton(parent), detail_(detail), symbol_(symbol), drag_(std::move(drag)) {
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(detail_);
    setToolTip(tr("Opens it. Drag to drop the file somewhere else"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

RecentRow* RecentRow::recording(const LibraryItemRef& item, QWidget* parent) {
    const QString package = item->package.url;
    auto* row = new RecentRow(item->displayTitle(), RecentRecordings::detail(item->project, RelativeAges::now()),
                              QStringLiteral("film"), [package] {
                                  auto* data = new QMimeData;
                                  data->setUrls({QUrl::fromLocalFile(RecentRecordings::dragPath(package))});
                                  return data;
                              }, parent);
    RelativeAges::follow(row, [row, item] { row->setDetail(RecentRecordings::detail(item->project, RelativeAges::now())); });
    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    if (const std::optional<QImage> image = thumbnails.cached(item->package.url, item->project.modifiedAt)) {
        row->showThumbnail(*image);
    } else {
        QPointer<RecentRow> self(row);
        thumbnails.request(item, row, [self](const QImage& image) {
            if (self) self->showThumbnail(image);
        });
    }
    return row;
}

RecentRow* RecentRow::shot(const ShotListing& listing, QWidget* parent) {
    const ShotPackage package = listing.package;
    auto* row = new RecentRow(listing.shot->title, RecentRecordings::shotDetail(*listing.shot, RelativeAges::now()),
                              QStringLiteral("camera"), [package] {
                                  const QString path = ShotDragOut::file(package);
                                  QMimeData* data = ShotClipboard::fileMimeData(path);
                                  if (data) return data;
                                  // Unreadable now: the file's address still lets a file manager try.
                                  data = new QMimeData;
                                  data->setUrls({QUrl::fromLocalFile(path)});
                                  return data;
                              }, parent);
    RelativeAges::follow(row, [row, shot = *listing.shot] {
        row->setDetail(RecentRecordings::shotDetail(shot, RelativeAges::now()));
    });
    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    if (const std::optional<QImage> image = thumbnails.cachedShot(ProjectThumbnails::shotKey(package, *listing.shot))) {
        row->showThumbnail(*image);
    } else {
        QPointer<RecentRow> self(row);
        thumbnails.requestShot(package, *listing.shot, row, [self](const QImage& image) {
            if (self) self->showThumbnail(image);
        });
    }
    return row;
}

void RecentRow::showThumbnail(const QImage& image) {
    thumbnail_ = image;
    update();
}

QSize RecentRow::sizeHint() const { return {280, kHeight}; }

bool RecentRow::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hover_ = event->type() == QEvent::Enter;
        update();
    }
    return QAbstractButton::event(event);
}

void RecentRow::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void RecentRow::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    setDown(false);
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData());
    if (!thumbnail_.isNull()) drag->setPixmap(QPixmap::fromImage(thumbnail_.scaled(96, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    drag->exec(Qt::CopyAction);
}

void RecentRow::setDetail(const QString& detail) {
    if (detail == detail_) return;
    detail_ = detail;
    setAccessibleDescription(detail_);
    update();
}

void RecentRow::paintEvent(QPaintEvent*) {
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
        SymbolRegistry::paint(painter, box.adjusted(16, 6, -16, -6), symbol_,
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
    search_->setPlaceholderText(tr("Search recordings and shots"));
    search_->setAccessibleName(tr("Search recordings and shots"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, &model_, &RecentRecordings::setSearch);
    column->addWidget(search_);
    empty_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, this);
    empty_->setObjectName(QStringLiteral("menubar.empty"));
    column->addWidget(empty_);
    // The lists scroll past a height, so the panel never grows beyond the screen and squeezes its
    // rows.
    scroll_ = PanelSurface::scrollArea(this);
    scroll_->setObjectName(QStringLiteral("menubar.lists"));
    auto* lists = new QWidget;
    auto* listsColumn = new QVBoxLayout(lists);
    listsColumn->setContentsMargins(0, 0, 0, 0);
    listsColumn->setSpacing(8);
    heading_ = new VLabel(tr("RECENT RECORDINGS"), {.size = 11, .weight = QFont::DemiBold, .color = VColor::muted}, lists);
    heading_->setHeading(true);
    listsColumn->addWidget(heading_);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(2);
    listsColumn->addLayout(rows_);
    shotsHeading_ = new VLabel(tr("RECENT SHOTS"), {.size = 11, .weight = QFont::DemiBold, .color = VColor::muted}, lists);
    shotsHeading_->setHeading(true);
    listsColumn->addWidget(shotsHeading_);
    shotRows_ = new QVBoxLayout;
    shotRows_->setSpacing(2);
    listsColumn->addLayout(shotRows_);
    listsColumn->addStretch(1);
    scroll_->setWidget(lists);
    lists->installEventFilter(this);
    column->addWidget(scroll_);
    connect(&model_, &RecentRecordings::changed, this, &RecentRecordingsList::refresh);
    refresh();
}

namespace {

QList<RecentRow*> rowsOf(const QVBoxLayout* rows) {
    QList<RecentRow*> shown;
    for (int i = 0; i < rows->count(); ++i)
        if (auto* row = qobject_cast<RecentRow*>(rows->itemAt(i)->widget())) shown << row;
    return shown;
}

void clear(QVBoxLayout* rows) {
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

QList<RecentRow*> RecentRecordingsList::rows() const { return rowsOf(rows_); }

QList<RecentRow*> RecentRecordingsList::shotRows() const { return rowsOf(shotRows_); }

QString RecentRecordingsList::emptyText() const { return empty_->isHidden() ? QString() : empty_->text(); }

void RecentRecordingsList::refresh() {
    clear(rows_);
    clear(shotRows_);
    const std::vector<LibraryItemRef> shown = model_.filtered();
    QWidget* lists = scroll_->widget();
    for (size_t i = 0; i < shown.size(); ++i) {
        RecentRow* row = RecentRow::recording(shown[i], lists);
        row->setObjectName(QStringLiteral("menubar.recent.%1").arg(i));
        const QString package = shown[i]->package.url;
        connect(row, &QAbstractButton::clicked, this, [this, package] { emit openRequested(package); });
        rows_->addWidget(row);
        row->show(); // now, so that the lists' height below counts it
    }
    const std::vector<ShotListing> shots = model_.filteredShots();
    for (size_t i = 0; i < shots.size(); ++i) {
        RecentRow* row = RecentRow::shot(shots[i], lists);
        row->setObjectName(QStringLiteral("menubar.shot.%1").arg(i));
        const QString package = shots[i].package.url;
        connect(row, &QAbstractButton::clicked, this, [this, package] { emit openShotRequested(package); });
        shotRows_->addWidget(row);
        row->show();
    }
    heading_->setVisible(!shown.empty());
    shotsHeading_->setVisible(!shots.empty());
    // A little room between the lists when both show.
    shotsHeading_->setContentsMargins(0, shown.empty() ? 0 : 6, 0, 0);
    const bool nothing = model_.loaded() && shown.empty() && shots.empty();
    empty_->setText(model_.search().isEmpty() ? tr("Nothing recorded yet") : tr("No matches"));
    empty_->setVisible(nothing);
    scroll_->setVisible(!shown.empty() || !shots.empty());
    fitLists();
}

void RecentRecordingsList::fitLists() {
    QLayout* lists = scroll_->widget()->layout();
    lists->activate();
    scroll_->setFixedHeight(std::min(lists->sizeHint().height(), kListsHeightLimit));
    // Now, not once the posted layout request arrives: the panel sizes itself from this list's
    // height straight after, and a row set in a taller font would be cut.
    updateGeometry();
    if (QWidget* panel = window(); panel != this) panel->adjustSize();
}

bool RecentRecordingsList::eventFilter(QObject* watched, QEvent* event) {
    // The lists' rows and headings settle their sizes once shown and themed: the panel follows.
    if (watched == scroll_->widget() && event->type() == QEvent::LayoutRequest) fitLists();
    return QWidget::eventFilter(watched, event);
}

} // namespace vistrel
