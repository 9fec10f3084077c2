#include "Vistrel/services/Permissions.h"

#include "Vistrel/platform/linux/LinuxPermissionProbes.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

namespace vistrel {
namespace {

using Kind = PermissionKind;

TEST(PermissionsTest, KindsKeepTheirRawValuesTitlesAndPurposes) {
    struct Case {
        Kind kind;
        const char* raw;
        const char* title;
        const char* purpose;
    };
    const Case cases[] = {
        {Kind::screen, "screen", "Screen capture on X11", "Required to capture your screen."},
        {Kind::accessibility, "accessibility", "Accessibility bus",
         "Lets auto-zoom see which button or field you clicked, and names guide steps."},
        {Kind::inputMonitoring, "inputMonitoring", "Keyboard and mouse (X Input)",
         "Detects typing and shortcuts for typing-aware zoom. Typed characters are never stored."},
        {Kind::microphone, "microphone", "Microphone", "Records your narration."},
        {Kind::camera, "camera", "Camera", "Records your camera bubble."},
        {Kind::speech, "speech", "Speech model",
         "Transcribes narration on this computer for captions and transcript editing."},
    };
    std::size_t index = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Permissions::allKinds[index++], c.kind) << c.raw;
        EXPECT_EQ(Permissions::rawValue(c.kind), QString::fromUtf8(c.raw));
        EXPECT_EQ(Permissions::fromRawValue(QString::fromUtf8(c.raw)), c.kind);
        EXPECT_EQ(Permissions::title(c.kind), QString::fromUtf8(c.title));
        EXPECT_EQ(Permissions::purpose(c.kind), QString::fromUtf8(c.purpose));
        EXPECT_FALSE(Permissions::howToGrant(c.kind).isEmpty());
    }
    EXPECT_FALSE(Permissions::fromRawValue(QStringLiteral("Screen")));
    EXPECT_FALSE(Permissions::fromRawValue(QString()));
}

TEST(PermissionsTest, EachSessionKindNamesItsOwnFacilities) {
    struct Case {
        SessionKind session;
        Kind kind;
        const char* named;      // in the title, the finding or the way to grant it
        const char* notNamed;
    } const cases[] = {
        {SessionKind::x11, Kind::screen, "MIT-SHM", "portal"},
        {SessionKind::x11, Kind::inputMonitoring, "X Input", "input” group"},
        {SessionKind::wayland, Kind::screen, "portal", "X11"},
        {SessionKind::wayland, Kind::screen, "PipeWire", "Composite"},
        {SessionKind::wayland, Kind::inputMonitoring, "input” group", "X Input"},
    };
    for (const Case& c : cases) {
        Permissions::setSession(c.session);
        const QString texts = Permissions::title(c.kind) + u'|' + Permissions::howToGrant(c.kind) + u'|' +
                              Permissions::finding(c.kind, true) + u'|' + Permissions::finding(c.kind, false);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.named))) << texts.toStdString();
        EXPECT_FALSE(texts.contains(QString::fromUtf8(c.notNamed))) << texts.toStdString();
    }
    Permissions::setSession(SessionKind::x11);
}

TEST(PermissionsTest, RefreshReadsAllSixAndMissingEntriesAreNotGranted) {
    auto probes = std::make_shared<FakePermissionProbes>();
    probes->granted = {{Kind::screen, true}, {Kind::microphone, true}};
    Permissions permissions(probes);
    EXPECT_EQ(probes->probes, 0) << "making it reads nothing";
    EXPECT_FALSE(permissions.isGranted(Kind::screen)) << "no entry yet";

    permissions.refresh();
    EXPECT_EQ(permissions.granted().size(), 6u);
    EXPECT_TRUE(permissions.isGranted(Kind::screen));
    EXPECT_TRUE(permissions.isGranted(Kind::microphone));
    EXPECT_FALSE(permissions.isGranted(Kind::inputMonitoring));
}

