"""The answer hidden in the page (the preset answer=hidden), checked in a
browser session that is already open, at ratio 1 on the window's own size:
- hidden: no literature value on the screen or in the accessibility tree,
  the chart's device pixels those of the open chart wherever the blue curve
  does not lie, the chart's description without the prediction, "Prüfen";
- "Prüfen": the literature value, the whole chart as the desktop composes
  it, the result in its live region, whose numbers are held against a
  least-squares reckoning made here from the measured points' CSV, with
  the same result in words for a screen reader;
- "Nochmal": hidden again, the slider back at its start;
- English words under ?lang=en, a bad value's note, and the single file;
- without the preset, nothing of it."""
import csv
import io
import math
import os
import re
import subprocess
import tempfile

import page_check

# The curve's scale by the chart's own figures: orbits per year and the
# orbital period in seconds; a shift after t years is (K t)^2 / 2 * T * dP/dt.
ORBITS_PER_YEAR = 1127.9028200809832
PERIOD = 27907.0


def reckoning(csv_path):
    """The best dP/dt for the CSV's points by closed-form least squares, and
    the root-mean-square deviation of any dP/dt, times read from the years
    by the chart's axis."""
    with open(csv_path, encoding="utf-8-sig") as f:
        rows = [r for r in csv.reader(f) if r and r[0][:1].isdigit()]
    years = [float(r[0]) for r in rows]
    shifts = [-float(r[1].replace(",", ".")) for r in rows]  # seconds early
    times = [((112.89 + (year - 1975) * 14.677) - 111) / (44 / 3) for year in years]
    a = ORBITS_PER_YEAR ** 2 / 2 * PERIOD
    best = sum(t * t * s for t, s in zip(times, shifts)) / (a * sum(t ** 4 for t in times))

    def rms(pdot):
        return math.sqrt(sum((a * pdot * t * t - s) ** 2 for t, s in zip(times, shifts)) / len(times))
    return len(times), best, rms


