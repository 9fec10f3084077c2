#pragma once

#include "Vistrel/design/controls/VButton.h"

#include <QString>

#include <vector>

namespace vistrel {

// The "Built-in tracks" menu button of the audio panel: one entry per music file that ships with
// the application, by its title; choosing one hands its path to the owner.
class BuiltInTracksMenu final : public VButton {
    Q_OBJECT
public:
    // The audio extensions a track may have, compared without case.
    static const QStringList& trackExtensions();
    // The application's shared resources (`share/vistrel` beside the executable's folder).
    static QString resourceFolder();
    // The audio files directly in `resourceFolder`'s "Music" folder, by file name as the file
    // manager sorts them (case ignored, numbers by value); none when it cannot be listed. Read
    // anew on every call.
    static std::vector<QString> tracks(const QString& resourceFolder = BuiltInTracksMenu::resourceFolder());
    // "lo-fi_beat-01.mp3" → "Lo fi beat 01".
    static QString title(const QString& track);

    // Offer `tracks`, which must not be empty (the panel shows no menu without tracks).
    explicit BuiltInTracksMenu(const std::vector<QString>& tracks, QWidget* parent = nullptr);

    const std::vector<QString>& offered() const { return tracks_; }

signals:
    void picked(const QString& track);

private:
    std::vector<QString> tracks_;
};

} // namespace vistrel
