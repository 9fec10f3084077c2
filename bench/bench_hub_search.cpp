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
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "support/HubTyping.h"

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
using namespace vistrel::HubTyping;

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
    HubView view(state, {.dialogs = {}, .shortcuts = {}, .folder = [folder] { return folder; }});
    LibrarySearch& search = view.hub().library().search();
    search.setRecognizer({}); // generated packages hold no screen video to read
    search.organizer().setRestMilliseconds(0); // the organiser's own pace is bench_organiser's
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
