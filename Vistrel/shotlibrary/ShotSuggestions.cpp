#include "Vistrel/shotlibrary/ShotSuggestions.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/library/ShotGuideSender.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shots/StepNumbering.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace vistrel {

namespace {

// The kinds of private items worth a blur: the defaults without IP addresses.
const PIIDetector::Kinds& scannedKinds() {
    static const PIIDetector::Kinds kinds = [] {
        PIIDetector::Kinds chosen = PIIDetector::defaultKinds();
        chosen.erase(PIIDetector::Kind::ip);
        return chosen;
    }();
    return kinds;
}

std::optional<std::vector<ImageFinding>> systemScanner(const ShotPackage& package) {
    const std::optional<QImage> image = ShotImaging::loadImage(package.originalURL());
    if (!image) return std::nullopt;
    return ShotImaging::detectPrivateData(*image, scannedKinds());
}

QString attemptKey(const ShotPackage& package, const Shot& shot) {
    return shot.id.toString() + u'\n' + ShotPrivacyCache::key(package, shot);
}

// The most shots the latest day gives a carousel when none are selected.
constexpr std::size_t kLatestDayShots = 6;

bool hasBackground(const ShotLook& look) { return !std::holds_alternative<Background::None>(look.background.value); }

QString firstWallpaperID() {
    const std::vector<Wallpaper>& all = Wallpaper::all();
    return all.empty() ? QString() : all.front().id;
}

} // namespace

ShotSuggestions::ShotSuggestions(ShotLibrary& library, const QString& cacheFile, std::function<QString()> projectsFolder,
                                 Scanner scanner, QObject* parent)
    : QObject(parent), library_(library), cache_(cacheFile), scanner_(scanner ? std::move(scanner) : Scanner(&systemScanner)),
      save_([](const Shot& shot, const ShotPackage& package) { ShotStore::save(shot, package); }),
      projectsFolder_(std::move(projectsFolder)) {}

QString ShotSuggestions::defaultCacheFile() {
    return QDir(ProjectStore::supportFolder()).filePath(QStringLiteral("shot-privacy.json"));
}

void ShotSuggestions::update() {
    scan();
    scanNext();
    if (projects_.empty()) loadProjects();
}

void ShotSuggestions::loadProjects() {
    // Asked again while a listing runs: that one may have missed a project made since it began.
    if (loadingProjects_) {
        projectsAskedAgain_ = true;
        return;
    }
    loadingProjects_ = true;
    runInBackground<std::vector<GuideProject>>(
        this, [folder = projectsFolder_()] { return GuideProjects::recent(folder); },
        [this](std::vector<GuideProject> projects) {
            loadingProjects_ = false;
            projects_ = std::move(projects);
            emit changed();
            scan();
            if (std::exchange(projectsAskedAgain_, false)) loadProjects();
        });
}

ShotLook ShotSuggestions::carouselLook() {
    ShotLook look;
    look.background = Background::wallpaper(firstWallpaperID());
    look.padding = 0.07;
    look.cornerRadius = 0.018;
    look.shadow = 0.45;
    return look;
}

std::optional<ShotSuggestions::Suggestion> ShotSuggestions::carouselSuggestion() const {
    std::vector<ShotListing> group = library_.selectedShots();
    const bool chosen = group.size() >= 2;
    if (!chosen) {
        // The latest day: the shots taken on the newest shot's calendar day, newest first.
        group.clear();
        std::optional<QDate> day;
        for (const ShotListing& listing : library_.listings()) {
            if (!listing.shot) continue;
            const QDate taken = listing.shot->created.toLocalTime().date();
            if (!day) day = taken;
            if (taken == *day && group.size() < kLatestDayShots) group.push_back(listing);
        }
    }
    if (group.size() < 2) return std::nullopt;
    const ShotLook first = group.front().shot->effectiveLook().value_or(ShotLook());
    const bool alike = std::all_of(group.begin(), group.end(), [&](const ShotListing& listing) {
        return listing.shot->effectiveLook().value_or(ShotLook()) == first;
    });
    // Shots that already share one square look on a backdrop are a carousel.
    if (alike && first.size == ShotSize::r1x1 && hasBackground(first)) return std::nullopt;
    Suggestion suggestion{Kind::carousel, tr("Make a carousel"),
                          chosen ? tr("Turn the %n selected shots into matching 1:1 slides.", nullptr, int(group.size()))
                                 : tr("Turn the %n latest shots into matching 1:1 slides.", nullptr, int(group.size())),
                          {}};
    for (const ShotListing& listing : group) suggestion.shots.push_back(listing.package);
    return suggestion;
}

