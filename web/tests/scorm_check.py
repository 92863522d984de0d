"""The SCORM 1.2 package on a learning platform's side.

In a browser the caller has started (run): scorm-again's runtime (from
web/firefox/node_modules, put there by `npm ci`) as window.API of a launcher
page, which opens the package's launch file in a frame with the item's
parameters appended, as Moodle, ILIAS and itslearning do, and which at
LMSFinish makes a status still "not attempted" "completed", as SCORM 1.2
tells a platform to.
  - the manifest: well-formed XML, one SCO of type webcontent whose launch
    file and listed files are in the zip, and no schema named that the zip
    lacks;
  - at the launch: LMSInitialize, the status read, and for a first attempt
    "incomplete" set and committed; a status an earlier attempt left
    ("incomplete", "completed", "passed") is not set again; a student who
    only opens the page and leaves stays "incomplete";
  - nothing more before "zum Programm" and then a slider move, not even for
    a slider moved on the information page; then "completed" and a commit,
    once, and nothing where an earlier attempt is done already;
  - "Ende" and "Neu starten" keep the session: the page starts again in the
    same document (the information page, the slider at its start), and a
    second round sends nothing; one LMSInitialize in the whole run;
  - when the page goes, LMSFinish once, and nothing else;
  - a package made with --presets 'view=chart&fit=on&value=2,0E-12': the
    item's parameters, and the page opening in the chart view at 2E-12 with
    the fit display and no note, and there again after "Neu starten".
Run as `scorm_check.py --package-tool web/scorm_package.py`, without a
browser: the tool's presets in the item's parameters, encoded for an address
and escaped for XML, and refused with a message naming the fault for a name
the page does not take, a name given twice or one without a value.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zipfile
from urllib.parse import urlencode

HERE = os.path.dirname(os.path.abspath(__file__))
RUNTIME = os.path.join(HERE, "..", "firefox", "node_modules", "scorm-again", "dist", "scorm12.js")
PACKAGE_TOOL = os.path.join(HERE, "..", "scorm_package.py")
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
XSI = "{http://www.w3.org/2001/XMLSchema-instance}"

# The platform: scorm-again, each of its SCORM 1.2 functions wrapped to note
# every call of the SCO in order, with its arguments and what it returned.
# Its address names the launch file, the item's parameters and the status an
# earlier attempt left.
LAUNCHER = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Plattform</title>
<script src="scorm12.js"></script></head>
<body style="margin:0">
<iframe id="sco" width="1100" height="720" style="border:0"></iframe>
<script>
  const query = new URLSearchParams(location.search);
  const api = new Scorm12API({ logLevel: 5 });
  if (query.get('status')) api.loadFromJSON({ core: { lesson_status: query.get('status') } });
  window.calls = [];
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
                      'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    const real = api[name].bind(api);
    api[name] = (...args) => {
      // A status the SCO left untouched becomes "completed" as the session
      // ends, as SCORM 1.2 has the platform do.
      if (name === 'LMSFinish' && api.cmi.core.lesson_status === 'not attempted')
        api.cmi.core.lesson_status = 'completed';
      const result = real(...args);
      window.calls.push([name, ...args.map(String), String(result)]);
      return result;
    };
  }
  window.API = api;
  // The item's parameters after the launch address, as platforms append
  // them: after a '#' as they stand, otherwise as the address's query, or
  // its continuation where it has one.
  function launchAddress(href, parameters) {
    if (!parameters) return href;
    if (parameters[0] === '#') return href.includes('#') ? href : href + parameters;
    parameters = parameters.replace(/^[?&]+/, '');
    return href + (href.includes('?') ? '&' : '?') + parameters;
  }
  const frame = document.getElementById('sco');
  window.loads = 0;  // documents the frame loaded
  frame.addEventListener('load', () => { ++window.loads; });
  frame.src = launchAddress(query.get('launch'), query.get('parameters') || '');
</script>
</body></html>
"""


