#!/usr/bin/env bash
# What a blind student hears: Debian's screen reader Orca reads the running
# program under a German or an English locale and is driven by real key
# presses (xdotool).
# Its speech goes through a speech-dispatcher of the test's own whose only
# voice writes down what the synthesizer is given, after speech-dispatcher
# has turned symbols into words; nothing is played. Checked: the information
# page through Say All and flat review, the slider's value after Page Down and after End in
# words, the fit on Where Am I, and the value box read once and whole; with
# espeak-ng there, its voice of the language keeps the exponent's minus.
# Usage: orca_test.sh <program> [de|en]   (German unless told)
set -u
program=$1
language=${2:-de}
here=$(cd "$(dirname "$0")" && pwd)

# What Orca and the program say, by language: the locale, Orca's own words,
# and the program's texts at the steps below, the information page's
# excerpts that Say All reads in order (heading, subtitle, the seven
# paragraphs), and its last words.
case $language in
  de)
    locale=de_DE
    title="Indirekter Nachweis von Gravitationswellen"
    say_on="Bildschirmleser an"
    say_page_hint="Umschalt und Tab"
    say_flat_review="Die Übersicht betreten"
    say_covered=("Tormalek" "Blaue Kurve" "Periastron Delay" "Prozent" "Druckknopf")
    say_to_program="zum Programm"
    say_tabs=("Info" "Ende" "10 hoch minus 12 Sekunden pro Sekunde")
    say_steps=("Next:1,013" "End:4,003")
    say_power=" mal 10 hoch minus 12 Sekunden pro Sekunde."
    say_fit="weicht im quadratischen Mittel 13,47 Sekunden von den 29 Messpunkten ab und liegt überwiegend unter ihnen"
    say_box="Die eingestellte Änderung der Umlaufperiode"
    say_slider="Stellt die Änderung der Umlaufperiode ein"
    say_value="4,003E-12"
    say_value_re="4,003E-12"
    # The control names are the program's own ("dP/dt"), the box shows its value.
    say_exempt='s|dP Schrägstrich dt||g; s|4,003E-12||g'
    say_symbols="Schrägstrich|Semikolon|Doppelpunkt|Klammer"
    say_formula="Delta T kumuliert gleich"
    say_all=("Indirekter Nachweis von Gravitationswellen im Binärsystem PSR 1913 plus 16"
      "ein Lernprogramm" "rund 21000 Lichtjahre von der Erde entfernt" "Pulsfrequenz etwa 17 Hz"
      "strahlen die beiden Sterne Gravitationswellen ab" "heißt Periastron"
      "annähern lässt durch Delta T kumuliert gleich ein halb mal Delta T U mal N Quadrat"
      "Mit Delta T U gleich T Punkt mal T U und N gleich t durch T U"
      "Das Programm stellt Delta T kumuliert gleich ein halb mal T Punkt durch T U mal t Quadrat als Funktion von t dar"
      "englisch periastron delay" "mit dem Literaturwert vergleichen")
    ;;
  en)
    locale=en_US
    title="Indirect Detection of Gravitational Waves"
    say_on="Screen reader on"
    say_page_hint="Shift and Tab"
    say_flat_review="Entering flat review"
    say_covered=("Tormalek" "Blue curve" "Periastron Delay" "percent" "push button")
    say_to_program="To the program"
    say_tabs=("Info" "Exit" "10 to the minus 12 seconds per second")
    say_steps=("Next:1.013" "End:4.003")
    say_power=" times 10 to the minus 12 seconds per second."
    say_fit="deviation of the blue curve from the 29 measured points is 13.47 seconds, and the curve lies mostly below them"
    say_box="The period derivative that is set"
    say_slider="Sets the period derivative"
    # The box's own text, whose "-" the English symbols turn into a word:
    # "dash 12" in bookworm's speech-dispatcher, "dash-12" in trixie's.
    say_value="4.003E dash"
    say_value_re="4\.003E dash[ -]12"
    # As in German, and Orca's echo of the flat review's key (KP_Subtract).
    say_exempt='s|dP slash dt||g; s|4\.003E dash[ -]12||g; s|^dash $||'
    say_symbols="slash|semicolon|colon|paren|bracket|dash"
    say_formula="Delta T cumulative equals"
    say_all=("Indirect Detection of Gravitational Waves in the Binary System PSR 1913 plus 16"
      "a teaching program" "light years away from the Earth" "pulse frequency about 17 Hz"
      "the two stars radiate gravitational waves" "is called the periastron"
      "approximated by Delta T cumulative equals one half times Delta T orb times N squared"
      "With Delta T orb equals T dot times T orb and N equals t over T orb"
      "The program plots Delta T cumulative equals one half times T dot over T orb times t squared as a function of t"
      "determine the periastron delay of the pulsar" "compared with the literature value")
    ;;
  *)
    echo "FAIL: no such language: $language (de or en)" >&2
    exit 1
    ;;
