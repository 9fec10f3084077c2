#include "Vistrel/shoteditor/ShotWatermarkSection.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotPanelParts.h"
#include "VistrelCore/look/BrandStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {
using Position = ShotWatermark::Position;
constexpr double kMinOpacity = 0.05, kMaxOpacity = 1.0, kMinSize = 0.06, kMaxSize = 0.4;

double clampedOr(double value, double low, double high, double fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// A 30 × 20 spot of the position grid, filled with the accent while chosen.
class PositionCell final : public QAbstractButton {
public:
    explicit PositionCell(QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        setFixedSize(30, 20);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const VColor fill = isChecked() ? VColor::gold : VColor::card2;
        const VColor border = isChecked() || hasFocus() ? (hasFocus() ? VColor::text : VColor::gold) : VColor::line;
        ThemePainting::face(painter, rect(), ThemeMetrics::radius(this, 5), ThemeContext::color(this, fill),
                            ThemeContext::color(this, border), 1);
    }
};
} // namespace

QString ShotWatermarkSection::positionTitle(Position position) {
    switch (position) {
    case Position::topLeft: return tr("Top left");
    case Position::topRight: return tr("Top right");
    case Position::center: return tr("Centre");
    case Position::bottomLeft: return tr("Bottom left");
    case Position::bottomRight: return tr("Bottom right");
    }
    return {};
}

