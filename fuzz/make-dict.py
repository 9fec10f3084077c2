#!/usr/bin/env python3
"""Writes fuzz/vistrel.dict: the keys and words the core's readers look for, and JSON and URL
tokens, so the fuzzers reach past the first unknown key. Run it when the documents grow."""
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent
keys = set()
for folder in ["project", "look", "inputs", "library", "engine"]:
    for path in (root / "VistrelCore" / folder).rglob("*.cpp"):
        text = path.read_text(encoding="utf-8")
        keys.update(re.findall(r'(?:\bu|QStringLiteral\(|QLatin1String\()"([A-Za-z][A-Za-z0-9_]{1,40})"', text))
tokens = ["{", "}", "[", "]", ":", ",", "\"", "null", "true", "false", "1e308", "-1", "NaN", "0.5", "1e7",
          "vistrel://", "?token=", "&caller=", "..", "/", "%2F"]
lines = ["# Keys and words of the documents the harnesses read: project, input log, brand kits,",
         "# presets, project types and recording scripts. Made by fuzz/make-dict.py."]
lines += ['"%s"' % key for key in sorted(keys)]
lines += ['"%s"' % token.replace("\\", "\\\\").replace('"', '\\"') for token in tokens]
(root / "fuzz" / "vistrel.dict").write_text("\n".join(lines) + "\n")
