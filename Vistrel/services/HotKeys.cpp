#include "Vistrel/services/HotKeys.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace vistrel {

namespace {

constexpr std::uint32_t kDefaultModifiers = HotKeys::Shortcut::control | HotKeys::Shortcut::option |
                                            HotKeys::Shortcut::command;

std::optional<std::uint32_t> unsignedMember(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object.value(name);
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0 || number > std::numeric_limits<std::uint32_t>::max() ||
        std::trunc(number) != number)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

} // namespace

std::optional<HotKeys::Action> HotKeys::actionFromRawValue(std::uint32_t raw) {
    if (raw < 1 || raw > allActions.size()) return std::nullopt;
    return static_cast<Action>(raw);
}

std::optional<HotKeys::Action> HotKeys::shotAction(ShotCaptureMode mode) {
    switch (mode) {
    case ShotCaptureMode::area: return Action::shotArea;
    case ShotCaptureMode::window: return Action::shotWindow;
    case ShotCaptureMode::display: return Action::shotDisplay;
    case ShotCaptureMode::scrolling: return Action::shotScrolling;
    case ShotCaptureMode::fromVideo:
    case ShotCaptureMode::web: break;
    }
    return std::nullopt;
}

QString HotKeys::title(Action action) {
    switch (action) {
    case Action::toggleRecording: return QCoreApplication::translate("HotKeys", "Start / stop recording");
    case Action::togglePause: return QCoreApplication::translate("HotKeys", "Pause / resume");
    case Action::discard: return QCoreApplication::translate("HotKeys", "Discard current take");
    case Action::showHUD: return QCoreApplication::translate("HotKeys", "Show / hide the recorder HUD");
    case Action::shotDisplay: return QCoreApplication::translate("HotKeys", "Shot of a display");
    case Action::shotArea: return QCoreApplication::translate("HotKeys", "Shot of an area");
    case Action::shotWindow: return QCoreApplication::translate("HotKeys", "Shot of a window");
    case Action::shotScrolling: return QCoreApplication::translate("HotKeys", "Scrolling shot");
    case Action::captureText: return QCoreApplication::translate("HotKeys", "Capture text");
    }
    return {};
}

KeyNames::Modifiers HotKeys::Shortcut::keyModifiers() const {
    return {.control = (modifiers & control) != 0,
            .alt = (modifiers & option) != 0,
            .shift = (modifiers & shift) != 0,
            .super = (modifiers & command) != 0};
}

