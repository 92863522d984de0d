"""The AT-SPI client of atspi_test.sh: reads the running program as a screen
reader does and drives the slider with real key presses (xdotool).
Usage: atspi_client.py LANGUAGE (de or en: the texts the program must show)."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "gravitationswellen"

# The texts each language's window hands a screen reader; the information
# page is German in both.
TEXTS = {
    "de": {
        "info": "Info", "end": "Ende", "to_program": "zum Programm",
        "slider": "Periastron Delay dP/dt", "value_box": "Wert von dP/dt",
        "panel": "Informationsseite", "chart": "Diagramm", "page": "Text der Informationsseite",
        "chart_parts": ["Jahre von 1974 bis 2013", "Verschiebung in Sekunden",
                        "29 Messpunkte von 1974 bis 2013",
                        "Vorhersage der Allgemeinen Relativitätstheorie", "blaue Kurve"],
        "at_end": "4,003 mal 10 hoch minus 12 Sekunden pro Sekunde.",
        "at_2423": ["2,423 mal 10 hoch minus 12 Sekunden pro Sekunde.",
                    "im quadratischen Mittel 0,15 Sekunden von den 29 Messpunkten ab",
                    "überwiegend über ihnen"],
        "page_lines": [
            "Indirekter Nachweis von Gravitationswellen im Binärsystem PSR",
            "ein Lernprogramm",
            "Neutronensternen, die einander auf stark elliptischen Bahnen umkreisen, ein Umlauf dauert 7,752 Stunden",
            "strahlen die beiden Sterne Gravitationswellen ab",
            "heißt Periastron. Weil die Umlaufdauer abnimmt",
            "lässt durch Delta T kumuliert gleich ein halb mal Delta T U mal N Quadrat. Dabei ist Delta T U",
            "Mit Delta T U gleich T Punkt mal T U und N gleich t durch T U wird daraus",
            "Mit einem Schieberegler lässt sich der Parameter T Punkt so lange verändern",
            "Bestimmung der Periastron-Verzögerung, englisch periastron delay, des Pulsars",
        ],
        "formula_over_time": "Delta T kumuliert gleich ein halb mal T Punkt durch T U mal t Quadrat",
    },
    "en": {
        "info": "Info", "end": "Exit", "to_program": "To the program",
        "slider": "Periastron Delay dP/dt", "value_box": "Value of dP/dt",
        "panel": "Information page", "chart": "Chart", "page": "Text of the information page",
        "chart_parts": ["years from 1974 to 2013", "shift in seconds",
                        "29 measured points from 1974 to 2013",
                        "prediction of general relativity", "blue curve"],
        "at_end": "4.003 times 10 to the minus 12 seconds per second.",
        "at_2423": ["2.423 times 10 to the minus 12 seconds per second.",
                    "deviation of the blue curve from the 29 measured points is 0.15 seconds",
                    "lies mostly above them"],
        "page_lines": [
            "Indirect Detection of Gravitational Waves in the Binary System PSR",
            "a teaching program",
            "two neutron stars that orbit each other on highly elliptical paths, one orbit takes 7.752 hours",
            "the two stars radiate gravitational waves",
            "is called the periastron. Because the orbital period decreases",
            "approximated by Delta T cumulative equals one half times Delta T orb times N squared. Here Delta T orb",
            "With Delta T orb equals T dot times T orb and N equals t over T orb this gives",
            "With a slider, the parameter T dot can be changed",
            "determine the periastron delay of the pulsar",
        ],
        "formula_over_time": "Delta T cumulative equals one half times T dot over T orb times t squared",
    },
}
if len(sys.argv) != 2 or sys.argv[1] not in TEXTS:
    print("usage: atspi_client.py " + "|".join(TEXTS), file=sys.stderr)
    sys.exit(2)
T = TEXTS[sys.argv[1]]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the client's main loop deliver what arrived, for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == PROGRAM:
                return app
        time.sleep(0.1)
    fail("the program does not appear on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    fail("no accessible object named %r%s" % (name, "" if role is None else " of role " + str(role)))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def fresh(node):
    node.clearCache()
    return node


def wait_value(slider, value, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.1)
        current = fresh(slider).queryValue().currentValue
        if int(current) == value:
            return
    fail("the slider stands at %s, not %d" % (current, value))


def key(*args):
    subprocess.run(["xdotool", "key"] + list(args), check=True)


app = find_application()

print("--- names")
for name, role in [(T["info"], pyatspi.ROLE_PUSH_BUTTON), (T["end"], pyatspi.ROLE_PUSH_BUTTON),
                   (T["to_program"], pyatspi.ROLE_PUSH_BUTTON),
                   (T["slider"], pyatspi.ROLE_SPIN_BUTTON),
                   (T["value_box"], pyatspi.ROLE_TEXT), (T["panel"], pyatspi.ROLE_PANEL),
                   (T["chart"], pyatspi.ROLE_IMAGE),
                   (T["page"], pyatspi.ROLE_DOCUMENT_FRAME)]:
    node = find(app, name, role)
    print("%-28s %s" % (name, node.getRoleName()))

print("--- information page")
page = find(app, T["page"])
lines = text_of(page).split("\n")
# One excerpt per line, in reading order: heading, subtitle, paragraphs 1 to 7.
excerpts = T["page_lines"]
if len(lines) != len(excerpts):
    fail("the page has %d lines, not %d" % (len(lines), len(excerpts)))
for i, (line, excerpt) in enumerate(zip(lines, excerpts)):
    if excerpt not in line:
        fail("line %d lacks %r: %r" % (i, excerpt, line))
    for symbol in "|();":
        if symbol in line:
            fail("line %d shows %r: %r" % (i, symbol, line))
    print("%3d characters: %s ..." % (len(line), line[:60]))
formula = T["formula_over_time"]
if sum(line.count(formula) for line in lines) != 2:
    fail("the formula over time is not spoken twice")

print("--- chart")
chart = find(app, T["chart"])
for part in T["chart_parts"]:
    if part not in chart.description:
        fail("the chart's description lacks %r: %r" % (part, chart.description))
print(chart.description)

print("--- slider by keys")
events = []


def on_event(event):
    events.append((event.type, event.source.name if event.source else None))


kinds = ["object:property-change:accessible-value", "object:value-changed"]
pyatspi.Registry.registerEventListener(on_event, *kinds)
pump(0.5)

find(app, T["to_program"], pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
pump(0.5)
slider = find(app, T["slider"], pyatspi.ROLE_SPIN_BUTTON)
tabs = 0
while not fresh(slider).getState().contains(pyatspi.STATE_FOCUSED):
    if tabs == 5:
        fail("five Tabs do not reach the slider")
    key("Tab")
    tabs += 1
    pump(0.3)
print("slider focused after %d Tabs" % tabs)

key("End")
wait_value(slider, 4003)
if not text_of(fresh(slider)).startswith(T["at_end"]):
    fail("after End: %r" % text_of(slider))
key("Home")
wait_value(slider, 1003)
subprocess.run(["xdotool", "key", "--delay", "20", "--repeat", "142", "Next"], check=True)
wait_value(slider, 2423)
spoken = text_of(fresh(slider))
print("value %d, text: %s" % (slider.queryValue().currentValue, spoken))
for part in T["at_2423"]:
    if part not in spoken:
        fail("the text at 2423 lacks %r" % part)
pump(0.5)
counts = {kind: sum(1 for t, source in events if t == kind and source == slider.name) for kind in kinds}
for kind, count in counts.items():
    print("%-48s %d" % (kind, count))
if counts["object:property-change:accessible-value"] + counts["object:value-changed"] == 0:
    fail("no value-change event arrived from the slider")
print("ok: AT-SPI")
