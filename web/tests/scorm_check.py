"""The SCORM 1.2 package on a learning platform's side, in a browser the
caller has started: scorm-again's runtime (from web/firefox/node_modules, put
there by `npm ci`) as window.API of a launcher page, which opens the package's
launch file in a frame, as Moodle, ILIAS and itslearning do.
  - the manifest: well-formed XML, one SCO of type webcontent whose launch
    file and listed files are in the zip;
  - the launch: the page starts in the frame and calls LMSInitialize;
  - nothing is set before "zum Programm" and then a slider move, not even
    for a slider moved on the information page;
  - then exactly cmi.core.lesson_status = "completed" and a commit, once;
  - when the page goes, LMSFinish, and no other call that sets anything.
"""
import os
import shutil
import tempfile
import time
import xml.etree.ElementTree as ElementTree
import zipfile

from selenium.webdriver.common.keys import Keys

RUNTIME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "firefox",
                       "node_modules", "scorm-again", "dist", "scorm12.js")
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"

# The platform: scorm-again, each of its SCORM 1.2 functions wrapped to note
# every call of the SCO in order, with its arguments and what it returned.
LAUNCHER = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Plattform</title>
<script src="scorm12.js"></script></head>
<body style="margin:0">
<iframe id="sco" width="1100" height="720" style="border:0"></iframe>
<script>
  const api = new Scorm12API({ logLevel: 5 });
  window.calls = [];
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
                      'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    const real = api[name].bind(api);
    api[name] = (...args) => {
      const result = real(...args);
      window.calls.push([name, ...args.map(String), String(result)]);
      return result;
    };
  }
  window.API = api;
  document.getElementById('sco').src = new URLSearchParams(location.search).get('launch');
</script>
</body></html>
"""


def manifest_launch(package, check):
    """The launch file of the package's one SCO, after checking the manifest;
    None when there is none to launch."""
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
    return href if href in names else None


def run(driver, check, package, server_class):
    if not os.path.exists(RUNTIME):
        check(False, "scorm-again is installed (%s; npm ci in web/firefox)" % RUNTIME)
        return
    href = manifest_launch(package, check)
    if not href:
        return
    folder = tempfile.mkdtemp(prefix="gw-scorm-")
    server = None
    try:
        with zipfile.ZipFile(package) as archive:
            archive.extractall(os.path.join(folder, "paket"))
        shutil.copyfile(RUNTIME, os.path.join(folder, "scorm12.js"))
        with open(os.path.join(folder, "plattform.html"), "w", encoding="utf-8") as f:
            f.write(LAUNCHER)
        server = server_class(folder)
        driver.get(server.url + "plattform.html?launch=paket/" + href)
        walk(driver, check)
    finally:
        driver.switch_to.default_content()
        if server:
            server.stop()
        shutil.rmtree(folder, ignore_errors=True)


def walk(driver, check):
    def calls():
        return [tuple(c) for c in driver.execute_script("return window.top.calls")]

    def in_frame(script):
        driver.switch_to.frame(driver.find_element("id", "sco"))
        try:
            return driver.execute_script(script)
        finally:
            driver.switch_to.default_content()

    deadline = time.monotonic() + 6
    state = None
    while state is None and time.monotonic() < deadline:
        state = in_frame("return document.documentElement.dataset.ready || null")
        time.sleep(0.02)
    check(state == "true", "the package's page starts in the platform's frame (%s)" % state)
    if state != "true":
        return
    initialize = [("LMSInitialize", "", "true")]
    check(calls() == initialize, "the launch calls LMSInitialize and nothing else: %s" % calls())

    # A slider move on the information page, then the chart alone.
    driver.switch_to.frame(driver.find_element("id", "sco"))
    try:
        driver.execute_script("document.getElementById('ScrollBar1').focus()")
        driver.switch_to.active_element.send_keys(Keys.END)
        moved_early = driver.execute_script(
            "return document.getElementById('ScrollBar1').getAttribute('aria-valuenow')")
        early = calls()
        driver.execute_script("document.getElementById('Button4').click()")
        shown = calls()
        driver.execute_script("document.getElementById('ScrollBar1').focus()")
        for key in (Keys.HOME, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT):  # two moves at least
            driver.switch_to.active_element.send_keys(key)
    finally:
        driver.switch_to.default_content()
    check(early == initialize, "a slider move on the information page reports nothing "
          "(position %s): %s" % (moved_early, early))
    check(shown == initialize, "zum Programm alone reports nothing: %s" % shown)
    completed = initialize + [("LMSSetValue", "cmi.core.lesson_status", "completed", "true"),
                              ("LMSCommit", "", "true")]
    check(calls() == completed, "then a slider move reports completed, once, and commits: %s"
          % calls()[1:])
    status = driver.execute_script("return window.API.cmi.core.lesson_status")
    check(status == "completed", "the platform holds the status %r" % status)

    # The platform leaves the page.
    driver.execute_script("document.getElementById('sco').src = 'about:blank'")
    deadline = time.monotonic() + 5
    while len(calls()) == len(completed) and time.monotonic() < deadline:
        time.sleep(0.05)
    check(calls() == completed + [("LMSFinish", "", "true")],
          "leaving the page calls LMSFinish, and nothing else was sent: %s" % calls()[3:])
