"""The folder as real servers hand it out, for the browser tests in one
browser session: what reaches a returning visitor when a file changes
under each of three common cache settings; a second copy under another
path; the single file over http; a start that fails, and what it says;
and axe-core on both views.

Every check takes a server of its own on 127.0.0.1 at an ephemeral port,
so each has an origin of its own: no worker or cache of another check is
in its way.
"""
import email.utils
import hashlib
import http.server
import json
import os
import sys
import threading
import time

from PIL import Image

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "firefox", "node_modules",
                   "axe-core", "axe.min.js")
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".png": "image/png",
         ".webmanifest": "application/manifest+json"}
# What visit 1 was served: a file a month old, so that a browser left to its
# own rules would take it as fresh for days.
OLD = time.time() - 30 * 86400
MARKER = b"\nwindow.gwVersion = 'B';\n"


def read_folder(folder):
    files = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


class _Server(http.server.ThreadingHTTPServer):
    """A browser that leaves a page while a file is still coming (WebKit
    does) breaks the connection: nothing to report."""

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


class SiteServer:
    """Serves {path: bytes} with the validators of `mode`:
    "last-modified" (Last-Modified only, as many plain servers do), "etag"
    (ETag only) or "max-age" (Cache-Control: max-age=600 only), answering
    conditional requests with 304 as those servers do. `headers` adds
    headers to the paths it names. `requests` lists what was asked for."""

    def __init__(self, files, mode="last-modified", headers=None):
        self.files = {path: (body, OLD) for path, body in files.items()}
        self.mode, self.headers, self.requests = mode, headers or {}, []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                path = self.path.split("?")[0]
                if path.endswith("/"):
                    path += "index.html"
                server.requests.append(path)
                if path not in server.files:
                    self.send_response(404)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                body, modified = server.files[path]
                validators = []
                if server.mode == "last-modified":
                    validators.append(("Last-Modified", email.utils.formatdate(modified,
                                                                               usegmt=True)))
                elif server.mode == "etag":
                    validators.append(("ETag", '"%s"' % hashlib.sha256(body).hexdigest()[:20]))
                else:
                    validators.append(("Cache-Control", "max-age=600"))
                since = self.headers.get("If-Modified-Since")
                match = self.headers.get("If-None-Match")
                unchanged = ((server.mode == "last-modified" and since and
                              email.utils.parsedate_to_datetime(since).timestamp() >= int(modified))
                             or (server.mode == "etag" and match == validators[0][1]))
                self.send_response(304 if unchanged else 200)
                for name, value in validators + server.headers.get(path, []):
                    self.send_header(name, value)
                self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1],
                                                           "application/octet-stream"))
                if unchanged:
                    self.end_headers()
                    return
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        self.httpd = _Server(("127.0.0.1", 0), Handler)
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def change(self, path, body):
        self.files[path] = (body, time.time())

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def under(prefix, files):
    return {prefix + name: body for name, body in files.items()}


def visit(driver, url, seconds=10):
    """Loads `url`; the page's start state ("true", "failed" or None)."""
    driver.get(url)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        state = driver.execute_script("return document.documentElement.dataset.ready")
        if state:
            return state
        time.sleep(0.02)
    return None


def wait_controlled(driver):
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        setTimeout(() => done(!!navigator.serviceWorker.controller), 10000);
        navigator.serviceWorker.ready.then(() => {
          if (navigator.serviceWorker.controller) done(true);
          else navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
        });""")


def wait_cached(driver, marker, seconds=10):
    """Waits until the worker's cache holds an app.js with `marker`."""
    return driver.execute_async_script("""
        const [marker, seconds, done] = arguments;
        const deadline = Date.now() + seconds * 1000;
        (async function poll() {
          const hit = await caches.match('app.js');
          if (hit && (await hit.text()).includes(marker)) return done(true);
          if (Date.now() > deadline) return done(false);
          setTimeout(poll, 50);
        })();""", marker, seconds)


def version(driver):
    return driver.execute_script("return window.gwVersion || 'A'")


def check_updates(driver, site, check):
    """Version A, a visit, then version B with a changed app.js only (the
    worker's own file unchanged): B runs on the next visit or the one after,
    under each cache setting."""
    files = under("/", read_folder(site))
    for mode in ("last-modified", "etag", "max-age"):
        server = SiteServer(files, mode)
        try:
            url = server.origin + "/"
            first = visit(driver, url)
            controlled = wait_controlled(driver)
            check(first == "true" and controlled and version(driver) == "A",
                  "%s: the first visit starts version A under the worker" % mode)
            server.change("/app.js", files["/app.js"] + MARKER)
            seen = []
            for _ in range(2):
                state = visit(driver, url)
                seen.append(version(driver) if state == "true" else state)
                if seen[-1] == "B":
                    break
                wait_cached(driver, "gwVersion")
            check(seen[-1] == "B", "%s: the changed app.js runs on the next visit or the one "
                  "after (visits gave %s)" % (mode, seen))
        finally:
            server.stop()