def manifest_launch(package, check):
    """The launch file of the package's one SCO and its item's parameters
    (None where it has none), after checking the manifest; None when there is
    nothing to launch."""
    with zipfile.ZipFile(package) as archive:
        names = set(archive.namelist())
        check("imsmanifest.xml" in names, "the package has imsmanifest.xml at its top (%s)"
              % sorted(names))
        if "imsmanifest.xml" not in names:
            return None
        try:
            root = ElementTree.fromstring(archive.read("imsmanifest.xml"))
        except ElementTree.ParseError as error:
            check(False, "imsmanifest.xml is well-formed XML: %s" % error)
            return None
    version = root.findtext(CP + "metadata/" + CP + "schemaversion")
    check(root.tag == CP + "manifest" and version == "1.2",
          "a content package manifest of SCORM 1.2 (%s, %r)" % (root.tag, version))
    # xsi:schemaLocation lists namespace and file in turn: each file must come along.
    schemas = [location for element in root.iter()
               for location in (element.get(XSI + "schemaLocation") or "").split()[1::2]]
    check(all(s in names for s in schemas),
          "every schema file the manifest names is in the zip (%s)" % schemas)
    organizations = root.find(CP + "organizations")
    default = organizations.get("default") if organizations is not None else None
    organization = [o for o in root.iter(CP + "organization") if o.get("identifier") == default]
    items = [i for o in organization for i in o.iter(CP + "item")]
    resources = {r.get("identifier"): r for r in root.iter(CP + "resource")}
    check(len(organization) == 1 and len(items) == 1 and
          items[0].get("identifierref") in resources,
          "the default organization has one item, and it names a resource (%s, %d items)"
          % (default, len(items)))
    if not items or items[0].get("identifierref") not in resources:
        return None
    resource = resources[items[0].get("identifierref")]
    href = resource.get("href")
    files = [f.get("href") for f in resource.iter(CP + "file")]
    check(resource.get("type") == "webcontent" and resource.get(ADLCP + "scormtype") == "sco",
          "the resource is a SCO of type webcontent (%s, %s)"
          % (resource.get("type"), resource.get(ADLCP + "scormtype")))
    check(href in names and href in files and all(f in names for f in files),
          "the launch file %r and every listed file %s are in the zip" % (href, files))
    return (href, items[0].get("parameters")) if href in names else None


def make_package(single, out, presets=None):
    """scorm_package.py as a teacher runs it: (exit code, its messages)."""
    command = [sys.executable, PACKAGE_TOOL, "--single", single, "--version", "1.0", "--out", out]
    if presets is not None:
        command += ["--presets", presets]
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stderr


# --- In a browser -----------------------------------------------------------

# Where the status stands at each step, by the status an earlier attempt left
# (None: the first attempt): what the page sends at the launch after reading
# it, what "zum Programm" and a slider move send, and the status at the end.
SET_INCOMPLETE = [("LMSSetValue", "cmi.core.lesson_status", "incomplete", "true"),
                  ("LMSCommit", "", "true")]
SET_COMPLETED = [("LMSSetValue", "cmi.core.lesson_status", "completed", "true"),
                 ("LMSCommit", "", "true")]
ATTEMPTS = [
    (None, "not attempted", SET_INCOMPLETE, SET_COMPLETED, "completed"),
    ("incomplete", "incomplete", [], SET_COMPLETED, "completed"),
    ("completed", "completed", [], [], "completed"),
    ("passed", "passed", [], [], "passed"),
]


