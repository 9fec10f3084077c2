#include "Vistrel/platform/linux/xkb/SessionKeyboardLayout.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

namespace vistrel::SessionKeyboardLayout {

namespace {

// gsettings and localed answer at once; a desktop that hangs must not hold the take back.
constexpr int kAnswerMs = 1000;

std::optional<Names> withLayout(Names names) {
    names.layout = names.layout.trimmed();
    if (names.layout.isEmpty()) return std::nullopt;
    return names;
}

QString firstOf(const QString& list) { return list.section(u',', 0, 0).trimmed(); }

std::optional<Names> fromGnome() {
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"),
                    {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.input-sources"), QStringLiteral("sources")});
    if (!gsettings.waitForFinished(kAnswerMs)) {
        gsettings.kill();
        gsettings.waitForFinished(kAnswerMs);
        return std::nullopt;
    }
    if (gsettings.exitStatus() != QProcess::NormalExit || gsettings.exitCode() != 0) return std::nullopt;
    return fromGnomeSources(QString::fromUtf8(gsettings.readAllStandardOutput()));
}

std::optional<Names> fromKde(const QProcessEnvironment& environment) {
    QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (config.isEmpty()) config = QDir(environment.value(QStringLiteral("HOME"))).filePath(QStringLiteral(".config"));
    return fromKdeConfig(QDir(config).filePath(QStringLiteral("kxkbrc")));
}

} // namespace

std::optional<Names> fromEnvironment(const QProcessEnvironment& environment) {
    return withLayout({environment.value(QStringLiteral("XKB_DEFAULT_RULES")),
                       environment.value(QStringLiteral("XKB_DEFAULT_MODEL")),
                       environment.value(QStringLiteral("XKB_DEFAULT_LAYOUT")),
                       environment.value(QStringLiteral("XKB_DEFAULT_VARIANT")),
                       environment.value(QStringLiteral("XKB_DEFAULT_OPTIONS"))});
}

std::optional<Names> fromGnomeSources(const QString& printed) {
    static const QRegularExpression source(QStringLiteral(R"(\(\s*'([^']*)'\s*,\s*'([^']*)'\s*\))"));
    for (QRegularExpressionMatchIterator it = source.globalMatch(printed); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) != QLatin1String("xkb")) continue;
        // "de+nodeadkeys": the layout, then its variant.
        const QString id = match.captured(2);
        return withLayout({{}, {}, id.section(u'+', 0, 0), id.section(u'+', 1), {}});
    }
    return std::nullopt;
}

std::optional<Names> fromKdeConfig(const QString& path) {
    if (!QFileInfo::exists(path)) return std::nullopt;
    QSettings config(path, QSettings::IniFormat);
    config.beginGroup(QStringLiteral("Layout"));
    if (!config.value(QStringLiteral("Use")).toBool()) return std::nullopt;
    // QSettings reads an unquoted "de,us" as a list.
    const auto text = [&](const QString& key) {
        const QVariant value = config.value(key);
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    };
    return withLayout({{}, text(QStringLiteral("Model")), firstOf(text(QStringLiteral("LayoutList"))),
                       text(QStringLiteral("VariantList")).section(u',', 0, 0).trimmed(), text(QStringLiteral("Options"))});
}

std::optional<Names> fromLocaled() {
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected()) return std::nullopt;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.locale1"),
                                                      QStringLiteral("/org/freedesktop/locale1"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("GetAll"));
    ask << QStringLiteral("org.freedesktop.locale1");
    const QDBusMessage reply = system.call(ask, QDBus::Block, kAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
    const auto property = [&](const char* name) { return properties.value(QString::fromLatin1(name)).toString(); };
    return withLayout({{}, property("X11Model"), property("X11Layout"), property("X11Variant"), property("X11Options")});
}

std::optional<Names> find(const QProcessEnvironment& environment) {
    if (std::optional<Names> names = fromEnvironment(environment)) return names;
    const QString desktop = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    if (desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        if (std::optional<Names> names = fromGnome()) return names;
    if (desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        if (std::optional<Names> names = fromKde(environment)) return names;
    return fromLocaled();
}

} // namespace vistrel::SessionKeyboardLayout
