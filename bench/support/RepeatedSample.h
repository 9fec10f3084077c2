#pragma once

// The sample recording's project and input log with every timed record (cursor, clicks, keys,
// transcript words) repeated until `seconds` are filled, and the automatic zooms rebuilt: a long
// take for the benchmarks of the editor and the assistant.

#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/recording/SampleProject.h"

#include <QUuid>

#include <vector>

namespace vistrel::bench {

inline SampleProject::Contents repeatedSample(double seconds) {
    const SampleProject::Contents sample = SampleProject::build(RecordingPreset());
    SampleProject::Contents repeated = sample;
    const double length = sample.project.sourceDuration;
    repeated.log.cursor.clear();
    repeated.log.clicks.clear();
    repeated.log.keys.clear();
    std::vector<Transcript::Word> words;
    for (double offset = 0; offset + length <= seconds; offset += length) {
        for (CursorSample sample2 : sample.log.cursor) {
            sample2.t += offset;
            repeated.log.cursor.push_back(sample2);
        }
        for (ClickEvent click : sample.log.clicks) {
            click.t += offset;
            repeated.log.clicks.push_back(click);
        }
        for (KeyEvent key : sample.log.keys) {
            key.t += offset;
            repeated.log.keys.push_back(key);
        }
        if (sample.project.transcript) {
            for (Transcript::Word word : sample.project.transcript->words) {
                word.id = QUuid::createUuid();
                word.start += offset;
                word.end += offset;
                words.push_back(word);
            }
        }
    }
    repeated.project.sourceDuration = seconds;
    if (repeated.project.transcript) repeated.project.transcript->words = std::move(words);
    ZoomEngine::rebuild(repeated.project, repeated.log);
    return repeated;
}

} // namespace vistrel::bench
