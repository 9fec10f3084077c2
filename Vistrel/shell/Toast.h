#pragma once

// A short notice in a capsule near the top centre of the screen under the pointer. One panel
// serves every notice: a new one replaces the text at once and restarts the timer; after its time
// the panel fades out over 0.25 s (at once with reduced motion). The panel is a frameless tool
// window that never takes focus, keyboard or mouse input. Where no compositing manager runs (asked
// at each notice) the panel is drawn opaque in the capsule's shape, as translucency shows black
// there. Main thread only.

#include "Vistrel/design/controls/CapsuleNotice.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

class QPropertyAnimation;

namespace vistrel {

class DesktopCompositing;

class Toast : public QObject {
    Q_OBJECT
public:
    enum class Tone { info, success, problem };

    static constexpr QSize kSize{420, 56};
    static constexpr int kTopGap = 24;
    static constexpr int kFadeMs = 250;

    explicit Toast(QObject* parent = nullptr);
    ~Toast() override;

    static Toast& shared();

    // Tells whether a compositor runs; without one set, the panel is drawn translucent.
    void setCompositing(const DesktopCompositing* compositing) { compositing_ = compositing; }

    // Shows the notice now and hides it after `seconds`. `symbol` names one of the toast's
    // symbols ("hourglass", "checkmark.circle.fill", "exclamationmark.triangle.fill",
    // "text.viewfinder"); none takes the tone's own.
    void show(const QString& message, Tone tone, const std::optional<QString>& symbol = std::nullopt,
              double seconds = 2.6);
    // Fades the panel out now; nothing when it is not showing.
    void hide();

    // The panel, once a notice made it.
    QWidget* panel() const;
    bool isShowing() const;

    // The tone's symbol when the caller names none.
    static QString defaultSymbol(Tone tone);
    // The colour of the tone's symbol.
    static VColor tint(Tone tone);
    // The panel's look: a 420 × 56 window, up to two lines of 13-point text.
    static CapsuleNotice::Look look();

private:
    QPointer<CapsuleNotice> panel_;
    QTimer hideTimer_;
    QPropertyAnimation* fade_ = nullptr;
    const DesktopCompositing* compositing_ = nullptr;
};

} // namespace vistrel
