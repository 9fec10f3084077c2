#include "Vistrel/shoteditor/ShotFilmstrip.h"

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"
#include "Vistrel/support/DateTimeText.h"
#include "Vistrel/support/RelativeDateText.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace vistrel {

namespace {
constexpr QSize kTile{112, 66};

// A shot's thumbnail with its caption, the video badge and, for the open shot, an accent border.
class ShotTile final : public QAbstractButton, public AccessibleHost {
    Q_DECLARE_TR_FUNCTIONS(vistrel::ShotTile)

public:
    ShotTile(const ShotListing& listing, bool active, QWidget* parent)
        : QAbstractButton(parent), active_(active), video_(listing.shot->isFromVideo()),
          caption_(ShotFilmstrip::caption(*listing.shot, QDateTime::currentDateTime())),
          created_(listing.shot->created) {
        AccessibleHosts::install();
        setObjectName(QStringLiteral("shot.film.tile"));
        setFixedSize(kTile);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(listing.shot->title);
        setAccessibleDescription(active ? tr("Open in this window") : tr("Opens this shot in the editor"));
        setToolTip(listing.shot->title);
        ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
        if (std::optional<QImage> cached = thumbnails.cachedShot(ProjectThumbnails::shotKey(listing.package, *listing.shot))) {
            image_ = *cached;
            return;
        }
        QPointer<ShotTile> self = this;
        thumbnails.requestShot(listing.package, *listing.shot, this, [self](const QImage& image) {
            if (!self) return;
            self->image_ = image;
            self->update();
        });
    }
    bool isActive() const { return active_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessibleSelected() const override { return active_; }
    QString accessibleValue() const override {
        return ShotFilmstrip::tileValue(created_, QDateTime::currentDateTime(), active_ ? ShotFilmstrip::Tile::open : ShotFilmstrip::Tile::other,
                                        video_ ? ShotFilmstrip::Source::video : ShotFilmstrip::Source::screen);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF face = rect();
        const double radius = ThemeMetrics::radius(this, 9);
        const QPainterPath clip = ThemePainting::rounded(face, radius);
        painter.setClipPath(clip);
        QLinearGradient backdrop(face.topLeft(), face.bottomRight());
        backdrop.setColorAt(0, QColor("#1F2445"));
        backdrop.setColorAt(1, QColor("#2A1D40"));
        painter.fillRect(face, backdrop);
        if (!image_.isNull()) {
            const QSizeF fill = QSizeF(image_.size()).scaled(face.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(QRectF(face.center() - QPointF(fill.width() / 2, fill.height() / 2), fill), image_);
        }
        QLinearGradient shade(face.bottomLeft() - QPointF(0, 24), face.bottomLeft());
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 150));
        painter.fillRect(QRectF(face.left(), face.bottom() - 24, face.width(), 24), shade);
        QFont font = this->font();
        font.setPointSizeF(7.5);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QRectF line(face.left() + 6, face.bottom() - 16, face.width() - 12, 12);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(caption_, Qt::ElideRight, int(line.width())));
        if (video_)
            SymbolRegistry::paint(painter, QRectF(face.right() - 20, face.top() + 4, 16, 16), QStringLiteral("play.fill"),
                                  ThemeContext::color(this, VColor::gold));
        painter.setClipping(false);
        if (active_)
            ThemePainting::strokeInside(painter, face, radius, QPen(ThemeContext::color(this, VColor::gold), 2));
        else if (hasFocus())
            ThemePainting::strokeInside(painter, face, radius, QPen(ThemeContext::color(this, VColor::text.opacity(0.9)), 1.5));
    }

private:
    bool active_;
    bool video_;
    QString caption_;
    QDateTime created_;
    QImage image_;
};

// A dashed tile that takes a new shot.
class AddTile final : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(vistrel::AddTile)

public:
    explicit AddTile(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("shot.film.add"));
        setFixedSize(kTile);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setToolTip(tr("Take a new shot"));
        setAccessibleName(tr("Take a new shot"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPen dashes(ThemeContext::color(this, hasFocus() ? VColor::text : VColor::line), 1);
        dashes.setDashPattern({4, 3});
        painter.setPen(dashes);
        painter.drawPath(ThemePainting::rounded(face, ThemeMetrics::radius(this, 9)));
        SymbolRegistry::paint(painter, QRectF(face.center() - QPointF(9, 9), QSizeF(18, 18)), QStringLiteral("plus"),
                              ThemeContext::color(this, VColor::faint));
    }
};

