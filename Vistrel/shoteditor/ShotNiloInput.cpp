#include "Vistrel/shoteditor/ShotNiloInput.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace vistrel {

namespace {
class SendButton final : public QAbstractButton {
public:
    explicit SendButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(26, 24);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1 : 0.45);
        ThemePainting::face(painter, rect(), ThemeMetrics::radius(this, 7), ThemeContext::color(this, VColor::gold.opacity(0.15)),
                            Qt::transparent, 0);
        SymbolRegistry::paint(painter, QRectF(7, 6, 12, 12), QStringLiteral("arrow.up"), ThemeContext::color(this, VColor::gold));
    }
};

// Spaces and tabs only, not line breaks.
QString trimmedOfBlanks(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t')) ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.mid(start, end - start);
}
} // namespace

ShotNiloInput::ShotNiloInput(ShotEditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), field_(new QLineEdit(this)), send_(new SendButton(this)) {
    setObjectName(QStringLiteral("shot.nilo.box"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14 + 10, 14 + 7, 14 + 10, 14 + 7);
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("sparkles"), 15, VColor::gold, this));
    field_->setObjectName(QStringLiteral("shot.nilo.input"));
    field_->setPlaceholderText(tr("Ask Nilo to edit this shot…"));
    field_->setAccessibleName(tr("Ask Nilo to edit this shot"));
    field_->setFrame(false);
    ThemePainting::transparentField(field_, ThemeContext::of(this).palette);
    row->addWidget(field_, 1);
    send_->setObjectName(QStringLiteral("shot.nilo.send"));
    send_->setToolTip(tr("Send to Nilo"));
    send_->setAccessibleName(tr("Send"));
    row->addWidget(send_);
    connect(field_, &QLineEdit::returnPressed, this, &ShotNiloInput::send);
    connect(send_, &QAbstractButton::clicked, this, &ShotNiloInput::send);
    connect(field_, &QLineEdit::textChanged, this, &ShotNiloInput::refresh);
    connect(&model_, &ShotEditorModel::changed, this, &ShotNiloInput::refresh);
    refresh();
}

void ShotNiloInput::refresh() {
    field_->setEnabled(!model_.isReadOnly());
    send_->setEnabled(!trimmedOfBlanks(field_->text()).isEmpty() && !model_.niloBusy());
}

void ShotNiloInput::send() {
    const QString typed = field_->text();
    if (trimmedOfBlanks(typed).isEmpty()) return;
    field_->clear();
    model_.askNilo(typed);
}

void ShotNiloInput::clear() { field_->clear(); }

void ShotNiloInput::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    ThemePainting::face(painter, QRectF(rect()).adjusted(14, 14, -14, -14), ThemeMetrics::radius(this, 12),
                        VColor::card.color(palette), VColor::lineWarm.color(palette), 1);
}

} // namespace vistrel
