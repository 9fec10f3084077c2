#include "Vistrel/settings/PrivacySettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/settings/SettingsRows.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace vistrel {

PrivacySettings::PrivacySettings(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.privacy"));
    if (services_.writingEngine.isEmpty()) services_.writingEngine = tr("Built-in heuristics");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);

    const struct {
        QString text;
        const char* symbol;
    } statements[] = {
        {services_.writingHost.isEmpty()
             ? tr("Recording, editing, transcription and AI writing run on this computer.")
             : tr("Recording, editing and transcription run on this computer; AI writing is sent to %1, as you "
                  "chose.")
                   .arg(services_.writingHost),
         "lock.fill"},
        {tr("Nothing is uploaded unless you create a share link."), "eye.slash"},
        {tr("Typed characters are never recorded — only that typing happened, and Ctrl/Alt/Super shortcuts."),
         "keyboard"},
    };
    for (const auto& statement : statements) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new SymbolView(QString::fromLatin1(statement.symbol), 16, VColor::muted, this), 0,
                       Qt::AlignTop);
        row->addWidget(
            new VLabel(statement.text, VLabel::Options{.size = 13, .overflow = VLabel::Overflow::wrap}, this),
            1);
        column->addLayout(row);
    }

    column->addWidget(new VSectionHeader(tr("Diagnostics"), {}, {}, nullptr, this));
    diagnosticsToggle_ = new VToggle(tr("Keep crash and performance diagnostics on this computer"), this);
    diagnosticsToggle_->setObjectName(QStringLiteral("settings.privacy.diagnostics"));
    diagnosticsToggle_->setChecked(services_.diagnostics.optIn());
    connect(diagnosticsToggle_, &QAbstractButton::toggled, this,
            [this](bool on) { services_.diagnostics.setOptIn(on); });
    column->addWidget(SettingsRows::switchRow(
        diagnosticsToggle_, tr("Keep crash and performance diagnostics on this computer"), {}, this));
    column->addWidget(
        new VLabel(tr("Nothing is sent. A crash or a hang writes a report with the version, the kinds of "
                      "windows open, where the program stopped and its last log lines, which may name a "
                      "file; each take adds its performance figures. They contain no recordings. If you "
                      "contact support, you can attach them to your email. Off by default."),
                   VLabel::hint(), this));
    auto* show = SettingsRows::smallButton(tr("Show Diagnostics in File Manager"),
                                           QStringLiteral("settings.privacy.showDiagnostics"), this);
    connect(show, &QAbstractButton::clicked, this, [this] {
        const QString folder = services_.diagnostics.diagnosticsFolder();
        if (services_.revealFolder)
            services_.revealFolder(folder);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    column->addWidget(show, 0, Qt::AlignLeft);

    column->addWidget(new VSectionHeader(tr("AI"), {}, {}, nullptr, this));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    table->setVerticalSpacing(6);
    const std::pair<QString, QString> values[] = {
        {tr("Transcription"), tr("On this computer (PocketSphinx, English)")},
        {tr("Titles, chapters, guide wording"), services_.writingEngine},
        {tr("AI on another computer"), services_.writingHost.isEmpty() ? tr("Off") : services_.writingHost},
    };
    int line = 0;
    for (const auto& [label, value] : values) {
        table->addWidget(new VLabel(label, SettingsRows::labelFont(13), VColor::text, this), line, 0);
        auto* shown = new VLabel(value, SettingsRows::labelFont(13), VColor::muted, this);
        shown->setObjectName(QStringLiteral("settings.privacy.ai.%1").arg(line));
        table->addWidget(shown, line, 1);
        ++line;
    }
    table->setColumnStretch(1, 1);
    column->addLayout(table);
    column->addStretch();
}

} // namespace vistrel
