#include "Vistrel/settings/NiloAlwaysSettings.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

bool sameRules(const std::vector<NiloAlwaysRule>& a, const std::vector<NiloAlwaysRule>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].title != b[i].title || a[i].enabled != b[i].enabled) return false;
    return true;
}

} // namespace

NiloAlwaysSettings::NiloAlwaysSettings(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settings.general.nilo"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VSectionHeader(tr("Nilo"), {}, {}, nullptr, this));
    note_ = new VLabel(
        tr("Tick “Always do this after recording” on a Nilo plan to have it applied by itself after "
           "every take. It shows in the Nilo history with Undo."),
        VLabel::hint(), this);
    note_->setObjectName(QStringLiteral("settings.general.nilo.note"));
    column->addWidget(note_);
    rows_ = new QWidget(this);
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(6);
    column->addWidget(rows_);
    rules_ = NiloAlwaysRule::load();
    rebuild();
}

void NiloAlwaysSettings::reload() {
    std::vector<NiloAlwaysRule> stored = NiloAlwaysRule::load();
    if (sameRules(stored, rules_)) return;
    rules_ = std::move(stored);
    rebuild();
}

void NiloAlwaysSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWidget* top = window(); top != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = top;
        top->installEventFilter(this);
    }
    reload();
}

bool NiloAlwaysSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowActivate) reload();
    return QWidget::eventFilter(watched, event);
}

void NiloAlwaysSettings::store() {
    // Writes only what the user changed: data the rules were read from is left as it was until then.
    if (!sameRules(rules_, NiloAlwaysRule::load())) NiloAlwaysRule::save(rules_);
}

void NiloAlwaysSettings::rebuild() {
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    note_->setVisible(rules_.empty());
    for (const NiloAlwaysRule& rule : rules_) {
        auto* row = new QWidget(rows_);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* toggle = new VToggle(rule.title, VToggle::Options{.label = VToggle::Label::row}, row);
        toggle->setObjectName(
            QStringLiteral("settings.general.nilo.rule.%1").arg(rule.id.toString(QUuid::WithoutBraces)));
        toggle->setChecked(rule.enabled);
        const QUuid id = rule.id;
        connect(toggle, &QAbstractButton::toggled, this, [this, id](bool on) {
            for (NiloAlwaysRule& each : rules_)
                if (each.id == id) each.enabled = on;
            store();
        });
        layout->addWidget(toggle, 1);
        auto* forget = new QToolButton(row);
        forget->setObjectName(
            QStringLiteral("settings.general.nilo.forget.%1").arg(id.toString(QUuid::WithoutBraces)));
        forget->setAutoRaise(true);
        forget->setIcon(SymbolIconEngine::icon(QStringLiteral("trash"), VColor::coral, forget));
        forget->setToolTip(tr("Forget this rule"));
        forget->setAccessibleName(tr("Remove “%1”").arg(rule.title));
        connect(forget, &QToolButton::clicked, this, [this, id] {
            std::erase_if(rules_, [&](const NiloAlwaysRule& each) { return each.id == id; });
            store();
            // After this slot returns: the button that was clicked goes with its row.
            QMetaObject::invokeMethod(this, &NiloAlwaysSettings::rebuild, Qt::QueuedConnection);
        });
        layout->addWidget(forget);
        rowsLayout_->addWidget(row);
    }
}

} // namespace vistrel
