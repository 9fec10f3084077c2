#include "Vistrel/shell/LibraryCheckNotice.h"

#include "VistrelCore/lazy/LibraryCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

namespace vistrel {

QString libraryCheckNotice(const std::vector<LibraryProblem>& problems) {
    QStringList sentences;
    for (const LibraryUse use : {LibraryUse::video, LibraryUse::sound, LibraryUse::textRecognition,
                                 LibraryUse::imageAnalysis, LibraryUse::speechRecognition, LibraryUse::speech,
                                 LibraryUse::archives, LibraryUse::keyring, LibraryUse::accessibility})
        for (const LibraryProblem& problem : problems)
            if (libraryServes(problem.soname, use)) {
                sentences << QString::fromStdString(unavailableMessage(use, problem));
                break;
            }
    return sentences.join(QLatin1Char(' '));
}

namespace {

constexpr int kCheckAfterFirstWindowMs = 2000;

} // namespace

void checkLibrariesAfterFirstWindow(std::function<void(const QString&)> tell) {
    QTimer::singleShot(kCheckAfterFirstWindowMs, QCoreApplication::instance(), [tell = std::move(tell)] {
        QThreadPool::globalInstance()->start([tell] {
            const QString notice = libraryCheckNotice(checkLazyLibraries());
            if (notice.isEmpty()) return;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [tell, notice] { tell(notice); },
                                      Qt::QueuedConnection);
        });
    });
}

} // namespace vistrel
