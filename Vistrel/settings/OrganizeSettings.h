#pragma once

// The Organise tab: the switch for the background organiser and one per kind of result (names,
// tags, summaries), organising on battery, whether outside assistants may search the library,
// the engine in use, how many items are organised, and organising everything again. The
// switches write their settings at once; the organiser reads them when it needs them.

#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel {

class VButton;
class VLabel;
class VToggle;

class OrganizeSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // The number of items the organiser holds a record for.
        std::function<int()> organisedCount;
        // Organising was switched on or off: the organiser goes on or stops at once.
        std::function<void()> enabledChanged;
        std::function<void()> reorganizeAll;
        // Whether a language model is ready on this computer.
        std::function<bool()> modelAvailable;
    };

    explicit OrganizeSettings(Services services, QWidget* parent = nullptr);

    static QString engineText(bool modelAvailable);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    Services services_;
    VToggle* enabled_;
    std::vector<VToggle*> dependents_;
    VButton* again_;
    VLabel* engine_;
    VLabel* count_;
};

} // namespace vistrel
