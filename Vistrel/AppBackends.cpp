#include "Vistrel/AppBackends.h"

#include "Vistrel/capture/ScreenCapture.h"
#include "Vistrel/editor/writing/ModelCaptionTranslator.h"
#include "Vistrel/platform/SessionScreenGrabber.h"
#include "Vistrel/platform/linux/LinuxCaptureDevices.h"
#include "Vistrel/platform/linux/LinuxPermissionProbes.h"
#include "Vistrel/platform/linux/XdgApplicationLauncher.h"
#include "Vistrel/platform/linux/atspi/AtspiAccessibleTree.h"
#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/dbus/FileManagerReveal.h"
#include "Vistrel/platform/linux/dbus/FreedesktopNotifications.h"
#include "Vistrel/platform/linux/dbus/LoginSessionEvents.h"
#include "Vistrel/platform/linux/dbus/UPowerPowerSource.h"
#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"
#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "Vistrel/platform/linux/portal/GlobalShortcutsPortal.h"
#include "Vistrel/platform/linux/portal/StreamInputSource.h"
#include "Vistrel/platform/linux/portal/StreamPointer.h"
#include "Vistrel/platform/linux/pulse/PulseAudioOutput.h"
#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"
#include "Vistrel/platform/linux/x11/XTestSyntheticEvents.h"
#include "Vistrel/platform/linux/x11/XcbDesktopCompositing.h"
#include "Vistrel/platform/linux/x11/XcbHotKeyGrabber.h"
#include "Vistrel/platform/linux/x11/XcbInputSource.h"
#include "Vistrel/platform/linux/x11/XcbPointerSnapshot.h"
#include "Vistrel/platform/linux/x11/XcbWindowSizer.h"
#include "Vistrel/platform/linux/x11/XcbWindowStack.h"
#include "Vistrel/platform/unavailable/NoDeviceScreens.h"
#include "Vistrel/platform/unavailable/NoHotKeyGrabber.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QLoggingCategory>

namespace vistrel {

// Quiet unless asked for (QT_LOGGING_RULES="vistrel.backends.info=true"): the command-line tool
// makes the backends too, and its error output is for its own messages.
Q_LOGGING_CATEGORY(backendsLog, "vistrel.backends", QtWarningMsg)

namespace {

// Wayland lets no client watch another's keys: the desktop binds them through its shortcuts
// portal where it has one, else the settings give the commands to bind by hand.
std::shared_ptr<HotKeyGrabber> makeHotKeyGrabber(SessionKind session, const QString& display) {
    if (session != SessionKind::wayland) return std::make_shared<XcbHotKeyGrabber>(display);
    if (GlobalShortcutsPortal::isAvailable()) {
        qCInfo(backendsLog) << "hot keys through the desktop's shortcuts portal";
        return std::make_shared<GlobalShortcutsPortal>();
    }
    qCInfo(backendsLog) << "hot keys: the desktop offers no shortcuts portal; they are bound in its own settings";
    return std::make_shared<NoHotKeyGrabber>();
}

} // namespace

struct AppBackends::Parts {
    Parts(OwnWindows& ownWindows, QString displayName, SessionKind sessionKind)
        : session(sessionKind), ownWindows(ownWindows), display(std::move(displayName)),
          screens(ownWindows, display, session), pointer(display), windowSizer(display),
          windowStack(ownWindows, display), locator(session == SessionKind::x11 ? &windowStack : nullptr),
          syntheticEvents(display), probes(std::make_shared<LinuxPermissionProbes>(display, session)),
          hotKeys(makeHotKeyGrabber(session, display)), reveal(std::make_shared<FileManagerReveal>()),
          folderWatcher(std::make_shared<InotifyFolderWatcher>()),
          notifications(std::make_shared<FreedesktopNotifications>()),
          languageModel(std::make_shared<LocalModelServer>(standardSettingsSuite())),
          captionTranslator(std::make_shared<ModelCaptionTranslator>(languageModel)),
          keychain(std::make_shared<SecretServiceKeychain>()) {}

