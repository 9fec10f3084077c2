// The settings window's Brand tab with many brand kits (2,000 by default), offscreen:
//   show      making the tab and showing it (the tab reads the kits again as it appears);
//   select    choosing a kit in the middle of the list, until its editor shows;
//   save      an edit of the chosen kit's name saved at once, until the list shows it.
// Each step runs a few times; the machine is shared, so its load average is printed too.
//
// Usage: bench_brand_settings [kits] [runs]   (2000 kits and 3 runs by default)

#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/brands/BrandSettings.h"

#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace vistrel;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "bench_brand_settings: %s\n", why);
    std::exit(1);
}

// A brands file of `count` kits, each with its own name and colours.
void writeKits(const QString& folder, int count) {
    QJsonArray kits;
    for (int i = 0; i < count; ++i) {
        BrandPreset kit(QStringLiteral("kit-%1").arg(i), QStringLiteral("Kit %1").arg(i + 1),
                        RGBAColor{(i % 7) / 7.0, (i % 11) / 11.0, (i % 13) / 13.0, 1});
        kits.append(kit.toJson());
    }
    QFile file(folder + QStringLiteral("/brands.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(kits).toJson(QJsonDocument::Compact)) < 0)
        fail("the brands file could not be written");
}

struct Times {
    double show = 0;
    double select = 0;
    double save = 0;
};

Times measure(int kits) {
    QTemporaryDir support;
    writeKits(support.path(), kits);
    BrandLibrary library{BrandStore(support.path())};
    Times times;

    auto start = Clock::now();
    auto pane = std::make_unique<BrandSettings>(library);
    pane->resize(820, 640);
    pane->show();
    QApplication::processEvents();
    times.show = millisecondsSince(start);

    const QString chosen = QStringLiteral("kit-%1").arg(kits / 2);
    start = Clock::now();
    pane->select(chosen);
    QApplication::processEvents();
    times.select = millisecondsSince(start);
    if (!pane->editor() || pane->editor()->kit().id != chosen) fail("the chosen kit's editor did not show");

    // As typing does: the editor takes edits, not programmatic text.
    QLineEdit* name = pane->editor()->name();
    name->setText(QStringLiteral("Edited kit"));
    emit name->textEdited(name->text());
    start = Clock::now();
    pane->editor()->saveNow();
    QApplication::processEvents();
    times.save = millisecondsSince(start);
    if (library.kit(chosen)->name != QStringLiteral("Edited kit")) fail("the edit was not saved");
    return times;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BackgroundWork backgroundWork(application); // destroyed before the application: drains its pools
    const int kits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    std::printf("Brand tab with %d kits, load average %.1f\n", kits, loadAverage());
    for (int run = 1; run <= runs; ++run) {
        const Times times = measure(kits);
        std::printf("  run %d: show %8.1f ms   select %8.1f ms   save an edit %8.1f ms\n", run, times.show,
                    times.select, times.save);
    }
    return 0;
}
