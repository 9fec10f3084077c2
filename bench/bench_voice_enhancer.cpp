// What the voice enhancer writes and how long it takes after a take, for narrations of 1 and 5
// minutes unless told, beside its earlier form (kept in bench/reference), alternating, in the same
// run: bytes this process hands to the kernel per recorded minute against the enhanced file it
// keeps, wall and CPU seconds. The earlier form kept the filtered narration as raw float samples
// (192,000 B/s) beside the output until it knew the peak; the current one reads the narration
// twice and writes nothing but the output.
//
//   bench_voice_enhancer [minutes...] [--rounds N]   (default 1 5, three rounds)

#include "Render/audio/VoiceEnhancer.h"
#include "bench/reference/VoiceEnhancerBefore.h"

#include "support/ProcessFigures.h"
#include "support/RoundFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace vistrel;

using vistrel::bench::bytesHandedToTheKernel;
using vistrel::bench::cpuSeconds;

namespace {

// A voice-like narration over hiss, as the microphone's AAC track of a take.
bool makeNarration(const QString& path, double minutes) {
    const QString seconds = QString::number(minutes * 60);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-nostdin", "-y", "-f", "lavfi", "-i",
                  "aevalsrc='0.12*sin(2*PI*220*t)*(0.5+0.5*sin(2*PI*2*t))':s=48000:d=" + seconds, "-f", "lavfi", "-i",
                  "anoisesrc=a=0.01:c=pink:r=48000:seed=7:d=" + seconds, "-filter_complex",
                  "amix=inputs=2:normalize=0", "-ac", "1", "-c:a", "aac", "-b:a", "128k", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

struct Figures {
    std::vector<double> written, kept, wall, cpu;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<double> lengths;
    int rounds = 3;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--rounds" && i + 1 < arguments.size()) rounds = std::max(1, arguments[++i].toInt());
        else lengths.push_back(arguments[i].toDouble());
    }
    if (lengths.empty()) lengths = {1, 5};

    QTemporaryDir folder;
    const std::map<QString, std::function<void(const QString&, const QString&)>> forms = {
        {QStringLiteral("before"), [](const QString& in, const QString& out) { bench::enhanceVoiceBefore(in, out); }},
        {QStringLiteral("now"), [](const QString& in, const QString& out) { VoiceEnhancer::enhance(in, out, {}); }},
    };
    std::printf("%-8s %-7s %14s %14s %9s %8s %8s\n", "minutes", "form", "written MB/min", "kept MB/min", "written/kept",
                "wall s", "CPU s");
    for (const double minutes : lengths) {
        const QString input = QDir(folder.path()).filePath(QStringLiteral("mic-%1.m4a").arg(minutes));
        if (!makeNarration(input, minutes)) {
            std::fprintf(stderr, "ffmpeg could not make the narration\n");
            return 1;
        }
        std::map<QString, Figures> figures;
        std::vector<double> loads;
        for (int round = 0; round < rounds; ++round) {
            // Alternating which goes first.
            std::vector<QString> order{QStringLiteral("before"), QStringLiteral("now")};
            if (round % 2) std::swap(order[0], order[1]);
            for (const QString& form : order) {
                const QString output = QDir(folder.path()).filePath(QStringLiteral("mic-enhanced.m4a"));
                QFile::remove(output);
                const qint64 bytes = bytesHandedToTheKernel();
                const double cpu = cpuSeconds();
                QElapsedTimer wall;
                wall.start();
                forms.at(form)(input, output);
                Figures& f = figures[form];
                f.wall.push_back(double(wall.nsecsElapsed()) * 1e-9);
                f.cpu.push_back(cpuSeconds() - cpu);
                f.written.push_back(double(bytesHandedToTheKernel() - bytes) / minutes / 1e6);
                f.kept.push_back(double(QFileInfo(output).size()) / minutes / 1e6);
                loads.push_back(bench::loadAverage());
            }
        }
        for (const auto& [form, f] : figures) {
            const double written = bench::median(f.written);
            const double kept = bench::median(f.kept);
            std::printf("%-8g %-7s %14.2f %14.2f %9.2fx %8.2f %8.2f\n", minutes, qPrintable(form), written, kept,
                        kept > 0 ? written / kept : 0, bench::median(f.wall), bench::median(f.cpu));
        }
        std::printf("  now/before wall %.2fx; load %.1f (median of %d rounds)\n",
                    bench::median(figures["now"].wall) / bench::median(figures["before"].wall),
                    bench::median(loads), rounds);
    }
    return 0;
}
