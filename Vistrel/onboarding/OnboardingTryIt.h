#pragma once

// The welcome tour's last step, "Try it": a card per small real task (a shot of the display
// where this build takes shots, a five-second take, a question to Nilo), each marked done with
// a checkmark once it ran, Nilo's answer under them, and a link to the sample project. The
// tasks run through the tour's OnboardingTrial, which outlives this view.

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace vistrel {

class OnboardingTrial;
class Permissions;
class VButton;
class VLabel;

class OnboardingTryIt final : public QWidget {
    Q_OBJECT
public:
    static QString defaultRequest();

    OnboardingTryIt(std::shared_ptr<OnboardingTrial> trial, Permissions& permissions, QWidget* parent = nullptr);
    ~OnboardingTryIt() override;

    QPlainTextEdit* requestField() const { return request_; }
    // Whether Return belongs to the request field now (it asks instead of finishing the tour).
    bool requestHasFocus() const;
    void ask();

signals:
    void sampleRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Card;
    void showState();

    std::shared_ptr<OnboardingTrial> trial_;
    Permissions& permissions_;
    std::unique_ptr<Card> shot_;
    std::unique_ptr<Card> record_;
    std::unique_ptr<Card> nilo_;
    QPlainTextEdit* request_;
    QWidget* reply_;
    VLabel* replyText_;
};

} // namespace vistrel
