#include "Vistrel/studio/sheets/EditorTour.h"

#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/UITesting.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int kTextWidth = 400;
constexpr double kDot = 7;
constexpr double kDotGap = 6;

// One dot per card; the current page's in gold.
class PageDots final : public QWidget {
public:
    explicit PageDots(const EditorTour& tour, QWidget* parent) : QWidget(parent), tour_(tour) {
        const int count = int(EditorTour::cards().size());
        setFixedSize(int(count * kDot + (count - 1) * kDotGap), int(kDot));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < int(EditorTour::cards().size()); ++i) {
            painter.setBrush(ThemeContext::color(this, i == tour_.page() ? VColor::gold : VColor::text.opacity(0.2)));
            painter.drawEllipse(QRectF(i * (kDot + kDotGap), 0, kDot, kDot));
        }
    }

private:
    const EditorTour& tour_;
};

} // namespace

std::vector<EditorTour::Card> EditorTour::cards() {
    // Made at each call, so the texts are in the language in force.
    return {
        {QStringLiteral("sparkles"), tr("Nilo is open first"),
         tr("The Nilo tab sums up what's in this take and fixes common things in one click: pauses and fillers, "
            "zooms, captions, privacy blurs. Or just tell it what to change (Ctrl+K).")},
        {QStringLiteral("cursorarrow"), tr("Click the video to edit it"),
         tr("Click the background or screen for Frame, the cursor for Cursor, the camera for Camera and the captions "
            "for Captions. Every tool is also in the bar along the top.")},
        {QStringLiteral("scissors"), tr("Cut, split and speed up"),
         tr("Drag across the Video lane to select a range, then press Delete to cut it or pick a speed. B splits "
            "the clip at the playhead; click a clip to select it. Scenes along the top show your words.")},
        {QStringLiteral("captions.bubble"), tr("Edit by editing words"),
         tr("Story shows your narration by scene, with pauses and filler words marked. Delete words to cut the "
            "video; one click cuts every pause, another removes every filler.")},
        {QStringLiteral("rectangle.split.3x1"), tr("Versions, guide and export"),
         tr("Switch between 16:9, 9:16 and 1:1 at the top. Guide turns your clicks into a step-by-step article; "
            "Export makes the video, GIF or captions.")},
    };
}

bool EditorTour::opensByItself() {
    return !isUITesting() && !standardSettingsSuite()->flag(doneKey);
}

void EditorTour::markDone() {
    standardSettingsSuite()->setText(doneKey, QStringLiteral("true"));
}

EditorTour::EditorTour(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("tour.sheet"));
    setWindowTitle(tr("Editor tour"));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(18);
    icon_ = new SymbolView(QString(), 44, VColor::text, this);
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    title_ = new VLabel(QString(), {.size = 22, .weight = QFont::DemiBold}, this);
    title_->setHeading(true);
    title_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    text_ = new VLabel(QString(), {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFixedWidth(kTextWidth);
    column->addWidget(text_, 0, Qt::AlignHCenter);
    dots_ = new PageDots(*this, this);
    column->addWidget(dots_, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    auto* skip = new VLinkButton(tr("Skip tour"), this);
    skip->setObjectName(QStringLiteral("tour.skip"));
    connect(skip, &QAbstractButton::clicked, this, &EditorTour::skip);
    buttons->addWidget(skip);
    buttons->addStretch(1);
    back_ = new VButton(tr("Back"), VButton::Kind::ghost, this);
    back_->setObjectName(QStringLiteral("tour.back"));
    connect(back_, &QAbstractButton::clicked, this, &EditorTour::back);
    buttons->addWidget(back_);
    forward_ = new VButton(tr("Next"), VButton::Kind::primary, this);
    forward_->setObjectName(QStringLiteral("tour.next"));
    connect(forward_, &QAbstractButton::clicked, this, &EditorTour::next);
    buttons->addWidget(forward_);
    column->addLayout(buttons);
    new ReturnKeyButton(this, forward_);
    ThemeContext::follow(this, ThemeScope::matched);
    showPage();
}

bool EditorTour::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) fitText();
    return QDialog::event(event);
}

void EditorTour::showEvent(QShowEvent* event) {
    markDone();
    QDialog::showEvent(event);
}

void EditorTour::next() {
    if (page_ + 1 >= int(cards().size())) {
        markDone();
        accept();
        return;
    }
    ++page_;
    showPage();
}

void EditorTour::back() {
    if (page_ == 0) return;
    --page_;
    showPage();
}

void EditorTour::skip() {
    markDone();
    reject();
}

// The text keeps the height of the longest card's at the theme's font, so every card shows whole
// and the sheet keeps its size from page to page.
void EditorTour::fitText() {
    int tallest = 0;
    for (const Card& card : cards()) {
        text_->setText(card.text);
        tallest = std::max(tallest, text_->heightForWidth(kTextWidth));
    }
    text_->setText(cards()[size_t(page_)].text);
    text_->setFixedHeight(tallest);
    adjustSize();
}

void EditorTour::showPage() {
    const Card card = cards()[size_t(page_)];
    icon_->setName(card.icon);
    title_->setText(card.title);
    fitText();
    const int count = int(cards().size());
    dots_->setAccessibleName(tr("Page %1 of %2").arg(page_ + 1).arg(count));
    dots_->update();
    back_->setVisible(page_ > 0);
    forward_->setText(page_ + 1 == count ? tr("Start editing") : tr("Next"));
}

} // namespace vistrel
