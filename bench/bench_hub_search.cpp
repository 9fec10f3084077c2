// The Hub's search as the user meets it, over 2,000 projects that each hold a transcript: the real
// Hub window (offscreen) opens on the Projects page, then on the home page, and a query is typed
// into the search field key by key, each key once the results of the one before have been
// painted. For every keystroke it prints how long until the field showed the key, how long the
// lists took from the moment the search settled (the typing pause) until they first painted their
// new state and until the first rows of cards were all painted, and the longest turn of the event
// loop while they filled (a turn longer than a frame is a stutter); each as min / median / p95 /
// max. Results that do not change paint nothing and count as answered when their cards are made. Before that, the load: opening until the first cards, and
// until the library's search index holds every project. The goal is 16 ms a keystroke.

#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/LibrarySearch.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kProjects = 2000;
constexpr int kBroken = 3;

const QStringList kWords{"Onboarding", "Billing", "Export", "Invite", "Dashboard", "Password", "Report", "Settings",
                         "Checkout", "Release"};
const QStringList kSpoken{"so", "here", "we", "open", "the", "page", "and", "click", "on", "invoice", "then",
                          "choose", "a", "plan", "customer", "refund", "account", "next", "save", "done"};

// A library of kProjects packages, each with tags, a target and a transcript of about 300 words,
// and a few unreadable packages.
QString makeLibrary(const QTemporaryDir& root) {
    const QString projects = root.filePath(QStringLiteral("Projects"));
    for (int i = 0; i < kProjects; ++i) {
        const ProjectPackage package(ProjectStore::createPackage(QStringLiteral("Take %1").arg(i), projects));
        Project project(QStringLiteral("%1 walkthrough %2").arg(kWords[i % kWords.size()]).arg(i));
        project.sourceDuration = 30 + i % 600;
        project.tags = {kWords[(i * 7) % kWords.size()], QStringLiteral("batch-%1").arg(i % 20)};
        project.meta.title = QStringLiteral("How to %1 (part %2)").arg(kWords[(i * 3) % kWords.size()]).arg(i % 9);
        project.capture.targetDescription = i % 2 ? QStringLiteral("Display 1") : QStringLiteral("Firefox — Admin");
        Transcript transcript;
        for (int w = 0; w < 300; ++w)
            transcript.words.emplace_back(kSpoken[(w * 7 + i) % kSpoken.size()] + (w % 97 == i % 97 ? QString::number(i) : QString()),
                                          w * 0.4, w * 0.4 + 0.3);
        project.transcript = transcript;
        package.save(project);
    }
    for (int i = 0; i < kBroken; ++i) {
        QDir().mkpath(QDir(projects).filePath(QStringLiteral("Broken %1.vistrel").arg(i)));
    }
    return projects;
}

double milliseconds(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// Runs turns of the event loop until `done` holds (at most a minute); the longest turn, in ms.
double turnsUntil(const std::function<bool()>& done) {
    double longest = 0;
    QElapsedTimer overall;
    overall.start();
    while (!done() && overall.elapsed() < 60000) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, milliseconds(turn));
    }
    return longest;
}

// One clock for the whole run.
const QElapsedTimer& runClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}

// Counts the paint events of one widget and notes when the latest ended.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    std::vector<double> times; // when each paint ended, on runClock, ms
    double firstAfter(double at) const {
        for (const double t : times)
            if (t > at) return t;
        return at;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            times.push_back(milliseconds(runClock()));
        }
        return false;
    }
};

struct Distribution {
    std::vector<double> values;
    QString text() const {
        if (values.empty()) return QStringLiteral("none");
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5))]; };
        return QStringLiteral("min %1 / median %2 / p95 %3 / max %4 ms")
            .arg(sorted.front(), 0, 'f', 2)
            .arg(at(0.5), 0, 'f', 2)
            .arg(at(0.95), 0, 'f', 2)
            .arg(sorted.back(), 0, 'f', 2);
    }
};

struct Typing {
    Distribution echo;    // key pressed until the field painted it
    Distribution update;  // search settled until the lists first painted their new state
    Distribution filled;  // search settled until the last card of the first rows was painted
    Distribution longest; // the longest turn while the lists filled
};

