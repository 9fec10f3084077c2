#include "Vistrel/studio/sheets/FrameShotPopover.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "VistrelCore/assistant/NiloTime.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

FrameShotPopover::FrameShotPopover(EditorModel& model, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), model_(model), mode_(FrameShot::storedMode()) {
    setObjectName(QStringLiteral("studio.frame.popover"));
    setAccessibleName(tr("Save frame as shot"));
    // The press that closes it on its button is not replayed to the button, which would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(popoverWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);

    auto* title = new VLabel(tr("Save frame as shot"), {.size = 14, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    moment_ = new VLabel(QString(), VLabel::hint(), this);
    moment_->setObjectName(QStringLiteral("studio.frame.moment"));
    column->addWidget(moment_);

    column->addWidget(new VLabel(tr("Frame"), {.size = 12, .weight = QFont::Medium, .color = VColor::muted}, this));
    modes_ = new VChipGroup({{int(FrameShot::Mode::screenOnly), tr("Screen only")},
                             {int(FrameShot::Mode::withLook), tr("With look")}},
                            int(mode_),
                            [](const QVariant& value) {
                                return QStringLiteral("studio.frame.mode.") +
                                       (FrameShot::Mode(value.toInt()) == FrameShot::Mode::screenOnly
                                            ? QStringLiteral("screenOnly")
                                            : QStringLiteral("withLook"));
                            },
                            this);
    modes_->setObjectName(QStringLiteral("studio.frame.mode"));
    modes_->setAccessibleName(tr("Frame"));
    connect(modes_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { setMode(FrameShot::Mode(value.toInt())); });
    column->addWidget(modes_, 0, Qt::AlignLeft);
    description_ = new VLabel(QString(), VLabel::hint(), this);
    description_->setObjectName(QStringLiteral("studio.frame.description"));
    column->addWidget(description_);
    size_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .family = ThemeFonts::Family::mono}, this);
    size_->setObjectName(QStringLiteral("studio.frame.size"));
    column->addWidget(size_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(QStringLiteral("studio.frame.cancel"));
    cancel->setToolTip(tr("Cancel (Esc)"));
    connect(cancel, &QAbstractButton::clicked, this, &QWidget::close);
    buttons->addWidget(cancel);
    auto* saveButton = new VButton(tr("Save frame"), VButton::Kind::primary, this);
    saveButton->setObjectName(QStringLiteral("studio.frame.save"));
    saveButton->setToolTip(tr("Save frame (Enter)"));
    connect(saveButton, &QAbstractButton::clicked, this, &FrameShotPopover::save);
    buttons->addWidget(saveButton);
    column->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &FrameShotPopover::save);
    }
    refresh();
}

void FrameShotPopover::setMode(FrameShot::Mode mode) {
    mode_ = mode;
    modes_->setSelection(int(mode));
    refresh();
}

void FrameShotPopover::popUp(QWidget* anchor) {
    refresh();
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 4));
    QRect place(below, size());
    // Kept on the anchor's screen.
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width())));
        place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height())));
    }
    move(place.topLeft());
    show();
    raise();
    activateWindow();
}

void FrameShotPopover::save() {
    close();
    FrameShot::save(model_, mode_);
    // Nothing keeps a focus ring from the popover's buttons once it is gone.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
}

void FrameShotPopover::refresh() {
    moment_->setText(tr("The frame at %1, drawn from the recording.").arg(NiloTime::text(model_.playback().playhead())));
    description_->setText(FrameShot::modeDescription(mode_));
    size_->setText(FrameShot::sizeText(model_.document().project(), mode_));
}

void FrameShotPopover::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), ThemeContext::windowBackground(theme));
    ThemePainting::strokeInside(painter, QRectF(rect()), 0, QPen(VColor::line.color(theme.palette), 1));
}

} // namespace vistrel
