#pragma once

#include "Render/vision/ImageFinding.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QHash>
#include <QString>

#include <vector>

namespace vistrel {

// What the background scan found on each shot's original picture, kept across launches in
// "shot-privacy.json": one record per shot id, tied to the picture's pixel size and the time
// the original was written, so a new picture is scanned again. Only the masked text of each
// item is kept. A file that does not read as a whole is not used at all. Main thread only.
class ShotPrivacyCache {
public:
    struct Entry {
        QString key;
        std::vector<ImageFinding> items; // texts masked
        bool operator==(const Entry&) const = default;
    };

    explicit ShotPrivacyCache(QString file);

    // "<width>x<height>-<seconds since 1970 of original.png's last change>" (0 when unreadable).
    static QString key(const ShotPackage& package, const Shot& shot);
    // True without a record for the shot or with a record of another key.
    bool needsScan(const ShotPackage& package, const Shot& shot) const;
    void store(const QUuid& shotID, Entry entry);
    // Drops the records of shots that are not in `listed`.
    void prune(const QSet<QUuid>& listed);
    // The fresh record's items that no blur or pixelate mark of the shot covers.
    std::vector<ImageFinding> visibleItems(const ShotPackage& package, const Shot& shot) const;
    // Writes the whole cache; a failure leaves the file as it was.
    void save() const;

    const QHash<QUuid, Entry>& entries() const { return entries_; }

private:
    QString file_;
    QHash<QUuid, Entry> entries_;
};

} // namespace vistrel