esac

# The language's locale compiled for this run, then a session bus of its own.
if [ -z "${GW_ORCA_LOCALE:-}" ]; then
  exec env GW_ORCA_LOCALE=1 "$here/private_locale.sh" "$locale" UTF-8 "$0" "$@"
fi
if [ -z "${GW_ORCA_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || { echo "FAIL: dbus-run-session is missing (see TEST_PACKAGES)" >&2; exit 1; }
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  # Orca, dconf and speech-dispatcher keep their settings and logs here.
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run GW_ORCA_HOME=$home GW_ORCA_SESSION=1 \
    dbus-run-session -- "$0" "$@"
  status=$?
  [ -n "${GW_ORCA_KEEP:-}" ] && echo "kept: $home" >&2 || rm -rf "$home"
  exit $status
fi

. "$here/x_session.sh"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || xs_fail "$launcher is missing (see TEST_PACKAGES)"
for tool in orca speech-dispatcher espeak-ng; do
  command -v $tool >/dev/null 2>&1 || xs_fail "$tool is missing (see TEST_PACKAGES)"
done
module=$(ls /usr/lib/speech-dispatcher-modules/sd_generic 2>/dev/null)
[ -n "$module" ] || xs_fail "speech-dispatcher's generic module is missing"

work=$GW_ORCA_HOME/orca-test
mkdir -p "$work/speechd/modules" "$work/speechd-log" "$work/orca"
spoken=$work/spoken.txt
: >"$spoken"

pids=()
stop_all() {
  local i
  xs_stop
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null
    wait "${pids[$i]}" 2>/dev/null
  done
}
trap stop_all EXIT

xs_start 1280 1024
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done

# The voice: every text the synthesizer would get becomes one line.
cat >"$work/speechd/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$work/speechd.sock"
LogLevel 3
LogDir "$work/speechd-log"
DefaultLanguage "$language"
# The voice plays nothing; libao falls back to its null output without a sound server.
AudioOutputMethod "libao"
AddModule "writer" "sd_generic" "writer.conf"
DefaultModule writer
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
EOF
cat >"$work/speechd/modules/writer.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
GenericLanguage "$language" "$language" "utf-8"
AddVoice "$language" "MALE1" "writer"
DefaultVoice "writer"
EOF
speech-dispatcher -s -t 0 -C "$work/speechd" -c unix_socket -S "$work/speechd.sock" \
  -P "$work/speechd.pid" -L "$work/speechd-log" >"$work/speechd.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$work/speechd.sock" ] && break
  sleep 0.05
done
[ -S "$work/speechd.sock" ] ||
  xs_fail "speech-dispatcher did not start: $(cat "$work/speechd.out" "$work/speechd-log/"*.log 2>/dev/null | tail -5)"
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

# The lines spoken since line $mark, with speech-dispatcher's blank before a
# decimal comma taken out ("1 ,003" is how it hands on "1,003").
mark=0
since() { tail -n +$((mark + 1)) "$spoken" | sed 's/ \([,.]\)\([0-9]\)/\1\2/g'; }
set_mark() {
  mark=$(wc -l <"$spoken")
  [[ $mark =~ ^[0-9]+$ ]] || xs_fail "cannot count the spoken lines"
}
report() {
  echo "--- spoken since the last step" >&2
  since >&2
  echo "--- what Orca sent last" >&2
  grep -a 'SPEECH OUTPUT' "$work/orca.debug" 2>/dev/null | tail -15 >&2
}
# wait_spoken TEXT [SECONDS]: waits until a line since the mark holds TEXT (20 s unless told).
wait_spoken() {
  local deadline=$((SECONDS + ${2:-20}))
  until since | grep -qF -- "$1"; do
    if [ $SECONDS -ge $deadline ]; then
      report
      xs_fail "not spoken within ${2:-20} s: $1"
    fi
    sleep 0.1
  done
}
# count_spoken TEXT: how many lines since the mark hold TEXT.
count_spoken() { since | grep -cF -- "$1"; }
key() { xdotool key "$@"; }

orca -u "$work/orca" --debug-file "$work/orca.debug" >"$work/orca.out" 2>&1 &
pids+=($!)
wait_spoken "$say_on" 30

echo "--- start: the page has the reader's focus"
set_mark
XS_TITLE=$title xs_launch "$program"
xdotool windowactivate --sync "$XS_WIN" 2>/dev/null
wait_spoken "$say_page_hint" 20
since

