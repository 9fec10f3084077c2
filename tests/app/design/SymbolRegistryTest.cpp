// The symbol registry: every name a view asks for is served from the SVG resource, tinted to the
// asked colour, at the pixels the painter's device has.

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The share of pixels the symbol covers, and whether every covered pixel has the tint's hue.
struct Coverage {
    double share = 0;
    bool tinted = true;
};

Coverage coverage(const QImage& image, const QColor& tint) {
    Coverage c;
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 128) continue;
            ++covered;
            // Edge pixels lose a little precision to premultiplication.
            if (std::abs(pixel.red() - tint.red()) > 6 || std::abs(pixel.green() - tint.green()) > 6 ||
                std::abs(pixel.blue() - tint.blue()) > 6)
                c.tinted = false;
        }
    c.share = double(covered) / (image.width() * image.height());
    return c;
}

TEST(SymbolRegistry, ServesEveryNameTheViewsAskFor) {
    struct Case {
        const char* name;
        const char* askedBy;
    };
    const Case cases[] = {
        {"exclamationmark.triangle.fill", "toasts, the load error"},
        {"checkmark.circle.fill", "toasts"},
        {"hourglass", "toasts"},
        {"text.viewfinder", "toasts of text capture"},
        {"camera.viewfinder", "the capture notice"},
        {"record.circle", "the capture notice"},
        {"terminal", "the capture notice"},
        {"lock.fill", "editor banners"},
        {"arrow.triangle.2.circlepath", "editor banners"},
        {"exclamationmark.icloud.fill", "editor banners"},
        {"film", "editor banners"},
        {"person.fill", "the layout glyph"},
        {"pause.fill", "the control bar, the status item"},
        {"play.fill", "the control bar"},
        {"stop.fill", "the control bar"},
        {"arrow.clockwise", "the control bar"},
        {"trash", "the control bar"},
        {"square.grid.2x2", "the top bar"},
        {"arrow.uturn.backward", "the top bar"},
        {"arrow.uturn.forward", "the top bar"},
        {"crop", "the top bar"},
        {"wand.and.stars", "the top bar, the panel area"},
        {"link", "the top bar"},
        {"plus", "the version tabs"},
        {"chevron.down", "the export button"},
        {"square.and.arrow.up", "the export button"},
        {"xmark.circle.fill", "the status overlay"},
        {"camera", "tools"},
        {"captions.bubble", "tools"},
        {"cursorarrow", "tools"},
        {"doc.badge.gearshape", "tools"},
        {"eye.slash", "tools"},
        {"keyboard", "tools"},
        {"list.number", "tools"},
        {"paintpalette", "tools"},
        {"photo.artframe", "tools"},
        {"plus.magnifyingglass", "tools"},
        {"rectangle.3.group", "tools"},
        {"rectangle.split.3x1", "tools"},
        {"scissors", "tools"},
        {"square.on.square", "tools"},
        {"waveform", "tools"},
    };
    const QColor tint(220, 90, 60);
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(std::string(c.name) + " (" + c.askedBy + ")");
        ASSERT_TRUE(SymbolRegistry::exists(name));
        const QImage image = SymbolRegistry::image(name, 48, tint);
        ASSERT_EQ(image.size(), QSize(48, 48));
        const Coverage drawn = coverage(image, tint);
        EXPECT_GT(drawn.share, 0.04) << "too little drawn";
        EXPECT_LT(drawn.share, 0.9) << "a full square";
        EXPECT_TRUE(drawn.tinted) << "every drawn pixel takes the tint";
    }
}

TEST(SymbolRegistry, FilledVariantsUnknownNamesAndNames) {
    struct Case {
        const char* name;
        SymbolFill fill;
        const char* resolved;
    };
    for (const Case& c : {Case{"cursorarrow", SymbolFill::filled, "cursorarrow.fill"},
                          Case{"cursorarrow", SymbolFill::outline, "cursorarrow"},
                          Case{"crop", SymbolFill::filled, "crop"}, // no filled look: the line one
                          Case{"lock.fill", SymbolFill::filled, "lock.fill"},
                          Case{"no.such.symbol", SymbolFill::filled, ""}, Case{"", SymbolFill::outline, ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SymbolRegistry::resolvedName(QString::fromLatin1(c.name), c.fill), QString::fromLatin1(c.resolved));
    }
    EXPECT_TRUE(SymbolRegistry::image(QStringLiteral("no.such.symbol"), 24, Qt::black).isNull());
    EXPECT_TRUE(SymbolRegistry::image(QStringLiteral("crop"), 0, Qt::black).isNull());
    const QStringList names = SymbolRegistry::names();
    EXPECT_TRUE(names.contains(QStringLiteral("cursorarrow.fill")));
    EXPECT_FALSE(names.contains(QStringLiteral("crop.svg"))) << "served by name, without the extension";
}

TEST(SymbolRegistry, PaintsAtTheDevicesPixels) {
    // A 12-point symbol on a two-pixels-per-point image is drawn from a 24-pixel rendering.
    QImage canvas(QSize(16, 16) * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        SymbolRegistry::paint(painter, QRectF(2, 2, 12, 12), QStringLiteral("plus"), Qt::blue);
    }
    const QImage expected = SymbolRegistry::image(QStringLiteral("plus"), 24, Qt::blue);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(canvas.pixel(x + 4, y + 4), expected.pixel(x, y)) << x << "," << y;

    // A symbol view rendered into a two-pixels-per-point picture (as the screenshots are) too.
    SymbolView view(QStringLiteral("plus"), 12, VColor{VColor::Fixed{RGBAColor{0, 0, 1, 1}}});
    view.resize(12, 12);
    QImage picture(QSize(12, 12) * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    view.render(&picture, {}, {}, QWidget::DrawChildren);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(picture.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// Every symbol on one sheet, outline and filled, for review by eye.
TEST(SymbolRegistry, SheetForReview) {
    const QStringList names = SymbolRegistry::names();
    const int columns = 8, cell = 64;
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(32, 34, 44));
    QPainter painter(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF box((i % columns) * cell + 12, (i / columns) * cell + 6, 40, 40);
        SymbolRegistry::paint(painter, box, names[i], QColor(236, 232, 244));
        painter.setPen(QColor(150, 150, 170));
        QFont font = painter.font();
        font.setPixelSize(8);
        painter.setFont(font);
        painter.drawText(QRectF((i % columns) * cell, (i / columns) * cell + 48, cell, 14), Qt::AlignCenter,
                         names[i]);
    }
    painter.end();
    const QDir folder(QDir::current().filePath(QStringLiteral("kit-gallery")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(sheet.save(folder.filePath(QStringLiteral("symbols.png"))));
}

} // namespace
} // namespace vistrel
