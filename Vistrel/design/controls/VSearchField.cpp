#include "Vistrel/design/controls/VSearchField.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/theme/VColor.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

// The round clear mark: a filled circle with a cross cut out of it.
class VSearchClearButton final : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(vistrel::VSearchClearButton)

public:
    explicit VSearchClearButton(QWidget* parent) : QAbstractButton(parent) {
        setAccessibleName(tr("Clear search"));
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath mark;
        mark.addEllipse(disc);
        QPainterPath cross;
        const QPointF c = disc.center();
        const double arm = disc.width() * 0.2;
        QPainterPathStroker stroker;
        stroker.setWidth(1.4);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath lines;
        lines.moveTo(c + QPointF(-arm, -arm));
        lines.lineTo(c + QPointF(arm, arm));
        lines.moveTo(c + QPointF(arm, -arm));
        lines.lineTo(c + QPointF(-arm, arm));
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::faint.color(ThemeContext::of(this).palette));
        painter.drawPath(mark.subtracted(stroker.createStroke(lines)));
    }
};

namespace {

constexpr int kMagnifierSide = 14;

// The magnifier before the text, drawn in the muted colour.
class Magnifier final : public QWidget {
public:
    explicit Magnifier(QWidget* parent) : QWidget(parent) { setFixedSize(kMagnifierSide, kMagnifierSide); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(VColor::muted.color(ThemeContext::of(this).palette), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QRectF(1.5, 1.5, 8.5, 8.5));
        painter.drawLine(QPointF(9.2, 9.2), QPointF(12.6, 12.6));
    }
};

} // namespace

VSearchField::VSearchField(const QString& prompt, const QString& label, const QString& identifier, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), clear_(new VSearchClearButton(this)) {
    setObjectName(QStringLiteral("search.field"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(8);
    row->addWidget(new Magnifier(this));
    row->addWidget(edit_, 1);
    row->addWidget(clear_);

    edit_->setObjectName(identifier);
    edit_->setPlaceholderText(prompt);
    edit_->setAccessibleName(label.isEmpty() ? prompt : label);
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    clear_->setObjectName(identifier.isEmpty() ? QString() : identifier + QStringLiteral(".clear"));
    clear_->setVisible(false);
    connect(clear_, &QAbstractButton::clicked, edit_, &QLineEdit::clear);
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        clear_->setVisible(!text.isEmpty());
        emit textChanged(text);
    });
    restyle();
}

QString VSearchField::text() const {
    return edit_->text();
}

void VSearchField::setText(const QString& text) {
    edit_->setText(text);
}

QWidget* VSearchField::clearButton() const {
    return clear_;
}

void VSearchField::restyle() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const int room = VCard::shadowRoom(theme);
    layout()->setContentsMargins(10, 6, 10 + room, 6 + room);
    edit_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    edit_->setPalette(ThemeContext::textFieldPalette(edit_->palette(), theme));
}

bool VSearchField::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) restyle();
    return QWidget::event(event);
}

void VSearchField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VCard::paint(painter, rect(), VCardLook{}, ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
