#!/usr/bin/env python3
"""Checks the shipped translations: each .ts is what lupdate makes of the
code today (no English text changed or added without its translation), and
every message in it is translated, finished, and keeps its source's
placeholders (%1, %n) and its number of lines at most two.

usage: translations_check.py <repository> <scratch folder>"""
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

repo, scratch = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
scratch.mkdir(parents=True, exist_ok=True)
subprocess.run([repo / "scripts/update-translations", scratch], check=True)
faults = []
shipped = sorted((repo / "translations").glob("*/*.ts"))
if not shipped:
    faults.append("no translations")
for ts in shipped:
    name = ts.relative_to(repo / "translations")
    if (scratch / name).read_bytes() != ts.read_bytes():
        faults.append(f"{name}: out of date with the code; run scripts/update-translations")
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{ts.relative_to(repo / 'translations')} {name} {source!r}"
            if translation is None or not (translation.text or "").strip():
                faults.append(f"{where}: not translated")
                continue
            if translation.get("type"):
                faults.append(f"{where}: {translation.get('type')}")
            text = translation.text
            if sorted(re.findall(r"%\d|%n", source)) != sorted(re.findall(r"%\d|%n", text)):
                faults.append(f"{where}: placeholders differ in {text!r}")
            if text.count("\n") > max(1, source.count("\n")):
                faults.append(f"{where}: too many lines in {text!r}")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