def picture(tool, name):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name + ".png")
        subprocess.run([tool, "png", name, path], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(path, "rb") as f:
            return page_check.read_png(f.read())


def chart_part(shot):
    """The chart's pixels of a screenshot (width, height, RGBA), row by row."""
    width, _, pixels = shot
    return b"".join(pixels[((8 + y) * width + 8) * 4:((8 + y) * width + 8 + 691) * 4]
                    for y in range(678))


def number(text):
    return float(text.replace(",", "."))


def check_answer(driver, url, single_url, tool, csv_path, check, open_page, screen, compare,
                 ax_names, set_ratio):
    set_ratio(driver, 1)
    js = driver.execute_script
    count, best, rms = reckoning(csv_path)
    check(count == 29, "the reckoning reads the CSV's 29 points (%d)" % count)

    def state():
        return js("""const $ = (id) => document.getElementById(id);
          const r = $('Label8');
          return {label2: !$('Label2').hidden && $('Label2').textContent,
                  check: !$('Button5').hidden, again: !$('Button6').hidden,
                  result: !r.hidden, seen: r.children[0].textContent,
                  heard: r.children[1].textContent, role: r.getAttribute('role'),
                  name: r.getAttribute('aria-label'),
                  focus: document.activeElement && document.activeElement.id,
                  description: $('chart-description').textContent,
                  position: Number($('ScrollBar1').value)}""")

    # Without the preset, nothing of it; the literature value as ever.
    open_page(url + "?view=chart&value=2.0E-12")
    s = state()
    check(s["label2"] == "Literaturwert: dP/dt = 2,423E-12" and not s["check"] and not s["again"]
          and not s["result"] and "gedruckte Kurve ist die Vorhersage" in s["description"],
          "without answer=hidden the page is as ever: %r" % s)

    open_page(url + "?view=chart&value=2.0E-12&answer=hidden")
    s = state()
    check(s["label2"] is False and s["check"] and not s["again"] and not s["result"],
          "answer=hidden: no literature value, Prüfen, no result: %r" % s)
    check("Vorhersage ist nicht eingezeichnet" in s["description"],
          "the chart's description says no prediction is drawn: %r" % s["description"][-160:])
    names = ax_names()
    check(not any("2,423" in name for _, name in names),
          "the literature value is nowhere in the accessibility tree")
    check(("button", "Prüfen") in names, "Prüfen is a button in the tree")
    hidden_shot = screen()

    driver.find_element("id", "Button5").click()
    s = state()
    check(s["label2"] == "Literaturwert: dP/dt = 2,423E-12" and s["again"] and not s["check"]
          and s["focus"] == "Button6" and s["result"],
          "Prüfen: the literature value, Nochmal with the focus, the result: %r" % s)
    check(s["role"] == "status" and s["name"] == "Ergebnis der Prüfung",
          "the result is a live region named %r (%r)" % (s["name"], s["role"]))
    compare(1, 2000, "checked: the chart with its prediction")
    checked_shot = screen()
    seen = s["seen"]
    student = re.search(r"dP/dt: (\S+)E-12 s/s\. .* Mittel (\S+) s von den 29", seen)
    best_fit = re.search(r"Messpunkten der Betrag (\S+)E-12 s/s, mit einer Abweichung von (\S+) s",
                         seen)
    check(student and number(student.group(1)) == 2.0 and
          abs(number(student.group(2)) - rms(2.0e-12)) <= 0.011,
          "the student's deviation %s s against the reckoning's %.4f s"
          % (student and student.group(2), rms(2.0e-12)))
    check(best_fit and abs(number(best_fit.group(1)) * 1e-12 - best) <= 3.5e-15 and
          abs(number(best_fit.group(2)) - rms(best)) <= 0.011,
          "the best fit %s E-12 with %s s against the reckoning's %.5f E-12 with %.4f s"
          % (best_fit and best_fit.group(1), best_fit and best_fit.group(2), best * 1e12,
             rms(best)))
    check("dP/dt = -2,423E-12 s/s" in seen and "-2,40263E-12 s/s" in seen and
          "Weisberg & Huang 2016" in seen, "the observed value and the prediction: %r" % seen)
    heard = s["heard"]
    check("minus 2,423 mal 10 hoch minus 12 Sekunden pro Sekunde" in heard and "E-12" not in heard,
          "the result in words: %r" % heard[:200])
    check("gedruckte Kurve ist die Vorhersage" in s["description"],
          "checked, the chart's description names the prediction again")

    # Hidden, the screen showed the open chart wherever the curve lies
    # not: where the checked screen shows the bare chart, the hidden one
    # showed the open chart.
    chart_w, chart_h, chart = picture(tool, "chart")
    open_w, _, open_chart = picture(tool, "chart-open")
    hw, _, hidden = hidden_shot
    cw, _, checked = checked_shot
    wrong, differing, first = 0, 0, None
    for y in range(chart_h):
        for x in range(chart_w):
            i = (y * chart_w + x) * 4
            c = ((8 + y) * cw + 8 + x) * 4
            h = ((8 + y) * hw + 8 + x) * 4
            if checked[c:c + 3] != chart[i:i + 3]:
                continue  # the blue curve
            if chart[i:i + 3] != open_chart[i:i + 3]:
                differing += 1
            if hidden[h:h + 3] != open_chart[i:i + 3]:
                wrong += 1
                first = first or (x, y)
    check(differing > 2000 and wrong == 0,
          "hidden, the chart showed the open chart: %d pixels of the prediction gone, %d wrong "
          "(first %s)" % (differing, wrong, first))

    driver.find_element("id", "ScrollBar1").send_keys("\ue010")  # End: the result follows
    s = state()
    check("dP/dt: 4,003E-12 s/s" in s["seen"], "the result follows the slider: %r" % s["seen"][:60])
    driver.find_element("id", "Button6").click()
    s = state()
    check(s["label2"] is False and s["check"] and not s["again"] and not s["result"] and
          s["focus"] == "Button5" and s["position"] == 2000,
          "Nochmal: hidden again, the slider back at 2000, Prüfen with the focus: %r" % s)
    check(chart_part(screen()) == chart_part(hidden_shot), "Nochmal: the chart as at the start")

    open_page(url + "?view=chart&answer=hidden&lang=en")
    driver.find_element("id", "Button5").click()
    s = state()
    check(driver.find_element("id", "Button6").text == "Try again" and
          "Literature value, the observed one" in s["seen"] and
          "Prediction of general relativity" in s["seen"] and
          s["name"] == "Result of the check" and "times 10 to the minus 12" in s["heard"],
          "in English: %r" % s)

    open_page(url + "?view=chart&answer=maybe")
    notes = js("return document.getElementById('preset-notes').textContent")
    s = state()
    check("maybe" in notes and "Grundeinstellung" in notes and not s["check"] and s["label2"],
          "a bad value: noted (%r), the answer shown" % notes)

    open_page(single_url + "?view=chart&value=2.0E-12&answer=hidden")
    check(state()["check"] and chart_part(screen()) == chart_part(hidden_shot),
          "the single file hides the answer as the folder does")