echo "--- flat review shows the page alone"
set_mark
flat_start=$mark
key KP_Subtract
wait_spoken "$say_flat_review"
# Line by line down to the page's last line, "Keltrovan, 2021".
for _ in $(seq 30); do
  set_mark
  key KP_Prior
  deadline=$((SECONDS + 5))
  until [ "$(since | grep -c .)" != 0 ]; do
    [ $SECONDS -lt $deadline ] || { report; xs_fail "flat review said nothing on the next line"; }
    sleep 0.1
  done
  since | grep -qF "Keltrovan" && break
done
mark=$flat_start
since | grep -qF "Keltrovan" || { report; xs_fail "flat review did not reach the end of the page"; }
for covered in "${say_covered[@]}"; do
  count=$(count_spoken "$covered")
  [[ $count =~ ^[0-9]+$ ]] || xs_fail "cannot count the flat review's lines"
  [ "$count" -eq 0 ] || { report; xs_fail "flat review reads the covered chart view: $covered"; }
done
paragraphs=$(count_spoken "$say_formula")
[[ $paragraphs =~ ^[0-9]+$ ]] && [ "$paragraphs" -ge 3 ] ||
  { report; xs_fail "flat review does not read the formulas line by line"; }
echo "flat review: $(since | grep -c .) lines, none of the chart view"
key KP_Subtract
set_mark

echo "--- Say All reads the page in order"
set_mark
key KP_Add
wait_spoken "${say_all[-1]}" 30
page=$(since)
# Excerpts of the heading, the subtitle and the seven paragraphs, in order.
line=0
for excerpt in "${say_all[@]}"; do
  found=$(since | grep -nF -- "$excerpt" | head -1 | cut -d: -f1)
  [[ $found =~ ^[0-9]+$ ]] || { report; xs_fail "Say All did not read: $excerpt"; }
  [ "$found" -ge "$line" ] || { report; xs_fail "Say All read out of order: $excerpt"; }
  line=$found
done
lines=$(wc -l <<<"$page")
[[ $lines =~ ^[0-9]+$ ]] && [ "$lines" -ge 20 ] || { report; xs_fail "Say All read $lines lines, not the whole page sentence by sentence"; }
echo "Say All: $lines lines, in order"

echo "--- to the slider"
set_mark
key shift+Tab
wait_spoken "$say_to_program"
key Return
for expected in "${say_tabs[@]}"; do
  set_mark
  key Tab
  wait_spoken "$expected"
done
since

echo "--- Page Down and End speak the value in words"
for step in "${say_steps[@]}"; do
  set_mark
  key "${step%%:*}"
  wait_spoken "${step#*:}$say_power"
  since
  position=${step#*:}
  position=${position/[,.]/}
  count=$(count_spoken "$position")
  [[ $count =~ ^[0-9]+$ ]] || xs_fail "cannot count the bare positions"
  [ "$count" -eq 0 ] || { report; xs_fail "the bare position $position was spoken"; }
done

echo "--- Where Am I gives the fit without leaving the slider"
set_mark
key KP_Enter
wait_spoken "$say_fit"

echo "--- the value box once and whole"
set_mark
key Tab
wait_spoken "$say_box"
# Back to the slider: once that is spoken, Orca has dealt with everything
# the box sent before it.
key shift+Tab
wait_spoken "$say_slider"
since
whole=$(since | grep -cE -- "$say_value_re")
any=$(count_spoken "${say_value:0:6}")
[[ $whole =~ ^[0-9]+$ && $any =~ ^[0-9]+$ ]] || xs_fail "cannot count the readings of the value box"
[ "$whole" -eq 1 ] && [ "$any" -eq 1 ] ||
  { report; xs_fail "the value box was read $any times, $whole of them whole"; }

echo "--- no symbols spelled out"
# The control names are the program's own ("dP/dt"); everything else is in words.
mark=0
spelled=$(since | sed "$say_exempt" | grep -cE "$say_symbols")
[[ $spelled =~ ^[0-9]+$ ]] || xs_fail "cannot count the spelled symbols"
[ "$spelled" -eq 0 ] || { since | sed "$say_exempt" | grep -E "$say_symbols" >&2; xs_fail "$spelled lines spell out symbols"; }
echo "--- espeak-ng's voice keeps the exponent's minus"
# The value as Orca handed it on, in the phonemes the language's voice would
# say: "E-12" alone would lose the minus there.
said=$(grep -m1 -F -- "$say_power" "$spoken")
[ -n "$said" ] || xs_fail "no spoken value to give espeak-ng"
phonemes=$(espeak-ng -q -x -v "$language" -- "$said")
minus=$(espeak-ng -q -x -v "$language" -- "minus")
[ -n "$phonemes" ] && [ -n "$minus" ] || xs_fail "espeak-ng gave no phonemes"
grep -qF -- "$minus" <<<"$phonemes" || xs_fail "espeak-ng drops the minus of: $said ($phonemes)"
echo "$said -> $phonemes"
echo "ok: Orca"
