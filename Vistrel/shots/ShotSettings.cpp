#include "Vistrel/shots/ShotSettings.h"

#include "Vistrel/design/theme/UITesting.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>

namespace vistrel {
namespace {

bool readFlag(const SettingsSuite& suite, const QString& key, bool fallback) {
    const std::optional<QString> text = suite.text(key);
    if (text == QStringLiteral("true")) return true;
    if (text == QStringLiteral("false")) return false;
    return fallback;
}

QString flagText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

ShotSettings ShotSettings::read(const SettingsSuite* suite) {
    ShotSettings settings;
    if (suite == nullptr || !suite->isOpen()) return settings;
    settings.photoMode = readFlag(*suite, photoModeKey, settings.photoMode);
    if (const std::optional<QString> mode = suite->text(modeKey))
        settings.mode = enumFromText<ShotCaptureMode>(*mode).value_or(ShotCaptureMode::area);
    switch (suite->text(timerKey).value_or(QString()).toInt()) {
    case 3: settings.timer = Delay::three; break;
    case 5: settings.timer = Delay::five; break;
    case 10: settings.timer = Delay::ten; break;
    default: settings.timer = Delay::off; break;
    }
    settings.showsCursor = readFlag(*suite, cursorKey, settings.showsCursor);
    settings.freeze = readFlag(*suite, freezeKey, settings.freeze);
    settings.showsDesktopIcons = readFlag(*suite, desktopIconsKey, settings.showsDesktopIcons);
    if (const std::optional<QString> look = suite->text(lookIDKey); look && !look->isEmpty()) settings.lookID = look;
    settings.copyToClipboard = readFlag(*suite, copyKey, settings.copyToClipboard);
    settings.showsCapsule = readFlag(*suite, capsuleKey, settings.showsCapsule);
    settings.shutterSound = readFlag(*suite, soundKey, settings.shutterSound);
    if (suite->text(formatKey) == QStringLiteral("jpeg")) settings.format = Format::jpeg;
    return settings;
}

void ShotSettings::write(SettingsSuite& suite) const {
    suite.setText(photoModeKey, flagText(photoMode));
    suite.setText(modeKey, enumText(mode));
    suite.setText(timerKey, QString::number(static_cast<int>(timer)));
    suite.setText(cursorKey, flagText(showsCursor));
    suite.setText(freezeKey, flagText(freeze));
    suite.setText(desktopIconsKey, flagText(showsDesktopIcons));
    if (lookID) suite.setText(lookIDKey, *lookID);
    else suite.remove(lookIDKey);
    suite.setText(copyKey, flagText(copyToClipboard));
    suite.setText(capsuleKey, flagText(showsCapsule));
    suite.setText(soundKey, flagText(shutterSound));
    suite.setText(formatKey, format == Format::jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"));
}

ShotSettings ShotSettings::stored() { return stored(standardSettingsSuite().get()); }

ShotSettings ShotSettings::stored(const SettingsSuite* suite) {
    if (isUITesting()) {
        ShotSettings settings;
        settings.mode = ShotCaptureMode::display;
        return settings;
    }
    return read(suite);
}

void ShotSettings::store() const { store(standardSettingsSuite().get()); }

void ShotSettings::store(SettingsSuite* suite) const {
    if (isUITesting() || suite == nullptr) return;
    write(*suite);
}

ShotSettings::Delay ShotSettings::next(Delay delay) {
    switch (delay) {
    case Delay::off: return Delay::three;
    case Delay::three: return Delay::five;
    case Delay::five: return Delay::ten;
    case Delay::ten: return Delay::off;
    }
    return Delay::off;
}

QString ShotSettings::title(Delay delay) {
    if (delay == Delay::off) return QCoreApplication::translate("ShotSettings", "Off");
    return QCoreApplication::translate("ShotSettings", "%1 s").arg(static_cast<int>(delay));
}

} // namespace vistrel