def notice(driver, seconds=10):
    """The update notice's text and button, once shown (None after
    `seconds`)."""
    return driver.execute_async_script("""
        const [seconds, done] = arguments;
        const deadline = Date.now() + seconds * 1000;
        (function poll() {
          const box = document.getElementById('update-notice');
          const button = document.getElementById('update-load');
          if (button && box.getBoundingClientRect().height > 0)
            return done([box.getAttribute('role'), box.querySelector('p').textContent,
                         button.textContent]);
          if (Date.now() > deadline) return done(null);
          setTimeout(poll, 50);
        })();""", seconds)


def versions(driver):
    """The version of each script the page runs: A, or B where its file
    carries the marker."""
    return driver.execute_script("return [window.gwVersion || 'A', window.gwAidsVersion || 'A']")


AIDS_MARKER = b"\nwindow.gwAidsVersion = 'B';\n"


def check_update_notice(driver, site, check):
    """Version A, a visit, then version B on the server: the next visit
    says in German that a new version is there, with a button; the button
    reloads into B, every file of it. Once with the worker's file as it was
    (a file changed by hand), once with a new build's worker; each also by
    the browser's own reload after the notice."""
    files = under("/", read_folder(site))
    texts = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                        "texts", "catalogues", "de.json"), encoding="utf-8"))
    wanted = ["status", texts["page.update.text"], texts["page.update.load"]]
    for build in ("a file changed", "a new build"):
        for how in ("button", "reload"):
            server = SiteServer(files, "etag")
            try:
                url = server.origin + "/"
                check(visit(driver, url) == "true" and wait_controlled(driver) and
                      notice(driver, 1) is None,
                      "%s, %s: the first visit starts A under the worker, with no notice"
                      % (build, how))
                server.change("/app.js", files["/app.js"] + MARKER)
                server.change("/aids.js", files["/aids.js"] + AIDS_MARKER)
                if build == "a new build":
                    server.change("/sw.js", files["/sw.js"].replace(
                        b"const kCache = kPrefix + '", b"const kCache = kPrefix + 'B-"))
                state = visit(driver, url)
                said = notice(driver)
                before = versions(driver)
                check(state == "true" and before == ["A", "A"] and said == wanted,
                      "%s, %s: the next visit runs A whole and says B is there (%s, %s, %s)"
                      % (build, how, state, before, said))
                if how == "button":
                    driver.find_element("id", "update-load").click()
                    time.sleep(0.5)
                    deadline = time.monotonic() + 10
                    while (driver.execute_script("return document.documentElement.dataset.ready")
                           != "true" and time.monotonic() < deadline):
                        time.sleep(0.05)
                else:
                    visit(driver, url)
                after = versions(driver)
                check(after == ["B", "B"] and notice(driver, 1) is None,
                      "%s, %s: then the page runs B, every file of it, and says nothing more (%s)"
                      % (build, how, after))
            finally:
                server.stop()


def cache_names(driver):
    return driver.execute_async_script(
        "const done = arguments[0]; caches.keys().then(done, () => done(null));")


