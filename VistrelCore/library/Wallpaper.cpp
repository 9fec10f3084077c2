#include "VistrelCore/library/Wallpaper.h"

#include "VistrelCore/library/WallpaperCatalog.h"
#include "VistrelCore/support/TextUnits.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace vistrel {
namespace {

// Function-local statics: built once, safely also when first touched from several threads.
const QHash<QString, const Wallpaper*>& byID() {
    static const QHash<QString, const Wallpaper*> index = [] {
        QHash<QString, const Wallpaper*> map;
        for (const Wallpaper& wallpaper : Wallpaper::all())
            map.insert(wallpaper.id, &wallpaper);
        return map;
    }();
    return index;
}

QString searchFolded(const QString& text) {
    return foldedForMatching(text).toLower();
}

// Only blanks and hyphens separate tokens; tabs and other white space stay inside a token.
QStringList searchTokens(const QString& query) {
    QStringList tokens;
    QString current;
    const auto flush = [&] {
        if (current.isEmpty()) return;
        QString folded = searchFolded(current);
        if (!folded.isEmpty()) tokens.append(std::move(folded));
        current.clear();
    };
    for (const QChar c : query) {
        if (c == u' ' || c == u'-')
            flush();
        else
            current.append(c);
    }
    flush();
    return tokens;
}

} // namespace

QString title(Wallpaper::Family family) {
    switch (family) {
    case Wallpaper::Family::aurora:
        return QStringLiteral("Aurora");
    case Wallpaper::Family::gradient:
        return QStringLiteral("Gradient");
    case Wallpaper::Family::mesh:
        return QStringLiteral("Mesh");
    case Wallpaper::Family::solid:
        return QStringLiteral("Solid");
    case Wallpaper::Family::pastel:
        return QStringLiteral("Pastel");
    case Wallpaper::Family::dark:
        return QStringLiteral("Dark");
    case Wallpaper::Family::paper:
        return QStringLiteral("Paper & texture");
    case Wallpaper::Family::geometric:
        return QStringLiteral("Geometric");
    case Wallpaper::Family::sunset:
        return QStringLiteral("Sunset & warm");
    }
    return {};
}

const std::vector<Wallpaper>& Wallpaper::all() {
    static const std::vector<Wallpaper> catalogue = WallpaperCatalog::builtIn();
    return catalogue;
}

const Wallpaper* Wallpaper::withID(const QString& id) {
    return byID().value(id, nullptr);
}

std::vector<Wallpaper> Wallpaper::wallpapers(Family family) {
    std::vector<Wallpaper> members;
    for (const Wallpaper& wallpaper : all())
        if (wallpaper.family == family) members.push_back(wallpaper);
    return members;
}

std::vector<Wallpaper> Wallpaper::search(const QString& query, const std::vector<Wallpaper>& list,
                                         const FamilyTitleProvider& localizedFamilyTitle,
                                         const NameProvider& localizedName) {
    const QStringList tokens = searchTokens(query);
    if (tokens.isEmpty()) return list;

    std::vector<Wallpaper> matches;
    for (const Wallpaper& wallpaper : list) {
        const QString text = searchFolded(
            QStringList{wallpaper.name, localizedName(wallpaper), wallpaper.id, title(wallpaper.family),
                        localizedFamilyTitle(wallpaper.family), enumText(wallpaper.style)}
                .join(u' '));
        const bool holdsAll = std::all_of(tokens.begin(), tokens.end(),
                                          [&](const QString& token) { return text.contains(token); });
        if (holdsAll) matches.push_back(wallpaper);
    }
    return matches;
}

const QString& Wallpaper::catalogueSummary() {
    static const QString summary = [] {
        constexpr qsizetype kNamesPerFamily = 4;
        QStringList parts;
        for (const Family family : allFamilies) {
            QStringList names;
            for (const Wallpaper& wallpaper : wallpapers(family)) {
                if (names.size() == kNamesPerFamily) break;
                names.append(wallpaper.name);
            }
            parts.append(title(family) + QStringLiteral(" (") + names.join(u", ") +
                         QStringLiteral("\u2026)"));
        }
        return parts.join(u"; ");
    }();
    return summary;
}

} // namespace vistrel
