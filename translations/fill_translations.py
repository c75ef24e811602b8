#!/usr/bin/env python3
"""Lists the texts a .ts file still lacks, or fills them from a table.

After `cmake --build build --target update_translations` new texts stand unfinished in
every pebbler_<lang>.ts. To translate many at once without Qt Linguist:

  translations/fill_translations.py --list                 # every unfinished text, as JSON
  translations/fill_translations.py table.json             # fill them in
  translations/fill_translations.py --replace table.json   # also mend finished ones

The table is a list of objects with the keys "context", "source", optionally "comment"
(the disambiguation lupdate keeps), and one key per language code ("de", "ja", ...) with
its translation. Only unfinished entries are filled; an entry the table lacks stays
unfinished, so `ctest -R translations.complete` still names it. With --replace, a
finished entry the table names takes the table's translation too.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent


def ts_files():
    return sorted(HERE.glob("pebbler_*.ts"))


def language(path):
    return path.stem[len("pebbler_"):]


def unfinished(root):
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            if tr is not None and tr.get("type") == "unfinished":
                yield name, message, tr


def entries(root, everything):
    if not everything:
        yield from unfinished(root)
        return
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            if tr is not None and tr.get("type") not in ("vanished", "obsolete"):
                yield name, message, tr


def key(context, message):
    return (context, message.findtext("source"), message.findtext("comment") or "")


def write(tree, path):
    # lupdate's own layout: its header, and quotes kept as entities it reads back alike.
    body = ET.tostring(tree.getroot(), encoding="unicode")
    body = re.sub(r">([^<]*)<", lambda m: ">" + m.group(1).replace("'", "&apos;")
                  .replace('"', "&quot;") + "<", body)
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n"
    path.write_text(text, encoding="utf-8")


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        seen = {}
        for path in ts_files():
            for context, message, _ in unfinished(ET.parse(path).getroot()):
                k = key(context, message)
                entry = seen.setdefault(k, {"context": k[0], "source": k[1]})
                if k[2]:
                    entry["comment"] = k[2]
                entry.setdefault("missing", []).append(language(path))
        json.dump(list(seen.values()), sys.stdout, ensure_ascii=False, indent=1)
        print()
        return 0
    replace = len(argv) == 3 and argv[1] == "--replace"
    if replace:
        argv = [argv[0], argv[2]]
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    table = {}
    for row in json.loads(Path(argv[1]).read_text(encoding="utf-8")):
        table[(row["context"], row["source"], row.get("comment", ""))] = row
    left = 0
    for path in ts_files():
        lang = language(path)
        tree = ET.parse(path)
        for context, message, tr in entries(tree.getroot(), replace):
            row = table.get(key(context, message))
            if row is None or not row.get(lang):
                if tr.get("type") == "unfinished":
                    left += 1
                continue
            tr.text = row[lang]
            tr.attrib.pop("type", None)
        write(tree, path)
    print(f"{left} texts left unfinished", file=sys.stderr)
    return 0 if left == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
