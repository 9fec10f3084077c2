#include "Vistrel/shotlibrary/ShotPins.h"

#include "Vistrel/shotlibrary/PinPanel.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <exception>

namespace vistrel {

namespace {

constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// How deep a moved package is looked for below the Shots folder.
constexpr int kFolderDepth = 8;

// The shot packages in `folder` and in the folders below it (the user may file shots away in
// folders of their own), without following links out of it.
std::vector<ShotListing> packagesUnder(const QString& folder, int depth = 0) {
    std::vector<ShotListing> found = ShotStore::listings(folder);
    if (depth == kFolderDepth) return found;
    const QFileInfoList children = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& child : children) {
        if (child.suffix() == ShotPackage::extension) continue; // a package, listed above
        std::vector<ShotListing> deeper = packagesUnder(child.absoluteFilePath(), depth + 1);
        found.insert(found.end(), std::make_move_iterator(deeper.begin()), std::make_move_iterator(deeper.end()));
    }
    return found;
}

} // namespace

ShotPins::ShotPins(QString file, QObject* parent) : QObject(parent), file_(std::move(file)) { load(); }

ShotPins::~ShotPins() {
    if (watching_) watching_->stop();
    for (auto& [id, panel] : panels_)
        delete panel;
}

QString ShotPins::defaultFile() { return QDir(ProjectStore::supportFolder()).filePath(QStringLiteral("pins.json")); }

PinPanel* ShotPins::panel(const QUuid& shotID) const {
    const auto found = panels_.find(shotID);
    return found == panels_.end() ? nullptr : found->second;
}

void ShotPins::load() {
    // No file is as good as one with no pins.
    if (!QFileInfo::exists(file_)) {
        stored_ = serialized();
        return;
    }
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(file_, kMaxFileBytes);
    } catch (const std::exception&) {
        return; // unreadable now: left as it is
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // Not a list of pins: kept aside for the user, never written over.
        const QString aside = file_ + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(file_, aside);
        return;
    }
    for (const QJsonValue& element : document.array())
        if (const std::optional<ShotPin> pin = ShotPin::fromJson(element))
            pins_.emplace(pin->shotID, *pin); // the first of one id wins
    stored_ = bytes;
}

QByteArray ShotPins::serialized() const {
    // std::map orders the ids, not their text: sort by the text the file shows.
    std::vector<const ShotPin*> sorted;
    for (const auto& [id, pin] : pins_)
        sorted.push_back(&pin);
    std::sort(sorted.begin(), sorted.end(), [](const ShotPin* a, const ShotPin* b) {
        return a->shotID.toString(QUuid::WithoutBraces).toUpper() < b->shotID.toString(QUuid::WithoutBraces).toUpper();
    });
    QJsonArray array;
    for (const ShotPin* pin : sorted)
        array.append(pin->toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void ShotPins::save() {
    const QByteArray bytes = serialized();
    // A launch with nothing pinned, or with the pins as they were stored, writes nothing: a
    // synced write would hold up the first window for nothing.
    if (stored_ != bytes) {
        try {
            FileOperations::createFolders(QFileInfo(file_).absolutePath());
            FileOperations::writeFileAtomically(file_, bytes);
            stored_ = bytes;
        } catch (const std::exception&) {
            // The pins stay in memory; the next change tries again.
            stored_.reset();
        }
    }
    updateClickWatch();
    emit changed();
}

void ShotPins::setClickWatch(ClickWatch watch) {
    clickWatch_ = std::move(watch);
    for (const auto& [id, panel] : panels_) panel->setCtrlClickHeard(bool(clickWatch_));
    updateClickWatch();
}

void ShotPins::updateClickWatch() {
    const bool wanted = clickWatch_ && anyClickThrough();
    if (!wanted) {
        if (watching_) watching_->stop();
        watching_.reset();
        return;
    }
    if (watching_) return;
    watching_ = clickWatch_();
    if (!watching_) return;
    // Presses arrive on the watch's own thread; the pins are looked at on this one.
    const QPointer<ShotPins> self(this);
    const auto coverage = watching_->start({.buttonPressed = [self](const InputEventSource::ButtonPress& press) {
        if (press.button != MouseButton::left || !press.modifiers.control) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, pixels = press.point] {
                if (!self) return;
                // The desktop counts pixels; our windows are placed in points.
                const QScreen* screen = QGuiApplication::screenAt(pixels.toPoint());
                const double ratio = screen ? screen->devicePixelRatio() : 1.0;
                self->handleCtrlClick((pixels / ratio).toPoint());
            },
            Qt::QueuedConnection);
    }});
    if (coverage == InputEventSource::Coverage::unavailable) {
        watching_->stop();
        watching_.reset();
    }
}

