#!/usr/bin/env python3
"""Moves a language's untranslated texts out of its .ts file and the translations back in.

    translation-table.py export vistrel_ja.ts table.jsonl
        writes one JSON object per untranslated message:
        {"id", "context", "source", "comment", "plural", "where"}
    translation-table.py import vistrel_ja.ts table.jsonl answers.jsonl [answers.jsonl ...]
        reads {"id", "t"} lines (the ids of that table) and stores each "t" as the finished
        translation; a counted text ("plural": true) takes "t" for each of the language's forms.

Messages are matched by context, source and comment, so the .ts file may be refreshed by lupdate
between the two steps; an answer whose message has gone is reported and skipped.
"""

import json
import sys
import xml.etree.ElementTree as ET


def key(context, message):
    comment = message.findtext("comment") or ""
    return (context, message.findtext("source") or "", comment)


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message


def unfinished(message):
    translation = message.find("translation")
    if translation is None:
        return True
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return False
    return kind == "unfinished"


def export(ts_path, table_path):
    root = ET.parse(ts_path).getroot()
    count = 0
    with open(table_path, "w", encoding="utf-8") as out:
        for context, message in messages(root):
            if not unfinished(message):
                continue
            location = message.find("location")
            where = f"{location.get('filename')}:{location.get('line')}" if location is not None else ""
            row = {
                "id": count,
                "context": context,
                "source": message.findtext("source") or "",
                "comment": message.findtext("comment") or "",
                "plural": message.get("numerus") == "yes",
                "where": where,
            }
            out.write(json.dumps(row, ensure_ascii=False) + "\n")
            count += 1
    print(f"{count} untranslated texts written to {table_path}")


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line:
                try:
                    yield json.loads(line)
                except json.JSONDecodeError as error:
                    sys.exit(f"{path}:{number}: {error}")


def store(message, text):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    translation.attrib.pop("type", None)
    if message.get("numerus") == "yes":
        forms = translation.findall("numerusform") or [ET.SubElement(translation, "numerusform")]
        for form in forms:
            form.text = text
        translation.text = None
    else:
        translation.text = text


def import_answers(ts_path, table_path, answer_paths):
    tree = ET.parse(ts_path)
    by_key = {key(context, message): message for context, message in messages(tree.getroot())}
    table = {row["id"]: (row["context"], row["source"], row["comment"]) for row in read_lines(table_path)}
    stored = missing = 0
    for path in answer_paths:
        for answer in read_lines(path):
            wanted = table.get(answer.get("id"))
            message = by_key.get(wanted) if wanted else None
            text = answer.get("t")
            if message is None or not isinstance(text, str) or not text:
                print(f"{path}: no message for {answer}", file=sys.stderr)
                missing += 1
                continue
            store(message, text)
            stored += 1
    ET.indent(tree, space="    ")
    with open(ts_path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")
    print(f"{stored} translations stored, {missing} skipped")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "export":
        export(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 5 and sys.argv[1] == "import":
        import_answers(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        sys.exit(__doc__)
