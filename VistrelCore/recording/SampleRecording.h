#pragma once

// The script of the built-in sample recording: a made-up project-management application, Parq
// Projects, on a 1920 × 1200 screen, in which a pointer creates the project "Q4 product launch".
// The frames (drawn by the rendering layer) and the input log and narration made here follow
// the same times, so the editor's pointer, zooms and captions land on what the video shows.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Transcript.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace vistrel::SampleRecording {

inline constexpr int kPixelWidth = 1920;
inline constexpr int kPixelHeight = 1200;
inline constexpr int kFrameRate = 30;
inline constexpr int kFrameCount = 360;
inline constexpr double kDurationSeconds = 12;

inline const QString appName = QStringLiteral("Parq Projects");
inline const QString typedName = QStringLiteral("Q4 product launch");

// The moments the frames and the input log share, in seconds.
inline constexpr double kNewProjectClick = 1.6; // "+ New project" pressed until 1.8
inline constexpr double kDialogShown = 1.8;     // the "New project" dialog, until kDialogGone
inline constexpr double kNameFieldClick = 3.6;  // the name field takes the focus
inline constexpr double kTypingStart = 4.2;
inline constexpr double kTypingSeconds = 2.6; // one character every kTypingSeconds / 17
inline constexpr double kCreateClick = 8.6;   // "Create" pressed until kCreateReleased
inline constexpr double kCreateReleased = 8.8;
inline constexpr double kDialogGone = 8.9; // the new project listed from here on
inline constexpr double kSaveShortcut = 10.4;
// The save shortcut as the input monitor writes it.
inline const QString saveShortcut = QStringLiteral("Ctrl+S");

// The pointer at `seconds`, in pixels of the frame: eased moves between held positions. Before
// the start it is at its first position, after the end at its last.
QPointF pointerPosition(double seconds);

// How many characters of typedName the name field shows at `seconds`: none before typing
// starts, then one more at each typing event of the input log.
int typedCharacterCount(double seconds);

// The narration: three phrases split into words of 0.28 s, 0.32 s apart, each with a new id.
std::vector<Transcript::Word> transcriptWords();

// The input log: the pointer sampled 60 times a second from 0 to 12 s, three left clicks with
// the elements under them, a typing event per character and the save shortcut; positions and
// frames in fractions of the frame.
InputLog inputLog();

} // namespace vistrel::SampleRecording