ShotWatermarkSection::ShotWatermarkSection(ShotEditorModel& model, std::shared_ptr<const BrandStore> brands, QWidget* parent)
    : QWidget(parent), model_(model), brands_(std::move(brands)) {
    using namespace ShotPanelParts;
    setObjectName(QStringLiteral("shot.watermark"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(label(tr("Watermark"), this));
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(tr("Watermark"), {.size = 12.5, .weight = QFont::Medium}, this));
    texts->addWidget(new VLabel(tr("Your brand kit's logo or a line of text on top of the shot."),
                                {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    header->addLayout(texts, 1);
    toggle_ = new VToggle(tr("Watermark"), this);
    toggle_->setObjectName(QStringLiteral("shot.look.watermark"));
    connect(toggle_, &QAbstractButton::clicked, this, &ShotWatermarkSection::setOn);
    header->addWidget(toggle_, 0, Qt::AlignTop);
    column->addLayout(header);

    controls_ = new QWidget(this);
    auto* inner = new QVBoxLayout(controls_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    kinds_ = segment({{int(ShotWatermark::Kind::logo), tr("Logo")}, {int(ShotWatermark::Kind::text), tr("Text")}}, QVariant(),
                     QStringLiteral("shot.watermark.kind"), tr("Watermark"), controls_, [](const QVariant& value) {
                         return ShotWatermark::Kind(value.toInt()) == ShotWatermark::Kind::logo ? QStringLiteral("logo")
                                                                                                : QStringLiteral("text");
                     });
    connect(kinds_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        change(tr("Watermark kind"), ShotEditorModel::Merge::never, [value](ShotWatermark& mark) { mark.kind = ShotWatermark::Kind(value.toInt()); });
    });
    inner->addWidget(kinds_);
    text_ = new QLineEdit(controls_);
    text_->setObjectName(QStringLiteral("shot.watermark.text"));
    text_->setAccessibleName(tr("Watermark text"));
    text_->setMaxLength(int(ShotWatermark::kMaxTextLength));
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString text = typed.left(ShotWatermark::kMaxTextLength);
        change(tr("Watermark text"), ShotEditorModel::Merge::allowed, [text](ShotWatermark& mark) { mark.text = text; });
    });
    textCard_ = fieldCard(text_, controls_);
    inner->addWidget(textCard_);
    logoNote_ = hint(tr("This brand kit has no logo, so its name is shown. Add a logo in Settings › Brand."), controls_);
    inner->addWidget(logoNote_);
    kit_ = new QComboBox(controls_);
    kit_->setObjectName(QStringLiteral("shot.watermark.brand"));
    kit_->setAccessibleName(tr("Brand kit"));
    connect(kit_, &QComboBox::activated, this, [this](int index) {
        const QString id = kit_->itemData(index).toString();
        change(tr("Watermark brand"), ShotEditorModel::Merge::never, [id](ShotWatermark& mark) { mark.brandID = id; });
    });
    inner->addWidget(kit_);

    auto* positionRow = new QHBoxLayout;
    positionRow->setSpacing(8);
    auto* positionLabel = new VLabel(tr("Position"), {.size = 12, .color = VColor::muted}, controls_);
    positionLabel->setFixedWidth(70);
    positionRow->addWidget(positionLabel);
    auto* gridHolder = new PanelSurface({.fill = VColor::card, .outline = VColor::line, .radius = 9}, controls_);
    gridHolder->setAccessibleName(tr("Watermark position"));
    auto* grid = new QGridLayout(gridHolder);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(4);
    const std::array<std::pair<Position, QPoint>, 5> spots{{{Position::topLeft, {0, 0}},
                                                           {Position::topRight, {2, 0}},
                                                           {Position::center, {1, 1}},
                                                           {Position::bottomLeft, {0, 2}},
                                                           {Position::bottomRight, {2, 2}}}};
    for (int row = 0; row < 3; ++row)
        for (int cell = 0; cell < 3; ++cell) grid->addItem(new QSpacerItem(30, 20), row, cell);
    for (const auto& [listed, spot] : spots) {
        const Position position = listed; // a lambda captures a variable, never a binding
        auto* cell = new PositionCell(gridHolder);
        cell->setObjectName(QStringLiteral("shot.watermark.position.") + enumText(position));
        cell->setToolTip(positionTitle(position));
        cell->setAccessibleName(positionTitle(position));
        connect(cell, &QAbstractButton::clicked, this, [this, position] {
            change(tr("Watermark position"), ShotEditorModel::Merge::never, [position](ShotWatermark& mark) { mark.position = position; });
        });
        grid->addWidget(cell, spot.y(), spot.x());
        positions_[position] = cell;
    }
    positionRow->addWidget(gridHolder);
    positionRow->addStretch(1);
    inner->addLayout(positionRow);
    opacity_ = slider(model_, tr("Opacity"), kMinOpacity, kMaxOpacity, [](double value) { return whole(value * 100) + u'%'; },
                      QStringLiteral("shot.watermark.opacity"), controls_);
    connect(opacity_, &VSlider::valueEdited, this, [this](double value) {
        const double opacity = clampedOr(value, kMinOpacity, kMaxOpacity, 0.5);
        change(tr("Watermark opacity"), ShotEditorModel::Merge::allowed, [opacity](ShotWatermark& mark) { mark.opacity = opacity; });
    });
    size_ = slider(model_, tr("Size"), kMinSize, kMaxSize, [](double value) { return whole(value * 100) + u'%'; },
                   QStringLiteral("shot.watermark.size"), controls_);
    connect(size_, &VSlider::valueEdited, this, [this](double value) {
        const double size = clampedOr(value, kMinSize, kMaxSize, 0.15);
        change(tr("Watermark size"), ShotEditorModel::Merge::allowed, [size](ShotWatermark& mark) { mark.size = size; });
    });
    inner->addWidget(opacity_);
    inner->addWidget(size_);
    inner->addWidget(hint(tr("The watermark is part of the look, so PNG, Copy and Share all include it."), controls_));
    column->addWidget(controls_);
    connect(&model_, &ShotEditorModel::changed, this, &ShotWatermarkSection::refresh);
    refresh();
}

ShotWatermark ShotWatermarkSection::made() const {
    if (!brands_) {
        ShotWatermark mark;
        mark.kind = ShotWatermark::Kind::text;
        return mark;
    }
    return ShotWatermark(brands_->defaultBrand());
}

void ShotWatermarkSection::change(const QString& name, ShotEditorModel::Merge merge,
                                  const std::function<void(ShotWatermark&)>& edit) {
    const ShotWatermark fresh = made();
    model_.editLook(name, merge, [&](ShotLook& look) {
        ShotWatermark mark = look.watermark.value_or(fresh);
        edit(mark);
        look.watermark = mark;
    });
}

void ShotWatermarkSection::setOn(bool on) {
    const std::optional<ShotWatermark> current = model_.shownLook().watermark;
    if ((current && current->enabled == on) || (!current && !on)) {
        refresh();
        return;
    }
    change(on ? tr("Add watermark") : tr("Remove watermark"), ShotEditorModel::Merge::never, [on](ShotWatermark& mark) { mark.enabled = on; });
    refresh();
}

void ShotWatermarkSection::refresh() {
    const std::optional<ShotWatermark> mark = model_.shownLook().watermark;
    const bool on = mark && mark->enabled;
    {
        const QSignalBlocker quiet(toggle_);
        toggle_->setChecked(on);
    }
    controls_->setVisible(on);
    if (!on) return;
    const std::vector<BrandPreset> kits = brands_ ? brands_->brands() : std::vector<BrandPreset>{};
    const QString defaultID = brands_ ? brands_->defaultBrandID() : QString();
    const BrandPreset* kit = mark->brand(kits, defaultID);
    {
        const QSignalBlocker quiet(kinds_);
        kinds_->setSelection(int(mark->kind));
    }
    textCard_->setVisible(mark->kind == ShotWatermark::Kind::text);
    text_->setPlaceholderText(kit ? kit->name : QString());
    if (text_->text() != mark->text) text_->setText(mark->text);
    logoNote_->setVisible(mark->kind == ShotWatermark::Kind::logo && (!kit || !kit->logo));
    kit_->setVisible(kits.size() >= 2);
    {
        const QSignalBlocker quiet(kit_);
        kit_->clear();
        for (const BrandPreset& each : kits) kit_->addItem(each.name, each.id);
        kit_->setCurrentIndex(kit_->findData(kit ? kit->id : defaultID));
    }
    for (auto& [position, cell] : positions_) cell->setChecked(position == mark->position);
    opacity_->setValue(mark->opacity);
    size_->setValue(mark->size);
}

} // namespace vistrel
