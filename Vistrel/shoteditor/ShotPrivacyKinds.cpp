#include "Vistrel/shoteditor/ShotPrivacyKinds.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace vistrel {

const std::vector<PIIDetector::Kind>& ShotPrivacyKinds::offered() {
    using K = PIIDetector::Kind;
    static const std::vector<K> kinds{K::email, K::phone, K::card, K::secret, K::iban, K::money, K::face, K::name};
    return kinds;
}

ShotPrivacyKinds::ShotPrivacyKinds(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("shot.privacy.kinds"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new VButton(tr("What to look for"), VButton::panel(), this);
    header->setSymbol(QStringLiteral("chevron.right"));
    header->setCheckable(true);
    header_ = header;
    column->addWidget(header_, 0, Qt::AlignLeft);
    grid_ = new QWidget(this);
    auto* grid = new QGridLayout(grid_);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(4);
    using K = PIIDetector::Kind;
    for (std::size_t i = 0; i < offered().size(); ++i) {
        const K kind = offered()[i];
        auto* box = new QCheckBox(PIIDetector::localizedTitle(kind), grid_);
        QFont font = box->font();
        font.setPointSizeF(11.5 * 0.75);
        box->setFont(font);
        box->setObjectName(QStringLiteral("shot.privacy.kind.") + PIIDetector::rawValue(kind));
        box->setToolTip(kind == K::money  ? tr("Off by default: prices and totals are rarely private. Turn on to blur amounts too.")
                        : kind == K::name ? tr("Off by default: it guesses from the text, so it can mark ordinary words too.")
                                          : PIIDetector::localizedTitle(kind));
        connect(box, &QCheckBox::toggled, this, [this, kind](bool on) {
            PIIDetector::Kinds kinds = model_.privacyKinds();
            if (on)
                kinds.insert(kind);
            else
                kinds.erase(kind);
            model_.setPrivacyKinds(kinds);
        });
        grid->addWidget(box, int(i / 2), int(i % 2));
        boxes_[kind] = box;
    }
    column->addWidget(grid_);
    connect(header, &QAbstractButton::toggled, this, &ShotPrivacyKinds::setOpen);
    connect(&model_, &ShotEditorModel::changed, this, &ShotPrivacyKinds::refresh);
    setOpen(false);
    refresh();
}

bool ShotPrivacyKinds::isOpen() const { return !grid_->isHidden(); }

void ShotPrivacyKinds::setOpen(bool open) {
    header_->setChecked(open);
    static_cast<VButton*>(header_)->setSymbol(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    grid_->setVisible(open);
}

void ShotPrivacyKinds::refresh() {
    for (auto& [kind, box] : boxes_) {
        const QSignalBlocker quiet(box);
        box->setChecked(model_.privacyKinds().contains(kind));
    }
}

} // namespace vistrel