std::optional<ShotSuggestions::Suggestion> ShotSuggestions::guideSuggestion() const {
    if (projects_.empty()) return std::nullopt;
    std::vector<ShotListing> candidates = library_.selectedShots();
    if (candidates.empty())
        for (const ShotListing& listing : library_.listings())
            if (listing.shot) candidates.push_back(listing);
    std::vector<ShotPackage> marked;
    // The oldest first, so the guide's steps follow the order they were taken in.
    for (auto listing = candidates.rbegin(); listing != candidates.rend(); ++listing)
        if (!StepNumbering::steps(listing->shot->annotations).empty()) marked.push_back(listing->package);
    if (marked.empty()) return std::nullopt;
    const int count = int(marked.size());
    return Suggestion{Kind::guide, tr("Build a guide"),
                      count == 1 ? tr("The marked-up shot has numbered steps; make it a guide.")
                                 : tr("The %n marked-up shots have numbered steps; make them a guide.", nullptr, count),
                      std::move(marked)};
}

void ShotSuggestions::scan() {
    std::vector<Suggestion> fresh;
    if (std::optional<Suggestion> carousel = carouselSuggestion()) fresh.push_back(std::move(*carousel));
    if (std::optional<Suggestion> guide = guideSuggestion()) fresh.push_back(std::move(*guide));
    std::vector<ShotPackage> shots;
    QStringList names;
    for (const ShotListing& listing : library_.listings()) {
        if (!listing.shot) continue;
        const std::vector<ImageFinding> items = cache_.visibleItems(listing.package, *listing.shot);
        if (items.empty()) continue;
        shots.push_back(listing.package);
        for (const ImageFinding& item : items)
            if (!names.contains(CatalogNames::pluralName(item.kind)))
                names << CatalogNames::pluralName(item.kind);
    }
    if (!shots.empty()) {
        const int count = int(shots.size());
        const QString list = QLocale().createSeparatedList(names);
        fresh.push_back({Kind::privacy, tr("%n shots look private", nullptr, count),
                         count == 1 ? tr("It shows %1. Blur it before sharing.").arg(list)
                                    : tr("They show %1. Blur them before sharing.").arg(list),
                         std::move(shots)});
    }
    if (fresh == suggestions_) return;
    suggestions_ = std::move(fresh);
    emit changed();
}

void ShotSuggestions::scanNext() {
    if (scanning_) return;
    int looked = 0;
    for (const ShotListing& listing : library_.listings()) {
        if (looked == kScanCandidates) break;
        ++looked;
        if (!listing.shot || !cache_.needsScan(listing.package, *listing.shot)) continue;
        if (unreadable_.contains(attemptKey(listing.package, *listing.shot))) continue;
        const ShotPackage package = listing.package;
        const Shot shot = *listing.shot;
        const QString key = ShotPrivacyCache::key(package, shot);
        scanning_ = true;
        runInBackground<std::optional<std::vector<ImageFinding>>>(
            this, [scanner = scanner_, package] { return scanner(package); },
            [this, package, shot, key](std::optional<std::vector<ImageFinding>> items) {
                scanning_ = false;
                if (items) {
                    cache_.store(shot.id, {key, std::move(*items)});
                    QSet<QUuid> listed;
                    for (const ShotListing& current : library_.listings())
                        if (current.shot) listed.insert(current.shot->id);
                    cache_.prune(listed);
                    cache_.save();
                } else {
                    // A picture that cannot be read is no proof that nothing private is on it.
                    unreadable_.insert(shot.id.toString() + u'\n' + key);
                }
                scan();
                scanNext();
            });
        return;
    }
}

void ShotSuggestions::apply(const Suggestion& suggestion) {
    switch (suggestion.kind) {
    case Kind::carousel: return makeCarousel(suggestion.shots);
    case Kind::privacy: return blur(suggestion.shots);
    case Kind::guide: return; // its card asks for the project first
    }
}

void ShotSuggestions::addToGuide(const std::vector<ShotPackage>& shots, const GuideProject& project) {
    using Pairs = std::vector<std::pair<Shot, QImage>>;
    runInBackground<std::shared_ptr<Pairs>>(
        this,
        [shots] {
            auto pairs = std::make_shared<Pairs>();
            for (const ShotPackage& package : shots) {
                try {
                    Shot shot = ShotStore::read(package);
                    if (std::optional<QImage> image = ShotImaging::loadImage(package.originalURL()))
                        pairs->emplace_back(std::move(shot), std::move(*image));
                } catch (const std::exception&) {
                    // An unreadable shot gives no steps; the others still do.
                }
            }
            return pairs;
        },
        [this, project](std::shared_ptr<Pairs> pairs) {
            if (pairs->empty()) {
                setMessage(tr("Couldn't build the guide: ") + tr("None of the shots could be read."));
                return;
            }
            const int shotCount = int(pairs->size());
            ShotGuideSender::send(std::move(*pairs), project.folder, this,
                                  [this, project, shotCount](ShotGuideSender::Outcome outcome) {
                                      canUndo_ = false;
                                      if (outcome.failure)
                                          setMessage(tr("Couldn't build the guide: ") + *outcome.failure);
                                      else
                                          setMessage(tr("Added %1 from %2 to the guide of “%3”.")
                                                         .arg(tr("%n steps", nullptr, outcome.added),
                                                              tr("%n shots", nullptr, shotCount), project.name));
                                  });
        });
}

