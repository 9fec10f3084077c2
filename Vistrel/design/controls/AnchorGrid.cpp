#include "Vistrel/design/controls/AnchorGrid.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "VistrelCore/assistant/NiloL10n.h"

#include <QGridLayout>
#include <QPainter>

namespace vistrel {

namespace {

class AnchorCell : public QAbstractButton {
public:
    explicit AnchorCell(QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        setFixedSize(AnchorGrid::kCell, AnchorGrid::kCell);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        const bool on = isChecked();
        const double radius = ThemeMetrics::radius(this, AnchorGrid::kRadius);
        QPainter painter(this);
        ThemePainting::face(painter, rect(), radius,
                         ThemeContext::color(this, on ? VColor::violet : VColor::panel),
                         ThemeContext::color(this, on ? VColor::violet : VColor::line), 1);
        if (hasFocus())
            ThemePainting::face(painter, QRectF(rect()).adjusted(1, 1, -1, -1), radius - 1, Qt::transparent,
                             ThemeContext::color(this, VColor::gold), 2);
    }
};

} // namespace

AnchorGrid::AnchorGrid(std::optional<CameraStyle::Anchor> selected, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kGap);
    setFixedSize(3 * kCell + 2 * kGap, 3 * kCell + 2 * kGap);
    setAccessibleName(tr("Position"));
    for (std::size_t i = 0; i < CameraStyle::kAllAnchors.size(); ++i) {
        const CameraStyle::Anchor anchor = CameraStyle::kAllAnchors[i];
        auto* cell = new AnchorCell(this);
        const QString name = NiloL10n::anchorName(anchor);
        cell->setToolTip(name);
        cell->setAccessibleName(tr("Position: ") + name);
        grid->addWidget(cell, int(i / 3), int(i % 3));
        cells_.append(cell);
        connect(cell, &QAbstractButton::clicked, this, [this, anchor] {
            setSelected(anchor);
            emit anchorChosen(anchor);
        });
    }
    setSelected(selected);
}

void AnchorGrid::setSelected(std::optional<CameraStyle::Anchor> anchor) {
    selected_ = anchor;
    for (std::size_t i = 0; i < CameraStyle::kAllAnchors.size(); ++i) {
        cells_[qsizetype(i)]->setChecked(anchor == CameraStyle::kAllAnchors[i]);
        cells_[qsizetype(i)]->update();
    }
}

QAbstractButton* AnchorGrid::cell(CameraStyle::Anchor anchor) const {
    return cells_[qsizetype(anchor)];
}

} // namespace vistrel
