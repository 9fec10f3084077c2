#include "Vistrel/settings/OrganizeSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/services/OrganizerSettings.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/search/LibrarySearchAccess.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vistrel {

OrganizeSettings::OrganizeSettings(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.organize"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(10);

    const struct {
        QString title;
        QString key;
        const char* identifier;
        bool (*read)();
    } switches[] = {
        {tr("Organise shots and recordings in the background"), OrganizerSettings::enabledKey,
         "settings.organize.enabled", &OrganizerSettings::enabled},
        {tr("Smart names for new shots and recordings"), OrganizerSettings::smartNamesKey,
         "settings.organize.smartNames", &OrganizerSettings::smartNames},
        {tr("Suggest tags"), OrganizerSettings::autoTagsKey, "settings.organize.autoTags",
         &OrganizerSettings::autoTags},
        {tr("Write short summaries"), OrganizerSettings::summariesKey, "settings.organize.summaries",
         &OrganizerSettings::summaries},
        {tr("Keep organising on battery"), OrganizerSettings::onBatteryKey, "settings.organize.onBattery",
         &OrganizerSettings::onBattery},
    };
    for (const auto& entry : switches) {
        auto* toggle = new VToggle(entry.title, this);
        toggle->setObjectName(QString::fromLatin1(entry.identifier));
        toggle->setChecked(entry.read());
        const QString key = entry.key;
        connect(toggle, &QAbstractButton::toggled, this, [this, key](bool on) {
            OrganizerSettings::set(key, on);
            if (key != OrganizerSettings::enabledKey) return;
            refresh();
            if (services_.enabledChanged) services_.enabledChanged();
        });
        if (entry.key == OrganizerSettings::enabledKey)
            enabled_ = toggle;
        else
            dependents_.push_back(toggle);
        column->addWidget(SettingsRows::switchRow(toggle, entry.title, {}, this));
    }
    column->addWidget(
        new VLabel(tr("Reads the text and apps in each shot and recording on this computer to name, tag "
                      "and summarise it, and to make search find what's inside. Smart names only "
                      "replace the date-based names Vistrel gives new items, never a name you chose. "
                      "Nothing is uploaded."),
                   VLabel::hint(), this));

    column->addWidget(new VSectionHeader(tr("Assistants"), {}, {}, nullptr, this));
    auto* assistants = new VToggle(tr("Let AI assistants search my library"), this);
    assistants->setObjectName(QStringLiteral("settings.organize.assistantsSearch"));
    assistants->setChecked(LibrarySearchAccess::assistantsMaySearch());
    connect(assistants, &QAbstractButton::toggled, this,
            [](bool on) { LibrarySearchAccess::setAssistantsMaySearch(on); });
    column->addWidget(
        SettingsRows::switchRow(assistants, tr("Let AI assistants search my library"), {}, this));
    column->addWidget(
        new VLabel(tr("AI assistants connected to Vistrel (MCP) can find shots and recordings by their "
                      "titles, tags, summaries, text on screen and what was said, and see a short "
                      "excerpt of each match. Private details are masked in the excerpts. Turn this off "
                      "to keep library search to yourself; assistants can still open an item you name."),
                   VLabel::hint(), this));

    column->addWidget(new VSectionHeader(tr("Status"), {}, {}, nullptr, this));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    table->setVerticalSpacing(6);
    table->addWidget(new VLabel(tr("Engine"), VLabel::Options{.size = 13, .color = VColor::muted}, this), 0,
                     0);
    engine_ = new VLabel(QString(), VLabel::Options{.size = 13, .overflow = VLabel::Overflow::wrap}, this);
    engine_->setObjectName(QStringLiteral("settings.organize.engine"));
    table->addWidget(engine_, 0, 1);
    table->addWidget(new VLabel(tr("Organised"), VLabel::Options{.size = 13, .color = VColor::muted}, this),
                     1, 0);
    count_ = new VLabel(QString(), VLabel::Options{.size = 13}, this);
    count_->setObjectName(QStringLiteral("settings.organize.count"));
    table->addWidget(count_, 1, 1);
    table->setColumnStretch(1, 1);
    column->addLayout(table);
    again_ = SettingsRows::smallButton(tr("Organise everything again"),
                                       QStringLiteral("settings.organize.again"), this);
    connect(again_, &QAbstractButton::clicked, this, [this] {
        if (services_.reorganizeAll) services_.reorganizeAll();
    });
    column->addWidget(again_, 0, Qt::AlignLeft);
    column->addStretch(1);
    refresh();
}

QString OrganizeSettings::engineText(bool modelAvailable) {
    return modelAvailable ? tr("The language model on this computer")
                          : tr("Built-in rules (no language model is set up on this computer)");
}

void OrganizeSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void OrganizeSettings::refresh() {
    const bool on = enabled_->isChecked();
    for (VToggle* toggle : dependents_)
        toggle->setEnabled(on);
    again_->setEnabled(on);
    engine_->setText(engineText(services_.modelAvailable && services_.modelAvailable()));
    count_->setText(tr("%n items", nullptr, services_.organisedCount ? services_.organisedCount() : 0));
}

} // namespace vistrel
