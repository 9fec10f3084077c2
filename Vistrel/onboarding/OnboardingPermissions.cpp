#include "Vistrel/onboarding/OnboardingPermissions.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A ring, green and filled faintly with a checkmark once the capability is there.
class StatusMark final : public QWidget {
public:
    explicit StatusMark(QWidget* parent) : QWidget(parent) {
        setFixedSize(24, 24);
        check_ = new SymbolView(QStringLiteral("checkmark"), 11, VColor::green, this);
        check_->setGeometry(6, 6, 12, 12);
    }
    void setGranted(bool granted) {
        granted_ = granted;
        check_->setVisible(granted);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        painter.setBrush(granted_ ? ThemeContext::color(this, VColor::green.opacity(0.14)) : QColor(Qt::transparent));
        painter.setPen(QPen(ThemeContext::color(this, granted_ ? VColor::green : VColor::lineStrong), 1.5));
        painter.drawEllipse(circle);
    }

private:
    bool granted_ = false;
    SymbolView* check_;
};

} // namespace

struct OnboardingPermissions::Row {
    PermissionKind kind;
    VCard* card;
    StatusMark* mark;
    VLabel* detail;
    VLabel* status;
    VButton* button;
};

OnboardingPermissions::OnboardingPermissions(Permissions& permissions, std::function<void(const QString&)> announce,
                                             QWidget* parent)
    : QWidget(parent), permissions_(permissions), announce_(std::move(announce)) {
    setObjectName(QStringLiteral("onboarding.permissions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 20, 28, 20);
    column->setSpacing(10);
    auto* title = new VLabel(tr("Permissions"), {.size = 22, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    column->addWidget(new VLabel(tr("Only screen capture is required. The others unlock smarter zooms, named guide "
                                    "steps, narration and captions."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    auto* list = new QVBoxLayout;
    list->setContentsMargins(0, 4, 0, 0);
    list->setSpacing(6);
    for (const PermissionKind kind : kinds) {
        const QString name = Permissions::rawValue(kind);
        auto* card = new VCard({.radius = 10}, this);
        card->setObjectName(QStringLiteral("onboarding.permission.") + name);
        auto* line = new QHBoxLayout(card);
        line->setContentsMargins(12, 7, 12, 7);
        line->setSpacing(12);
        auto* mark = new StatusMark(card);
        line->addWidget(mark);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        const QString title = kind == PermissionKind::screen ? tr("%1 (required)").arg(Permissions::title(kind))
                                                             : Permissions::title(kind);
        texts->addWidget(new VLabel(title, {.size = 13, .weight = QFont::DemiBold}, card));
        auto* detail = new VLabel(QString(), {.size = 11, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        line->addSpacing(8);
        auto* status = new VLabel(tr("Allowed"), {.size = 12, .weight = QFont::DemiBold, .color = VColor::green}, card);
        status->setObjectName(QStringLiteral("onboarding.permission.") + name + QStringLiteral(".status"));
        line->addWidget(status);
        auto* button = new VButton(QString(), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact}, card);
        button->setObjectName(QStringLiteral("onboarding.permission.") + name + QStringLiteral(".grant"));
        connect(button, &QAbstractButton::clicked, this, [this, kind] { grant(kind); });
        line->addWidget(button);
        list->addWidget(card);
        rows_.push_back(std::make_unique<Row>(Row{kind, card, mark, detail, status, button}));
    }
    column->addLayout(list);
    column->addStretch(1);

    permissions_.refresh();
    known_ = permissions_.granted();
    showStatuses();
    connect(&permissions_, &Permissions::grantedChanged, this, [this] {
        greetNewlyGranted();
        showStatuses();
    });
    // A capability made available elsewhere (a device plugged in, a setting changed) shows here
    // within a second.
    watch_.setInterval(1000);
    connect(&watch_, &QTimer::timeout, &permissions_, &Permissions::refresh);
    watch_.start();
}

OnboardingPermissions::~OnboardingPermissions() = default;

void OnboardingPermissions::grant(PermissionKind kind) {
    if (kind == PermissionKind::screen) emit screenRequested();
    asked_.insert(kind);
    // Refreshes, which shows the row's new state.
    permissions_.request(kind);
    showStatuses();
}

void OnboardingPermissions::greetNewlyGranted() {
    for (const PermissionKind kind : kinds) {
        const auto before = known_.find(kind);
        const bool was = before != known_.end() && before->second;
        if (permissions_.isGranted(kind) && !was && announce_) announce_(tr("%1 allowed").arg(Permissions::title(kind)));
    }
    known_ = permissions_.granted();
}

void OnboardingPermissions::showStatuses() {
    for (const std::unique_ptr<Row>& row : rows_) {
        const PermissionKind kind = row->kind;
        const bool granted = permissions_.isGranted(kind);
        const bool asked = asked_.contains(kind);
        const QString title = Permissions::title(kind);
        row->card->setLook({.selected = kind == PermissionKind::screen && granted, .radius = 10});
        row->card->setAccessibleName(title + (granted ? tr(": allowed") : tr(": not allowed yet")));
        row->mark->setGranted(granted);
        // Still missing after asking: say how to make it available instead of what it is for.
        row->detail->setText(!granted && asked ? Permissions::howToGrant(kind) : Permissions::purpose(kind));
        row->status->setVisible(granted);
        row->button->setVisible(!granted);
        // Only the accessibility bus can be switched on from here; the rest is looked at again.
        const bool switchable = kind == PermissionKind::accessibility;
        row->button->setText(asked ? tr("Check again") : switchable ? tr("Turn on") : tr("Check"));
        row->button->setKind(!asked && kind == PermissionKind::screen ? VButton::Kind::primary : VButton::Kind::ghost);
        row->button->setAccessibleName(asked        ? tr("Check %1 again").arg(title)
                                       : switchable ? tr("Turn on the %1").arg(title.toLower())
                                                    : tr("Check %1").arg(title));
    }
}

} // namespace vistrel
