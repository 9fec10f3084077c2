#include "Vistrel/studio/props/PropQuickBar.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropThumbs.h"
#include "Vistrel/studio/props/PropTile.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kPictureSide = 20;
constexpr double kPadding = 9;
constexpr double kGap = 6;

QFont titleFont() { return ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium); }

// One quick-add kind: its still picture in the prop colour and its name on the panels' flat face.
class QuickAddButton final : public QAbstractButton {
public:
    QuickAddButton(const PropKind& kind, RGBAColor color, QWidget* parent)
        : QAbstractButton(parent), kind_(kind), color_(color) {
        const QString title = PropNames::title(kind_);
        setText(title);
        setObjectName(QStringLiteral("studio.quickAdd.") + kind_.id);
        setAccessibleName(PropQuickBar::tr("Add %1").arg(title));
        setToolTip(PropQuickBar::tr("Add %1 at the playhead").arg(title));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void setColor(RGBAColor color) {
        if (color == color_) return;
        color_ = color;
        update();
    }
    QSize sizeHint() const override {
        const double width = kPadding + kPictureSide + kGap + QFontMetricsF(titleFont()).horizontalAdvance(text()) + kPadding;
        return {int(std::ceil(width)), 30};
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        hover_ = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        hover_ = false;
        update();
        QAbstractButton::leaveEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressedAt_ = event->position().toPoint();
        QAbstractButton::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return QAbstractButton::mouseMoveEvent(event);
        setDown(false);
        PropTile::startDrag(this, kind_.id, color_, PropTile::DragPicture::none);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const ResolvedTheme& theme = ThemeContext::of(this);
        painter.setOpacity(!isEnabled() ? 0.45 : isDown() ? 0.8 : 1.0);
        const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = ThemeMetrics::radius(theme, 8);
        painter.fillPath(ThemePainting::rounded(face, radius), (hover_ ? VColor::card2 : VColor::card).color(theme.palette));
        ThemePainting::strokeInside(painter, face, radius, QPen(VColor::line.color(theme.palette), 1));
        if (hasFocus())
            ThemePainting::strokeInside(painter, face, radius, QPen(VColor::gold.color(theme.palette), 2));
        const QRectF picture(kPadding, (height() - kPictureSide) / 2, kPictureSide, kPictureSide);
        const QImage image = PropThumbs::shared().picture(kind_.id, color_, std::nullopt, 2 * kPictureSide);
        if (!image.isNull()) painter.drawImage(picture, image);
        painter.setFont(titleFont());
        painter.setPen(VColor::text.color(theme.palette));
        painter.drawText(QRectF(picture.right() + kGap, 0, width() - picture.right() - kGap, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    PropKind kind_;
    RGBAColor color_;
    bool hover_ = false;
    QPoint pressedAt_;
};

RGBAColor galleryColor(EditorModel& model) {
    const std::vector<RGBAColor> colors = model.props().propColorChoices();
    return colors.empty() ? RGBAColor::white : colors.front();
}

} // namespace

PropQuickBar::PropQuickBar(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.quickAdd"));
    setAccessibleName(tr("Quick add"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 7, 16, 7);
    row->setSpacing(6);
    auto* heading = new VLabel(tr("QUICK ADD"), {.size = 9.5, .weight = QFont::DemiBold, .color = VColor::faint}, this);
    QFont font = heading->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    heading->setFont(font);
    // The label measures its text without the spacing.
    heading->setMinimumWidth(int(std::ceil(QFontMetricsF(font).horizontalAdvance(heading->text()))) + 2);
    // The bar's own name says it; the heading is for the eye.
    heading->setAccessibleName(QString());
    row->addWidget(heading);
    const RGBAColor color = galleryColor(model_);
    for (const char* id : PropLibrary::quickAdd) {
        const PropKind* kind = PropLibrary::kind(QString::fromLatin1(id));
        if (!kind) continue;
        auto* button = new QuickAddButton(*kind, color, this);
        connect(button, &QAbstractButton::clicked, this, [this, &studio, kindID = kind->id] {
            model_.props().addProp(kindID, std::nullopt);
            if (studio.tab() != StudioTab::props) studio.setTab(StudioTab::props);
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &PropQuickBar::refresh);
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, &PropQuickBar::refresh);
    connect(&model_.session(), &EditorSession::assistantProposalChanged, this, &PropQuickBar::refresh);
    refresh();
}

void PropQuickBar::refresh() {
    const EditorSession& session = model_.session();
    setEnabled(!model_.document().editingBlocked() && !session.cropEditing() && !session.niloProposal());
    const RGBAColor color = galleryColor(model_);
    for (QuickAddButton* button : findChildren<QuickAddButton*>()) button->setColor(color);
}

bool PropQuickBar::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void PropQuickBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    painter.fillRect(rect(), VColor::ink.color(palette));
    // The hairline over its top edge, as under the side panel's tabs.
    painter.fillRect(QRect(0, 0, width(), 1), VColor::line.color(palette));
}

} // namespace vistrel
