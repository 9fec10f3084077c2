#include "Vistrel/studio/tools/ChapterRow.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/PanelFieldFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistrel {
namespace {

// Keyboard focus on a faceless button: a thin accent ring just inside its edge.
void paintFocusRing(QPainter& painter, const QAbstractButton& button) {
    if (!button.hasFocus()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::strokeInside(painter, QRectF(button.rect()), 4,
                                QPen(VColor::violet.color(ThemeContext::of(&button).palette), 1.5));
}

// The chapter's start: monospaced digits in gold, no face, dimmed while pressed.
class TimeButton final : public QAbstractButton {
public:
    explicit TimeButton(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFont(ThemeFonts::font(ThemeFonts::Family::mono, 11.5));
    }
    QSize sizeHint() const override {
        // As wide as the longest usual time, so the title fields line up.
        const QFontMetrics metrics(font());
        return {
            std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(QStringLiteral("00:00"))) +
                6,
            metrics.height() + 6};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor color = VColor::gold.color(ThemeContext::of(this).palette);
        if (isDown()) color.setAlphaF(color.alphaF() * 0.6);
        painter.setPen(color);
        painter.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        paintFocusRing(painter, *this);
    }
};

// The muted "minus.circle" without a face.
class RemoveButton final : public QAbstractButton {
public:
    explicit RemoveButton(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor color = VColor::muted.color(ThemeContext::of(this).palette);
        if (isDown()) color.setAlphaF(color.alphaF() * 0.6);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(2, 2, -2, -2), QStringLiteral("minus.circle"),
                              color);
        paintFocusRing(painter, *this);
    }
};

} // namespace

ChapterRow::ChapterRow(EditorModel& model, const Chapter& chapter, CardBox cardBox, QWidget* parent)
    : QWidget(parent), model_(model), id_(chapter.id) {
    setObjectName(QStringLiteral("studio.project.chapter"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    time_ = new TimeButton(this);
    row->addWidget(time_, 0, Qt::AlignVCenter);
    title_ = new QLineEdit(chapter.title);
    title_->setFrame(false);
    title_->setAccessibleName(tr("Chapter title"));
    title_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 12.5));
    row->addWidget(new PanelFieldFrame(title_, 4, this), 1, Qt::AlignVCenter);
    if (cardBox == CardBox::shown) {
        card_ = new QCheckBox(this);
        card_->setToolTip(tr("Show a card for this chapter"));
        row->addWidget(card_, 0, Qt::AlignVCenter);
        // Only false is stored: a card shown is the chapter's card setting left out.
        connect(card_, &QCheckBox::clicked, this, [this](bool on) {
            model_.document().edit(on ? tr("Show chapter card") : tr("Hide chapter card"),
                                   [this, on](Project& project) {
                                       for (Chapter& chapter : project.meta.chapters)
                                           if (chapter.id == id_)
                                               chapter.card = on ? std::nullopt : std::optional(false);
                                   });
        });
    }
    remove_ = new RemoveButton(this);
    remove_->setAccessibleName(tr("Remove chapter"));
    row->addWidget(remove_, 0, Qt::AlignVCenter);

    connect(time_, &QAbstractButton::clicked, this, [this] { model_.playback().seek(outputTime_); });
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.document().edit(tr("Chapter"), EditorDocument::coalescing, [this, &text](Project& project) {
            std::vector<Chapter>& chapters = project.meta.chapters;
            const auto first = std::find_if(chapters.begin(), chapters.end(),
                                            [this](const Chapter& c) { return c.id == id_; });
            if (first != chapters.end()) first->title = text;
        });
        // A refused edit shows the stored title again.
        for (const Chapter& chapter : model_.document().project().meta.chapters)
            if (chapter.id == id_) {
                if (chapter.title != text) title_->setText(chapter.title);
                break;
            }
    });
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        model_.document().edit(tr("Remove chapter"), [this](Project& project) {
            std::erase_if(project.meta.chapters, [this](const Chapter& c) { return c.id == id_; });
        });
    });
}

void ChapterRow::showAll(EditorModel& model, const std::vector<Chapter>& chapters, CardBox cardBox,
                         QVBoxLayout* list, std::vector<ChapterRow*>& rows, QWidget* parent) {
    bool sameRows = rows.size() == chapters.size();
    for (std::size_t i = 0; sameRows && i < chapters.size(); ++i)
        sameRows = rows[i]->id() == chapters[i].id;
    if (!sameRows) {
        PanelParts::clear(list);
        rows.clear();
        for (const Chapter& chapter : chapters) {
            auto* row = new ChapterRow(model, chapter, cardBox, parent);
            list->addWidget(row);
            rows.push_back(row);
        }
    }
    const TimeMap map = model.document().timeMap();
    const double end = map.outputDuration();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Inside the video: a start that is no number shows and seeks to its beginning.
        const double source = std::isnan(chapters[i].start) ? 0.0 : chapters[i].start;
        const double start = map.chapterStart(chapters[i].id, source);
        rows[i]->showChapter(chapters[i],
                             std::isfinite(start) ? std::clamp(start, 0.0, std::max(end, 0.0)) : 0.0);
    }
}

void ChapterRow::showChapter(const Chapter& chapter, double outputTime) {
    outputTime_ = outputTime;
    const QString time = clockText(outputTime);
    time_->setText(time);
    const QString title = chapter.title.isEmpty() ? tr("Untitled chapter") : chapter.title;
    time_->setAccessibleName(tr("Go to %1, %2").arg(title, time));
    if (card_) {
        card_->setChecked(chapter.card.value_or(true));
        card_->setAccessibleName(tr("Show a card for %1").arg(title));
    }
    time_->updateGeometry();
    if (!title_->hasFocus() && title_->text() != chapter.title) title_->setText(chapter.title);
}

} // namespace vistrel
