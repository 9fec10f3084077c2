#pragma once

// Tells the user that another program started a capture without asking: a small notice fades in
// at the top centre of the screen holding the pointer, says what was started and by whom, and
// fades away 3.5 s after the latest notice. The requester's name is outside input: it is cleaned
// (no control or invisible characters, a capped length) and always follows the fixed phrase.
// The setting "remote.showCaptureNotice" switches notices off; "remote.lastCaptureNotice" keeps
// the latest sentence. Main thread only.

#include "Vistrel/design/controls/CapsuleNotice.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>

class QPropertyAnimation;

namespace vistrel {

class RemoteCaptureNotice : public QObject {
    Q_OBJECT
public:
    enum class Kind { shot, recording, script };

    static constexpr int kTopGap = 12;
    static constexpr int kFadeInMs = 180;
    static constexpr int kShownMs = 3500;
    static constexpr int kFadeOutMs = 250;
    static constexpr qsizetype kCallerMaxLength = 60;
    static inline const QString enabledKey = QStringLiteral("remote.showCaptureNotice");
    static inline const QString lastNoticeKey = QStringLiteral("remote.lastCaptureNotice");

    // The process's notice over the application's settings, made on first use.
    static RemoteCaptureNotice& shared();

    explicit RemoteCaptureNotice(std::shared_ptr<SettingsSuite> settings, QObject* parent = nullptr);
    ~RemoteCaptureNotice() override;

    // On unless the setting holds a false value ("false", "no" or "0").
    bool isEnabled() const;
    // "Recording started by {caller}", or "… from the command line" without a caller.
    static QString text(Kind kind, const std::optional<QString>& caller);
    // The kind's symbol and its colour.
    static QString symbol(Kind kind);
    static VColor tint(Kind kind);
    // The panel's look: one line of 12-point semibold text, the window fitted around the capsule.
    static CapsuleNotice::Look look();
    // Never fails: with notices off nothing happens; without a screen only the sentence is kept.
    void show(Kind kind, const std::optional<QString>& caller);

    // The panel while it is on screen or fading; none before the first notice.
    CapsuleNotice* panel() const { return panel_; }
    bool isShowing() const;

private:
    void hide();

    std::shared_ptr<SettingsSuite> settings_;
    QPointer<CapsuleNotice> panel_;
    QPropertyAnimation* fade_ = nullptr;
    QTimer hideTimer_;
};

} // namespace vistrel
