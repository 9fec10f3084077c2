#include "Vistrel/teleprompter/NotesStore.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"
#include <exception>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <memory>

namespace vistrel::NotesStore {
namespace {

constexpr qsizetype kTitleLength = 32;

// "notes" is 1, "notes-N" is N, anything else sorts after every number.
long long sortNumber(const QString& fileName) {
    const QString base = QFileInfo(fileName).completeBaseName();
    if (base == QStringLiteral("notes")) return 1;
    bool ok = false;
    const long long n = base.mid(6).toLongLong(&ok);
    return ok ? n : std::numeric_limits<long long>::max();
}

bool isScriptName(const QString& fileName) {
    return fileName.startsWith(QStringLiteral("notes")) && QFileInfo(fileName).suffix() == QStringLiteral("md");
}

QStringList folderNames(const QString& path) {
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList graphemes(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        out.append(text.mid(from, finder.position() - from));
        from = finder.position();
    }
    return out;
}

bool isTrimmedFromTitle(QChar c) {
    return c == u'#' || c == u'-' || c == u'*' || c.isSpace();
}

bool endsSentence(const QString& text) {
    return !text.isEmpty() && (text.back() == u'.' || text.back() == u'!' || text.back() == u'?');
}

} // namespace

QString folder() {
    const QString path = ProjectStore::supportFolder() + QStringLiteral("/Notes");
    QDir().mkpath(path);
    return path;
}

QString baseFile() { return folder() + u'/' + baseFileName; }

QString read(const QString& url) {
    try {
        return QString::fromUtf8(FileOperations::readFile(url));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<QString> write(const QString& url, const QString& text) {
    try {
        FileOperations::writeFileAtomically(url, text.toUtf8());
    } catch (const std::exception& error) {
        return describe(error);
    }
    return std::nullopt;
}

void ensureNotesFile(SettingsSuite* settings) {
    const QString file = baseFile();
    if (QFileInfo::exists(file)) return;
    std::shared_ptr<SettingsSuite> standard;
    if (!settings) settings = (standard = standardSettingsSuite()).get();
    write(file, settings->text(legacyScriptKey).value_or(QString()));
    if (QFileInfo::exists(file)) settings->remove(legacyScriptKey);
}

namespace {

// The base script is listed whether or not its file has been made yet.
std::vector<Entry> listFolder() {
    const QString path = folder();
    QStringList names;
    for (const QString& name : folderNames(path))
        if (isScriptName(name)) names.append(name);
    if (!names.contains(baseFileName)) names.append(baseFileName);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return sortNumber(a) < sortNumber(b); });
    std::vector<Entry> entries;
    for (const QString& name : names) {
        const QString url = path + u'/' + name;
        entries.push_back({url, title(read(url))});
    }
    return entries;
}

} // namespace

std::vector<Entry> list(SettingsSuite* settings) {
    ensureNotesFile(settings);
    return listFolder();
}

std::vector<Entry> listWithoutSeeding(SettingsSuite* settings) {
    std::shared_ptr<SettingsSuite> standard;
    if (!settings) settings = (standard = standardSettingsSuite()).get();
    if (settings->text(legacyScriptKey)) return list(settings);
    return listFolder();
}

QString newFileURL() {
    const QString path = folder();
    const QStringList taken = folderNames(path);
    const QSet<QString> names(taken.begin(), taken.end());
    int n = 2;
    while (names.contains(QStringLiteral("notes-%1.md").arg(n))) ++n;
    const QString url = path + QStringLiteral("/notes-%1.md").arg(n);
    write(url, QString());
    return url;
}

QString title(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    for (const QString& line : text.split(breaks, Qt::SkipEmptyParts)) {
        if (line.trimmed().isEmpty()) continue;
        QString cleaned = line;
        cleaned.remove(QStringLiteral("**")).remove(QStringLiteral("=="));
        qsizetype from = 0;
        qsizetype to = cleaned.size();
        while (from < to && isTrimmedFromTitle(cleaned[from])) ++from;
        while (to > from && isTrimmedFromTitle(cleaned[to - 1])) --to;
        cleaned = cleaned.mid(from, to - from);
        if (cleaned.isEmpty()) break;
        const QStringList characters = graphemes(cleaned);
        if (characters.size() <= kTitleLength) return cleaned;
        return characters.mid(0, kTitleLength - 1).join(QString()) + QChar(0x2026);
    }
    return QCoreApplication::translate("NotesStore", "Untitled");
}

void trash(const QString& url) {
    if (QFileInfo(url).fileName() == baseFileName) {
        write(url, QString());
        return;
    }
    QFile::moveToTrash(url);
}

std::vector<Recording> recordings(int limit) {
    std::vector<Recording> found;
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(ProjectStore::projectsRoot())) {
        try {
            const Project project = package.load();
            if (!project.transcript) continue;
            const auto& words = project.transcript->words;
            if (std::none_of(words.begin(), words.end(), [](const Transcript::Word& w) { return !w.deleted; }))
                continue;
            found.push_back({package.url, project.name, project.modifiedAt});
        } catch (const std::exception&) {
            // A package that does not load is not offered.
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Recording& a, const Recording& b) { return a.date > b.date; });
    if (limit >= 0 && found.size() > static_cast<size_t>(limit)) found.resize(static_cast<size_t>(limit));
    return found;
}

std::optional<QString> script(const QString& packageURL) {
    std::optional<Project> project;
    try {
        project = ProjectPackage{packageURL}.load();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!project->transcript) return std::nullopt;
    std::vector<Transcript::Word> kept;
    for (const Transcript::Word& word : project->transcript->words)
        if (!word.deleted && !word.isFiller) kept.push_back(word);
    if (kept.empty()) return std::nullopt;
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Transcript::Word& a, const Transcript::Word& b) { return a.start < b.start; });
    std::vector<QStringList> paragraphs(1);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i >= 1) {
            const Transcript::Word& prev = kept[i - 1];
            const double gap = kept[i].start - prev.end;
            const bool sentence = endsSentence(prev.text);
            if (gap >= 2.5 || (sentence && (gap >= 1.2 || paragraphs.back().size() > 80))) paragraphs.emplace_back();
        }
        static const QRegularExpression edges(QStringLiteral("^[^\\S\\n]+|[^\\S\\n]+$"));
        paragraphs.back().append(QString(kept[i].text).remove(edges));
    }
    QStringList texts;
    for (const QStringList& paragraph : paragraphs) texts.append(paragraph.join(u' '));
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace vistrel::NotesStore
