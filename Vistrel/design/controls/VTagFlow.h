#pragma once

// Tags in wrapping rows, 4 apart; repeated texts show once.

#include <QStringList>
#include <QWidget>

namespace vistrel {

class VTagFlow : public QWidget {
    Q_OBJECT
public:
    explicit VTagFlow(const QStringList& tags, QWidget* parent = nullptr);
    void setTags(const QStringList& tags);
    QStringList tags() const { return tags_; }

private:
    QStringList tags_;
};

} // namespace vistrel
