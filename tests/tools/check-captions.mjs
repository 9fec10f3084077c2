// Parses the caption files written by caption_samples with independent SRT and WebVTT parsers
// and compares their cues with the lines they were made from. Exits non-zero on any difference.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { parseSync } = require('subtitle');
const { WebVTTParser } = require('webvtt-parser');

const folder = process.argv[2];
const lines = JSON.parse(readFileSync(join(folder, 'lines.json'), 'utf8'));
const problems = [];
const expectEqual = (what, actual, expected) => {
  if (actual !== expected) problems.push(`${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
};
const expectTime = (what, actualSeconds, expectedSeconds) => {
  if (!(Math.abs(actualSeconds - expectedSeconds) <= 0.0011))
    problems.push(`${what}: got ${actualSeconds} s, expected ${expectedSeconds} s`);
};
const folded = (text) => text.replace(/\r\n|[\r\n]/g, ' ');

if (lines.length < 5) problems.push(`the sample made only ${lines.length} lines`);

const srtCues = parseSync(readFileSync(join(folder, 'sample.srt'), 'utf8')).filter((node) => node.type === 'cue');
expectEqual('SRT cue count', srtCues.length, lines.length);
srtCues.forEach((cue, i) => {
  const line = lines[i] ?? { start: NaN, end: NaN, text: '' };
  expectTime(`SRT cue ${i + 1} start`, cue.data.start / 1000, line.start);
  expectTime(`SRT cue ${i + 1} end`, cue.data.end / 1000, line.end);
  let text = folded(line.text);
  while (text.includes('-->')) text = text.replaceAll('-->', '->');
  // A word joiner follows each "<" so that players that read tags keep "<Enter>" as text; it
  // draws as nothing, so the cue reads as the line.
  expectEqual(`SRT cue ${i + 1} text`, cue.data.text.replaceAll('<\u2060', '<'), text);
});

const vtt = new WebVTTParser().parse(readFileSync(join(folder, 'sample.vtt'), 'utf8'), 'subtitles');
for (const error of vtt.errors) problems.push(`WebVTT line ${error.line}: ${error.message}`);
expectEqual('WebVTT cue count', vtt.cues.length, lines.length);
vtt.cues.forEach((cue, i) => {
  const line = lines[i] ?? { start: NaN, end: NaN, text: '' };
  expectTime(`WebVTT cue ${i + 1} start`, cue.startTime, line.start);
  expectTime(`WebVTT cue ${i + 1} end`, cue.endTime, line.end);
  const decoded = cue.text.replaceAll('&lt;', '<').replaceAll('&gt;', '>').replaceAll('&amp;', '&');
  expectEqual(`WebVTT cue ${i + 1} text`, decoded, folded(line.text));
});

if (problems.length > 0) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log(`${lines.length} cues read back from SRT and WebVTT`);
