// Links against the core library and nothing else: packs a folder into a zip archive and unpacks
// it again, which reaches libzip and the check of its presence. Exits 0 when both round trips work.

#include "VistrelCore/platform/linux/libzip/LibzipArchiveTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("folder"));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/note.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write("kept") != 4) return 2;
    file.close();
    try {
        const vistrel::LibzipArchiveTool archives;
        archives.pack(folder, scratch.filePath(QStringLiteral("folder.zip")));
        QDir().mkpath(scratch.filePath(QStringLiteral("back")));
        archives.unpack(scratch.filePath(QStringLiteral("folder.zip")), scratch.filePath(QStringLiteral("back")));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    QFile back(scratch.filePath(QStringLiteral("back/folder/note.txt")));
    return back.open(QIODevice::ReadOnly) && back.readAll() == "kept" ? 0 : 1;
}