// Types `text` key by key; `results` is the widget whose paint shows the new results and `filled`
// tells when the cards for the current search are all made.
Typing type(HubView& view, const QString& text, QWidget* results, const std::function<bool()>& filled) {
    Typing typing;
    QLineEdit* field = view.searchField()->lineEdit();
    PaintCounter fieldPaints(field);
    PaintCounter resultPaints(results);
    field->setFocus();
    for (const QChar c : text) {
        const int fieldBefore = fieldPaints.paints;
        const QString expected = field->text() + c;
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
        turnsUntil([&] { return fieldPaints.paints > fieldBefore; });
        typing.echo.values.push_back(milliseconds(key));

        // The lists follow once the search settles (after the typing pause).
        bool settled = false;
        const auto connection = QObject::connect(&view.hub(), &HubModel::searchChanged, [&settled] { settled = true; });
        turnsUntil([&] { return settled || view.hub().search() == expected; });
        QObject::disconnect(connection);
        const int resultsBefore = resultPaints.paints;
        const double settledAt = milliseconds(runClock());
        double longest = turnsUntil(filled);
        const double filledAt = milliseconds(runClock());
        // Paints that follow the last card; results that did not change paint nothing.
        const QElapsedTimer& clock = runClock();
        longest = std::max(longest, turnsUntil([&] { return milliseconds(clock) > filledAt + 100; }));
        const bool painted = resultPaints.paints > resultsBefore;
        typing.update.values.push_back((painted ? resultPaints.firstAfter(settledAt) : filledAt) - settledAt);
        typing.filled.values.push_back((painted ? resultPaints.times.back() : filledAt) - settledAt);
        typing.longest.values.push_back(longest);
    }
    return typing;
}

void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void print(const char* page, const char* query, const Typing& typing) {
    std::printf("%s, typing \"%s\" (%zu keys):\n  keystroke to painted: %s (goal <= 16)\n"
                "  search settled to first results painted: %s\n  search settled to the first rows filled: %s\n"
                "  longest turn while the cards filled: %s\n",
                page, query, typing.echo.values.size(), qPrintable(typing.echo.text()), qPrintable(typing.update.text()),
                qPrintable(typing.filled.text()), qPrintable(typing.longest.text()));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runClock();
    QTemporaryDir root;
    QElapsedTimer making;
    making.start();
    const QString folder = makeLibrary(root);
    std::printf("made %d projects (each with a 300-word transcript) and %d unreadable packages in %.1f s\n", kProjects,
                kBroken, double(making.elapsed()) / 1000);

    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr);
    HubView view(state, {.dialogs = {}, .recordShortcut = {}, .folder = [folder] { return folder; }});
    LibrarySearch& search = view.hub().library().search();
    search.setRecognizer({}); // generated packages hold no screen video to read
    view.hub().setPage(HubModel::Page::projects);
    view.resize(1240, 860);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    QElapsedTimer open;
    open.start();
    view.show();
    const double openTurn = turnsUntil([&] { return !view.projectsPage()->cards().isEmpty(); });
    const double cards = milliseconds(open);
    turnsUntil([&] { return search.version() > 0; });
    const double indexed = milliseconds(open);
    const double organiseTurn = turnsUntil([&] { return search.version() > 0 && search.waiting() == 0; });
    const double organised = milliseconds(open);
    std::printf("load: first cards after %.0f ms (longest turn %.1f ms), search index of %d projects after %.0f ms, "
                "every project read and its record written after %.0f ms (longest turn %.1f ms)\n",
                cards, openTurn, int(view.hub().library().items().size()), indexed, organised, organiseTurn);
    settle(500);

    ProjectsPage* projects = view.projectsPage();
    const auto projectsFilled = [&] {
        return size_t(projects->cards().size()) >= std::min<size_t>(view.hub().visibleItems().size(), ProjectsPage::kCardBatch);
    };
    QWidget* grid = projects->findChild<QWidget*>(QStringLiteral("hub.projects"));
    for (const char* query : {"onboarding walk", "find the billing demo", "invoice refund"}) {
        print("Projects page", query, type(view, QString::fromLatin1(query), grid, projectsFilled));
        view.searchField()->lineEdit()->clear();
        turnsUntil(projectsFilled);
        settle(200);
    }

    view.hub().setPage(HubModel::Page::hub);
    settle(300);
    HubSearchResults* results = view.homePage()->searchResults();
    const auto homeFilled = [&] {
        const int matches = int(view.hub().library().itemsMatching(view.hub().search(), std::nullopt).size());
        return results->projectCards().size() >= std::min(matches, HubSearchResults::kCardBatch);
    };
    for (const char* query : {"onboarding walk", "find the billing demo", "invoice refund"}) {
        print("home page", query, type(view, QString::fromLatin1(query), results, homeFilled));
        view.searchField()->lineEdit()->clear();
        settle(300);
    }
    return 0;
}
