#include "Vistrel/platform/linux/DesktopEntryNames.h"

#include "Vistrel/platform/linux/DesktopEntryFiles.h"
#include "VistrelCore/support/OutsideText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vistrel {

namespace {

// A string value with its escapes ("\s" a space, "\\" a backslash) undone.
QString unescaped(const QString& value) {
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        const QChar next = value[++i];
        result += next == u's' || next == u'n' || next == u't' || next == u'r' ? QChar(u' ') : next;
    }
    return result;
}

// The file name of the program a command line starts, past "env" and its settings.
QString programOf(const QString& command) {
    QStringList words = QProcess::splitCommand(command);
    if (!words.isEmpty() && QFileInfo(words.first()).fileName() == u"env") {
        words.removeFirst();
        while (!words.isEmpty() && (words.first().contains(u'=') || words.first().startsWith(u'-')))
            words.removeFirst();
    }
    return words.isEmpty() ? QString() : QFileInfo(words.first()).fileName();
}

bool same(const QString& a, const QString& b) {
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DesktopEntryNames::DesktopEntryNames(QStringList dataFolders) : dataFolders_(std::move(dataFolders)) {
    if (dataFolders_.isEmpty())
        dataFolders_ = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

DesktopEntryNames& DesktopEntryNames::shared() {
    static DesktopEntryNames names;
    return names;
}

const std::vector<DesktopEntryNames::Entry>& DesktopEntryNames::entries() const {
    std::call_once(loaded_, [this] {
        DesktopEntryFiles::forEach(dataFolders_, [this](const QString& id, const QHash<QString, QString>& keys) {
            if (keys.value(QStringLiteral("Type")) != u"Application" || keys.value(QStringLiteral("Hidden")) == u"true" ||
                !keys.contains(QStringLiteral("Name")))
                return;
            Entry entry{id, keys.value(QStringLiteral("StartupWMClass")), {}, {}};
            for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
                if (key.key() == u"Exec" || key.key() == u"TryExec")
                    entry.programs << programOf(key.value());
                else if (key.key() == u"Name")
                    entry.names.insert(QString(), key.value());
                else if (key.key().startsWith(u"Name[") && key.key().endsWith(u']'))
                    entry.names.insert(key.key().mid(5).chopped(1), key.value());
            }
            entries_.push_back(std::move(entry));
        });
    });
    return entries_;
}

QString DesktopEntryNames::localName(const Entry& entry, const QLocale& locale) {
    // Name[ll_CC], then Name[ll], then Name, as the entries' rules say.
    const QString name = locale.name(); // "ja_JP", "zh_TW"
    const QString language = name.section(u'_', 0, 0);
    for (const QString& key : {name, language})
        if (const auto found = entry.names.constFind(key); found != entry.names.cend() && !found->isEmpty())
            return *found;
    return entry.names.value(QString());
}

QString DesktopEntryNames::nameFor(const QString& instance, const QString& className, const QString& program,
                                   const QLocale& locale) const {
    if (instance.isEmpty() && className.isEmpty() && program.isEmpty()) return {};
    const std::vector<Entry>& all = entries();
    const auto named = [&](const Entry& entry) {
        return OutsideText::clean(unescaped(localName(entry, locale)), {.maxCharacters = kLongestName});
    };
    for (const Entry& entry : all)
        if (same(entry.wmClass, className) || same(entry.wmClass, instance)) return named(entry);
    // "org.example.Editor" is the entry of the class "Editor" as well.
    for (const QString& wmClass : {className, instance})
        for (const Entry& entry : all)
            if (same(entry.id, wmClass) || same(entry.id.section(u'.', -1), wmClass)) return named(entry);
    for (const Entry& entry : all)
        for (const QString& started : entry.programs)
            if (same(started, program)) return named(entry);
    return {};
}

} // namespace vistrel