class Platform:
    """The launcher page in the driver's window, the package unpacked beside
    it, on a local server."""

    def __init__(self, driver, check, package, server_class):
        self.driver, self.check = driver, check
        self.folder = tempfile.mkdtemp(prefix="gw-scorm-")
        self.server = None
        with zipfile.ZipFile(package) as archive:
            archive.extractall(os.path.join(self.folder, "paket"))
        shutil.copyfile(RUNTIME, os.path.join(self.folder, "scorm12.js"))
        with open(os.path.join(self.folder, "plattform.html"), "w", encoding="utf-8") as f:
            f.write(LAUNCHER)
        self.server = server_class(self.folder)

    def close(self):
        self.driver.switch_to.default_content()
        if self.server:
            self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def launch(self, launch, status=None):
        """Opens the launcher for `launch` (href, parameters); True once the
        page has started in its frame."""
        href, parameters = launch
        query = {"launch": "paket/" + href}
        if parameters:
            query["parameters"] = parameters
        if status:
            query["status"] = status
        self.driver.get(self.server.url + "plattform.html?" + urlencode(query))
        deadline = time.monotonic() + 6
        state = None
        while state is None and time.monotonic() < deadline:
            state = self.in_frame("return document.documentElement.dataset.ready || null")
            time.sleep(0.02)
        self.check(state == "true", "the package's page starts in the platform's frame "
                   "(earlier status %s): %s" % (status, state))
        return state == "true"

    def calls(self):
        return [tuple(c) for c in self.driver.execute_script("return window.top.calls")]

    def held(self):
        return self.driver.execute_script("return window.API.cmi.core.lesson_status")

    def in_frame(self, script, *args):
        self.driver.switch_to.frame(self.driver.find_element("id", "sco"))
        try:
            return self.driver.execute_script(script, *args)
        finally:
            self.driver.switch_to.default_content()

    def keys(self, *keys):
        """The keys to ScrollBar1, with the focus on it."""
        self.driver.switch_to.frame(self.driver.find_element("id", "sco"))
        try:
            self.driver.execute_script("document.getElementById('ScrollBar1').focus()")
            for key in keys:
                self.driver.switch_to.active_element.send_keys(key)
        finally:
            self.driver.switch_to.default_content()

    def wait_in_frame(self, script, seconds=3):
        deadline = time.monotonic() + seconds
        while True:
            value = self.in_frame(script)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.02)

    def leave(self):
        """The platform leaves the page: the calls once LMSFinish came or a
        moment passed."""
        before = len(self.calls())
        self.driver.execute_script("document.getElementById('sco').src = 'about:blank'")
        deadline = time.monotonic() + 5
        while len(self.calls()) == before and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(0.1)
        return self.calls()


# The page's state, read in its frame: the view, the end screen, the slider,
# the fit display, the notes, and a mark set before, which a new document
# would not have.
STATE = """
  const $ = (id) => document.getElementById(id);
  return {chart: $('Form1').classList.contains('chart-view'), form: !$('Form1').hidden,
          end: !$('end-screen').hidden, position: Number($('ScrollBar1').value),
          fit: document.documentElement.dataset.fit === 'on' && !$('Label6').hidden &&
               !$('Image3').hidden && $('Label6').textContent !== '',
          notes: !$('preset-notes').hidden, mark: window.gwMark === 1,
          search: location.search};"""


def end_and_restart(platform, check, where):
    """"Ende", then "Neu starten" on the end screen: the state after each."""
    platform.in_frame("window.gwMark = 1; document.getElementById('Button3').click()")
    ended = platform.wait_in_frame("return !document.getElementById('end-screen').hidden")
    check(ended, "%s: Ende shows the end screen in the platform's frame" % where)
    platform.in_frame("document.getElementById('restart').click()")
    time.sleep(0.2)
    return platform.in_frame(STATE)


