#include "Vistrel/studio/timeline/LaneHeaders.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace vistrel {
namespace {

struct Header {
    const char* title;
    const char* icon;
    const char* help;
};

constexpr double kIcon = 13;
constexpr double kIconSpace = kIcon + 6;

constexpr std::array<Header, 7> kHeaders = {{
    {QT_TRANSLATE_NOOP("LaneHeaders", "Scenes"), "film.stack",
     QT_TRANSLATE_NOOP("LaneHeaders", "Your chapters, with the words spoken in each. Click one to jump there.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Cards"), "rectangle.on.rectangle",
     QT_TRANSLATE_NOOP("LaneHeaders",
                       "Title, chapter and end cards. Click one to edit it in Brand; right-click to turn it off.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Video"), "waveform",
     QT_TRANSLATE_NOOP("LaneHeaders", "Your recording and its narration. Drag across it to select a range, then "
                                      "Delete it or change its speed.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Zoom"), "plus.magnifyingglass",
     QT_TRANSLATE_NOOP("LaneHeaders", "Zooms into what you clicked. Drag a block to move it, drag its edges to "
                                      "resize, press Z to add one.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Layout"), "rectangle.split.2x1",
     QT_TRANSLATE_NOOP("LaneHeaders", "Switches between screen, camera and side by side over time.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Overlays"), "square.on.square",
     QT_TRANSLATE_NOOP("LaneHeaders",
                       "Text, arrows, boxes, spotlights and blurs drawn on top of the video for a set time.")},
    {QT_TRANSLATE_NOOP("LaneHeaders", "Captions"), "captions.bubble",
     QT_TRANSLATE_NOOP("LaneHeaders", "Caption lines from your transcript. Click to style them.")},
}};
constexpr std::size_t kVideoRow = 2;

// The header's one button: a violet symbol without a face.
class TidyButton final : public QAbstractButton {
public:
    explicit TidyButton(QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("timeline.video.tidy"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1) : 0.4);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(3, 3, -3, -3), QStringLiteral("wand.and.stars"),
                              ThemeContext::color(this, VColor::violet));
    }
};

} // namespace

LaneHeaders::LaneHeaders(TimelineActions actions, QWidget* parent) : QWidget(parent) {
    // Each name after its icon, whole: some languages' names are longer than the English ones.
    const QFontMetricsF metrics(ThemeFonts::labelFont(ThemeContext::of(this), 12, QFont::Medium));
    double widest = 0;
    for (const Header& header : kHeaders) widest = std::max(widest, metrics.horizontalAdvance(tr(header.title)));
    setFixedWidth(std::max(kWidth, int(std::ceil(kIconSpace + widest + 2))));
    tidy_ = new TidyButton(this);
    tidy_->setAccessibleName(tr("Remove silences & fillers"));
    // The fillers are found only in a transcript, so without one the help promises the pauses alone.
    const EditorDocument& document = actions.model.document();
    const auto showHelp = [this, &document] {
        tidy_->setToolTip(document.project().transcript
                              ? tr("Cut pauses and fillers: Nilo shows “um”, “uh” and long pauses in red first")
                              : tr("Cut the pauses: Nilo finds them in your narration and shows them in red first"));
    };
    showHelp();
    connect(&document, &EditorDocument::projectChanged, this, showHelp);
    // The request of the Nilo tab's own "Cut pauses and fillers" chip, so both propose the same
    // cuts (the fillers only once there is a transcript to find them in) and the history shows it.
    connect(tidy_, &QAbstractButton::clicked, this, [actions] {
        const EditorDocument& document = actions.model.document();
        for (const NiloQuickRequests::Quick& quick :
             NiloQuickRequests::quickRequests(document.project(), document.log()))
            if (quick.id == QLatin1String("tidy"))
                actions.studio.assistant().send(quick.request, actions.model, quick.title);
    });
}

void LaneHeaders::setRows(const std::vector<Row>& rows) {
    rows_ = rows;
    if (rows_.size() > kVideoRow) {
        const Row& video = rows_[kVideoRow];
        tidy_->move(width() - tidy_->width(), static_cast<int>(video.top + (video.labelHeight - tidy_->height()) / 2));
    }
    update();
}

void LaneHeaders::setBusy(bool busy) {
    tidy_->setEnabled(!busy);
}

void LaneHeaders::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor muted = VColor::muted.color(theme.palette);
    const QFont font = ThemeFonts::labelFont(theme, 12, QFont::Medium);
    painter.setFont(font);
    painter.setPen(muted);
    for (std::size_t i = 0; i < rows_.size() && i < kHeaders.size(); ++i) {
        const Row& row = rows_[i];
        const QRectF box(0, row.top, width(), row.labelHeight);
        SymbolRegistry::paint(painter, QRectF(box.left(), box.center().y() - kIcon / 2, kIcon, kIcon),
                              QString::fromLatin1(kHeaders[i].icon), muted);
        painter.drawText(box.adjusted(kIconSpace, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tr(kHeaders[i].title));
    }
}

int LaneHeaders::rowAt(QPoint point) const {
    for (std::size_t i = 0; i < rows_.size() && i < kHeaders.size(); ++i)
        if (point.y() >= rows_[i].top && point.y() < rows_[i].top + rows_[i].height) return static_cast<int>(i);
    return -1;
}

bool LaneHeaders::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row >= 0)
            QToolTip::showText(help->globalPos(), tr(kHeaders[std::size_t(row)].help), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace vistrel
