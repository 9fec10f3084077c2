// A Qt plug-in the start-up benchmark loads into the application to write down the texts its first
// window draws, with their fonts, for the peer that draws the same texts (bench-text-window). Qt
// loads it by name from QT_PLUGIN_PATH's generic/ folder when started with
// QT_QPA_GENERIC_PLUGINS=firstwindowtexts:<file>. Once the first window has been exposed and
// painted, every visible window is painted again onto a device that keeps each text item (what,
// where, in which font) and draws nothing, and the list is written to <file>:
//
//     window <width> <height>
//     text <x> <y> <families> <pixel size> <weight> <italic> <stretch> <hinting> <strategy> <text>
//     widgets <shown> <made>
//
// the last one after the windows: how many widgets their trees show, and how many the application
// has made in all (each one is laid out, painted and sent events on the way to the first screen);
// one record a line, fields separated by tabs; a text's place is its baseline's start in its
// window; tabs, line breaks and backslashes in a text are written as \t, \n and \\.

#include <QApplication>
#include <QSaveFile>
#include <QFontInfo>
#include <QGenericPlugin>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

struct DrawnText {
    QPointF at;
    QFont font;
    QString text;
};

// Keeps the text items and drops everything else.
class TextKeepingEngine final : public QPaintEngine {
public:
    TextKeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        if (!item.text().trimmed().isEmpty())
            texts.push_back({painter()->deviceTransform().map(p), item.font(), item.text()});
    }
    Type type() const override { return User; }
};

// A device of a window's size and resolution that paints into the engine above.
class TextKeepingDevice final : public QPaintDevice {
public:
    explicit TextKeepingDevice(const QWidget& window) : window_(window) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<DrawnText>& texts() { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return window_.width();
        case PdmHeight: return window_.height();
        case PdmWidthMM: return window_.widthMM();
        case PdmHeightMM: return window_.heightMM();
        case PdmDpiX: case PdmPhysicalDpiX: return window_.logicalDpiX();
        case PdmDpiY: case PdmPhysicalDpiY: return window_.logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        }
        return 0;
    }

private:
    const QWidget& window_;
    mutable TextKeepingEngine engine_;
};

QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
}

class FirstWindowTexts final : public QObject {
public:
    explicit FirstWindowTexts(const QString& file) : file_(file) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the expose that paints the first frame, once the event loop is back.
        if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched) && !asked_) {
            asked_ = true;
            QTimer::singleShot(0, this, &FirstWindowTexts::write);
        }
        return false;
    }

private:
    void write() {
        // Whole or not at all: the benchmark takes the file as soon as it is there.
        QSaveFile out(file_);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
            qWarning("firstwindowtexts: cannot write %s", qPrintable(file_));
            return;
        }
        qsizetype shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            for (const QWidget* widget : window->findChildren<QWidget*>())
                if (widget->isVisible()) ++shown;
            ++shown;
            TextKeepingDevice device(*window);
            window->render(&device);
            out.write(QStringLiteral("window\t%1\t%2\n").arg(window->width()).arg(window->height()).toUtf8());
            for (const DrawnText& drawn : device.texts()) {
                const QFont& f = drawn.font;
                out.write(QStringLiteral("text\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t")
                              .arg(qRound(drawn.at.x()))
                              .arg(qRound(drawn.at.y()))
                              .arg(f.families().join(u','))
                              .arg(QFontInfo(f).pixelSize())
                              .arg(int(f.weight()))
                              .arg(f.italic() ? 1 : 0)
                              .arg(f.stretch())
                              .arg(int(f.hintingPreference()))
                              .arg(int(f.styleStrategy()))
                              .toUtf8() +
                          escaped(drawn.text).toUtf8() + '\n');
            }
        }
        out.write(QStringLiteral("widgets\t%1\t%2\n").arg(shown).arg(QApplication::allWidgets().size()).toUtf8());
        if (!out.commit()) qWarning("firstwindowtexts: cannot write %s", qPrintable(file_));
    }

    QString file_;
    bool asked_ = false;
};

class FirstWindowTextsPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstWindowTexts.json")
public:
    QObject* create(const QString& key, const QString& file) override {
        return key.compare(QLatin1String("firstwindowtexts"), Qt::CaseInsensitive) == 0 ? new FirstWindowTexts(file) : nullptr;
    }
};

} // namespace

#include "FirstWindowTexts.moc"
