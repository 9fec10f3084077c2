#pragma once

// The Permissions tab: what this session lets Vistrel do, probed rather than asked. One row per
// capability and per extra check: a status symbol, the title and purpose, what the probe found
// and, while it is missing, how to put it right on this desktop. Accessibility is the one
// capability Vistrel can switch on itself ("Turn On"); "Check Again" probes everything anew, as
// does each showing of the tab.

#include "Vistrel/services/Permissions.h"

#include <QWidget>

#include <map>

namespace vistrel {

class SymbolView;
class VButton;
class VLabel;

class PermissionsSettings : public QWidget {
    Q_OBJECT
public:
    explicit PermissionsSettings(Permissions& permissions, QWidget* parent = nullptr);

    // The status and found texts as shown, for a row's identifier word ("screen", "secretService").
    QString statusOf(const QString& word) const;
    QString findingOf(const QString& word) const;
    // Whether the row shows how to fix it.
    bool showsFix(const QString& word) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        SymbolView* symbol;
        VLabel* finding;
        VLabel* fix;
        QWidget* box;
        VButton* turnOn = nullptr;
        bool required = false;
    };
    void addRow(const QString& word, const QString& title, const QString& purpose, bool required,
                bool canTurnOn);
    void refresh();
    void showRow(Row& row, bool ok, const QString& finding, const QString& fix);

    Permissions& permissions_;
    std::map<QString, Row> rows_;
};

} // namespace vistrel
