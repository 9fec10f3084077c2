// The kit gallery: every control of the view kit in one window, with a choice of theme, density
// and contrast; or, with "--png FOLDER", every variant written there as pictures.

#include "Vistrel/design/gallery/KitGallery.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "VistrelCore/support/BackgroundWork.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

using namespace vistrel;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vistrel::BackgroundWork backgroundWork(app); // destroyed before the application: drains its pools
    QApplication::setApplicationName(QStringLiteral("vistrel-kit-gallery"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("Write every variant into <folder>."),
                                 QStringLiteral("folder"));
    parser.addOption(png);
    parser.process(app);

    if (parser.isSet(png)) {
        const QDir folder(parser.value(png));
        if (!folder.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
            return 1;
        }
        for (const auto& [name, theme] : KitGallery::variants())
            if (!KitGallery::renderImage(theme, 2).save(folder.filePath(name + QStringLiteral(".png")))) {
                std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
                return 1;
            }
        return 0;
    }

    // One chooser per axis; the gallery shows the variant named by the three choices.
    const auto variants = KitGallery::variants();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vistrel kit gallery"));
    ThemeContext* windowTheme = ThemeContext::fix(&window, variants.front().second);
    auto* column = new QVBoxLayout(&window);
    auto* choosers = new QHBoxLayout;
    choosers->setSpacing(12);
    column->addLayout(choosers);
    const auto options = [](const QStringList& names) {
        QList<VChipGroup::Option> list;
        for (const QString& name : names) list.append({name, name});
        return list;
    };
    const auto id = [](const QVariant& value) { return QStringLiteral("gallery.") + value.toString(); };
    auto* look = new VChipGroup(options({QStringLiteral("midnight"), QStringLiteral("mono_black"), QStringLiteral("mono_white"),
                                         QStringLiteral("retro"), QStringLiteral("glass")}),
                                QStringLiteral("midnight"), id);
    auto* density = new VChipGroup(options({QStringLiteral("comfortable"), QStringLiteral("compact")}),
                                   QStringLiteral("comfortable"), id);
    auto* contrast = new VChipGroup(options({QStringLiteral("normal"), QStringLiteral("hc")}), QStringLiteral("normal"), id);
    choosers->addWidget(look);
    choosers->addWidget(density);
    choosers->addWidget(contrast);
    choosers->addStretch(1);
    auto* gallery = new KitGallery(variants.front().second);
    const auto choose = [=, &variants] {
        const QString name = look->selection().toString() + QLatin1Char('-') + density->selection().toString() +
                             QLatin1Char('-') + contrast->selection().toString();
        for (const auto& [variant, theme] : variants)
            if (variant == name) {
                gallery->setTheme(theme);
                windowTheme->setTheme(theme);
            }
    };
    for (VChipGroup* group : {look, density, contrast}) QObject::connect(group, &VChipGroup::selectionChanged, choose);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(gallery);
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);
    window.resize(1080, 900);
    window.show();
    return app.exec();
}
