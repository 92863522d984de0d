#!/usr/bin/env bash
# The Windows installer as a school's administrator uses it, under Wine in a
# private Xvfb and a fresh prefix: its tables name the product, version,
# publisher, the fixed UpgradeCode and a per-machine install; a silent
# install puts the program into Program Files, the licences and the measured
# points beside it and the shortcut into the Start menu, with one entry
# under installed programs; the installed program starts from there on its
# information page; the same package again, and then a newer one, still
# leave one installed copy; a silent removal leaves no file and no entry
# behind.
# Usage: msi_test.sh <msi> <newer msi> <compose_dump>
set -u
msi=$(realpath "$1")
newer=$(realpath "$2")
compose=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../app/x_session.sh"
. "$here/wine_session.sh"
wn_start msiinfo
work=$WN_WORK

property() { msiinfo export "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }' | tr -d '\r'; }
version=$(property "$msi" ProductVersion)
newer_version=$(property "$newer" ProductVersion)
echo "--- the package's tables ($version, then $newer_version)"
[ "$(property "$msi" ProductName)" = "Indirekter Nachweis von Gravitationswellen" ] || xs_fail "product name: $(property "$msi" ProductName)"
[ "$(property "$msi" Manufacturer)" = "Keltrovan" ] || xs_fail "manufacturer: $(property "$msi" Manufacturer)"
[ "$(property "$msi" ALLUSERS)" = 1 ] || xs_fail "not a per-machine install (ALLUSERS=$(property "$msi" ALLUSERS))"
upgrade=$(property "$msi" UpgradeCode)
[ "$upgrade" = "{89009541-B3EE-47E2-AE3D-4EE718054F4C}" ] || xs_fail "UpgradeCode: $upgrade"
[ "$(property "$newer" UpgradeCode)" = "$upgrade" ] || xs_fail "the newer package has another UpgradeCode"
[ "$(property "$newer" ProductCode)" != "$(property "$msi" ProductCode)" ] || xs_fail "both packages have one ProductCode"
dpkg --compare-versions "$newer_version" gt "$version" || xs_fail "$newer_version is not newer than $version"
msiinfo export "$msi" InstallExecuteSequence | grep -q '^RemoveExistingProducts' ||
  xs_fail "no major upgrade: RemoveExistingProducts is not in the sequence"
echo "ok: tables"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The entries under installed programs whose name is the product's, one
# "version" line each.
installed() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { name = ""; version = "" }
    /DisplayName/ { sub(/.*REG_SZ[ \t]*/, ""); name = $0 }
    /DisplayVersion/ { sub(/.*REG_SZ[ \t]*/, ""); version = $0 }
    name == "Indirekter Nachweis von Gravitationswellen" && version != "" { print version; name = "" }'
}
msiexec() {
  wine msiexec "$@" >>"$work/msiexec.log" 2>&1 || { cat "$work/msiexec.log"; xs_fail "msiexec $* failed"; }
  wineserver -w
}
expect_installed() {
  local entries rows
  entries=$(installed)
  [ "$entries" = "$1" ] || xs_fail "$2: installed programs list '$(tr '\n' ' ' <<<"$entries")', expected '$1'"
  [ -f "$program_dir/gravitationswellen.exe" ] || xs_fail "$2: no program in Program Files"
  rows=$(grep -c $'^[0-9]\\{4\\},[0-9][0-9];-\\?[0-9]*,[0-9][0-9]\r$' "$program_dir/messpunkte.csv" 2>/dev/null)
  [ "${rows:-0}" -eq 29 ] || xs_fail "$2: messpunkte.csv beside the program has ${rows:-no} of the 29 points"
  rows=$(grep -c $'^[0-9]\\{4\\}\\.[0-9][0-9],-\\?[0-9]*\\.[0-9][0-9]\r$' "$program_dir/measured-points.csv" 2>/dev/null)
  [ "${rows:-0}" -eq 29 ] || xs_fail "$2: measured-points.csv beside the program has ${rows:-no} of the 29 points"
  for licence in Gravitationswellen Qt Liberation-Schriften; do
    [ -f "$program_dir/Lizenzen/$licence.txt" ] || xs_fail "$2: no licence $licence.txt beside the program"
  done
  shortcut_found || xs_fail "$2: no Start-menu shortcut"
  echo "ok: $2"
}

xs_start 1280 1024
export WINEPREFIX
wn_new_prefix admin C.UTF-8
WINEPREFIX=$WN_PREFIX
program_dir="$WINEPREFIX/drive_c/Program Files/Gravitationswellen"
# The Start menu of all users; Wine's msiexec puts a per-machine package's
# shortcuts into the installing user's Start menu instead.
link_name="Start Menu/Programs/Indirekter Nachweis von Gravitationswellen.lnk"
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/$link_name"
  "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/$link_name")
shortcut_found() { [ -f "${shortcuts[0]}" ] || [ -f "${shortcuts[1]}" ]; }

echo "--- silent install"
msiexec /i "$msi" /qn
expect_installed "$version" "installed"
cmp -s "$program_dir/gravitationswellen.exe" "$(dirname "$msi")/dist/gravitationswellen.exe" ||
  xs_fail "the installed program differs from the built one"

echo "--- the installed program starts from its place"
# German, the program's own, whatever display language the prefix's C locale gives.
xs_launch wine "C:\\Program Files\\Gravitationswellen\\gravitationswellen.exe" --lang de
wn_wait_info_page "$compose"
[ -n "${GW_SCREENSHOTS:-}" ] && mkdir -p "$GW_SCREENSHOTS" && xs_shot "$GW_SCREENSHOTS/msi-installed.png"
"$compose" 1003 "$work/1003.png" || xs_fail "cannot compose 1003"
xs_to_program
xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$work/1003.png" 10 || xs_fail "the chart view did not open"
xdotool mousemove $((XS_X + 704 + 118 + 37)) $((XS_Y + 8 + 24 + 12)) click 1
for _ in $(seq 200); do kill -0 "$XS_APP_PID" 2>/dev/null || break; sleep 0.05; done
xs_wait_exit
[ "$XS_EXIT" -eq 0 ] || xs_fail "exit code $XS_EXIT after Ende"
wineserver -w
echo "ok: the information page, the chart view, then Ende"

echo "--- the same package again"
msiexec /i "$msi" /qn
expect_installed "$version" "installed twice, one copy"

echo "--- a newer version over it"
msiexec /i "$newer" /qn
expect_installed "$newer_version" "upgraded, one copy"

echo "--- silent removal"
msiexec /x "$newer" /qn
[ -z "$(installed)" ] || xs_fail "an entry under installed programs is left: $(installed)"
[ ! -e "$program_dir" ] || xs_fail "files are left: $(find "$program_dir" | head -5)"
! shortcut_found || xs_fail "the Start-menu shortcut is left"
echo "ok: removed without a trace"
echo "PASS: the Windows installer under Wine"
