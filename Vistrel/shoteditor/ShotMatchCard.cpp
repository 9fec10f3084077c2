#include "Vistrel/shoteditor/ShotMatchCard.h"

#include "Vistrel/design/controls/IconToolButton.h"
#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int kSymbolSide = 16;
constexpr int kSymbolGap = 10;

// The card's button: the symbol painted at its left, the texts laid out beside it, the whole
// rectangle taking clicks; keyboard focus draws a ring round it.
class MatchButton final : public QAbstractButton {
public:
    MatchButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), symbol_(symbol) {
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QAbstractButton::sizeHint(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout() ? layout()->totalHeightForWidth(width) : -1; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const VColor tint = isEnabled() ? VColor::gold : VColor::faint;
        const int top = layout() ? layout()->contentsRect().top() : 0;
        SymbolRegistry::paint(painter, QRectF(0, top + 1, kSymbolSide, kSymbolSide), symbol_, ThemeContext::color(this, tint));
        if (hasFocus())
            ThemePainting::strokeInside(painter, QRectF(rect()), ThemeMetrics::radius(this, 8),
                                        QPen(ThemeContext::color(this, VColor::text.opacity(0.9)), 1.5));
    }

private:
    QString symbol_;
};

} // namespace

ShotMatchCard::ShotMatchCard(const QString& symbol, const QString& id, QWidget* parent) : QWidget(parent) {
    setObjectName(id + QStringLiteral(".card"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* surface = new PanelSurface({.fill = VColor::card, .outline = VColor::lineWarm, .radius = 12}, this);
    outer->addWidget(surface);
    auto* row = new QHBoxLayout(surface);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    button_ = new MatchButton(symbol, surface);
    button_->setObjectName(id);
    auto* texts = new QVBoxLayout(button_);
    texts->setContentsMargins(kSymbolSide + kSymbolGap, 0, 0, 0);
    texts->setSpacing(2);
    title_ = new VLabel(QString(), {.size = 12.5, .weight = QFont::Medium, .overflow = VLabel::Overflow::wrap}, button_);
    detail_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, button_);
    for (VLabel* text : {title_, detail_}) {
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(text);
    }
    connect(button_, &QAbstractButton::clicked, this, &ShotMatchCard::activated);
    row->addWidget(button_, 1);
    menu_ = makeIconToolButton(QStringLiteral("chevron.down"), QString(), QString(), surface);
    menu_->setObjectName(id + QStringLiteral(".more"));
    menu_->setPopupMode(QToolButton::InstantPopup);
    menu_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    menu_->hide();
    row->addWidget(menu_, 0, Qt::AlignVCenter);
}

void ShotMatchCard::setTexts(const QString& title, const QString& detail) {
    title_->setText(title);
    detail_->setText(detail);
    // One element for a screen reader: the title, then the detail.
    button_->setAccessibleName(title);
    button_->setAccessibleDescription(detail);
    button_->setToolTip(detail);
}

void ShotMatchCard::setChoices(const std::vector<Choice>& choices, const QString& label) {
    QStringList keys;
    for (const Choice& choice : choices) keys << choice.key;
    if (keys == keys_ && menu_->menu()) return;
    keys_ = keys;
    delete menu_->menu();
    if (choices.empty()) {
        menu_->hide();
        return;
    }
    auto* menu = new QMenu(menu_);
    // A recording's name is the user's text: an ampersand in it is no shortcut.
    for (const Choice& choice : choices)
        menu->addAction(QString(choice.title).replace(u'&', QStringLiteral("&&")), menu, choice.chosen);
    menu_->setMenu(menu);
    menu_->setAccessibleName(label);
    menu_->setToolTip(label);
    menu_->show();
}

void ShotMatchCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange) return;
    // A card that cannot act reads as such: its texts step back with its symbol.
    title_->setColor(isEnabled() ? VColor::text : VColor::muted);
    detail_->setColor(isEnabled() ? VColor::muted : VColor::faint);
}

QString ShotMatchCard::title() const { return title_->text(); }

QString ShotMatchCard::detail() const { return detail_->text(); }

} // namespace vistrel
