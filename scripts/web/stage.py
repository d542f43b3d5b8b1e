#!/usr/bin/env python3
"""Lays out the web game in one folder: the page, its script, wasm and data under names that
carry their build (so two builds' files can never be taken for one another), the manifest with
its icons, and the service worker that lists exactly this build's files.

usage: stage.py OUT LINKED_JS ICONS_DIR PAGE_DIR
"""
import hashlib
import json
import pathlib
import shutil
import sys

out, linked_js, icons, page = (pathlib.Path(a) for a in sys.argv[1:5])
linked = {ext: linked_js.with_suffix(ext) for ext in (".js", ".wasm", ".data")}

digest = hashlib.sha256()
for ext in (".js", ".wasm", ".data"):
    digest.update(linked[ext].read_bytes())
build = digest.hexdigest()[:12]

out.mkdir(parents=True, exist_ok=True)
for old in out.iterdir():
    if old.is_file():
        old.unlink()
names = {}
for ext, source in linked.items():
    names[ext] = f"quenvale.{build}{ext}"
    shutil.copyfile(source, out / names[ext])
for icon in sorted(icons.glob("icon-*.png")):
    shutil.copyfile(icon, out / icon.name)
shutil.copyfile(page / "manifest.webmanifest", out / "manifest.webmanifest")

# The loader asks for "quenvale.wasm" and "quenvale.data"; the page maps them to this build's.
located = {"quenvale.wasm": names[".wasm"], "quenvale.data": names[".data"]}
html = (page / "index.html").read_text(encoding="utf-8")
html = (html.replace("__FILES__", json.dumps(located)).replace("__SCRIPT__", names[".js"])
        .replace("__DATA__", names[".data"]))
(out / "index.html").write_text(html, encoding="utf-8")

files = sorted(p.name for p in out.iterdir() if p.is_file())
# The worker's cache is named after every file it keeps, the page's too: any change to any
# of them makes a new worker, which the browser installs on the next visit.
worker = (page / "sw.js").read_text(encoding="utf-8")
whole = hashlib.sha256(worker.encode())
for name in files:
    whole.update(name.encode() + b"\0" + (out / name).read_bytes())
worker = worker.replace("__BUILD__", whole.hexdigest()[:12]).replace("__FILES__", json.dumps(files))
(out / "sw.js").write_text(worker, encoding="utf-8")
print(f"build {build}: {', '.join(files + ['sw.js'])}")