def check_second_copy(driver, site, check, compare):
    """Two copies of the course on one platform, another build in the second:
    a visit to the second leaves the first one's offline copy and the
    platform's own cache as they were."""
    files = read_folder(site)
    second = dict(files)
    second["app.js"] = files["app.js"] + MARKER
    second["sw.js"] = files["sw.js"].replace(b"const kCache = kPrefix + '",
                                             b"const kCache = kPrefix + 'second-")
    check(second["sw.js"] != files["sw.js"], "the second copy is another build")
    # ETags only: the browser's HTTP cache must then ask the server, so only
    # the worker's cache can open the first copy offline.
    server = SiteServer(dict(under("/kurs/physik/", files), **under("/kurs/physik-2/", second)),
                        "etag")
    try:
        first_url, second_url = server.origin + "/kurs/physik/", server.origin + "/kurs/physik-2/"
        check(visit(driver, first_url) == "true" and wait_controlled(driver),
              "the first copy starts under its worker")
        # A teacher opens the teacher's page once, online.
        check(visit(driver, first_url + "teacher.html") == "true",
              "the first copy's teacher's page starts")
        driver.execute_async_script("""
            const done = arguments[0];
            caches.open('lernplattform').then((c) => c.put('/notes', new Response('x')))
              .then(() => caches.open('gravitationswellen-0123456789abcdef'))
              .then(() => done(true));""")
        before = cache_names(driver)
        check(visit(driver, second_url) == "true" and wait_controlled(driver) and
              version(driver) == "B", "the second copy starts under its own worker")
        after = cache_names(driver) or []
        mine = [n for n in after if n.startswith("gravitationswellen " + second_url + " ")]
        # The one cache name earlier builds used, without a scope, goes.
        earlier = "gravitationswellen-0123456789abcdef"
        check(len(mine) == 1 and earlier in before and earlier not in after and
              all(n in after for n in before if n != earlier),
              "a visit to the second copy adds its cache, removes the earlier builds' one and "
              "leaves the others (%s -> %s)" % (before, after))
    finally:
        server.stop()
    state = visit(driver, first_url)
    check(state == "true" and version(driver) == "A",
          "the first copy opens offline after a visit to the second (%s)" % state)
    if state == "true":
        driver.find_element("id", "Button4").click()
        compare(driver, 1, 1003, "the first copy offline")
    # Both languages' measured points, and the teacher's page once opened.
    for name in ("messpunkte.csv", "measured-points.csv"):
        got = driver.execute_async_script("""
            const done = arguments[1];
            fetch(arguments[0]).then((r) => r.text()).then((t) => done(t.split('\\n').length),
                                                          () => done(null));""",
                                          first_url + name)
        check(got is not None and got > 20, "the first copy's %s offline (%s lines)" % (name, got))
    check(visit(driver, first_url + "teacher.html") == "true",
          "the first copy's teacher's page opens offline once it was opened")


def check_single_over_http(driver, single, check):
    """The single file from a web server asks for nothing else."""
    with open(single, "rb") as f:
        server = SiteServer({"/gravitationswellen.html": f.read()})
    try:
        driver.get_log("browser")  # what earlier pages wrote
        state = visit(driver, server.origin + "/gravitationswellen.html")
        registrations = driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.getRegistrations().then((r) => done(r.length));")
        time.sleep(1)  # room for a registration's request, were one made
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        check(state == "true" and registrations == 0 and
              server.requests == ["/gravitationswellen.html"] and errors == [],
              "the single file over http starts, registers no worker, requests only itself and "
              "writes no error (%s, %s workers, %s, %s)"
              % (state, registrations, server.requests, errors))
    finally:
        server.stop()


def message(driver):
    return driver.execute_script("""
        const box = document.getElementById('start-error');
        if (!box || box.hidden || box.getBoundingClientRect().height === 0) return null;
        return [box.getAttribute('role'), box.innerText];""")


def message_place(driver):
    """Where a failed start's message lies against the information page's
    heading and first paragraph, and what "zum Programm" says: whether it is
    marked unavailable, the texts it is described by, and whether it looks
    it (its text greyed, not the enabled black)."""
    return driver.execute_script("""
        const box = document.getElementById('start-error').getBoundingClientRect();
        const overlaps = (e) => { const r = e.getBoundingClientRect();
          return r.bottom > box.top && r.top < box.bottom && r.right > box.left &&
                 r.left < box.right; };
        const heading = document.getElementById('info-heading');
        const first = document.querySelector('#info-text .columns > p');
        const button = document.getElementById('Button4');
        const described = (button.getAttribute('aria-describedby') || '').split(/\\s+/)
          .filter(Boolean).map((id) => document.getElementById(id))
          .map((e) => e ? e.textContent : null);
        return {over: overlaps(heading) || overlaps(first),
                disabled: button.getAttribute('aria-disabled'), described,
                colour: getComputedStyle(button).color,
                focusable: button.tabIndex >= 0 && !button.disabled};""")


