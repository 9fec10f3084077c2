#pragma once

// The sheet that lists every editor shortcut by section, then the global hot keys with their
// current bindings ("—" for a cleared one). Return and Escape close it.

#include "Vistrel/services/HotKeys.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class KeyboardShortcutsSheet : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString keys;                  // the key cap, verbatim
        QString action;                // what the shortcut does
        std::optional<QString> spoken; // how a screen reader says the keys, when `keys` reads badly
    };
    struct Section {
        QString title;
        std::vector<Row> rows;
    };
    // The label of an action's current binding.
    using BindingLabel = std::function<QString(HotKeys::Action)>;

    static constexpr int kWidth = 500;
    static constexpr int kInset = 24;
    static constexpr int kMaxListHeight = 560;
    static constexpr int kKeyColumn = 130;
    static constexpr int kScrollBarWidth = 8;

    // Built once, then shared.
    static std::vector<Section> sections();
    static QString globalTitle();
    // The spoken form of a row: `spoken`, else the keys.
    static QString spokenKeys(const Row& row);

    KeyboardShortcutsSheet(BindingLabel bindingLabel, QWidget* parent = nullptr);
    KeyboardShortcutsSheet(const HotKeys& hotKeys, QWidget* parent = nullptr);

    // The lines as shown, in order, with their accessible names (tests and review).
    QStringList accessibleLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