QByteArray HotKeys::Shortcut::toJson() const {
    const QJsonObject object{{QStringLiteral("keyCode"), static_cast<qint64>(keyCode)},
                             {QStringLiteral("modifiers"), static_cast<qint64>(modifiers)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<HotKeys::Shortcut> HotKeys::Shortcut::fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const auto keyCode = unsignedMember(document.object(), QStringLiteral("keyCode"));
    const auto modifiers = unsignedMember(document.object(), QStringLiteral("modifiers"));
    if (!keyCode || !modifiers) return std::nullopt;
    return Shortcut{*keyCode, *modifiers};
}

HotKeys::Shortcut HotKeys::defaultShortcut(Action action) {
    // Key positions of R, P, D, H, 3, 4, 5, 6 and T.
    switch (action) {
    case Action::toggleRecording: return {15, kDefaultModifiers};
    case Action::togglePause: return {35, kDefaultModifiers};
    case Action::discard: return {2, kDefaultModifiers};
    case Action::showHUD: return {4, kDefaultModifiers};
    case Action::shotDisplay: return {20, kDefaultModifiers};
    case Action::shotArea: return {21, kDefaultModifiers};
    case Action::shotWindow: return {23, kDefaultModifiers};
    case Action::shotScrolling: return {22, kDefaultModifiers};
    case Action::captureText: return {17, kDefaultModifiers};
    }
    return {};
}

QString HotKeys::settingsKey(Action action) {
    return QStringLiteral("hotkey.%1").arg(static_cast<std::uint32_t>(action));
}

HotKeys::HotKeys(std::shared_ptr<SettingsSuite> settings, std::shared_ptr<HotKeyGrabber> grabber, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), grabber_(std::move(grabber)) {
    for (const Action action : allActions) {
        const std::optional<QByteArray> stored = settings_ ? settings_->data(settingsKey(action)) : std::nullopt;
        if (!stored) bindings_[action] = defaultShortcut(action);
        else if (stored->isEmpty()) continue;
        else bindings_[action] = Shortcut::fromJson(*stored).value_or(defaultShortcut(action));
    }
    // Queued, so a handler never runs inside the grabber's event handling.
    connect(grabber_.get(), &HotKeyGrabber::pressed, this, &HotKeys::fire, Qt::QueuedConnection);
}

HotKeys::~HotKeys() {
    unregisterSessionKeys();
    for (const Action action : grabbed_) grabber_->release(static_cast<std::uint32_t>(action));
}

std::optional<HotKeys::Shortcut> HotKeys::binding(Action action) const {
    const auto found = bindings_.find(action);
    if (found == bindings_.end()) return std::nullopt;
    return found->second;
}

void HotKeys::registerActions(std::map<Action, Handler> handlers) {
    handlers_ = std::move(handlers);
    installed_ = true;
    for (const Action action : allActions) registerHotKey(action);
}

void HotKeys::registerHotKey(Action action) {
    const auto id = static_cast<std::uint32_t>(action);
    if (grabbed_.erase(action) > 0) grabber_->release(id);
    setConflict(action, false);
    if (!installed_) return;
    const std::optional<Shortcut> shortcut = binding(action);
    if (!shortcut) return;
    grabber_->describe(id, title(action));
    if (grabber_->grab(id, shortcut->keyCode, shortcut->keyModifiers())) grabbed_.insert(action);
    else setConflict(action, true);
}

void HotKeys::set(std::optional<Shortcut> shortcut, Action action) {
    if (shortcut) {
        bindings_[action] = *shortcut;
        if (settings_) settings_->setData(settingsKey(action), shortcut->toJson());
    } else {
        bindings_.erase(action);
        if (settings_) settings_->setData(settingsKey(action), QByteArray());
    }
    emit bindingsChanged();
    registerHotKey(action);
}

void HotKeys::resetToDefault(const std::vector<Action>& actions) {
    for (const Action action : actions) {
        if (settings_) settings_->remove(settingsKey(action));
        bindings_[action] = defaultShortcut(action);
        emit bindingsChanged();
        registerHotKey(action);
    }
}

void HotKeys::registerSessionKeys(const std::vector<std::pair<std::uint32_t, Handler>>& keys) {
    unregisterSessionKeys();
    installed_ = true;
    std::uint32_t id = firstSessionID;
    for (const auto& [keyCode, handler] : keys) {
        if (grabber_->grab(id, keyCode, {})) sessionHandlers_[id] = handler;
        ++id;
    }
}

void HotKeys::unregisterSessionKeys() {
    for (const auto& [id, handler] : sessionHandlers_) grabber_->release(id);
    sessionHandlers_.clear();
}

void HotKeys::fire(std::uint32_t id) {
    // A copy: the handler may replace the handlers (a scrolling shot ends its own keys).
    Handler handler;
    if (const std::optional<Action> action = actionFromRawValue(id)) {
        const auto found = handlers_.find(*action);
        if (found != handlers_.end()) handler = found->second;
    } else {
        const auto found = sessionHandlers_.find(id);
        if (found != sessionHandlers_.end()) handler = found->second;
    }
    if (handler) handler();
}

QString HotKeys::label(Action action) const {
    const std::optional<Shortcut> shortcut = binding(action);
    if (!shortcut) return QStringLiteral("—");
    const std::uint32_t keysym = grabber_->keysym(shortcut->keyCode);
    const QString text = KeyNames::chordLabel(shortcut->keyModifiers(), keysym);
    return KeyNames::name(keysym).isEmpty() ? text + u'?' : text;
}

QString HotKeys::hint(Action action) const {
    if (reach() == HotKeyGrabber::Reach::none || conflicts_.contains(action)) return noHint;
    return label(action);
}

QString HotKeys::recordedChord(const Shortcut& shortcut) const {
    // The function that names the input log's chords, so both spell one key press alike.
    const std::uint32_t keysym = grabber_->keysym(shortcut.keyCode);
    const QString text = KeyNames::chordText(shortcut.keyModifiers(), keysym);
    return KeyNames::name(keysym).isEmpty() ? text + u'?' : text;
}

QString HotKeys::keyName(std::uint32_t keyCode) const {
    const QString name = KeyNames::name(grabber_->keysym(keyCode));
    return name.isEmpty() ? QStringLiteral("?") : name;
}

QSet<QString> HotKeys::boundLabels() const {
    QSet<QString> labels;
    for (const auto& [action, shortcut] : bindings_) labels.insert(recordedChord(shortcut));
    return labels;
}

std::optional<HotKeys::Shortcut> HotKeys::shortcutFromKeyPress(std::uint32_t scanCode,
                                                                Qt::KeyboardModifiers modifiers) const {
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return std::nullopt;
    const std::optional<std::uint32_t> keyCode = grabber_->keyCodeForScanCode(scanCode);
    if (!keyCode) return std::nullopt;
    std::uint32_t mask = 0;
    if (modifiers & Qt::MetaModifier) mask |= Shortcut::command;
    if (modifiers & Qt::AltModifier) mask |= Shortcut::option;
    if (modifiers & Qt::ControlModifier) mask |= Shortcut::control;
    if (modifiers & Qt::ShiftModifier) mask |= Shortcut::shift;
    return Shortcut{*keyCode, mask};
}

void HotKeys::setConflict(Action action, bool conflict) {
    const bool changed = conflict ? conflicts_.insert(action).second : conflicts_.erase(action) > 0;
    if (changed) emit conflictsChanged();
}

} // namespace vistrel
