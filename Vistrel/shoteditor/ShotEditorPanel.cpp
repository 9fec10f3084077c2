#include "Vistrel/shoteditor/ShotEditorPanel.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotItemTab.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotNiloInput.h"
#include "Vistrel/shoteditor/ShotNiloTab.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrel {

namespace {
using Tab = ShotEditorModel::Tab;

QString symbolOf(Tab tab) {
    switch (tab) {
    case Tab::nilo: return QStringLiteral("sparkles");
    case Tab::look: return QStringLiteral("paintpalette");
    case Tab::item: return QStringLiteral("slider.horizontal.3");
    }
    return {};
}

QString identifierOf(Tab tab) {
    switch (tab) {
    case Tab::nilo: return QStringLiteral("shot.tab.nilo");
    case Tab::look: return QStringLiteral("shot.tab.look");
    case Tab::item: return QStringLiteral("shot.tab.item");
    }
    return {};
}

// The tab's symbol and title over a 2-point bar, the accent's while the tab shows.
class TabButton final : public QAbstractButton {
public:
    TabButton(Tab tab, QWidget* parent) : QAbstractButton(parent), tab_(tab) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setText(ShotEditorPanel::title(int(tab)));
        setAccessibleName(text());
        setObjectName(identifierOf(tab));
        setFixedHeight(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = ThemeContext::color(this, isChecked() ? VColor::text : VColor::muted);
        QFont font = this->font();
        font.setPointSizeF(13 * 0.75);
        font.setWeight(QFont::Medium);
        const int textWidth = QFontMetrics(font).horizontalAdvance(text());
        const double left = (width() - (14 + 6 + textWidth)) / 2.0;
        const QColor symbolInk = tab_ == Tab::nilo ? ThemeContext::color(this, VColor::gold) : ink;
        SymbolRegistry::paint(painter, QRectF(left, (height() - 2 - 14) / 2.0, 14, 14), symbolOf(tab_), symbolInk);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(left + 20, 0, textWidth + 2, height() - 2), Qt::AlignLeft | Qt::AlignVCenter, text());
        if (isChecked()) painter.fillRect(QRectF(0, height() - 2, width(), 2), ThemeContext::color(this, VColor::gold));
        if (hasFocus()) {
            painter.setPen(QPen(ThemeContext::color(this, VColor::text.opacity(0.9)), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -4), 6, 6);
        }
    }

private:
    Tab tab_;
};

QScrollArea* scrolling(QWidget* page, QWidget* parent) {
    QScrollArea* area = PanelSurface::scrollArea(parent);
    auto* holder = new QWidget(area);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(14, 14, 14, 14);
    column->addWidget(page);
    column->addStretch(1);
    area->setWidget(holder);
    return area;
}
} // namespace

QString ShotEditorPanel::title(int tab) {
    switch (Tab(tab)) {
    case Tab::nilo: return QStringLiteral("Nilo");
    case Tab::look: return tr("Look");
    case Tab::item: return tr("Item");
    }
    return {};
}

ShotEditorPanel::ShotEditorPanel(ShotEditorModel& model, const Options& options, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("shot.panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    for (Tab tab : {Tab::nilo, Tab::look, Tab::item}) {
        auto* button = new TabButton(tab, this);
        connect(button, &QAbstractButton::clicked, this, [this, tab] { model_.setTab(tab); });
        bar->addWidget(button);
        tabs_[int(tab)] = button;
    }
    column->addLayout(bar);
    auto* line = new PanelSurface({.fill = VColor::line, .outline = VColor::clear, .radius = 0}, this);
    line->setFixedHeight(1);
    column->addWidget(line);
    pages_ = new QStackedWidget(this);
    nilo_ = new ShotNiloTab(model_, this);
    look_ = new ShotLookTab(model_, options.brands, this);
    item_ = new ShotItemTab(model_, this);
    for (QWidget* page : std::initializer_list<QWidget*>{nilo_, look_, item_}) pages_->addWidget(scrolling(page, pages_));
    column->addWidget(pages_, 1);
    input_ = new ShotNiloInput(model_, this);
    column->addWidget(input_);
    connect(&model_, &ShotEditorModel::changed, this, &ShotEditorPanel::refresh);
    refresh();
}

void ShotEditorPanel::refresh() {
    const int tab = int(model_.tab());
    for (auto& [index, button] : tabs_) button->setChecked(index == tab);
    setAccessibleName(title(tab));
    if (tab == shownTab_) return;
    if (shownTab_ == int(Tab::nilo)) input_->clear();
    shownTab_ = tab;
    pages_->setCurrentIndex(tab);
    input_->setVisible(model_.tab() == Tab::nilo);
}

void ShotEditorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::sidebar.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
