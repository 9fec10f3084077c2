#pragma once

// One area selection for a shot: a layer over every screen, the model they share, the snapper
// that finds what lies under the pointer, and the loupe's pictures (the frozen ones, else a
// grab made once the layers show; our own windows are never in it). It answers once, with the
// display and rectangle chosen or with none when cancelled or closed from elsewhere (another
// overlay beginning), then every layer goes. It keeps itself alive until it has answered.
// Main thread.

#include "Vistrel/shots/ShotSelectionModel.h"
#include "Vistrel/shots/ShotSelectionView.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class DesktopCompositing;
class DisplayScreens;
class ElementLocator;
class ShotSnapper;

class ShotSelector : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        const DisplayScreens& screens;
        const DesktopCompositing& compositing;
        // The windows to snap to and the loupe's pictures; none: neither.
        ShotGrabber* grabber = nullptr;
        // Elements of the windows; none: whole windows only.
        ElementLocator* elements = nullptr;
        std::vector<ShotGrabber::DisplayImage> frozen;
        ShotGrabber::Options grabbing;
    };
    using Completion = std::function<void(std::optional<ShotSelectionModel::Choice>)>;

    // The highlight is looked up again at most this often while the pointer moves.
    static constexpr int kSnapIntervalMs = 40;

    static ShotSelector* select(Inputs inputs, Completion completion);
    ~ShotSelector() override;

    ShotSelectionModel& model() { return *model_; }
    const std::vector<QPointer<ShotSelectionView>>& windows() const { return windows_; }

private:
    explicit ShotSelector(Completion completion);
    void begin(Inputs inputs);
    void finish(std::optional<ShotSelectionModel::Choice> choice);

    Completion completion_;
    std::unique_ptr<ShotSnapper> snapper_;
    std::unique_ptr<ShotSelectionModel> model_;
    std::vector<QPointer<ShotSelectionView>> windows_;
    QTimer snapTimer_;
};

} // namespace vistrel
