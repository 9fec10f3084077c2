#include "Vistrel/shots/ShotDragOut.h"

#include "Vistrel/shots/ShotClipboard.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>

namespace vistrel {

QString ShotDragOut::file(const ShotPackage& package) {
    const QString rendered = package.renderURL();
    return QFileInfo(rendered).isFile() ? rendered : package.originalURL();
}

QMimeData* ShotDragOut::data(const ShotPackage& package) { return ShotClipboard::fileMimeData(file(package)); }

bool ShotDragOut::startsDrag(QPoint pressed, QPoint now) {
    return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}

bool ShotDragOut::run(QWidget* source, const ShotPackage& package, const QImage& thumbnail) {
    QMimeData* carried = data(package);
    if (!carried) return false;
    auto* drag = new QDrag(source);
    drag->setMimeData(carried);
    if (!thumbnail.isNull())
        drag->setPixmap(
            QPixmap::fromImage(thumbnail.scaled(96, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    drag->exec(Qt::CopyAction);
    return true;
}

} // namespace vistrel
