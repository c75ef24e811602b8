#!/usr/bin/env python3
"""Gives the program's parts the names model/FormerNames.h lists, in a checkout or a branch.

    python3 scripts/rename_names.py [ROOT]

Renames files named after a former name, replaces former names as whole words in the
sources (C++, CMake, scripts, README), includes project headers with their folder
(`#include "model/GameModel.h"`), and renames the translation contexts and source paths
in translations/*.ts, keeping every translation. Class names are not replaced inside
string literals, where the same word may be a text the user reads ("Autosave failed");
the controls' names are, since they are the widgets' object names. A tree already renamed
is refused: one class's new name is another's former one.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
# The map comes with the script, so that a branch made before it can be renamed too.
MAP_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model", "FormerNames.h")
SKIP_DIRS = {".git", "build", "build-asan", "build-bench", "build-fuzz", "build-package", "corpus"}
SOURCE_EXT = {".cpp", ".h", ".txt", ".cmake", ".sh", ".py", ".md", ".in"}


def read_map():
    entries = []
    with open(MAP_FILE, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*\{"(\w+)",\s*"(\w+)",\s*(\w+)\},', line)
            if m:
                entries.append((m.group(1), m.group(2), m.group(3)))
    return entries


ENTRIES = read_map()
NAMES = {old: new for old, new, _ in ENTRIES}
# Class names that are words a text may use too ("Autosave failed"): inside string
# literals they stay as they are.
CODE_ONLY = {old for old, _, kind in ENTRIES if kind == "kType" and old.isalpha() and old.istitle()}
# Handlers lose their sender: `Pass1Click(Sender)` becomes `onPass()`.
HANDLERS = {old for old, _, kind in ENTRIES if kind == "kHandler"}
WORD = re.compile(r"\b(" + "|".join(sorted(map(re.escape, NAMES), key=len, reverse=True)) + r")\b")


def replace_words(text, in_string):
    def sub(m):
        name = m.group(1)
        if in_string and name in CODE_ONLY:
            return name
        return NAMES[name]
    return WORD.sub(sub, text)


def drop_sender(code):
    """`onPass(QObject* Sender = nullptr)` and `onPass(form->Pass1)` become `onPass()`."""
    new_handlers = {NAMES[h] for h in HANDLERS}
    pattern = re.compile(r"\b(" + "|".join(map(re.escape, new_handlers)) + r")\(([^()]*(?:\([^()]*\)[^()]*)*)\)")

    def sub(m):
        args = m.group(2)
        if "," in args:  # more than the sender: left to the reader
            return m.group(0)
        return m.group(1) + "()"
    return pattern.sub(sub, code)


def split_cpp(text):
    """Yields (segment, is_string) over C++ text; comments count as code."""
    i, n, start = 0, len(text), 0
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == '"':
            raw = i > 0 and text[i - 1] == "R"
            if start < i:
                yield text[start:i], False
            if raw:
                m = re.match(r'"([^(\s]*)\(', text[i:])
                end = text.find(")" + m.group(1) + '"', i) + len(m.group(1)) + 2
            else:
                end = i + 1
                while end < n and text[end] != '"':
                    end += 2 if text[end] == "\\" else 1
                end += 1
            yield text[i:end], True
            i = start = end
        elif c == "'" and not (i > 0 and text[i - 1].isalnum()):
            end = i + 1
            while end < n and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            i = end + 1
        else:
            i += 1
    if start < n:
        yield text[start:], False


def edit_history_names(text, rel):
    """Edit > Undo and Redo were `Undo1` and `Redo1` too, in the edit history's own class."""
    if rel.startswith("ui/edit/EditHistory."):
        text = re.sub(r"\b(Undo|Redo)1\b", r"\1Edit1", text)
    return re.sub(r"\b((?:h|editH)istory->)(Undo|Redo)1\b", r"\1\2Edit1", text)


def rename_cpp(text):
    # Include paths name files, whatever the kind of the name.
    text = re.sub(r'(#include ")([^"]+)"', lambda m: m.group(1) + replace_words(m.group(2), False) + '"', text)
    out = []
    for seg, is_string in split_cpp(text):
        out.append(replace_words(seg, is_string))
    return drop_sender("".join(out))


def project_files():
    for dirpath, dirnames, filenames in os.walk(ROOT):
        dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not d.startswith("build")]
        for name in filenames:
            yield os.path.join(dirpath, name)


def git(*args):
    return subprocess.run(["git", "-C", ROOT, *args], check=True, capture_output=True, text=True).stdout


def rename_files():
    """Moves each file whose base name is a former name; returns {old relpath: new relpath}."""
    moves = {}
    for path in project_files():
        base, ext = os.path.splitext(os.path.basename(path))
        if base in NAMES and ext in (".cpp", ".h"):
            rel = os.path.relpath(path, ROOT)
            moves[rel] = os.path.join(os.path.dirname(rel), NAMES[base] + ext)
    # Through temporary names, since one file's new name may be another's old one.
    for old in moves:
        git("mv", old, old + ".renaming")
    for old, new in moves.items():
        git("mv", old + ".renaming", new)
    return moves


def header_index():
    index = {}
    for path in project_files():
        if path.endswith(".h"):
            index.setdefault(os.path.basename(path), []).append(os.path.relpath(path, ROOT))
    return index


def folder_includes(text, rel, index):
    here = os.path.dirname(rel)

    def sub(m):
        name = m.group(1)
        base = os.path.basename(name)
        choices = index.get(base, [])
        same = [c for c in choices if os.path.dirname(c) == here]
        if "/" in name and name in choices:
            return m.group(0)
        target = same[0] if same else (choices[0] if len(choices) == 1 else None)
        if target is None:
            return m.group(0)
        return '#include "%s"' % target
    return re.sub(r'#include "([\w/.]+\.h)"', sub, text)


def rename_ts(text, moves):
    text = re.sub(r"<name>(\w+)</name>", lambda m: "<name>%s</name>" % NAMES.get(m.group(1), m.group(1)), text)

    def path(m):
        p = m.group(1)
        for old, new in moves.items():
            if p.endswith("/" + old):
                return 'filename="%s"' % (p[: -len(old)] + new)
        return m.group(0)
    return re.sub(r'filename="([^"]+)"', path, text)


def main():
    if os.path.exists(os.path.join(ROOT, "ui", "window", "MainWindow.h")):
        sys.exit("rename_names.py: %s has the new names already" % ROOT)
    moves = rename_files()
    index = header_index()
    for path in project_files():
        rel = os.path.relpath(path, ROOT)
        if rel in ("model/FormerNames.h", "scripts/rename_names.py"):
            continue
        ext = os.path.splitext(path)[1]
        if ext == ".ts":
            with open(path, encoding="utf-8") as f:
                old = f.read()
            new = rename_ts(old, moves)
        elif (ext in SOURCE_EXT and ext != ".txt") or os.path.basename(path) == "CMakeLists.txt":
            try:
                with open(path, encoding="utf-8") as f:
                    old = f.read()
            except UnicodeDecodeError:
                continue
            if ext in (".cpp", ".h"):
                new = folder_includes(rename_cpp(edit_history_names(old, rel)), rel, index)
            else:
                new = replace_words(old, False)
        else:
            continue
        if new != old:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    for old, new in moves.items():
        print("moved %s -> %s" % (old, new))


if __name__ == "__main__":
    main()
