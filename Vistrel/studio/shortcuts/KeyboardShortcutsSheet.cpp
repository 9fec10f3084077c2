#include "Vistrel/studio/shortcuts/KeyboardShortcutsSheet.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr double kCalloutSize = 12;

// Room between the widest key cap and the action text.
constexpr int kCapGap = 8;

// A key cap: the keys in the monospaced face on a faint rounded fill. Long captions take a
// smaller size so the cap never runs into the action text.
class KeyCap : public QWidget {
public:
    KeyCap(const QString& keys, QWidget* parent) : QWidget(parent), keys_(keys) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const double room = KeyboardShortcutsSheet::kKeyColumn - kCapGap - 12;
        for (size_ = kCalloutSize; size_ > 8 && QFontMetricsF(capFont()).horizontalAdvance(keys_) > room;)
            size_ -= 0.5;
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(capFont());
        const QFontMetricsF nominal(ThemeFonts::font(ThemeFonts::Family::mono, kCalloutSize, QFont::Medium));
        return {int(std::ceil(metrics.horizontalAdvance(keys_))) + 12, int(std::ceil(nominal.height())) + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ThemePainting::face(painter, rect(), ThemeMetrics::radius(this, 4),
                         ThemeContext::color(this, VColor::text.opacity(0.1)), Qt::transparent, 0);
        painter.setFont(capFont());
        painter.setPen(ThemeContext::color(this, VColor::text));
        painter.drawText(rect(), Qt::AlignCenter, keys_);
    }

private:
    QFont capFont() const { return ThemeFonts::font(ThemeFonts::Family::mono, size_, QFont::Medium); }

    QString keys_;
    double size_ = kCalloutSize;
};

