#include "Vistrel/studio/props/PropBar.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropEdits.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropPlacement.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int maxSwatches = 6;

// One colour of the prop palette: a small circle, ringed in the text colour when chosen.
class ColorSwatch final : public QAbstractButton {
public:
    ColorSwatch(const RGBAColor& color, bool selected, QWidget* parent) : QAbstractButton(parent), color_(color) {
        setFixedSize(17, 17);
        setCheckable(true);
        setChecked(selected);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("studio.prop.color.") + color.hexString().mid(1));
        setAccessibleName(PropBar::tr("Colour %1").arg(color.hexString()));
    }
    const RGBAColor& color() const { return color_; }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ThemePalette& palette = ThemeContext::of(this).palette;
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(color_));
        painter.drawEllipse(circle);
        const double ring = isChecked() ? 2 : 1;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen((isChecked() ? VColor::text : VColor::line).color(palette), ring));
        painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    }

private:
    RGBAColor color_;
};

// Opens the colour window on the prop's colour; shows that colour on a rainbow rim.
class ColorWell final : public QAbstractButton {
public:
    explicit ColorWell(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(22, 17);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("studio.prop.customColor"));
        setAccessibleName(PropBar::tr("Custom colour"));
        setToolTip(PropBar::tr("Custom colour"));
    }
    void setColor(const RGBAColor& color) {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemePainting::rainbowGradient(box.center()));
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.setBrush(toQColor(color_));
        const QRectF inner = box.adjusted(3, 3, -3, -3);
        painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }

private:
    RGBAColor color_ = RGBAColor::white;
};

VLabel* word(const QString& text, QWidget* parent) {
    return new VLabel(text, VLabel::Options{.size = 12, .color = VColor::muted}, parent);
}

// A panel button that pops up `choices` under itself, the current one checked.
template <typename Choice>
void offer(VButton* button, const std::vector<Choice>& choices, Choice current,
           std::function<void(Choice)> choose) {
    auto* menu = new QMenu(button);
    for (const Choice choice : choices) {
        QAction* action = menu->addAction(PropEdits::title(choice));
        action->setCheckable(true);
        action->setChecked(choice == current);
        QObject::connect(action, &QAction::triggered, button, [choose, choice] { choose(choice); });
    }
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
}

VButton* menuButton(const QString& identifier, const QString& accessibleName, QWidget* parent) {
    auto* button = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                           .indicator = VButton::Indicator::menu},
                               parent);
    button->setObjectName(identifier);
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace

