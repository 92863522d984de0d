#!/usr/bin/env python3
"""The information page in every catalogue's language, as the generator sets it.

Draws the pictures again with the generator's line listing (GW_ASSETS_DEBUG)
and reads each language's lines against its catalogue file, read here on its
own: every paragraph is there, word for word and in order; a word is broken
at a line's end only where the catalogue marks a hyphenation point; every
column holds lines. Then tesseract reads a few words of the English picture.

  info_lines_check.py GENERATOR TEXTS_DIR OUT_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

MARK = "|"
FORMULA = re.compile(r"\{\{([a-z_]+)\}\}|\{([a-z_]+)\}")
PARAGRAPHS = 7
# Words the English picture must show, as tesseract reads them.
ENGLISH_WORDS = ["Gravitational", "periastron", "pulsar", "measurements", "cumulative", "slider"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expected_words(text):
    """The words of a catalogue paragraph as the page sets them, marks kept:
    a formula within the line is {f}, glued to what touches it; one on a
    line of its own is {F}."""
    words = []
    pending_space = True
    at = 0
    for match in list(FORMULA.finditer(text)) + [None]:
        chunk = text[at:match.start()] if match else text[at:]
        if chunk:
            parts = chunk.split(" ")
            for i, part in enumerate(parts):
                if not part:
                    continue
                if i == 0 and not pending_space and words and words[-1] != "{F}":
                    words[-1] += part
                else:
                    words.append(part)
            pending_space = chunk.endswith(" ")
        if match is None:
            break
        if match.group(1):
            words.append("{F}")
            pending_space = True
        else:
            if not pending_space and words and words[-1] != "{F}":
                words[-1] += "{f}"
            else:
                words.append("{f}")
            pending_space = False
        at = match.end()
    return words


def listed_pages(generator, out):
    shutil.rmtree(out, ignore_errors=True)
    environment = dict(os.environ, GW_ASSETS_DEBUG="1", QT_QPA_PLATFORM="offscreen",
                       ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run([generator, str(out)], env=environment, capture_output=True, text=True)
    if run.returncode != 0:
        fail("the generator failed:\n" + run.stderr)
    pages = {}
    current = None
    for line in run.stderr.splitlines():
        if line.startswith("page "):
            current = line[5:].strip()
            pages[current] = []
        elif line.startswith("line ") and current is not None:
            head, _, shown = line.partition(": ")
            column = head.split()[2]
            pages[current].append((column, "[display]" in head, shown))
    return pages


def check_language(language, catalogue, lines):
    paragraphs = [catalogue["info.paragraph.%d" % i] for i in range(1, PARAGRAPHS + 1)]
    expected = []  # (word with marks, paragraph)
    for number, text in enumerate(paragraphs, 1):
        expected += [(word, number) for word in expected_words(text)]
    if not expected:
        fail(language + ": the catalogue's paragraphs hold no words")
    if not lines:
        fail(language + ": the generator listed no lines")
    for column in ("L", "R"):
        if not any(c == column for c, _, _ in lines):
            fail("%s: the %s column holds no line" % (language, column))

    # Walk the set lines and the catalogue's words side by side.
    index = 0
    breaks = 0
    carried = None  # the rest of a word hyphenated at the line before's end
    for number, (column, display, shown) in enumerate(lines):
        pieces = ["{F}"] if display else shown.split(" ")
        for position, piece in enumerate(pieces):
            if index >= len(expected):
                fail("%s: line %d shows more than the catalogue has: %r" % (language, number, piece))
            marked, paragraph = expected[index]
            plain = marked.replace(MARK, "")
            if carried is not None:
                if position != 0 or piece != carried:
                    fail("%s: line %d does not go on with %r" % (language, number, carried))
                carried = None
                index += 1
                continue
            if piece == plain:
                index += 1
                continue
            last = position == len(pieces) - 1
            if not (last and piece.endswith("-")):
                fail("%s: line %d shows %r where paragraph %d has %r" %
                     (language, number, piece, paragraph, plain))
            head = piece[:-1]
            # The head must end exactly at one of the word's marks.
            cut = None
            for i, c in enumerate(marked):
                if c == MARK and marked[:i].replace(MARK, "") in (head, head + "-"):
                    cut = i
            if cut is None:
                fail("%s: line %d breaks %r as %r, not at a marked point" %
                     (language, number, marked, piece))
            carried = marked[cut + 1:].replace(MARK, "")
            breaks += 1
    if carried is not None:
        fail(language + ": the last line ends in a broken word")
    if index != len(expected):
        fail("%s: the page stops at %r of paragraph %d" % (language, *expected[index]))
    print("%s: %d lines, %d words of %d paragraphs in order, %d words broken, each at a mark" %
          (language, len(lines), len(expected), PARAGRAPHS, breaks))


def check_english_picture(out):
    picture = Path(out) / "info-en.bmp"
    if not picture.exists():
        fail("no info-en.bmp")
    if shutil.which("tesseract") is None or shutil.which("convert") is None:
        fail("tesseract and convert (imagemagick) are needed")
    big = Path(out) / "info-en-2x.png"
    subprocess.run(["convert", str(picture), "-resize", "200%", str(big)], check=True)
    read = subprocess.run(["tesseract", str(big), "-", "-l", "eng"], capture_output=True,
                          text=True, check=True).stdout
    missing = [w for w in ENGLISH_WORDS if w not in read]
    if missing:
        fail("tesseract does not read %s on the English picture:\n%s" % (missing, read))
    print("info-en.bmp: tesseract reads " + ", ".join(ENGLISH_WORDS))


def main():
    generator, texts, out = sys.argv[1:4]
    catalogues = {p.stem: json.loads(p.read_text(encoding="utf-8"))
                  for p in sorted(Path(texts).glob("*.json"))}
    pages = listed_pages(generator, out)
    checked = 0
    for language, catalogue in catalogues.items():
        if not any(k.startswith("info.paragraph.") for k in catalogue):
            continue
        if language not in pages:
            fail(language + ": the generator drew no page")
        check_language(language, catalogue, pages[language])
        checked += 1
    if checked < 2 or "en" not in pages:
        fail("fewer than two languages checked (German and English): %d" % checked)
    check_english_picture(out)


if __name__ == "__main__":
    main()