TEST(PermissionsTest, CheckReadsOneKindAndSignalsOnlyAChange) {
    auto probes = std::make_shared<FakePermissionProbes>();
    probes->granted = {{Kind::screen, true}};
    Permissions permissions(probes);
    int changes = 0;
    QObject::connect(&permissions, &Permissions::grantedChanged, [&changes] { ++changes; });

    EXPECT_TRUE(permissions.check(Kind::screen));
    EXPECT_EQ(probes->probes, 1) << "only the kind asked for";
    EXPECT_EQ(changes, 1) << "a first answer is a change";
    EXPECT_EQ(permissions.granted().size(), 1u);

    EXPECT_TRUE(permissions.check(Kind::screen));
    EXPECT_EQ(changes, 1) << "the same answer again";

    probes->granted[Kind::screen] = false;
    EXPECT_FALSE(permissions.check(Kind::screen));
    EXPECT_FALSE(permissions.isGranted(Kind::screen));
    EXPECT_EQ(changes, 2);
}

TEST(PermissionsTest, OnlyAccessibilityIsAskedForAndEveryRequestRefreshesAll) {
    struct Case {
        const char* name;
        Kind kind;
        bool grantedBefore;
        bool accessibilityStaysOff;
        int accessibilityRequests;
        bool helpShown;
    };
    const Case cases[] = {
        {"accessibility switched on", Kind::accessibility, false, false, 1, false},
        {"accessibility that stays off", Kind::accessibility, false, true, 1, true},
        {"a missing camera", Kind::camera, false, false, 0, true},
        {"a missing speech model", Kind::speech, false, false, 0, true},
        {"a microphone that is there", Kind::microphone, true, false, 0, false},
    };
    for (const Case& c : cases) {
        auto probes = std::make_shared<FakePermissionProbes>();
        probes->accessibilityStaysOff = c.accessibilityStaysOff;
        probes->granted[c.kind] = c.grantedBefore;
        Permissions permissions(probes);
        permissions.refresh();
        probes->granted[Kind::screen] = true; // changed since the last refresh
        std::vector<Kind> help;
        QObject::connect(&permissions, &Permissions::helpRequested, [&](Kind kind) { help.push_back(kind); });

        permissions.request(c.kind);

        EXPECT_EQ(probes->accessibilityRequests, c.accessibilityRequests) << c.name;
        EXPECT_EQ(help, c.helpShown ? std::vector<Kind>{c.kind} : std::vector<Kind>{}) << c.name;
        EXPECT_TRUE(permissions.isGranted(Kind::screen)) << c.name << ": all six are current";
    }
}