void ShotSuggestions::modifyShots(const std::vector<ShotPackage>& packages, const std::function<void(const ShotPackage&, Shot&)>& change,
                                  const std::function<QString(int)>& doneText) {
    std::vector<Change> changes;
    int failures = 0;
    for (const ShotPackage& package : packages) {
        Shot shot;
        try {
            shot = ShotStore::read(package);
        } catch (const std::exception&) {
            ++failures;
            continue;
        }
        Shot changed = shot;
        change(package, changed);
        if (changed == shot) continue;
        try {
            save_(changed, package);
        } catch (const std::exception&) {
            ++failures;
            continue;
        }
        ShotStore::removeRenders(package);
        changes.push_back({package, shot, changed});
    }
    const int done = int(changes.size());
    undoState_ = std::move(changes);
    canUndo_ = true;
    QString text = doneText(done);
    if (failures > 0) text += u' ' + tr("%n couldn't be changed.", nullptr, failures);
    setMessage(text);
    library_.reload();
}

void ShotSuggestions::makeCarousel(const std::vector<ShotPackage>& packages) {
    // The first look with a backdrop sets the slides' look, so a styled shot leads the rest.
    std::optional<ShotLook> base;
    for (const ShotPackage& package : packages) {
        try {
            const std::optional<ShotLook> look = ShotStore::read(package).effectiveLook();
            if (look && hasBackground(*look)) {
                base = look;
                break;
            }
        } catch (const std::exception&) {
        }
    }
    ShotLook look = base.value_or(carouselLook());
    look.size = ShotSize::r1x1;
    // An image kept inside one shot's package is not there for the others.
    if (const auto* image = std::get_if<Background::Image>(&look.background.value); image && !image->path.startsWith(u'/'))
        look.background = Background::wallpaper(firstWallpaperID());
    modifyShots(
        packages, [&look](const ShotPackage&, Shot& shot) { shot.look = look; },
        [](int count) { return tr("Made a matching 1:1 carousel of %n shots.", nullptr, count); });
}

void ShotSuggestions::blur(const std::vector<ShotPackage>& packages) {
    modifyShots(
        packages,
        [this](const ShotPackage& package, Shot& shot) {
            const double margin = 3 * std::max(shot.capture.scale, 0.25);
            const double dx = margin / std::max(shot.capture.pixelWidth, 1);
            const double dy = margin / std::max(shot.capture.pixelHeight, 1);
            for (const ImageFinding& item : cache_.visibleItems(package, shot))
                shot.annotations.emplace_back(
                    QUuid::createUuid(), ShotAnnotation::Kind{ShotAnnotation::Kind::Known::blur},
                    NRect{item.rect.x - dx, item.rect.y - dy, item.rect.width + 2 * dx, item.rect.height + 2 * dy},
                    NPoint{0, 0}, NPoint{0, 0}, ShotAnnotation::defaultColor(), ShotAnnotation::kDefaultStrokeWidth,
                    QString(), ShotAnnotation::kDefaultFontSize, ShotAnnotation::TextStyle::filled,
                    ShotAnnotation::StepStyle::numbers);
        },
        [](int count) { return tr("Blurred what's private in %n shots.", nullptr, count); });
}

void ShotSuggestions::undo() {
    int changedSince = 0;
    int restored = 0;
    std::vector<Change> failed;
    for (const Change& change : undoState_) {
        try {
            if (!(ShotStore::read(change.package) == change.after)) {
                ++changedSince;
                continue;
            }
        } catch (const std::exception&) {
            ++changedSince;
            continue;
        }
        try {
            save_(change.before, change.package);
            ++restored;
        } catch (const std::exception&) {
            failed.push_back(change); // still as the blur left it: can be tried again
        }
        ShotStore::removeRenders(change.package);
    }
    QString text;
    if (changedSince == 0 && failed.empty()) {
        text = tr("Undone.");
    } else if (failed.empty()) {
        text = tr("Undone, except %n shots changed since.", nullptr, changedSince);
    } else {
        text = restored > 0 ? tr("Undone for %n shots.", nullptr, restored) : tr("Nothing was undone.");
        if (changedSince > 0) text += u' ' + tr("%n shots changed since.", nullptr, changedSince);
        text += u' ' + tr("%n couldn't be restored.", nullptr, int(failed.size()));
    }
    undoState_ = std::move(failed);
    canUndo_ = true;
    setMessage(text);
    library_.reload();
}

void ShotSuggestions::setMessage(const QString& text) {
    message_ = text;
    emit changed();
}

void ShotSuggestions::dismissMessage() {
    message_.reset();
    emit changed();
}

} // namespace vistrel