    SessionKind session;
    OwnWindows& ownWindows;
    QString display;
    SessionScreenGrabber screens;
    XcbPointerSnapshot pointer;
    LinuxCaptureDevices devices;
    NoDeviceScreens deviceScreens;
    XcbWindowSizer windowSizer;
    XcbDesktopCompositing compositing;
    // Which window a click landed on; Wayland tells no client where windows are.
    XcbWindowStack windowStack;
    AtspiElementLocator locator;
    LoginSessionEvents systemEvents;
    XdgApplicationLauncher launcher;
    XTestSyntheticEvents syntheticEvents;
    AtspiAccessibleTree accessibleTree;
    std::shared_ptr<LinuxPermissionProbes> probes;
    std::shared_ptr<HotKeyGrabber> hotKeys;
    std::shared_ptr<FileManagerReveal> reveal;
    std::shared_ptr<InotifyFolderWatcher> folderWatcher;
    std::shared_ptr<FreedesktopNotifications> notifications;
    std::shared_ptr<LocalModelServer> languageModel;
    // Captions are translated by the same model server the assistant asks.
    std::shared_ptr<ModelCaptionTranslator> captionTranslator;
    std::shared_ptr<SecretServiceKeychain> keychain;
};

AppBackends::AppBackends(OwnWindows& ownWindows, QString display)
    : AppBackends(ownWindows, display,
                  display.isEmpty() ? DesktopSession::probe() : SessionKind::x11) {}

AppBackends::AppBackends(OwnWindows& ownWindows, QString display, SessionKind session)
    : parts_(std::make_unique<Parts>(ownWindows, std::move(display), session)) {
    qCInfo(backendsLog).noquote() << DesktopSession::describe(session);
}

AppBackends::~AppBackends() = default;

void AppBackends::fill(RecordingController::Environment& env) {
    env.makeScreenSource = [this](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        // Attached device screens do not exist here: a device target gets the screen grabber,
        // whose configure() refuses it with "No display is available to record."
        return std::unique_ptr<ScreenSource>(
            std::make_unique<ScreenCapture>(parts_->screens.grabber(), writer, clock, &parts_->devices));
    };
    env.devices = &parts_->devices;
    env.makeInputSource = [this]() -> std::unique_ptr<InputEventSource> {
        if (parts_->session == SessionKind::wayland) return std::make_unique<StreamInputSource>(parts_->screens.streamPointer());
        return std::make_unique<XcbInputSource>(parts_->display);
    };
    env.elementLocator = &parts_->locator;
    env.ownWindows = &parts_->ownWindows;
    env.ownWindowsKeptOut = parts_->screens.grabber().keepsOwnWindowsOut();
    env.systemEvents = &parts_->systemEvents;
}

ScreenGrabber& AppBackends::grabber() const { return parts_->screens.grabber(); }

std::unique_ptr<InputEventSource> AppBackends::makeClickWatch() const {
    if (parts_->session == SessionKind::wayland) return nullptr;
    return std::make_unique<XcbInputSource>(parts_->display);
}
SessionKind AppBackends::session() const { return parts_->session; }
PointerSnapshot& AppBackends::pointerSnapshot() const { return parts_->pointer; }
ElementLocator& AppBackends::elementLocator() const { return parts_->locator; }
CaptureDevices& AppBackends::devices() const { return parts_->devices; }
DeviceScreens& AppBackends::deviceScreens() const { return parts_->deviceScreens; }
WindowSizer& AppBackends::windowSizer() const { return parts_->windowSizer; }
DesktopCompositing& AppBackends::compositing() const { return parts_->compositing; }
ApplicationLauncher& AppBackends::launcher() const { return parts_->launcher; }
SyntheticEvents& AppBackends::syntheticEvents() const { return parts_->syntheticEvents; }
AccessibleTree& AppBackends::accessibleTree() const { return parts_->accessibleTree; }
std::shared_ptr<PermissionProbes> AppBackends::permissionProbes() const { return parts_->probes; }
std::shared_ptr<HotKeyGrabber> AppBackends::hotKeyGrabber() const { return parts_->hotKeys; }

WindowStack* AppBackends::windowStack() const {
    return parts_->session == SessionKind::x11 ? &parts_->windowStack : nullptr;
}
std::shared_ptr<FileReveal> AppBackends::fileReveal() const { return parts_->reveal; }
std::shared_ptr<FolderChangeWatcher> AppBackends::folderWatcher() const { return parts_->folderWatcher; }
std::shared_ptr<DesktopNotifications> AppBackends::notifications() const { return parts_->notifications; }
std::shared_ptr<CaptionTranslator> AppBackends::captionTranslator() const { return parts_->captionTranslator; }
std::shared_ptr<LanguageModel> AppBackends::languageModel() const { return parts_->languageModel; }
std::shared_ptr<Keychain> AppBackends::keychain() const { return parts_->keychain; }

std::shared_ptr<PowerSource> AppBackends::powerSource() const {
    return std::make_shared<UPowerPowerSource>(QDBusConnection::systemBus());
}

std::shared_ptr<AudioOutput> AppBackends::makeAudioOutput() const {
    return std::make_shared<PulseAudioOutput>();
}

} // namespace vistrel
