#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace vistrel {

// What an empty lane shows instead of its blocks: one line about what the lane is for and small
// buttons that make its first item.
class EmptyTrackHint final : public QWidget {
    Q_OBJECT
public:
    EmptyTrackHint(const QString& text, QWidget* parent = nullptr);

    // Adds a button that runs `action` when clicked.
    QAbstractButton* addButton(const QString& label, std::function<void()> action);
    void setText(const QString& text);

private:
    QWidget* text_;
};

} // namespace vistrel