def first_attempt_with_restart(platform, launch, check):
    """The first attempt through "Ende" and "Neu starten" and a second round."""
    if not platform.launch(launch):
        return
    from selenium.webdriver.common.keys import Keys
    initialize = [("LMSInitialize", "", "true"),
                  ("LMSGetValue", "cmi.core.lesson_status", "not attempted")] + SET_INCOMPLETE
    check(platform.calls() == initialize,
          "the launch initialises, reads the status, sets incomplete and commits: %s"
          % platform.calls())
    check(platform.held() == "incomplete", "the platform holds %r after the launch"
          % platform.held())
    start = platform.in_frame(STATE)

    # A slider move on the information page, then the chart alone.
    platform.keys(Keys.END)
    early = platform.calls()
    platform.in_frame("document.getElementById('Button4').click()")
    shown = platform.calls()
    platform.keys(Keys.HOME, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)  # two moves at least
    check(early == initialize, "a slider move on the information page reports nothing: %s"
          % early[len(initialize):])
    check(shown == initialize, "zum Programm alone reports nothing: %s" % shown[len(initialize):])
    completed = initialize + SET_COMPLETED
    check(platform.calls() == completed,
          "then a slider move reports completed, once, and commits: %s"
          % platform.calls()[len(initialize):])

    # "Ende" and "Neu starten": the program as at the launch, in the same
    # document and session; a second round sends nothing.
    loads = platform.driver.execute_script("return window.loads")
    again = end_and_restart(platform, check, "first attempt")
    check(again["form"] and not again["end"] and not again["chart"] and
          again["position"] == start["position"] and again["mark"] and
          platform.driver.execute_script("return window.loads") == loads,
          "Neu starten shows the information page with the slider at %d, in the same "
          "document: %s" % (start["position"], again))
    platform.in_frame("document.getElementById('Button4').click()")
    platform.keys(Keys.PAGE_UP, Keys.ARROW_RIGHT)
    check(platform.in_frame(STATE)["chart"] and platform.calls() == completed,
          "after Neu starten, zum Programm and slider moves send nothing: %s"
          % platform.calls()[len(completed):])

    calls = platform.leave()
    check(calls == completed + [("LMSFinish", "", "true")],
          "leaving the page calls LMSFinish, and nothing else was sent: %s"
          % calls[len(completed):])
    check([c[0] for c in calls].count("LMSInitialize") == 1,
          "one LMSInitialize in the whole session: %s" % [c[0] for c in calls])
    check(platform.held() == "completed", "the platform holds %r at the end" % platform.held())


def attempts(platform, launch, check):
    """Each row of ATTEMPTS through "zum Programm" and a slider move; and a
    first attempt that only opens the page."""
    from selenium.webdriver.common.keys import Keys
    for earlier, read, at_launch, at_move, final in ATTEMPTS:
        where = "earlier status %s" % earlier
        if not platform.launch(launch, earlier):
            continue
        initialize = [("LMSInitialize", "", "true"),
                      ("LMSGetValue", "cmi.core.lesson_status", read)] + at_launch
        check(platform.calls() == initialize, "%s: the launch sends %s" % (where, platform.calls()))
        platform.in_frame("document.getElementById('Button4').click()")
        platform.keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        check(platform.calls() == initialize + at_move,
              "%s: zum Programm and slider moves send %s" % (where, platform.calls()[len(initialize):]))
        calls = platform.leave()
        check(calls == initialize + at_move + [("LMSFinish", "", "true")] and
              platform.held() == final,
              "%s: LMSFinish at the end, the platform holding %r: %s"
              % (where, platform.held(), calls[len(initialize):]))
    if platform.launch(launch):
        calls = platform.leave()
        check(calls[-1:] == [("LMSFinish", "", "true")] and platform.held() == "incomplete",
              "a student who only opens the page leaves it %r: %s" % (platform.held(), calls))


PRESETS = "view=chart&fit=on&value=2,0E-12"


def presets_package(platform, launch, check):
    """The package made with PRESETS: opened with them, and there again after
    "Neu starten"."""
    if launch[1] != "?view=chart&fit=on&value=2%2C0E-12":
        check(False, "the item carries the presets: %r" % (launch[1],))
        return
    if not platform.launch(launch):
        return
    state = platform.in_frame(STATE)
    check(state["search"] == launch[1] and state["chart"] and state["fit"] and
          state["position"] == 2000 and not state["notes"],
          "the page opens with the item's parameters in the chart view at 2000 with the fit "
          "display and no note: %s" % state)
    from selenium.webdriver.common.keys import Keys
    platform.keys(Keys.PAGE_UP)
    again = end_and_restart(platform, check, "with presets")
    check(again["chart"] and again["fit"] and again["position"] == 2000 and again["mark"],
          "Neu starten starts in the chart view again, at 2000 with the fit display: %s" % again)
    platform.leave()


