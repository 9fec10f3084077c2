#include "Vistrel/onboarding/OnboardingIntro.h"

#include "Vistrel/design/art/ArcReactor.h"
#include "Vistrel/design/art/ReactorCore.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "VistrelCore/support/LabelledText.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vistrel {

namespace {

constexpr int kReactorSide = 190;
constexpr double kChargeSeconds = 1.3;

// The product's name, filled with the theme's brand style. Never translated.
class Wordmark final : public QWidget {
public:
    explicit Wordmark(QWidget* parent) : QWidget(parent) {
        setAccessibleName(QStringLiteral("Vistrel"));
        setFixedHeight(52);
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Not yet revealed: its bold face is opened when it first shows, not for the first screen.
        if (opacity_ <= 0) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(opacity_);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 38, QFont::Bold);
        QPainterPath path;
        const QString name = QStringLiteral("Vistrel");
        const QFontMetricsF metrics(font);
        const double x = (width() - metrics.horizontalAdvance(name)) / 2;
        const double y = (height() + metrics.ascent() - metrics.descent()) / 2;
        path.addText(QPointF(x, y), font, name);
        painter.fillPath(path, VBrandMark::brandBrush(theme, path.boundingRect()));
    }

private:
    double opacity_ = 0;
};

// Labels and symbols fade through their colours' opacity.
struct Faded {
    std::vector<std::pair<VLabel*, VColor>> labels;
    std::vector<std::pair<SymbolView*, VColor>> symbols;
    void apply(double opacity) const {
        for (const auto& [label, color] : labels)
            label->setColor(color.opacity(opacity));
        for (const auto& [symbol, color] : symbols)
            symbol->setColor(color.opacity(opacity));
    }
};

QWidget* featureRow(const QString& symbol, const QString& title, const QString& detail, Faded& faded,
                    QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(14);
    auto* icon = new SymbolView(symbol, 20, VColor::text, row);
    icon->setFixedWidth(28);
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* heading = new VLabel(title, {.size = 13, .weight = QFont::DemiBold}, row);
    texts->addWidget(heading);
    auto* text = new VLabel(detail, {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, row);
    texts->addWidget(text);
    line->addLayout(texts, 1);
    row->setAccessibleName(labelledText(title, detail));
    faded.labels.insert(faded.labels.end(), {{heading, VColor::text}, {text, VColor::muted}});
    faded.symbols.emplace_back(icon, VColor::text);
    return row;
}

} // namespace

OnboardingIntro::OnboardingIntro(Motion motion, QWidget* parent) : QWidget(parent), motion_(motion) {
    setObjectName(QStringLiteral("onboarding.intro"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(10);

    auto* art = new QWidget(this);
    art->setFixedSize(kReactorSide, kReactorSide);
    reactor_ = new ArcReactor(kReactorSide, art);
    reactor_->setGeometry(0, 0, kReactorSide, kReactorSide);
    reactor_->setPhase(ReactorPhase::countdown);
    reactor_->setRunning(motion_ == Motion::full);
    reactor_->setBoot(0);
    core_ = new ReactorCore(art);
    core_->setGeometry(0, 0, kReactorSide, kReactorSide);
    core_->setLabel(QStringLiteral("VISTREL"));
    // The core comes in with the reactor's boot.
    core_->hide();
    column->addWidget(art, 0, Qt::AlignHCenter);

    auto* wordmark = new Wordmark(this);
    wordmark_ = [wordmark](double opacity) { wordmark->setOpacity(opacity); };
    column->addWidget(wordmark);

    auto* tagline = new VLabel(tr("One take. Every format."),
                               [](const ResolvedTheme& theme) {
                                   QFont font = ThemeFonts::labelFont(theme, 15, QFont::Medium);
                                   font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
                                   return font;
                               },
                               VColor::gold, this);
    tagline->setAlignment(Qt::AlignHCenter);
    tagline_ = [tagline](double opacity) { tagline->setColor(VColor::gold.opacity(opacity)); };
    column->addWidget(tagline);

    auto* features = new QWidget(this);
    auto* list = new QVBoxLayout(features);
    list->setContentsMargins(70, 10, 70, 0);
    list->setSpacing(10);
    auto faded = std::make_shared<Faded>();
    list->addWidget(featureRow(QStringLiteral("cursorarrow.click"), tr("Auto-zoom"),
                               tr("Zooms into every click and follows your cursor — no editing."), *faded, features));
    list->addWidget(featureRow(QStringLiteral("list.number"), tr("Step-by-step guides"),
                               tr("Each click becomes a guide step with a screenshot, ready for your help centre."),
                               *faded, features));
    list->addWidget(featureRow(QStringLiteral("captions.bubble"), tr("Captions & transcript editing"),
                               tr("Transcribed on this computer. Delete words to cut the video."), *faded, features));
    list->addWidget(featureRow(QStringLiteral("lock.fill"), tr("Private by default"),
                               tr("Recordings stay on this computer unless you share a link."), *faded, features));
    features_ = [faded](double opacity) { faded->apply(opacity); };
    column->addWidget(features);
    for (const Fade& fade : {wordmark_, tagline_, features_})
        fade(0);
    column->addStretch(1);

    // The sequence starts once the step is up; a step left early is destroyed with its timers.
    QTimer::singleShot(0, this, &OnboardingIntro::start);
}

void OnboardingIntro::reveal(const Fade& fade, int durationMs) {
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(durationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this, [fade](const QVariant& value) { fade(value.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void OnboardingIntro::start() {
    if (motion_ == Motion::reduced) {
        reactor_->setBoot(1);
        reactor_->setPhase(ReactorPhase::idle);
        reactor_->setHover(true);
        core_->setHover(true);
        core_->show();
        for (const Fade& fade : {wordmark_, tagline_, features_})
            reveal(fade, 400);
        return finish();
    }
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    reactor_->setCharge([clock](double) { return std::clamp(clock->elapsed() / (kChargeSeconds * 1000), 0.0, 1.0); });
    auto* boot = new QVariantAnimation(this);
    boot->setDuration(900);
    boot->setStartValue(0.0);
    boot->setEndValue(1.0);
    boot->setEasingCurve(QEasingCurve::OutCubic);
    connect(boot, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        reactor_->setBoot(value.toDouble());
        core_->setVisible(value.toDouble() >= 0.5);
    });
    boot->start(QAbstractAnimation::DeleteWhenStopped);
    QTimer::singleShot(1300, this, [this] {
        reactor_->setPhase(ReactorPhase::idle);
        reactor_->setHover(true);
        core_->setHover(true);
        reveal(wordmark_, 500);
    });
    QTimer::singleShot(1750, this, [this] { reveal(tagline_, 500); });
    QTimer::singleShot(2200, this, [this] {
        reveal(features_, 600);
        finish();
    });
}

void OnboardingIntro::finish() {
    finished_ = true;
    emit finished();
}

void OnboardingIntro::mousePressEvent(QMouseEvent*) {
    emit tapped();
}

} // namespace vistrel
