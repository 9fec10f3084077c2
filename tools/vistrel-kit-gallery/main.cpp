// The kit gallery: every control of the view kit in one window, with a choice of theme, density
// and contrast; or, with "--png FOLDER", every variant written there as pictures.

#include "Vistrel/design/KitGallery.h"
#include "Vistrel/design/ThemeContext.h"
#include "Vistrel/design/VChipGroup.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>

using namespace vistrel;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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

    const auto variants = KitGallery::variants();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vistrel kit gallery"));
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    QList<VChipGroup::Option> options;
    for (const auto& [name, theme] : variants) options.append({name, name});
    auto* gallery = new KitGallery(variants.front().second);
    auto* chooser = new VChipGroup(options.mid(0, 8), variants.front().first, [](const QVariant& v) { return v.toString(); });
    auto* chooser2 = new VChipGroup(options.mid(8), QVariant(), [](const QVariant& v) { return v.toString(); });
    ThemeContext* windowTheme = ThemeContext::fix(&window, variants.front().second);
    const auto choose = [&variants, gallery, chooser, chooser2, windowTheme](const QVariant& value) {
        for (const auto& [name, theme] : variants)
            if (name == value.toString()) {
                gallery->setTheme(theme);
                windowTheme->setTheme(theme);
            }
        chooser->setSelection(value);
        chooser2->setSelection(value);
    };
    QObject::connect(chooser, &VChipGroup::selectionChanged, choose);
    QObject::connect(chooser2, &VChipGroup::selectionChanged, choose);
    column->addWidget(chooser);
    column->addWidget(chooser2);
    auto* scroll = new QScrollArea;
    scroll->setWidget(gallery);
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);
    window.resize(1080, 900);
    window.show();
    return app.exec();
}
