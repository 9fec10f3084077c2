#include "Vistrel/studio/tools/BuiltInTracksMenu.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace vistrel {
namespace {

// Case ignored and runs of digits compared by value, so "Track 2" comes before "Track 10", in
// every locale (the collator's numeric mode needs one that supports it).
int fileManagerOrder(const QString& a, const QString& b) {
    QCollator words;
    words.setCaseSensitivity(Qt::CaseInsensitive);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitsA = a[i].isDigit(), digitsB = b[j].isDigit();
        qsizetype endA = i, endB = j;
        while (endA < a.size() && a[endA].isDigit() == digitsA)
            ++endA;
        while (endB < b.size() && b[endB].isDigit() == digitsB)
            ++endB;
        const QStringView runA = QStringView(a).mid(i, endA - i), runB = QStringView(b).mid(j, endB - j);
        int order = 0;
        if (digitsA && digitsB) {
            // By value: without leading zeros, the longer number is the larger.
            QStringView valueA = runA, valueB = runB;
            while (valueA.size() > 1 && valueA.front() == u'0')
                valueA = valueA.mid(1);
            while (valueB.size() > 1 && valueB.front() == u'0')
                valueB = valueB.mid(1);
            order = valueA.size() != valueB.size() ? (valueA.size() < valueB.size() ? -1 : 1)
                                                   : valueA.compare(valueB);
        } else {
            order = words.compare(runA, runB);
        }
        if (order != 0) return order;
        i = endA;
        j = endB;
    }
    return (a.size() - i > 0) - (b.size() - j > 0);
}

} // namespace

const QStringList& BuiltInTracksMenu::trackExtensions() {
    static const QStringList extensions = {QStringLiteral("m4a"), QStringLiteral("mp3"), QStringLiteral("aac"),
                                           QStringLiteral("caf"), QStringLiteral("wav"), QStringLiteral("aif"),
                                           QStringLiteral("aiff")};
    return extensions;
}

QString BuiltInTracksMenu::resourceFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/vistrel"));
}

std::vector<QString> BuiltInTracksMenu::tracks(const QString& resourceFolder) {
    const QDir music(QDir(resourceFolder).filePath(QStringLiteral("Music")));
    std::vector<QString> found;
    for (const QFileInfo& entry : music.entryInfoList(QDir::Files | QDir::Readable)) {
        if (trackExtensions().contains(entry.suffix().toLower())) found.push_back(entry.absoluteFilePath());
    }
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return fileManagerOrder(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return found;
}

QString BuiltInTracksMenu::title(const QString& track) {
    QString name = QFileInfo(track).completeBaseName();
    name.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    if (name.isEmpty()) return name;
    // The first character, which may be a surrogate pair, and may upper-case to several.
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return QLocale().toUpper(name.left(first)) + name.mid(first);
}

BuiltInTracksMenu::BuiltInTracksMenu(const std::vector<QString>& tracks, QWidget* parent)
    : VButton(tr("Built-in tracks"),
              {.kind = Kind::ghost, .size = Size::panel, .symbol = QStringLiteral("music.quarternote.3"),
               .indicator = Indicator::menu},
              parent),
      tracks_(tracks) {
    setObjectName(QStringLiteral("studio.audio.builtInTracks"));
    auto* menu = new QMenu(this);
    for (const QString& track : tracks_)
        menu->addAction(title(track), this, [this, track] { emit picked(track); });
    connect(this, &QAbstractButton::clicked, this, [this, menu] { menu->popup(mapToGlobal(QPoint(0, height()))); });
}

} // namespace vistrel
