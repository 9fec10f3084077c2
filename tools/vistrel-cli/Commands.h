#pragma once

#include <QStringList>

namespace vistrel::cli {

// Each command takes its own arguments (without the tool and command names) and answers the
// exit code; failures are thrown as CommandError.
int info(const QStringList& arguments);
int captions(const QStringList& arguments);
int frame(const QStringList& arguments);
int exportVideo(const QStringList& arguments);
int guide(const QStringList& arguments);
int sample(const QStringList& arguments);
int demo(const QStringList& arguments);
int ask(const QStringList& arguments);
// vistrel shot: this computer's screen (ShotCommand.cpp), or with --url a web page rendered
// headless (ShotUrlCommand.cpp).
int shot(const QStringList& arguments);
int shotFromURL(const QStringList& arguments);

} // namespace vistrel::cli