// "SHOTS", read from bottom to top.
class SideLabel final : public QWidget {
public:
    explicit SideLabel(QWidget* parent) : QWidget(parent) { setFixedWidth(14); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font = this->font();
        font.setPointSizeF(7.5);
        font.setWeight(QFont::DemiBold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.8);
        painter.setFont(font);
        painter.setPen(ThemeContext::color(this, VColor::faint));
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(-90);
        painter.drawText(QRectF(-height() / 2.0, -width() / 2.0, height(), width()), Qt::AlignCenter,
                         ShotFilmstrip::tr("SHOTS"));
    }
};
} // namespace

std::vector<ShotListing> ShotFilmstrip::entries(const std::vector<ShotListing>& listings) {
    std::vector<ShotListing> shown;
    for (const ShotListing& listing : listings) {
        if (listing.isDamaged()) continue;
        shown.push_back(listing);
        if (int(shown.size()) == kMaxShots) break;
    }
    return shown;
}

QString ShotFilmstrip::caption(const Shot& shot, const QDateTime& now) {
    const QDateTime created = shot.created.toLocalTime();
    const QLocale locale;
    const QString when = created.date() == now.toLocalTime().date() ? dateTimeText(created, QStringLiteral("jmm"), locale)
                                                                    : locale.dayName(created.date().dayOfWeek(), QLocale::ShortFormat);
    return shot.title + QStringLiteral(" · ") + when;
}

QString ShotFilmstrip::tileValue(const QDateTime& created, const QDateTime& now, Tile tile, Source source) {
    const QString when = RelativeDateText::of(created.toLocalTime(), now.toLocalTime());
    QString value = tile == Tile::open ? tr("Open, %1").arg(when) : when;
    if (source == Source::video) value += QStringLiteral(", ") + tr("from a video");
    return value;
}

ShotFilmstrip::ShotFilmstrip(ShotEditorModel& model, ShotLibrary& library, std::function<void()> takeShot, QWidget* parent)
    : QWidget(parent), model_(model), library_(library), takeShot_(std::move(takeShot)) {
    setObjectName(QStringLiteral("shot.filmstrip"));
    setAccessibleName(tr("Recent shots"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(14, 0, 14, 0);
    outer->setSpacing(10);
    outer->addWidget(new SideLabel(this));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget(scroll);
    strip->setAutoFillBackground(false);
    row_ = new QHBoxLayout(strip);
    row_->setContentsMargins(0, 10, 0, 10);
    row_->setSpacing(10);
    scroll->setWidget(strip);
    outer->addWidget(scroll, 1);
    connect(&library_, &ShotLibrary::listed, this, &ShotFilmstrip::rebuild);
    if (!library_.loaded()) library_.reload();
    rebuild();
}

void ShotFilmstrip::rebuild() {
    for (QAbstractButton* tile : tiles_) tile->deleteLater();
    tiles_.clear();
    if (add_) add_->deleteLater();
    while (row_->count() > 0) delete row_->takeAt(0);
    const QString open = PackageSync::canonicalFolder(model_.package().url);
    for (const ShotListing& listing : entries(library_.listings())) {
        const QString path = listing.package.url;
        auto* tile = new ShotTile(listing, PackageSync::canonicalFolder(path) == open, row_->parentWidget());
        connect(tile, &QAbstractButton::clicked, this, [this, path, active = tile->isActive()] {
            if (!active) emit shotChosen(path);
        });
        row_->addWidget(tile);
        tiles_.push_back(tile);
    }
    add_ = new AddTile(row_->parentWidget());
    add_->setVisible(bool(takeShot_));
    connect(add_, &QAbstractButton::clicked, this, [this] {
        if (takeShot_) takeShot_();
    });
    row_->addWidget(add_);
    row_->addStretch(1);
}

void ShotFilmstrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::sidebar.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