PropBar::PropBar(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.prop.bar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(shadowRoom + 6, shadowRoom + 5, shadowRoom + 6, shadowRoom + 5);
    column->setSpacing(5);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* motion = new QHBoxLayout();
    motion->setSpacing(6);
    motion->addWidget(word(tr("In"), this));
    enter_ = menuButton(QStringLiteral("studio.prop.enter"), tr("Comes in"), this);
    motion->addWidget(enter_);
    motion->addWidget(word(tr("Then"), this));
    emphasis_ = menuButton(QStringLiteral("studio.prop.emphasis"), tr("Then"), this);
    motion->addWidget(emphasis_);
    exit_ = menuButton(QStringLiteral("studio.prop.exit"), tr("Goes out"), this);
    motion->addWidget(exit_);
    motion->addStretch(1);
    column->addLayout(motion);

    auto* tools = new QHBoxLayout();
    tools->setSpacing(6);
    swatches_ = new QWidget(this);
    swatchRow_ = new QHBoxLayout(swatches_);
    swatchRow_->setContentsMargins(0, 0, 0, 0);
    swatchRow_->setSpacing(4);
    auto* well = new ColorWell(swatches_);
    customColor_ = well;
    tools->addWidget(swatches_);
    attach_ = new VButton(tr("Attach to click"), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel, .symbol = QStringLiteral("link")}, this);
    attach_->setObjectName(QStringLiteral("studio.prop.attach"));
    tools->addWidget(attach_);
    duplicate_ = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel, .symbol = QStringLiteral("square.on.square")}, this);
    duplicate_->setObjectName(QStringLiteral("studio.prop.duplicate"));
    duplicate_->setAccessibleName(tr("Duplicate"));
    duplicate_->setToolTip(tr("Duplicate"));
    tools->addWidget(duplicate_);
    delete_ = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel, .symbol = QStringLiteral("trash"), .tint = VColor::coral}, this);
    delete_->setObjectName(QStringLiteral("studio.prop.delete"));
    delete_->setAccessibleName(tr("Delete"));
    delete_->setToolTip(tr("Delete (Del)"));
    tools->addWidget(delete_);
    tools->addStretch(1);
    column->addLayout(tools);

    text_ = new PropTextField(3, this);
    text_->setObjectName(QStringLiteral("studio.prop.text"));
    text_->editor()->setAccessibleName(tr("Prop text"));
    text_->setMaximumWidth(textWidth);
    column->addWidget(text_);

    connect(enter_, &QAbstractButton::clicked, this, [this] {
        if (const auto prop = prop_ ? model_.props().annotation(*prop_) : std::nullopt)
            offer<PropEnter>(enter_, PropEdits::entrances(prop->propKind()), PropEdits::shownStyle(*prop).enter,
                             [this, id = prop->id](PropEnter enter) { PropEdits::setEnter(model_, id, enter); });
    });
    connect(emphasis_, &QAbstractButton::clicked, this, [this] {
        if (const auto prop = prop_ ? model_.props().annotation(*prop_) : std::nullopt)
            offer<PropEmphasis>(emphasis_, PropEdits::emphases(), PropEdits::shownStyle(*prop).emphasis,
                                [this, id = prop->id](PropEmphasis emphasis) { PropEdits::setEmphasis(model_, id, emphasis); });
    });
    connect(exit_, &QAbstractButton::clicked, this, [this] {
        if (const auto prop = prop_ ? model_.props().annotation(*prop_) : std::nullopt)
            offer<PropExit>(exit_, PropEdits::exits(), PropEdits::shownStyle(*prop).exit,
                            [this, id = prop->id](PropExit exit) { PropEdits::setExit(model_, id, exit); });
    });
    connect(well, &QAbstractButton::clicked, this, &PropBar::pickColor);
    connect(attach_, &QAbstractButton::clicked, this, &PropBar::attachOrDetach);
    connect(duplicate_, &QAbstractButton::clicked, this, [this] {
        if (prop_) model_.props().duplicateProp(*prop_);
    });
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (prop_) model_.props().deleteProp(*prop_);
    });
    connect(text_, &PropTextField::edited, this, [this](const QString& text) {
        if (prop_) PropEdits::setText(model_, *prop_, text);
    });
    // Built again from the project after every change, wherever it came from.
    connect(&model_.document(), &EditorDocument::projectChanged, this, &PropBar::refresh);
    hide();
}

void PropBar::showProp(const std::optional<QUuid>& prop) {
    if (prop_ != prop && colorDialog_) colorDialog_->close();
    prop_ = prop;
    refresh();
}

void PropBar::refresh() {
    const std::optional<Annotation> prop = prop_ ? model_.props().annotation(*prop_) : std::nullopt;
    if (!prop) {
        setVisible(false);
        emit resized();
        return;
    }
    const PropStyle style = PropEdits::shownStyle(*prop);
    const PropKind* kind = prop->propKind();
    setAccessibleName(kind ? kind->name : QString());
    enter_->setText(PropEdits::title(style.enter));
    emphasis_->setText(PropEdits::title(style.emphasis));
    exit_->setText(PropEdits::title(style.exit));
    rebuildSwatches();
    static_cast<ColorWell*>(customColor_)->setColor(prop->color);

    const bool attached = prop->prop && prop->prop->click;
    attach_->setKind(attached ? VButton::Kind::prominent : VButton::Kind::ghost);
    if (attached) {
        const std::int64_t click = *prop->prop->click;
        const int number = model_.props().clickNumber(click);
        attach_->setText(tr("Click %1").arg(number));
        attach_->setToolTip(tr("Attached to click %1 (“%2”). Click to let go of it.").arg(number).arg(model_.props().clickLabel(click)));
        attach_->setAccessibleName(tr("Attached to click %1").arg(number));
        attach_->setEnabled(true);
    } else {
        attach_->setText(tr("Attach to click"));
        attach_->setToolTip(tr("Snap it to the nearest click: it lands on what you clicked and appears just before the click"));
        attach_->setAccessibleName(tr("Attach to click"));
        attach_->setEnabled(!PropPlacement::keptClicks(model_.document().log(), model_.document().project()).empty());
    }

    const bool words = kind && kind->hasText();
    text_->setVisible(words);
    if (words) {
        text_->setText(prop->text);
        text_->setToolTip(PropEdits::textHelp(*kind));
    }
    setVisible(true);
    adjustSize();
    emit resized();
}

