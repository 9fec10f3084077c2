#include "Vistrel/studio/window/StudioPanelArea.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioTabButton.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr std::array allTabs = {StudioTab::nilo, StudioTab::story, StudioTab::tools, StudioTab::props};

bool propsSeen() {
    return standardSettingsSuite()->flag(StudioPanelArea::propsSeenKey);
}

} // namespace

StudioPanelArea::StudioPanelArea(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio), bar_(new QWidget(this)) {
    setObjectName(QStringLiteral("studio.panel"));
    setAccessibleName(tr("Side panel"));
    setFixedWidth(panelWidth);
    bar_->setAccessibleName(tr("Panel tabs"));
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(4);
    for (StudioTab tab : allTabs) {
        auto* button = new StudioTabButton(tab, bar_);
        buttons_.at(static_cast<std::size_t>(tab)) = button;
        // No stretch: the tabs share the width equally where they can, but Props with its badge
        // keeps the width it needs instead of being cut short.
        row->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, tab] { studio_.setTab(tab); });
    }
    makers_.at(static_cast<std::size_t>(StudioTab::tools)) = [this] { return new ToolsTab(model_, studio_, this); };
    connect(&studio_, &StudioState::changed, this, &StudioPanelArea::showTab);
    showTab();
}

void StudioPanelArea::setTabMaker(StudioTab tab, PageMaker make) {
    if (tab == StudioTab::tools || !make) return;
    makers_.at(static_cast<std::size_t>(tab)) = std::move(make);
    if (tab == shown_) {
        shownOnce_ = false; // show it now
        showTab();
    }
}

void StudioPanelArea::setTabPage(StudioTab tab, QWidget* page) {
    if (tab == StudioTab::tools || !page) return;
    QPointer<QWidget>& slot = pages_.at(static_cast<std::size_t>(tab));
    if (slot == page) return;
    if (current_ == slot) current_ = nullptr;
    delete slot;
    page->setParent(this);
    page->hide();
    slot = page;
    if (tab == shown_) {
        shownOnce_ = false; // show it now
        showTab();
    }
}

QWidget* StudioPanelArea::emptyPage(StudioTab tab) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("studio.panel.empty"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(28, 40, 28, 40);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(new SymbolView(StudioTabButton::symbol(tab), 22, VColor::faint, page), 0, Qt::AlignHCenter);
    auto* title = new VLabel(StudioTabButton::title(tab), {.size = 14, .weight = QFont::DemiBold}, page);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* text = new VLabel(tr("Nothing to show here yet."), VLabel::hint(), page);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    column->addStretch(2);
    return page;
}

void StudioPanelArea::showTab() {
    const StudioTab tab = studio_.tab();
    for (StudioTabButton* button : buttons_)
        button->setSelected(button->tab() == tab);
    if (tab == StudioTab::props && !propsSeen()) standardSettingsSuite()->setText(propsSeenKey, QStringLiteral("true"));
    buttons_.at(static_cast<std::size_t>(StudioTab::props))->setBadge(!propsSeen());
    if (shownOnce_ && tab == shown_ && current_) return;
    shownOnce_ = true;
    shown_ = tab;
    if (current_) {
        // A made page starts afresh each time; mounted pages are kept for their owners.
        current_->hide();
        if (currentMade_) current_->deleteLater();
    }
    QPointer<QWidget>& slot = pages_.at(static_cast<std::size_t>(tab));
    const PageMaker& make = makers_.at(static_cast<std::size_t>(tab));
    currentMade_ = bool(make);
    if (make)
        slot = make();
    else if (!slot)
        slot = emptyPage(tab);
    current_ = slot;
    place();
    current_->show();
}

void StudioPanelArea::place() {
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    if (current_) current_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
}

bool StudioPanelArea::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) place();
    return QWidget::event(event);
}

void StudioPanelArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void StudioPanelArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::panel.color(theme.palette));
    // The hairline under the tab bar.
    painter.fillRect(QRect(0, bar_->geometry().bottom(), width(), 1), VColor::line.color(theme.palette));
}

} // namespace vistrel
