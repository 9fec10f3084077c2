#include "Vistrel/studio/assistant/NiloCardPreviews.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"

#include "Render/frame/CardPreview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {
namespace {

constexpr int outerMargin = 10;
constexpr int tileSpacing = 8;
constexpr int tileMargin = 6;

// The card's picture fitted into the tile's frame, or the card-coloured placeholder with a
// spinner while there is none.
class CardThumbnail final : public QWidget {
public:
    CardThumbnail(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {
        setFixedSize(NiloCardPreviews::thumbnailSize);
        if (image_.isNull()) {
            auto* spinner = new VSpinner(12, this);
            spinner->move((width() - spinner->width()) / 2, (height() - spinner->height()) / 2);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const ThemePalette& palette = ThemeContext::of(this).palette;
        const QRectF frame(rect());
        const double radius = ThemeMetrics::radius(this, 6);
        painter.save();
        painter.setClipPath(ThemePainting::rounded(frame, radius));
        if (image_.isNull()) {
            painter.fillRect(frame, VColor::card.color(palette));
        } else {
            QSizeF fitted = QSizeF(image_.size()).scaled(frame.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                                     fitted.width(), fitted.height()),
                              image_);
        }
        painter.restore();
        ThemePainting::strokeInside(painter, frame, radius, QPen(VColor::gold.color(palette), 1.5));
    }

private:
    QImage image_;
};

class CardTile final : public QWidget {
public:
    CardTile(const NiloCardPreviews::NewCard& card, QImage image, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("studio.stage.newCard.") + card.key);
        setAccessibleName(NiloCardPreviews::caption(card));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(tileMargin, tileMargin, tileMargin, tileMargin);
        column->setSpacing(4);
        auto* thumbnail = new CardThumbnail(std::move(image), this);
        thumbnail->setAccessibleName(QString()); // decorative: the caption says it
        column->addWidget(thumbnail);
        auto* caption = new VLabel(NiloCardPreviews::caption(card),
                                   VLabel::Options{.size = 10.5, .weight = QFont::DemiBold, .color = VColor::gold,
                                                   .overflow = VLabel::Overflow::wrap},
                                   this);
        caption->setFixedWidth(NiloCardPreviews::thumbnailSize.width());
        column->addWidget(caption);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ThemePainting::rounded(QRectF(rect()), ThemeMetrics::radius(this, 9)),
                         VColor::ink.opacity(0.82).color(ThemeContext::of(this).palette));
    }
};

} // namespace

std::vector<NiloCardPreviews::NewCard> NiloCardPreviews::newCards(const std::optional<NiloProposal>& proposal,
                                                                  const Project& current) {
    if (!proposal || !proposal->project.cards) return {};
    const VideoCards& proposed = *proposal->project.cards;
    const VideoCards now = current.cards.value_or(VideoCards::defaults());
    std::vector<NewCard> cards;
    if (proposed.title.enabled && !now.title.enabled)
        cards.push_back({QStringLiteral("title"), CardSpan::Kind::Type::title, proposed.title.duration});
    if (proposed.end.enabled && !now.end.enabled)
        cards.push_back({QStringLiteral("end"), CardSpan::Kind::Type::end, proposed.end.duration});
    return cards;
}

QString NiloCardPreviews::caption(const NewCard& card) {
    // Halves away from zero; a length that is not a number reads as no time added.
    const long long seconds = std::isfinite(card.duration) ? std::llround(card.duration) : 0;
    return card.kind == CardSpan::Kind::Type::title
               ? QCoreApplication::translate("NiloCardPreviews", "New title card · adds %1 s before the video").arg(seconds)
               : QCoreApplication::translate("NiloCardPreviews", "New end card · adds %1 s after the video").arg(seconds);
}

NiloCardPreviews::NiloCardPreviews(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.stage.newCards"));
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks and hovers reach the stage below
    tiles_ = new QVBoxLayout(this);
    tiles_->setContentsMargins(outerMargin, outerMargin, outerMargin, outerMargin);
    tiles_->setSpacing(tileSpacing);
    tiles_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    connect(&model_.session(), &EditorSession::assistantProposalChanged, this, &NiloCardPreviews::refresh);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &NiloCardPreviews::refresh);
    hide();
    refresh();
}

void NiloCardPreviews::refresh() {
    const std::optional<NiloProposal>& proposal = model_.session().niloProposal();
    if (!proposal) {
        // The view goes with the proposal: a later one starts from placeholders.
        ++run_;
        rendering_ = false;
        images_.clear();
        renderedCards_.reset();
        shown_.clear();
        rebuildTiles();
        return;
    }
    const std::vector<NewCard> cards = newCards(proposal, model_.document().project());
    if (cards != shown_) {
        shown_ = cards;
        renderedCards_.reset(); // a card listed anew needs its picture
        rebuildTiles();
    }
    if (shown_.empty()) return;
    if (renderedCards_ && *renderedCards_ == proposal->project.cards) return;
    renderedCards_ = proposal->project.cards;
    render(++run_, 0);
}

// Draws the listed cards one after another; a run replaced by a newer one stops and stores
// nothing, so an older picture never overwrites a newer one.
void NiloCardPreviews::render(std::int64_t run, std::size_t next) {
    const std::optional<NiloProposal>& proposal = model_.session().niloProposal();
    if (run != run_ || !proposal || next >= shown_.size()) {
        if (run == run_) rendering_ = false;
        return;
    }
    rendering_ = true;
    const NewCard card = shown_[next];
    QPointer<NiloCardPreviews> self(this);
    QThreadPool::globalInstance()->start([self, run, next, card, project = proposal->project,
                                          folder = model_.document().package().url] {
        std::optional<QImage> image = CardPreview::render(project, folder, card.kind, renderShortSide);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, next, card, image = std::move(image)] {
                if (!self || run != self->run_) return;
                if (image && !image->isNull())
                    self->images_.insert(card.key, *image);
                else
                    self->images_.remove(card.key);
                self->rebuildTiles();
                self->render(run, next + 1);
            },
            Qt::QueuedConnection);
    });
}

void NiloCardPreviews::rebuildTiles() {
    // The tiles take no input, so they can go at once.
    while (QLayoutItem* item = tiles_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const NewCard& card : shown_) {
        auto* tile = new CardTile(card, images_.value(card.key), this);
        tiles_->addWidget(tile, 0, Qt::AlignRight);
        tile->show(); // now, so that the size below counts it
    }
    setVisible(!shown_.empty());
    tiles_->activate();
    adjustSize();
    emit resized();
}

} // namespace vistrel
