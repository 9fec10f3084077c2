#pragma once

// The target lock: a dimmed layer over every screen on which a reticle snaps to the window under
// the pointer; a click locks that window, Escape answers nothing; then every layer goes. Our own
// windows and small ones (tooltips, toolbars) are never targets. The lock keeps itself alive
// until it has answered. Main thread only.

#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/FloatingPanel.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QScreen;

namespace vistrel {

class DesktopCompositing;

class TargetLock : public QObject {
    Q_OBJECT
public:
    struct Target {
        std::uint32_t id = 0;
        QString app;
        QString title;
        QRect frame; // desktop coordinates
        bool operator==(const Target&) const = default;
    };
    using Completion = std::function<void(std::optional<Target>)>;
    // Windows drawn at this opacity or less are invisible, never targets.
    static constexpr double kLeastOpacity = 0.05;
    // Long enough for the windows that ours uncovered to draw themselves again, before a lock
    // without a compositor takes its picture of the desktop.
    static constexpr int kRedrawBeforePictureMs = 150;

    // The windows that can be locked, front to back: the record panel's rules for windows to
    // record (size, not our own) and visible ones only, in stacking order.
    static std::vector<Target> targets(const std::vector<ScreenWindow>& windows, const std::optional<QString>& ownID);
    // The frontmost target containing the point, if any.
    static std::optional<Target> hovered(const std::vector<Target>& targets, QPoint desktopPoint);

    // Opens the layers over `targets` and answers through `completion`; the pointer stays valid
    // until then. Where no compositor can show the desktop through the dimmed layers
    // (`compositing` says; none counts as one), each layer holds a picture of its screen instead.
    static TargetLock* pick(std::vector<Target> targets, const QString& prompt, Completion completion,
                            const DesktopCompositing* compositing = nullptr);

    const std::vector<QPointer<FloatingPanel>>& layers() const { return layers_; }
    // The target under the pointer as the layers last saw it.
    const std::optional<Target>& current() const { return hovered_; }
    const QString& prompt() const { return prompt_; }
    const std::vector<Target>& lockable() const { return targets_; }

    void lockHovered();
    void cancel();

private:
    TargetLock(std::vector<Target> targets, QString prompt, Completion completion);
    void begin(const DesktopCompositing* compositing);
    void track();
    void finish(std::optional<Target> target);

    std::vector<Target> targets_;
    QString prompt_;
    Completion completion_;
    std::vector<QPointer<FloatingPanel>> layers_;
    std::optional<Target> hovered_;
    const QScreen* pointerScreen_ = nullptr;
    QTimer tracker_;
};

} // namespace vistrel