void ShotPins::pin(const ShotPackage& package, const Shot& shot) {
    if (PinPanel* open = panel(shot.id)) {
        open->raise();
        return;
    }
    const auto stored = pins_.find(shot.id);
    const ShotPin record = stored != pins_.end() ? stored->second : ShotPin{shot.id, package.url, std::nullopt, 1, false};
    pins_[shot.id] = record;
    save();
    openPanel(record, package, shot);
}

void ShotPins::unpin(const QUuid& shotID) {
    if (const auto open = panels_.find(shotID); open != panels_.end()) {
        PinPanel* panel = open->second;
        panels_.erase(open);
        panel->close();
        panel->deleteLater();
    }
    pins_.erase(shotID);
    save();
}

void ShotPins::refresh(const ShotPackage& package, const Shot& shot) {
    if (PinPanel* open = panel(shot.id)) open->load(package, shot);
}

void ShotPins::restore(const QString& shotsFolder) {
    if (restored_) return;
    restored_ = true;
    const std::map<QUuid, ShotPin> records = pins_;
    std::optional<std::vector<ShotListing>> listed;
    for (const auto& [id, record] : records) {
        std::optional<ShotPackage> package;
        std::optional<Shot> shot;
        try {
            const ShotPackage stored(record.path);
            const Shot read = ShotStore::read(stored);
            if (read.id == id) {
                package = stored;
                shot = read;
            }
        } catch (const std::exception&) {
        }
        if (!shot) {
            if (!listed) listed = packagesUnder(shotsFolder);
            for (const ShotListing& listing : *listed)
                if (listing.shot && listing.shot->id == id) {
                    package = listing.package;
                    shot = listing.shot;
                    break;
                }
        }
        if (!shot) {
            pins_.erase(id); // its shot is gone
            continue;
        }
        ShotPin found = record;
        found.path = package->url;
        pins_[id] = found;
        openPanel(found, *package, *shot);
    }
    save();
}

void ShotPins::openPanel(const ShotPin& record, const ShotPackage& package, const Shot& shot) {
    auto* panel = new PinPanel(record);
    panel->setCtrlClickHeard(bool(clickWatch_));
    panels_[record.shotID] = panel;
    connect(panel, &PinPanel::recordChanged, this, [this](const ShotPin& changed) {
        if (!pins_.count(changed.shotID)) return; // a late report of a pin taken off
        pins_[changed.shotID] = changed;
        save();
    });
    const QUuid id = record.shotID;
    connect(panel, &PinPanel::closeRequested, this, [this, id] { unpin(id); });
    panel->load(package, shot);
    if (hiddenForTake_) return;
    panel->show();
    panel->raise();
}

void ShotPins::handleCtrlClick(const QPoint& point) {
    for (auto& [id, panel] : panels_)
        if (panel->record().clickThrough && panel->frameGeometry().contains(point)) {
            panel->setClickThrough(false);
            return;
        }
}

bool ShotPins::anyClickThrough() const {
    return std::any_of(pins_.cbegin(), pins_.cend(), [](const auto& entry) { return entry.second.clickThrough; });
}

void ShotPins::setHiddenForTake(bool hidden) {
    if (hiddenForTake_ == hidden) return;
    hiddenForTake_ = hidden;
    for (const auto& [id, panel] : panels_) panel->setVisible(!hidden);
}

} // namespace vistrel
