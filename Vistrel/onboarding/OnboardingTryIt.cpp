#include "Vistrel/onboarding/OnboardingTryIt.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/onboarding/OnboardingTrial.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/Permissions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The answer under the cards: a faint gold strip with a warm outline.
class ReplyStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ThemeContext::color(this, VColor::gold.opacity(0.07)));
        painter.setPen(QPen(ThemeContext::color(this, VColor::lineWarm), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// The request field's face, ink at 60 % in a warm outline, and the field's themed text.
class FieldFrame final : public QWidget {
public:
    using QWidget::QWidget;
    void setField(QPlainTextEdit* field) {
        field_ = field;
        restyle();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) restyle();
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(ThemeContext::color(this, VColor::ink.opacity(0.6)));
        painter.setPen(QPen(ThemeContext::color(this, VColor::lineWarm), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    void restyle() {
        if (!field_) return;
        field_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 12));
        field_->setPalette(ThemeContext::textFieldPalette(field_->palette(), ThemeContext::of(this)));
    }

    QPlainTextEdit* field_ = nullptr;
};

struct CardTexts {
    QString id;
    QString symbol;
    QString title;
    QString description;
    QString doneText;
};

} // namespace

struct OnboardingTryIt::Card {
    VCard* card;
    SymbolView* check;
    VLabel* reason;
    VButton* button;
};

QString OnboardingTryIt::defaultRequest() {
    return tr("A 2-minute demo of the new billing page, with my camera");
}

namespace {

// The card's frame: symbol and checkmark, title, description, a reason line and the action.
VCard* makeCard(const CardTexts& texts, SymbolView*& check, VLabel*& reason, QWidget* action, QWidget* parent) {
    auto* card = new VCard({.radius = 12}, parent);
    card->setObjectName(QStringLiteral("onboarding.try.") + texts.id + QStringLiteral(".card"));
    card->setMinimumHeight(210);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->addWidget(new SymbolView(texts.symbol, 18, VColor::text, card));
    top->addStretch(1);
    check = new SymbolView(QStringLiteral("checkmark.circle.fill"), 18, VColor::green, card);
    check->setObjectName(QStringLiteral("onboarding.try.") + texts.id + QStringLiteral(".done"));
    check->setAccessibleName(texts.doneText);
    top->addWidget(check);
    column->addLayout(top);
    column->addWidget(new VLabel(texts.title, {.size = 14, .weight = QFont::DemiBold}, card));
    column->addWidget(new VLabel(texts.description, {.size = 11, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
    column->addStretch(1);
    reason = new VLabel(QString(), {.size = 11, .color = VColor::gold, .overflow = VLabel::Overflow::wrap}, card);
    reason->setObjectName(QStringLiteral("onboarding.try.") + texts.id + QStringLiteral(".reason"));
    column->addWidget(reason);
    action->setParent(card);
    column->addWidget(action);
    return card;
}

} // namespace

OnboardingTryIt::OnboardingTryIt(std::shared_ptr<OnboardingTrial> trial, Permissions& permissions, QWidget* parent)
    : QWidget(parent), trial_(std::move(trial)), permissions_(permissions) {
    setObjectName(QStringLiteral("onboarding.try"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 20, 28, 20);
    column->setSpacing(12);
    auto* title = new VLabel(tr("Try it"), {.size = 22, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    auto* lead = new VLabel(QString(), {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(lead);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(12);
    const auto addCard = [&](const CardTexts& texts, QWidget* action) {
        auto card = std::make_unique<Card>();
        card->card = makeCard(texts, card->check, card->reason, action, this);
        card->button = qobject_cast<VButton*>(action);
        cards->addWidget(card->card, 1);
        return card;
    };
    const VButton::Options compactFull{.size = VButton::Size::compact, .width = VButton::Width::full};
    if (trial_->canTakeShots()) {
        auto* button = new VButton(tr("Take a shot"), compactFull, this);
        button->setObjectName(QStringLiteral("onboarding.try.shot"));
        connect(button, &QAbstractButton::clicked, this, [this] { trial_->takeShot(); });
        shot_ = addCard({QStringLiteral("shot"), QStringLiteral("camera.viewfinder"), tr("Take a shot"),
                         tr("Captures your display, copies it and saves it to Shots."), tr("Shot taken")},
                        button);
    }
    if (trial_->recorder()) {
        VButton::Options record = compactFull;
        record.kind = VButton::Kind::record;
        auto* button = new VButton(tr("Record 5 seconds"), record, this);
        button->setObjectName(QStringLiteral("onboarding.try.record"));
        connect(button, &QAbstractButton::clicked, this, [this] { trial_->recordTake(); });
        record_ = addCard({QStringLiteral("record"), QStringLiteral("record.circle"), tr("Record 5 seconds"),
                           tr("A short take after the countdown. Auto-zoom follows your clicks."), tr("Saved to Projects")},
                          button);
        connect(trial_->recorder(), &RecordingController::stateChanged, this, &OnboardingTryIt::showState);
    }

    auto* ask = new QWidget(this);
    auto* askColumn = new QVBoxLayout(ask);
    askColumn->setContentsMargins(0, 0, 0, 0);
    askColumn->setSpacing(6);
    auto* frame = new FieldFrame(ask);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    request_ = new QPlainTextEdit(defaultRequest(), frame);
    request_->setObjectName(QStringLiteral("onboarding.try.nilo.field"));
    request_->setPlaceholderText(tr("Ask Nilo"));
    request_->setAccessibleName(tr("Request for Nilo"));
    request_->setTabChangesFocus(true);
    request_->setFrameShape(QFrame::NoFrame);
    request_->viewport()->setAutoFillBackground(false);
    request_->document()->setDocumentMargin(0);
    frame->setField(request_);
    request_->setFixedHeight(request_->fontMetrics().lineSpacing() * 3 + 4);
    // The request wraps at the field's width, so it never scrolls sideways. A scroll bar that
    // came and went would change the field's smallest width, and with it the card's, its
    // wrapping and the bar again: in Japanese and Chinese that loop never settled.
    request_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    request_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    request_->installEventFilter(this);
    frameLayout->addWidget(request_);
    askColumn->addWidget(frame);
    auto* askButton = new VButton(tr("Ask Nilo"), compactFull, ask);
    askButton->setObjectName(QStringLiteral("onboarding.try.nilo"));
    connect(askButton, &QAbstractButton::clicked, this, &OnboardingTryIt::ask);
    askColumn->addWidget(askButton);
    nilo_ = addCard({QStringLiteral("nilo"), QStringLiteral("sparkles"), tr("Ask Nilo"),
                     tr("Say what you're making; Nilo picks the project type and format."), tr("Nilo answered")},
                    ask);
    column->addLayout(cards);
    // A build without shots has one card fewer.
    const int tasks = 1 + (shot_ ? 1 : 0) + (record_ ? 1 : 0);
    lead->setText(tasks == 3   ? tr("Three quick wins. Each one does the real thing, so you'll know where everything lives.")
                  : tasks == 2 ? tr("Two quick wins. Each one does the real thing, so you'll know where everything lives.")
                               : tr("A quick win. It does the real thing, so you'll know where it lives."));

    reply_ = new ReplyStrip(this);
    reply_->setObjectName(QStringLiteral("onboarding.try.nilo.reply"));
    auto* replyRow = new QHBoxLayout(reply_);
    replyRow->setContentsMargins(10, 10, 10, 10);
    replyRow->setSpacing(8);
    replyRow->addWidget(new SymbolView(QStringLiteral("sparkles"), 14, VColor::gold, reply_), 0, Qt::AlignTop);
    replyText_ = new VLabel(QString(), {.size = 12, .overflow = VLabel::Overflow::wrap}, reply_);
    replyRow->addWidget(replyText_, 1);
    column->addWidget(reply_);

    auto* sample = new VLinkButton(tr("Or explore a sample project"), this);
    sample->setObjectName(QStringLiteral("onboarding.sample"));
    connect(sample, &QAbstractButton::clicked, this, &OnboardingTryIt::sampleRequested);
    column->addWidget(sample, 0, Qt::AlignLeft);
    column->addStretch(1);

    connect(trial_.get(), &OnboardingTrial::changed, this, &OnboardingTryIt::showState);
    connect(&permissions_, &Permissions::grantedChanged, this, &OnboardingTryIt::showState);
    showState();
}

OnboardingTryIt::~OnboardingTryIt() = default;

bool OnboardingTryIt::requestHasFocus() const {
    return request_->hasFocus();
}

void OnboardingTryIt::ask() {
    trial_->ask(request_->toPlainText());
}

bool OnboardingTryIt::eventFilter(QObject* watched, QEvent* event) {
    // Return in the field asks; Shift+Return starts a new line.
    if (watched == request_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            ask();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OnboardingTryIt::showState() {
    const bool screenAllowed = permissions_.isGranted(PermissionKind::screen);
    const auto showCard = [](Card& card, bool done, const QString& reason, const QString& label, bool busy) {
        card.card->setLook({.selected = done, .radius = 12});
        card.check->setVisible(done);
        card.reason->setText(reason);
        card.reason->setVisible(!reason.isEmpty());
        if (card.button) {
            card.button->setText(label);
            card.button->setEnabled(reason.isEmpty() && !busy);
        }
    };
    if (shot_) {
        const QString reason = screenAllowed ? QString() : tr("Log in to an X11 session first.");
        showCard(*shot_, trial_->shotDone(), reason, trial_->shooting() ? tr("Taking…") : tr("Take a shot"),
                 trial_->shooting());
    }
    if (record_) {
        const bool recorderBusy = trial_->recorder()->state().phase != RecordingController::Phase::idle;
        const QString reason = !screenAllowed                              ? tr("Log in to an X11 session first.")
                               : recorderBusy && !trial_->recording() ? tr("A recording is already running.")
                                                                           : QString();
        showCard(*record_, trial_->recordDone(), reason,
                 trial_->recording() ? tr("Recording…") : tr("Record 5 seconds"), trial_->recording());
    }
    showCard(*nilo_, trial_->niloDone(), QString(), QString(), false);
    reply_->setVisible(trial_->niloReply().has_value());
    replyText_->setText(trial_->niloReply().value_or(QString()));
}

} // namespace vistrel
