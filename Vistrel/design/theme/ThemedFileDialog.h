#pragma once

// The application's file dialog: Qt's own, drawn in the theme of the window it opens from and
// following that theme's changes. The desktop's dialog would draw in the desktop's colours, so
// one save dialog came up light while another, opened the same way from a dark window, was dark.

#include <QFileDialog>

namespace vistrel {

class ThemedFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // `parent`'s theme, or the application's without a themed parent.
    explicit ThemedFileDialog(QWidget* parent, const QString& title = {});

    // A save dialog at `path` (a folder and proposed name) showing files of `filter`: the path
    // chosen, or an empty one when the user cancels.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& path,
                                const QString& filter = {});
    // An existing file (or files) from `folder`; empty when the user cancels.
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter = {});
    static QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter = {});
    // An existing folder, starting in `folder`; empty when the user cancels.
    static QString existingFolder(QWidget* parent, const QString& title, const QString& folder);
};

} // namespace vistrel
