#pragma once

// Whether a take will work before it starts, as this computer can tell: the X server grabs the
// screen (Composite and MIT-SHM), a sound server runs (warned of only when none does), the chosen
// microphone is a PulseAudio source that delivers a level, the chosen camera opens, input can be watched
// (XInput 2.2), there is room for a take on the disk that holds the projects, and, when they are on, the
// voice commands listen. A check that fails offers a fix: it probes again and, where nothing here can mend
// it, says what to do.

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/recording/hud/HUDModel.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel {

class FileReveal;
class VoiceCommands;

namespace Preflight {

enum class Item { screen, soundServer, microphone, camera, input, disk, voice };
enum class Status { ready, failing, notInUse };

struct Check {
    Item item;
    Status status;
    bool operator==(const Check&) const = default;
};

// What each check reads, apart from where it comes from.
struct Readings {
    bool screenGrabs = true;
    bool soundServerRuns = true;
    bool microphoneChosen = false;
    bool microphoneDelivers = false;
    bool cameraChosen = false;
    bool cameraOpens = false;
    bool inputWatched = true;
    std::optional<qint64> freeBytes; // none: unknown, counted as enough
    bool voiceEnabled = false;
    bool voiceListening = false;
};

std::vector<Check> evaluate(const Readings& readings);
// "SCREEN", "SOUND", "MIC", "CAMERA", "INPUT", "DISK", "VOICE".
QString label(Item item);
// What to do when the check fails and probing again did not help.
QString advice(Item item);
// What a screen reader says of the check: "Microphone: not in use".
QString spoken(const Check& check);

// Every check, under a rule of its own, as a take needs them; or the screen's alone, as the end
// of the shot targets' row: a shot needs nothing else.
enum class Scope { all, screen };
struct RowOptions {
    Scope scope = Scope::all;
};

} // namespace Preflight

// The row of checks under the console's dial, each failing one a "✕ FIX" button; its last line
// says what to do after a fix that could not mend it. Each check is an element of its own for
// assistive technologies, a failing one a button that runs its fix.
class PreflightRow : public QWidget, public AccessibleHost {
    Q_OBJECT
public:
    using Scope = Preflight::Scope;
    using Options = Preflight::RowOptions;

    // `voice`: the voice commands, checked while they are switched on; none: never.
    PreflightRow(HUDModel& model, FileReveal* reveal, VoiceCommands* voice = nullptr, QWidget* parent = nullptr,
                 Options options = {});

    // The readings now: the permissions' probes, the model's meter and camera, the free space.
    Preflight::Readings readings() const;
    const std::vector<Preflight::Check>& checks() const { return checks_; }
    // Runs the fix of a failing check.
    void fix(Preflight::Item item);
    const QString& adviceText() const { return advice_; }
    // Shows `advice` on the advice line, as a fix that could not mend something does.
    void say(const QString& advice);

    QSize sizeHint() const override;

    std::vector<PaintedElement> paintedElements() const override;
    void doPaintedAction(const QString& key, const QString& action) override;

signals:
    // The advice line appeared or went.
    void adviceChanged(const QString& advice);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void refresh();
    // Where each check's text sits, left to right.
    std::vector<std::pair<Preflight::Item, QRectF>> layoutChecks() const;
    bool cameraOpens();

    // Where the checks' line starts: under the rule, or at the top without one.
    double rowTop() const;

    HUDModel& model_;
    FileReveal* reveal_;
    VoiceCommands* voice_;
    Options options_;
    std::vector<Preflight::Check> checks_;
    QString advice_;
    std::optional<QString> probedCamera_;
    bool cameraOpened_ = false;
};

} // namespace vistrel