def run(driver, check, package, server_class):
    if not os.path.exists(RUNTIME):
        check(False, "scorm-again is installed (%s; npm ci in web/firefox)" % RUNTIME)
        return
    launch = manifest_launch(package, check)
    if not launch:
        return
    check(launch[1] is None, "the build's package launches the plain page (%r)" % (launch[1],))
    platform = Platform(driver, check, package, server_class)
    try:
        first_attempt_with_restart(platform, launch, check)
        attempts(platform, launch, check)
    finally:
        platform.close()

    folder = tempfile.mkdtemp(prefix="gw-scorm-presets-")
    try:
        with zipfile.ZipFile(package) as archive:
            single = archive.extract(launch[0], folder)
        with_presets = os.path.join(folder, "mit-voreinstellungen.zip")
        code, messages = make_package(single, with_presets, PRESETS)
        check(code == 0, "scorm_package.py --presets %r: %s" % (PRESETS, messages))
        preset_launch = manifest_launch(with_presets, check) if code == 0 else None
        if preset_launch:
            platform = Platform(driver, check, with_presets, server_class)
            try:
                presets_package(platform, preset_launch, check)
            finally:
                platform.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# --- Without a browser: the package tool's presets -------------------------

# The presets as a teacher writes them, and the item's parameters they give
# (None: no parameters attribute).
GOOD_PRESETS = [
    (None, None),
    ("", None),
    ("view=chart&fit=on&lang=en", "?view=chart&fit=on&lang=en"),
    ("?value=2,423E-12&profile=projector", "?value=2%2C423E-12&profile=projector"),
    ("value=2%2C423E-12", "?value=2%2C423E-12"),
    # A '+' stays a '+', as the page reads its address.
    ("value=2.0E+12", "?value=2.0E%2B12"),
    ("lang=de&&view=info", "?lang=de&view=info"),
    ('view=chart"<&fit=on', "?view=chart%22%3C&fit=on"),
]
# Presets the tool refuses, and what its message must name.
BAD_PRESETS = [
    ("colour=red", ["colour", "lang, view, value, profile, fit, answer"]),
    ("view=chart&View=chart", ["'View'"]),
    ("fit=on&fit=off", ["'fit'", "twice"]),
    ("view", ["'view'", "no value"]),
    ("view=chart&value=", ["'value'", "no value"]),
]


def check_package_tool(check):
    folder = tempfile.mkdtemp(prefix="gw-scorm-tool-")
    try:
        single = os.path.join(folder, "seite.html")
        with open(single, "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html><title>Seite</title>")
        for number, (presets, parameters) in enumerate(GOOD_PRESETS):
            out = os.path.join(folder, "gut%d.zip" % number)
            code, messages = make_package(single, out, presets)
            check(code == 0, "--presets %r is taken: %s" % (presets, messages))
            if code != 0:
                continue
            launch = manifest_launch(out, check)
            with zipfile.ZipFile(out) as archive:
                text = archive.read("imsmanifest.xml").decode("utf-8")
            written = ' parameters="%s"' % parameters.replace("&", "&amp;") if parameters else None
            check(launch == ("seite.html", parameters) and
                  (written in text if written else " parameters=" not in text),
                  "--presets %r gives the item %s: %s" % (presets, written, launch))
        for number, (presets, named) in enumerate(BAD_PRESETS):
            out = os.path.join(folder, "schlecht%d.zip" % number)
            code, messages = make_package(single, out, presets)
            check(code != 0 and all(n in messages for n in named) and not os.path.exists(out),
                  "--presets %r is refused, naming %s: %d %s"
                  % (presets, named, code, messages.strip().splitlines()[-1:]))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if sys.argv[1:2] != ["--package-tool"] or len(sys.argv) != 3:
        sys.exit("usage: scorm_check.py --package-tool SCORM_PACKAGE_PY")
    PACKAGE_TOOL = sys.argv[2]
    sys.path.insert(0, HERE)
    import page_check  # noqa: E402
    tally = page_check.Tally()
    check_package_tool(tally.check)
    tally.finish()
