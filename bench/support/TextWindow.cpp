// The peer of the start-up benchmark that does the text work of the application's first window:
// one window, as large as the largest the application shows first, that paints the texts of all of
// them, each at its place in its own window, in the same font families, pixel sizes, weights and
// styles, and nothing else. The texts are read from the file
// FirstWindowTexts writes (bench/reference/first-window-texts.tsv).
//
//     bench-text-window <texts file>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

struct Text {
    QPoint at;
    QFont font;
    QString text;
};

QString unescaped(const QString& field) {
    QString text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const QChar next = field[++i];
        text += next == u't' ? QChar(u'\t') : next == u'n' ? QChar(u'\n') : next;
    }
    return text;
}

class TextWindow final : public QWidget {
public:
    std::vector<Text> texts;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const Text& text : texts) {
            painter.setFont(text.font);
            painter.drawText(text.at, text.text);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-text-window <texts file>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "bench-text-window: cannot read %s\n", argv[1]);
        return 1;
    }
    TextWindow window;
    window.setWindowTitle(QStringLiteral("Text window"));
    QSize size;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).chopped(1).split(u'\t');
        if (fields.size() == 3 && fields[0] == u"window") {
            size = size.expandedTo(QSize(fields[1].toInt(), fields[2].toInt()));
        } else if (fields.size() == 11 && fields[0] == u"text") {
            QFont font;
            font.setFamilies(fields[3].split(u','));
            font.setPixelSize(fields[4].toInt());
            font.setWeight(QFont::Weight(fields[5].toInt()));
            font.setItalic(fields[6] == u"1");
            font.setStretch(fields[7].toInt());
            font.setHintingPreference(QFont::HintingPreference(fields[8].toInt()));
            font.setStyleStrategy(QFont::StyleStrategy(fields[9].toInt()));
            window.texts.push_back({QPoint(fields[1].toInt(), fields[2].toInt()), font, unescaped(fields[10])});
        }
    }
    window.resize(size.isEmpty() ? QSize(800, 600) : size);
    window.show();
    return app.exec();
}
