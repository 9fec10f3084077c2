#include "Vistrel/shell/LibraryCheckNotice.h"

#include "VistrelCore/lazy/LibraryCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>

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

void checkLibrariesAfterFirstWindow(std::function<void(const QString&)> tell) {
    QThreadPool::globalInstance()->start([tell = std::move(tell)] {
        const QString notice = libraryCheckNotice(checkLazyLibraries());
        if (notice.isEmpty()) return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [tell, notice] { tell(notice); }, Qt::QueuedConnection);
    });
}

} // namespace vistrel
