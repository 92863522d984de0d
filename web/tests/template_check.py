#!/usr/bin/python3
"""The page's template against the window description, as the build weaves
them (assemble.py):
    template_check.py PAGE_FOLDER PAGE_GENERATOR
The template as it is gives every control of the description its element,
once, with its catalogue keys; a control the template leaves unmarked stands
where its mark would, after its sibling before it or first in its parent;
each way of breaking the agreement stops the build with its reason."""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import assemble  # noqa: E402

page, tool = sys.argv[1:3]
controls = json.loads(subprocess.run([tool, "page-controls"], check=True, capture_output=True,
                                     text=True).stdout)
with open(os.path.join(page, "index.html"), encoding="utf-8") as f:
    template = f.read()
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message)


# The template with every control's mark, as the build weaves it.
template = assemble.with_all_marks(template, controls)
woven = assemble.weave_controls(template, controls)
names = [c["name"] for c in controls]
marked = [name for kind, name in assemble.MARK.findall(template) if kind == "control"]
if sorted(marked) != sorted(names):
    fail("the marks name %s, the description %s" % (sorted(marked), sorted(names)))
# A mark taken out of the fully marked template comes back where it stood:
# the first child of a panel, a later sibling, and one of the window's.
for name in ("Label1", "Button3", "Label6", "Image3", "Edit1"):
    mark = "<!--control %s--><!--end %s-->" % (name, name)
    line = next((l for l in template.split("\n") if l.strip() == mark), None)
    if line is None:
        fail("%s's mark is not on a line of its own" % name)
        continue
    without = template.replace(line + "\n", "")
    restored = assemble.with_all_marks(without, controls)
    if name == "Edit1":
        # Its sibling before it is the scroll bar, whose slider description
        # the template puts between them: without its mark it comes first.
        expected = template.replace(line + "\n", "").replace(
            "<!--end ScrollBar1-->", "<!--end ScrollBar1-->\n" + line)
        if restored != expected:
            fail("Edit1 without its mark does not follow ScrollBar1 at once")
    elif restored != template:
        fail("%s without its mark does not come back to its place" % name)
if assemble.MARK.search(woven):
    fail("a mark is left in the page")
# Every control with an element of its own (a paint box paints on the
# picture beneath it), once; its caption's key with it.
with_element = [c for c in controls if c["open"]]
if len(with_element) < 15:
    fail("only %d controls with an element" % len(with_element))
for control in with_element:
    count = len(re.findall(r'\bid="%s"' % control["name"], woven))
    if count != 1:
        fail("%s has %d elements in the page" % (control["name"], count))
for attribute, key in (("text", "Button4.caption"), ("text", "Label3.caption"),
                       ("label", "Edit1.name"), ("title", "Button2.description")):
    if not re.search(r'\bdata-%s="%s"' % (attribute, re.escape(key)), woven):
        fail("no element names the key %s as its %s" % (key, attribute))

# Each row: what is done to the template, and what the build says.
label2 = "<!--control Label2--><!--end Label2-->"
label1 = "<!--control Label1--><!--end Label1-->"
broken = [
    ("a control left out", lambda t: t.replace(label2, ""), "Label2 has no place"),
    ("a name the description lacks", lambda t: t.replace("Label4-->", "Label9-->"),
     "'Label9' names no control"),
    ("a control's element written by hand",
     lambda t: t.replace("<!--control Button4--><!--end Button4-->",
                         '<button id="Button4">zum Programm</button>'),
     "writes the element of Button4 itself"),
    ("a control in the wrong parent",
     lambda t: t.replace(label2, "").replace("<!--control Panel2-->",
                                             label2 + "\n<!--control Panel2-->"),
     "Label2 stands in Form1"),
    ("siblings out of creation order",
     lambda t: t.replace(label1, "@").replace(label2, label1).replace("@", label2),
     "not in creation order"),
    ("a container without its end", lambda t: t.replace("<!--end Panel1-->", ""),
     "Panel1 has no end mark"),
    ("a control marked twice", lambda t: t.replace(label2, label2 + label2),
     "Label2 is marked twice"),
]
for what, change, reason in broken:
    changed = change(template)
    if changed == template:
        fail("%s: the template did not change" % what)
        continue
    try:
        assemble.weave_controls(changed, controls)
        fail("%s: the build went on" % what)
    except SystemExit as stop:
        if reason not in str(stop):
            fail("%s: the build stopped for another reason: %s" % (what, stop))
print("broken templates tried: %d" % len(broken))
sys.exit(1 if failures else 0)
