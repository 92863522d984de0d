#!/usr/bin/python3
"""The documents hold together: every relative link and picture of README.md
and docs/*.md names a file of the tree (and a heading of it, where the link
names one), the README shows its pictures as PNG files, no line of prose is
wider than 100 columns outside code blocks and tables, and no table cell
holds more than a few words.
    docs_check.py SOURCE_TREE"""
import os
import re
import sys
import unicodedata

WIDTH = 100
# A cell of a few words: the text a reader sees, link targets left out.
CELL = 60

root = sys.argv[1]
documents = [os.path.join(root, "README.md")]
docs = os.path.join(root, "docs")
documents += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
faults = []


def fault(path, number, text):
    faults.append("%s:%d: %s" % (os.path.relpath(path, root), number, text))


def anchor(heading):
    """The anchor a heading gets: lower case, letters, digits, spaces as
    hyphens, hyphens and underscores kept, everything else left out."""
    text = re.sub(r"`([^`]*)`", r"\1", heading.strip()).lower()
    kept = "".join(c for c in text
                   if c in " -_" or unicodedata.category(c)[0] in "LN")
    return kept.replace(" ", "-")


def lines_outside_code(path):
    """(number, line, in_code) for each line of the file."""
    in_code = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            fence = line.lstrip().startswith("```")
            yield number, line, in_code or fence
            if fence:
                in_code = not in_code


def headings(path):
    return {anchor(line.lstrip("#")) for _, line, code in lines_outside_code(path)
            if not code and re.match(r"#{1,6} ", line)}


LINK = re.compile(r"(!?)\[([^\]]*)\]\(([^)\s]+)\)")
links = pictures = 0
readme_pictures = []
for path in documents:
    if not os.path.isfile(path):
        fault(path, 0, "the document is missing")
        continue
    # The prose and tables, code left out, as one text, so that a link whose
    # words run over a line's end is found too.
    prose = []
    for number, line, code in lines_outside_code(path):
        prose.append("" if code else line)
        if code:
            continue
        table = line.lstrip().startswith("|")
        if not table and len(line) > WIDTH:
            fault(path, number, "a line of prose of %d columns (at most %d)" % (len(line), WIDTH))
        if table:
            for cell in line.strip().strip("|").split("|"):
                seen = LINK.sub(lambda m: m.group(2), cell).strip()
                if len(seen) > CELL:
                    fault(path, number, "a table cell of %d characters (at most %d): %s"
                          % (len(seen), CELL, seen[:40] + "..."))
    text = "\n".join(prose)
    for match in LINK.finditer(text):
        picture, target = match.group(1), match.group(3)
        number = text.count("\n", 0, match.start()) + 1
        if re.match(r"[a-z][a-z0-9+.-]*:", target):
            continue  # an address of the web, not of the tree
        links += 1
        name, _, heading = target.partition("#")
        aimed = os.path.normpath(os.path.join(os.path.dirname(path), name)) if name else path
        if not os.path.exists(aimed):
            fault(path, number, "a link to %s, which does not exist" % target)
            continue
        if heading and aimed.endswith(".md") and heading not in headings(aimed):
            fault(path, number, "a link to %s, whose heading does not exist" % target)
        if picture:
            pictures += 1
            if path == documents[0]:
                readme_pictures.append((number, aimed))

# The README's pictures: there are some, and each is a PNG file.
if not readme_pictures:
    fault(documents[0], 0, "the README shows no picture")
for number, picture in readme_pictures:
    with open(picture, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            fault(documents[0], number, "%s is not a PNG file" % os.path.relpath(picture, root))
# A check that found nothing to check has checked nothing.
if len(documents) < 2 or links < 5:
    fault(documents[0], 0, "only %d documents and %d relative links found" % (len(documents), links))

if faults:
    print("\n".join(faults))
    print("FAIL: %d faults in the documents" % len(faults))
    sys.exit(1)
print("PASS: %d documents, %d relative links (%d pictures) resolve; lines and cells are short"
      % (len(documents), links, pictures))