void PropBar::rebuildSwatches() {
    const std::optional<Annotation> prop = prop_ ? model_.props().annotation(*prop_) : std::nullopt;
    if (!prop) return;
    while (swatchRow_->count() > 0) {
        QLayoutItem* item = swatchRow_->takeAt(0);
        if (item->widget() != customColor_) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    const std::vector<RGBAColor> choices = model_.props().propColorChoices();
    for (std::size_t i = 0; i < choices.size() && i < maxSwatches; ++i) {
        auto* swatch = new ColorSwatch(choices[i], choices[i].hexString() == prop->color.hexString(), swatches_);
        connect(swatch, &QAbstractButton::clicked, this, [this, color = choices[i]] {
            if (prop_) PropEdits::setColor(model_, *prop_, color, PropEdits::Steps::separate);
        });
        swatchRow_->addWidget(swatch);
    }
    swatchRow_->addWidget(customColor_);
}

void PropBar::attachOrDetach() {
    if (!prop_) return;
    const std::optional<Annotation> before = model_.props().annotation(*prop_);
    if (!before) return;
    if (before->prop && before->prop->click) {
        model_.props().toggleClickAttachment(*prop_);
        studio_.setToast(StudioToast{QUuid::createUuid(), tr("Detached from the click. It now stays where you put it."), {}, {}});
        return;
    }
    const std::optional<std::int64_t> click = model_.props().toggleClickAttachment(*prop_);
    if (!click) {
        studio_.setToast(StudioToast{QUuid::createUuid(), tr("There are no clicks in this video to attach it to."), {}, {}});
        return;
    }
    studio_.setToast(StudioToast{QUuid::createUuid(),
                                 tr("Snapped to click %1 (“%2”).").arg(model_.props().clickNumber(*click)).arg(model_.props().clickLabel(*click)),
                                 model_.document().revision(), {}});
}

// The desktop's colour window, with opacity; dragging in it makes one undo step.
void PropBar::pickColor() {
    if (!prop_) return;
    const std::optional<Annotation> prop = model_.props().annotation(*prop_);
    if (!prop) return;
    if (!colorDialog_) {
        colorDialog_ = new QColorDialog(this);
        colorDialog_->setOption(QColorDialog::ShowAlphaChannel);
        colorDialog_->setWindowTitle(tr("Custom colour"));
        connect(colorDialog_, &QColorDialog::currentColorChanged, this, [this](const QColor& color) {
            if (!prop_ || !colorDialog_->isVisible()) return;
            const QColor rgb = color.toRgb();
            PropEdits::setColor(model_, *prop_, RGBAColor{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()},
                                PropEdits::Steps::joined);
        });
    }
    colorDialog_->setCurrentColor(toQColor(prop->color));
    colorDialog_->show();
    colorDialog_->raise();
}

bool PropBar::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void PropBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF panel = QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    const double radius = ThemeMetrics::radius(theme, 10);
    const QPainterPath shape = ThemePainting::rounded(panel, radius);
    ThemePainting::softShadow(painter, shape, QColor(0, 0, 0, 115), 14, {0, 8});
    painter.fillPath(shape, VColor::card2.color(theme.palette));
    ThemePainting::strokeInside(painter, panel, radius, QPen(VColor::lineStrong.color(theme.palette), 1));
}

} // namespace vistrel
