#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz harnesses from the test fixtures.

usage: fuzz/make-seeds.py CORPUS_DIR

Each harness gets the fixture files of its format and the raw string literals of the tests of
its reader, so the seeds follow the tests as they change. Archives are made here: a package,
and the entries an archive must never unpack (escaping paths, links).
"""
import hashlib
import io
import pathlib
import re
import struct
import sys
import zipfile
import zlib

root = pathlib.Path(__file__).resolve().parent.parent
tests = root / "tests"
corpus = pathlib.Path(sys.argv[1])

RAW = re.compile(r'R"(?P<tag>[^(\s]*)\((?P<body>.*?)\)(?P=tag)"', re.S)
LINK = re.compile(r'"(vistrel://[^"\\]*)"')


def raw_strings(patterns):
    for pattern in patterns:
        for path in sorted(tests.glob(pattern)):
            for match in RAW.finditer(path.read_text(encoding="utf-8")):
                yield match.group("body").encode("utf-8")


def fixtures(name):
    for path in sorted((tests / "fixtures").rglob(name)):
        yield path.read_bytes()


def tiny_png():
    """A 2 by 1 picture with transparency, in the smallest form a PNG reader takes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"\x00" + bytes([255, 0, 0, 255, 0, 0, 255, 128])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 1, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def package_zip(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name)
            info.external_attr = mode << 16
            archive.writestr(info, data)
    return buffer.getvalue()


def archives():
    project = next(fixtures("project.json"), b"{}")
    inputs = next(fixtures("inputs.json"), b"{}")
    regular = 0o100644
    yield package_zip([("Demo.vistrel/", b"", 0o40755), ("Demo.vistrel/project.json", project, regular),
                       ("Demo.vistrel/inputs.json", inputs, regular)])
    yield package_zip([("Demo.vistrel/../escaped.json", project, regular)])
    yield package_zip([("/tmp/absolute.json", project, regular)])
    yield package_zip([("Demo.vistrel/link", b"/etc/passwd", 0o120777)])


def received_projects():
    """Each fixture project with each fixture log, and the far values a hostile one holds."""
    import json
    projects = [json.loads(p) for p in fixtures("project.json")] or [{}]
    logs = [json.loads(l) for l in fixtures("inputs.json")] or [{}]
    for project in projects:
        for log in logs:
            yield json.dumps({"project": project, "inputs": log}).encode("utf-8")
    far = {"x": 1e308, "y": -1e308}
    yield json.dumps({
        "project": {"sourceDuration": 4, "timeline": {"zooms": [
            {"range": {"start": 0, "end": 4}, "scale": 1e308, "focus": {"fixed": {"_0": far}}}]}},
        "inputs": {"cursor": [{"t": 0.1 * i, "x": 1e308, "y": -1e308, "shape": 0} for i in range(40)],
                   "clicks": [{"t": 1, "x": 1e308, "y": 0.5}], "keys": []},
    }).encode("utf-8")


seeds = {
    "project_document": [*fixtures("project.json"), b'{"id":0,"sourceDuration":1e7}',
                         *raw_strings(["core/project/*.cpp", "core/look/*.cpp"])],
    "input_log": [*fixtures("inputs.json"), *raw_strings(["core/inputs/InputLog*.cpp"]),
                  # The writer's own layout, which the file reader streams.
                  b'{\n    "clicks": [\n    ],\n    "cursor": [\n        {\n            "shape": 1,\n'
                  b'            "t": 0.5,\n            "x": 0.25,\n            "y": 0.75\n        },\n'
                  b'        {\n            "shape": 0,\n            "t": 1,\n            "x": -1.25e-7,\n'
                  b'            "y": 3\n        }\n    ],\n    "keys": [\n    ]\n}\n'],
    "frame_render": [*received_projects()],
    "brand_kit": [*raw_strings(["core/look/Brand*.cpp"])],
    "presets": [*raw_strings(["core/library/*.cpp"])],
    "archive": [*archives()],
    "recording_script": [*raw_strings(["core/inputs/RecordingScript*.cpp"])],
    "script_steps": [*raw_strings(["core/inputs/RecordingScript*.cpp", "app/recording/scripts/*.cpp"])],
    "picture": [*raw_strings(["app/studio/tools/BrandPanelTest.cpp"]), tiny_png()],
    "organize_record": [*fixtures("organize.json"), *raw_strings(["core/organize/*.cpp", "app/hub/Organiz*.cpp"])],
    "storage_reply": [*raw_strings(["core/sharing/*.cpp"]),
                      b'<?xml version="1.0"?><Error><Code>AccessDenied</Code><Message>Denied</Message></Error>',
                      b"<InitiateMultipartUploadResult><UploadId>abc</UploadId></InitiateMultipartUploadResult>"],
    "cloud_reply": [*raw_strings(["app/cloud/*.cpp"]),
                    b'{"video":{"id":"v","url":"https://w.example/v","title":"T","status":"ready",'
                    b'"visibility":"link","hasPassword":false,"allowComments":true,"allowDownload":false,'
                    b'"bytes":1,"duration":1.5,"views":2,"createdAt":"2026-01-01T00:00:00Z"},"partSize":5242880}'],
    "model_server_reply": [*raw_strings(["app/platform/LocalModelServerTest.cpp", "support/ChatTestServer.cpp"]),
                           b'{"choices":[{"message":{"content":"{\\"steps\\":[]}"}}]}',
                           b'data: {"choices":[{"delta":{"content":"Hi"}}]}\n\ndata: [DONE]\n\n',
                           b'{"data":[{"id":"llama3"}]}'],
    "desktop_entry": [b"[Desktop Entry]\nType=Application\nName=Editor\nName[ja]=\xe3\x82\xa8\n"
                      b"Exec=env A=1 \"/usr/bin/my editor\" %U\nStartupWMClass=Editor\n"],
    "remote_link": [m.encode("utf-8") for p in sorted(tests.rglob("*.cpp"))
                    for m in LINK.findall(p.read_text(encoding="utf-8"))],
}

for harness, items in seeds.items():
    folder = corpus / harness
    folder.mkdir(parents=True, exist_ok=True)
    for item in items or [b"{}"]:
        (folder / ("seed-" + hashlib.sha1(item).hexdigest()[:16])).write_bytes(item)
