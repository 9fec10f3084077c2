#include "ShotLibraryFixture.h"

#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>

#include <sys/stat.h>
#include <sys/time.h>

namespace vistrel {

std::vector<TextRecognizer::Line> ColourTextRecognizer::recognize(const QImage& image) {
    if (image.isNull()) return {};
    const QString words = words_.value(image.pixel(image.width() / 2, image.height() / 2) | 0xff000000u);
    if (words.isEmpty()) return {};
    return {Line{words, QRectF(0.1, 0.1, 0.6, 0.1), 0.95, {}}};
}

void ColourTextRecognizer::say(const QColor& colour, const QString& words) { words_.insert(colour.rgb(), words); }

ShotLibraryFixture::ShotLibraryFixture() {
    projects = std::make_unique<LibraryModel>([this] { return HubFixture::projects(); });
    auto source = recognizer;
    projects->search().setRecognizer([source] { return source; });
    library = std::make_unique<ShotLibrary>(projects->search());
    library->setPinLookup([this](const QUuid& id) { return pins.contains(id); });
    actions = std::make_unique<ShotLibraryActions>(
        *library, *state,
        ShotLibraryActions::Hooks{
            .open = [this](const QString& path) { opened << path; },
            .copy = [this](const QImage&, const QString& path) { copied << path; return true; },
            .reveal = [this](const QString& path) { revealed << path; },
            .pin = [this](const ShotPackage&, const Shot& shot) { pins.insert(shot.id); },
            .unpin = [this](const QUuid& id) { pins.remove(id); },
            .format = {},
        });
}

ShotLibraryFixture::~ShotLibraryFixture() {
    actions.reset();
    library.reset();
    projects.reset();
}

QString ShotLibraryFixture::shotsFolder() const { return ShotStore::folderURL(); }

namespace {
// Shots are made an hour and a half ago, a second apart: well inside "1 hour ago", so a card's
// text read a second after another's says the same.
constexpr int kMadeSecondsAgo = 5400;
} // namespace

ShotPackage ShotLibraryFixture::makeShot(const NewShot& wanted) {
    ++made_;
    // Each shot its own colour, so the recognizer can tell them apart.
    const QColor colour = QColor::fromHsv((made_ * 37) % 360, 160, 40 + (made_ * 7) % 200);
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    if (!wanted.onScreen.isEmpty()) recognizer->say(colour, wanted.onScreen);

    Shot shot;
    shot.title = wanted.title;
    shot.tags = wanted.tags;
    shot.created = QDateTime::currentDateTimeUtc().addSecs(made_ - kMadeSecondsAgo);
    shot.capture.mode = wanted.mode;
    shot.capture.pixelWidth = picture.width();
    shot.capture.pixelHeight = picture.height();
    shot.pinned = wanted.pinned;
    if (wanted.markedUp) shot.annotations.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::box, NRect{0.1, 0.1, 0.3, 0.3}));
    if (wanted.fromProject) {
        shot.source = ShotSource{};
        shot.source->projectName = QStringLiteral("Demo take");
    }
    const ShotPackage package = ShotStore::create(png, shot, shotsFolder());
    age(package);
    return package;
}

// The listing is newest folder first: one second apart, in the order they were made.
void ShotLibraryFixture::age(const ShotPackage& package) {
    const timeval times[2] = {{time(nullptr) - kMadeSecondsAgo + made_, 0}, {time(nullptr) - kMadeSecondsAgo + made_, 0}};
    ::utimes(QFile::encodeName(package.url).constData(), times);
}

ShotPackage ShotLibraryFixture::makeDamaged(const QString& name) {
    const ShotPackage package(shotsFolder() + u'/' + name + u'.' + ShotPackage::extension);
    QDir().mkpath(package.url);
    QFile file(package.shotJSONURL());
    file.open(QIODevice::WriteOnly);
    file.write("{ not json");
    file.close();
    ++made_;
    age(package);
    return package;
}

void ShotLibraryFixture::listShots() {
    bool listed = false;
    const QMetaObject::Connection connection =
        QObject::connect(library.get(), &ShotLibrary::listed, [&listed] { listed = true; });
    library->reload();
    EXPECT_TRUE(waitUntil([&listed] { return listed; }, kBackgroundWorkMilliseconds));
    QObject::disconnect(connection);
}

bool ShotLibraryFixture::waitForIndex() {
    return waitForIndex(projects->search());
}

bool ShotLibraryFixture::waitForIndex(LibrarySearch& search) const {
    QStringList folders;
    for (const ShotListing& listing : ShotStore::listings(shotsFolder()))
        if (!listing.isDamaged()) folders << listing.package.url;
    // An index of an earlier listing may stand with nothing waiting before the organiser has been
    // given these shots. Each shot's record is written while the search still counts the shot as
    // waiting, so once every shot has one and nothing waits, the index holds what was read.
    return waitUntil(
        [&] {
            return search.waiting() == 0 && std::all_of(folders.cbegin(), folders.cend(), [](const QString& folder) {
                       return OrganizeStore::read(folder).has_value();
                   });
        },
        kBackgroundWorkMilliseconds);
}

QStringList titles(const std::vector<ShotListing>& listings) {
    QStringList shown;
    for (const ShotListing& listing : listings)
        shown << (listing.shot ? listing.shot->title : QStringLiteral("<damaged>"));
    return shown;
}

} // namespace vistrel
