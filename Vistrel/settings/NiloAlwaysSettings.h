#pragma once

// The assistant's standing rules in the general settings: each rule made from a plan's "Always do
// this after recording" with a switch that turns it off and a button that forgets it; a note
// explains how rules are made while there are none. The list is read again whenever the section
// comes on screen or its window comes to the front, so a rule the Studio added shows up.

#include "Vistrel/studio/assistant/NiloAlwaysRule.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class VLabel;

class NiloAlwaysSettings : public QWidget {
    Q_OBJECT
public:
    explicit NiloAlwaysSettings(QWidget* parent = nullptr);

    const std::vector<NiloAlwaysRule>& rules() const { return rules_; }
    // Reads the stored rules and rebuilds the rows when they changed.
    void reload();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void store();

    std::vector<NiloAlwaysRule> rules_;
    VLabel* note_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    QObject* watchedWindow_ = nullptr;
};

} // namespace vistrel
