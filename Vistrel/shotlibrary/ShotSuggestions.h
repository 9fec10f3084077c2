#pragma once

#include "Render/vision/ImageFinding.h"
#include "Vistrel/library/GuideProjects.h"
#include "Vistrel/shotlibrary/ShotPrivacyCache.h"
#include "VistrelCore/shots/ShotListing.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class ShotLibrary;

// One-click improvements for the listed shots: a carousel that gives the selected shots (or the
// latest day's) one matching square look, a guide made of the numbered steps marked on the
// selected shots (or on any listed shot) in a project the user picks, and blurring the private
// items (e-mail addresses, phone and card numbers, secrets, IBANs, faces) that a background scan
// found on their original pictures and that no blur or pixelate mark covers yet. The scan takes
// the 60 newest shots one at a time and keeps its findings in the privacy-scan cache, so a picture
// is read once. The carousel and the blur change the shots on disk and can be undone as a whole,
// except for shots changed since; steps added to a guide are undone in the project's editor.
// Every action ends with one sentence in `message`. Main thread only.
class ShotSuggestions : public QObject {
    Q_OBJECT
public:
    static constexpr int kScanCandidates = 60;

    static constexpr int kGuideMenuProjects = 20;

    enum class Kind { carousel, guide, privacy };
    struct Suggestion {
        Kind kind = Kind::privacy;
        QString title;
        QString detail;
        std::vector<ShotPackage> shots;
        bool operator==(const Suggestion&) const = default;
    };

    // The private items of a package's original; none when the picture cannot be read (which is
    // not recorded, so the shot is scanned again later). Runs on the thread pool.
    using Scanner = std::function<std::optional<std::vector<ImageFinding>>(const ShotPackage& package)>;
    // Saves a shot into its package; throws on failure.
    using Saver = std::function<void(const Shot& shot, const ShotPackage& package)>;

    // `scanner` none: the system's text recognizer and face detector. The projects that can take
    // guide steps are those of `projectsFolder`.
    ShotSuggestions(ShotLibrary& library, const QString& cacheFile, std::function<QString()> projectsFolder,
                    Scanner scanner = {}, QObject* parent = nullptr);

    // "shot-privacy.json" in the support folder.
    static QString defaultCacheFile();
    void setSaver(Saver saver) { save_ = std::move(saver); }

    const std::vector<Suggestion>& suggestions() const { return suggestions_; }
    const std::optional<QString>& message() const { return message_; }
    void dismissMessage();
    bool canUndo() const { return canUndo_ && !undoState_.empty(); }
    // The projects that can take guide steps, newest first; read again while there are none.
    const std::vector<GuideProject>& projects() const { return projects_; }
    bool scanning() const { return scanning_; }
    const ShotPrivacyCache& cache() const { return cache_; }

    // Rebuilds the suggestions from the library's listing and selection, and scans what needs it.
    void update();
    // The slides' look when none of the shots brings a backdrop: the first built-in wallpaper,
    // some padding, rounded corners and a shadow.
    static ShotLook carouselLook();
    // Carries out a carousel or blur suggestion; a guide suggestion needs its project (addToGuide).
    void apply(const Suggestion& suggestion);
    // Adds the numbered steps of `shots` to the guide of `project`; the message says how many.
    void addToGuide(const std::vector<ShotPackage>& shots, const GuideProject& project);
    // Puts back the shots of the last carousel or blur; shots changed since are left alone, and a shot
    // that cannot be saved back is named in the message and stays undoable.
    void undo();

signals:
    void changed();

private:
    struct Change {
        ShotPackage package;
        Shot before;
        Shot after;
    };
    void scan();
    void scanNext();
    std::optional<Suggestion> carouselSuggestion() const;
    std::optional<Suggestion> guideSuggestion() const;
    void loadProjects();
    // Changes each shot on disk, keeps what it was for undo, and says how many changed.
    void modifyShots(const std::vector<ShotPackage>& packages, const std::function<void(const ShotPackage&, Shot&)>& change,
                     const std::function<QString(int)>& doneText);
    void makeCarousel(const std::vector<ShotPackage>& packages);
    void blur(const std::vector<ShotPackage>& packages);
    void setMessage(const QString& text);

    ShotLibrary& library_;
    ShotPrivacyCache cache_;
    Scanner scanner_;
    Saver save_;
    std::vector<Suggestion> suggestions_;
    std::optional<QString> message_;
    std::vector<Change> undoState_;
    // Adding steps to a guide hides the undo of the last carousel or blur.
    bool canUndo_ = false;
    std::function<QString()> projectsFolder_;
    std::vector<GuideProject> projects_;
    bool loadingProjects_ = false;
    bool projectsAskedAgain_ = false;
    bool scanning_ = false;
    // Pictures that could not be read in this process, by shot id and cache key.
    QSet<QString> unreadable_;
};

} // namespace vistrel
