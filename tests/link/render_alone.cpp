// Links against the rendering library (and, through it, the core) and nothing else: writes the
// sample recording, which reaches FFmpeg and the check of its presence. Exits 0 when the movie is
// there.

#include "Render/sample/SampleVideo.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString movie = scratch.filePath(QStringLiteral("sample.mov"));
    try {
        vistrel::writeSampleVideo(movie);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return QFileInfo(movie).size() > 0 ? 0 : 1;
}