QWidget* line(const QString& keys, const QString& action, const QString& spoken, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* column = new QWidget(row);
    column->setFixedWidth(KeyboardShortcutsSheet::kKeyColumn);
    auto* columnLayout = new QHBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(new KeyCap(keys, column), 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(column);
    layout->addWidget(new VLabel(action, {.size = kCalloutSize + 0.5, .overflow = VLabel::Overflow::wrap}, row),
                      1);
    row->setAccessibleName(action + QStringLiteral(", ") + spoken);
    row->setAccessibleDescription(spoken);
    row->setObjectName(QStringLiteral("shortcuts.line"));
    return row;
}

QWidget* block(const QString& title, const std::vector<std::pair<QWidget*, int>>& lines, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(
        new VLabel(title,
                   {.size = 12, .weight = QFont::DemiBold, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
                   widget));
    for (const auto& entry : lines)
        column->addWidget(entry.first);
    widget->setAccessibleName(title);
    return widget;
}

} // namespace

std::vector<KeyboardShortcutsSheet::Section> KeyboardShortcutsSheet::sections() {
    // Made at each call, so the texts are in the language in force.
    return [] {
        const auto row = [](const QString& keys, const QString& action,
                            std::optional<QString> spoken = std::nullopt) {
            return Row{keys, action, std::move(spoken)};
        };
        return std::vector<Section>{
            {tr("Playback"),
             {row("Space", tr("Play / pause")), row("J", tr("Back 5 seconds")), row("K", tr("Pause")),
              row("L", tr("Forward 5 seconds")),
              row("← / →", tr("One frame back / forward"), tr("Left or right arrow")),
              row("Shift+← / Shift+→", tr("5 seconds back / forward"), tr("Shift left or right arrow"))}},
            {tr("Editing"),
             {row("B", tr("Split the clip at the playhead")), row("S", tr("Save the frame as a shot")),
              row("Backspace", tr("Delete the selected range or item"), tr("Delete")), row("Z", tr("Zoom here")),
              row(tr("Double-click"), tr("Add a zoom on the Zoom lane")),
              row("Ctrl+Z / Shift+Ctrl+Z", tr("Undo / redo"), tr("Control Z, or Shift Control Z"))}},
            {tr("Overlays on the video"),
             {row(tr("Drag"), tr("Move; drag a handle to resize")),
              row("← → ↑ ↓", tr("Nudge the overlay you clicked (Shift = 10×)"), tr("Arrow keys")),
              row(tr("Ctrl while dragging"), tr("Turn off snapping"), tr("Control while dragging"))}},
            {tr("Nilo"),
             {row("Ctrl+K", tr("Ask Nilo"), tr("Control K")), row("Return", tr("Send your request")),
              row("Ctrl+Return", tr("Apply the plan that's previewed"), tr("Control Return"))}},
            {tr("Project"),
             {row("Ctrl+S", tr("Save now"), tr("Control S")), row("Ctrl+E", tr("Export"), tr("Control E")),
              row("Shift+Ctrl+E", tr("Export all versions"), tr("Shift Control E")),
              row("Ctrl+L", tr("Back to the Hub"), tr("Control L")),
              row("Ctrl+/", tr("Show these shortcuts"), tr("Control slash")),
              row("Esc", tr("Close a sheet, finish cropping or cancel renaming"), tr("Escape"))}},
        };
    }();
}

QString KeyboardShortcutsSheet::globalTitle() {
    return tr("Anywhere on your computer (change them in Settings)");
}

QString KeyboardShortcutsSheet::spokenKeys(const Row& row) {
    return row.spoken.value_or(row.keys);
}

KeyboardShortcutsSheet::KeyboardShortcutsSheet(const HotKeys& hotKeys, QWidget* parent)
    : KeyboardShortcutsSheet([&hotKeys](HotKeys::Action action) { return hotKeys.label(action); }, parent) {}

KeyboardShortcutsSheet::KeyboardShortcutsSheet(BindingLabel bindingLabel, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Keyboard shortcuts"));
    setObjectName(QStringLiteral("shortcuts.sheet"));
    setAccessibleName(tr("Keyboard shortcuts"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    column->setSpacing(16);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* heading = new VLabel(tr("Keyboard shortcuts"),
                               {.size = 17, .weight = QFont::DemiBold, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(heading);

    auto* content = new QWidget;
    content->setFixedWidth(kWidth);
    auto* blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(16);
    for (const Section& section : sections()) {
        std::vector<std::pair<QWidget*, int>> lines;
        for (const Row& row : section.rows)
            lines.emplace_back(line(row.keys, row.action, spokenKeys(row), content), 0);
        blocks->addWidget(block(section.title, lines, content));
    }
    std::vector<std::pair<QWidget*, int>> globals;
    for (const HotKeys::Action action : HotKeys::allActions) {
        // Read now, so a binding changed in Settings shows the next time the sheet opens.
        const QString binding = bindingLabel ? bindingLabel(action) : QStringLiteral("—");
        globals.emplace_back(line(binding, HotKeys::title(action), binding, content), 0);
    }
    blocks->addWidget(block(globalTitle(), globals, content));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("shortcuts.list"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->adjustSize();
    scroll->setFixedSize(kWidth + kScrollBarWidth, std::min(kMaxListHeight, content->sizeHint().height()));
    column->addWidget(scroll);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addWidget(
        new VLabel(tr("Single-key shortcuts don't fire while you're typing in a text field."),
                   {.size = 10.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this),
        1);
    auto* done = new VButton(tr("Done"), VButton::panel(VButton::Kind::prominent));
    done->setObjectName(QStringLiteral("shortcuts.done"));
    footer->addWidget(done, 0, Qt::AlignVCenter);
    column->addLayout(footer);

    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
}

void KeyboardShortcutsSheet::keyPressEvent(QKeyEvent* event) {
    // Return closes the sheet as Done does; Escape closes every dialog already.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QStringList KeyboardShortcutsSheet::accessibleLines() const {
    QStringList result;
    for (const QWidget* widget : findChildren<QWidget*>(QStringLiteral("shortcuts.line")))
        result.append(widget->accessibleName());
    return result;
}

void KeyboardShortcutsSheet::showEvent(QShowEvent* event) {
    // A slim scroll bar in the theme's colours instead of the desktop style's.
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QString handle = VColor::muted.opacity(0.45).color(theme.palette).name(QColor::HexArgb);
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("shortcuts.list")))
        scroll->verticalScrollBar()->setStyleSheet(
            QStringLiteral(
                "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 32px; }"
                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                .arg(handle));
    QDialog::showEvent(event);
}

void KeyboardShortcutsSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ThemeContext::windowBackground(ThemeContext::of(this)));
}

} // namespace vistrel