def check_failed_starts(driver, site, check):
    """A Content-Security-Policy without 'wasm-unsafe-eval', and a sandboxed
    frame without allow-same-origin: the page says so, in German, with what
    to do. The same page with the permission starts, so the message is the
    cause's own."""
    files = under("/", read_folder(site))
    csp = "Content-Security-Policy"
    cases = [("a CSP without 'wasm-unsafe-eval'", {"/index.html": [(csp, "script-src 'self'")]},
              None, "'wasm-unsafe-eval'"),
             ("a CSP with 'wasm-unsafe-eval'",
              {"/index.html": [(csp, "script-src 'self' 'wasm-unsafe-eval'")]}, None, None),
             ("a frame sandboxed without allow-same-origin", {}, "allow-scripts",
              "allow-same-origin"),
             ("a frame sandboxed with allow-same-origin", {}, "allow-scripts allow-same-origin",
              None)]
    for what, headers, sandbox, advice in cases:
        served = dict(files)
        if sandbox:
            served["/frame.html"] = (
                '<!DOCTYPE html><html lang="de"><title>Kurs</title><iframe sandbox="%s" '
                'src="index.html" width="1050" height="720"></iframe></html>' % sandbox).encode()
        server = SiteServer(served, "last-modified", headers)
        try:
            driver.get(server.origin + ("/frame.html" if sandbox else "/"))
            if sandbox:
                driver.switch_to.frame(0)
            state = None
            deadline = time.monotonic() + 10
            while not state and time.monotonic() < deadline:
                state = driver.execute_script("return document.documentElement.dataset.ready")
                time.sleep(0.02)
            said = message(driver)
            place = message_place(driver)
            if advice:
                check(state == "failed" and said is not None and said[0] == "alert" and
                      "Das Programm konnte nicht starten" in said[1] and advice in said[1],
                      "%s: the page says what went wrong and what to do (%s, %r)"
                      % (what, state, said))
                described = [t for t in place["described"] if t]
                check(not place["over"] and place["disabled"] == "true" and place["focusable"] and
                      any("zum Programm" in t for t in described) and
                      any(t in said[1] for t in described) and
                      place["colour"] not in ("rgb(0, 0, 0)", "rgba(0, 0, 0, 1)"),
                      "%s: the message lies over neither heading nor first paragraph, and "
                      "zum Programm is marked and greyed unavailable, saying why (%s)"
                      % (what, place))
            else:
                check(state == "true" and said is None and place["disabled"] is None,
                      "%s: the page starts and says nothing (%s, %s)" % (what, state, place))
        finally:
            driver.switch_to.default_content()
            server.stop()


def axe_violations(run_script):
    """axe-core's violations on the page as it is now, as (rule, targets)."""
    result = run_script("""
        const [source, done] = arguments;
        if (!window.axe) (0, eval)(source);
        axe.run(document, { resultTypes: ['violations'] })
          .then((r) => done(r.violations.map((v) =>
                  [v.id, v.nodes.map((n) => n.target.join(' '))])),
                (e) => done([['axe failed', [String(e)]]]));""")
    return result


def check_axe(driver, site, check):
    """axe-core on the information page and on the chart view."""
    with open(AXE, encoding="utf-8") as f:
        source = f.read()

    def run(script):
        return driver.execute_async_script(script, source)
    server = SiteServer(under("/", read_folder(site)))
    try:
        check(visit(driver, server.origin + "/") == "true", "the page starts for axe-core")
        found = axe_violations(run)
        check(found == [], "axe-core: no violations on the information page %s" % found)
        driver.find_element("id", "Button4").click()
        found = axe_violations(run)
        check(found == [], "axe-core: no violations in the chart view %s" % found)
    finally:
        server.stop()


def check_manifest(driver, site, check):
    """The manifest as Chromium reads it, and its icons as drawn: each of the
    size it says; the maskable one with nothing but its background outside
    the middle circle a launcher's mask keeps (radius 40 % of the side)."""
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    server = SiteServer(under("/", read_folder(site)))
    try:
        visit(driver, server.origin + "/")
        read = driver.execute_cdp_cmd("Page.getAppManifest", {})
    finally:
        server.stop()
    check(read.get("errors") == [] and read.get("url", "").endswith("/manifest.webmanifest"),
          "Chromium reads the manifest without errors (%s)" % read.get("errors"))
    check(bool(manifest.get("id")) and len(manifest.get("description", "")) > 40,
          "the manifest has an id and a description")
    sides = {}
    for icon in manifest["icons"]:
        picture = Image.open(os.path.join(site, icon["src"])).convert("RGB")
        side = int(icon["sizes"].split("x")[0])
        check(picture.size == (side, side), "%s is %s as the manifest says" % (icon["src"],
                                                                              picture.size))
        for purpose in icon.get("purpose", "any").split():
            sides.setdefault(purpose, set()).add(side)
        if "maskable" in icon.get("purpose", ""):
            w, h = picture.size
            background = picture.getpixel((0, 0))
            pixels = picture.load()
            outside = [(x, y) for y in range(h) for x in range(w)
                       if (x + 0.5 - w / 2) ** 2 + (y + 0.5 - h / 2) ** 2 > (0.4 * w) ** 2]
            stray = sum(1 for x, y in outside if pixels[x, y] != background)
            inside = len({pixels[x, y] for y in range(h // 4, 3 * h // 4, 4)
                          for x in range(w // 4, 3 * w // 4, 4)})
            check(stray == 0 and inside > 20, "the maskable icon keeps its design inside the "
                  "safe circle (%d stray pixels, %d colours within)" % (stray, inside))
    check({192, 512} <= sides.get("any", set()) and 512 in sides.get("maskable", set()),
          "the manifest names icons of 192 and 512 and a maskable one (%s)" % sides)