// The rig's servers answer slowly while the machine is loaded: a granted permission is polled for
// until a limit a two-core machine meets before the probe counts as failed.
bool grantedSoon(LinuxPermissionProbes& probes, PermissionKind kind) {
    QDeadlineTimer deadline(30000);
    while (!probes.isGranted(kind)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

TEST(PermissionsTest, LinuxProbesReadTheRigDesktop) {
    DesktopRig rig(DesktopRig::Options{.sound = true, .accessibility = true});
    QTemporaryDir devices;
    QTemporaryDir model;
    LinuxPermissionProbes probes(rig.display(), SessionKind::x11, devices.path(), model.path() + QStringLiteral("/en-us"));

    EXPECT_TRUE(grantedSoon(probes, Kind::screen));
    EXPECT_TRUE(grantedSoon(probes, Kind::inputMonitoring));
    EXPECT_TRUE(grantedSoon(probes, Kind::microphone)) << "the rig's sine source";
    EXPECT_TRUE(probes.passes(DesktopCheck::soundServer));

    EXPECT_FALSE(probes.isGranted(Kind::camera));
    QFile node(devices.path() + QStringLiteral("/video0"));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    EXPECT_TRUE(grantedSoon(probes, Kind::camera));

    EXPECT_FALSE(probes.isGranted(Kind::speech));
    ASSERT_TRUE(QDir(model.path()).mkdir(QStringLiteral("en-us")));
    EXPECT_TRUE(grantedSoon(probes, Kind::speech));

    EXPECT_FALSE(probes.isGranted(Kind::accessibility));
    probes.enableAccessibility();
    EXPECT_TRUE(grantedSoon(probes, Kind::accessibility));
}

TEST(PermissionsTest, LinuxProbesWithoutADisplayGrantNoScreen) {
    LinuxPermissionProbes probes(QStringLiteral(":9999"));
    EXPECT_FALSE(probes.isGranted(Kind::screen));
    EXPECT_FALSE(probes.isGranted(Kind::inputMonitoring));
}

// Clicks and keys on Wayland need readable input devices: the check reads the nodes themselves and
// says what is missing, instead of reading group membership alone.
TEST(PermissionsTest, TheInputDevicesCheckReadsTheDevicesAndSaysWhatIsMissing) {
    QTemporaryDir devices;
    LinuxPermissionProbes probes(QStringLiteral(":9999"), SessionKind::wayland, devices.path());
    EXPECT_EQ(probes.inputDeviceAccess(), InputDeviceAccess::noDevices) << "no /dev/input: a remote or virtual session";
    EXPECT_FALSE(probes.passes(DesktopCheck::inputGroup));
    EXPECT_FALSE(probes.isGranted(Kind::inputMonitoring));
    ASSERT_TRUE(QDir(devices.path()).mkdir(QStringLiteral("input")));
    EXPECT_EQ(probes.inputDeviceAccess(), InputDeviceAccess::noDevices);
    QFile node(devices.path() + QStringLiteral("/input/event0"));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    EXPECT_EQ(probes.inputDeviceAccess(), InputDeviceAccess::readable);
    EXPECT_TRUE(probes.passes(DesktopCheck::inputGroup));
    EXPECT_TRUE(probes.isGranted(Kind::inputMonitoring));
    if (::geteuid() != 0) {
        ASSERT_TRUE(node.setPermissions({}));
        EXPECT_NE(probes.inputDeviceAccess(), InputDeviceAccess::readable);
        EXPECT_NE(probes.inputDeviceAccess(), InputDeviceAccess::noDevices);
        EXPECT_FALSE(probes.isGranted(Kind::inputMonitoring));
    }

    // Each answer says what stands in the way, and only the group's answers speak of the group.
    const struct {
        InputDeviceAccess access;
        bool namesTheGroup;
        const char* fix;
    } cases[] = {
        {InputDeviceAccess::noDevices, false, "from shots"},
        {InputDeviceAccess::notInGroup, true, "usermod -aG input"},
        {InputDeviceAccess::groupFromNextLogin, true, "Log out and back in"},
        {InputDeviceAccess::refused, true, "administrator"},
    };
    Permissions::setSession(SessionKind::wayland);
    for (const auto& c : cases) {
        const QString finding = Permissions::finding(c.access);
        const QString fix = Permissions::howToFix(c.access);
        EXPECT_EQ(finding.contains(QStringLiteral("“input” group")), c.namesTheGroup) << finding.toStdString();
        EXPECT_TRUE(fix.contains(QString::fromUtf8(c.fix))) << fix.toStdString();
    }
    Permissions::setSession(SessionKind::x11);
    auto fake = std::make_shared<FakePermissionProbes>();
    Permissions permissions(fake);
    permissions.refreshChecks();
    EXPECT_EQ(permissions.inputDeviceAccess(), InputDeviceAccess::notInGroup);
}

TEST(PermissionsTest, LinuxChecksFindTheKeyringOnTheRigBusAndTheInputGroup) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    LinuxPermissionProbes probes(rig.display());
    EXPECT_FALSE(probes.passes(DesktopCheck::secretService)) << "the rig's bus has no keyring";
    EXPECT_FALSE(probes.passes(DesktopCheck::soundServer)) << "this rig runs no sound server";
    {
        QDBusConnection keyring = QDBusConnection::connectToBus(rig.busAddress(), QStringLiteral("rig-keyring"));
        ASSERT_TRUE(keyring.isConnected());
        ASSERT_TRUE(keyring.registerService(QStringLiteral("org.freedesktop.secrets")));
        EXPECT_TRUE(probes.passes(DesktopCheck::secretService));
        keyring.unregisterService(QStringLiteral("org.freedesktop.secrets"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("rig-keyring"));
    EXPECT_FALSE(probes.passes(DesktopCheck::secretService));

    QProcess groups;
    groups.start(QStringLiteral("id"), {QStringLiteral("-nG")});
    ASSERT_TRUE(groups.waitForFinished(5000));
    const bool member = QString::fromLocal8Bit(groups.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts)
                            .contains(QStringLiteral("input"));
    EXPECT_EQ(probes.passes(DesktopCheck::inputGroup), member);
}

} // namespace
} // namespace vistrel
