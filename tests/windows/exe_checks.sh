#!/usr/bin/env bash
# The Windows program as one file a teacher can copy: a 64-bit GUI program
# (no console window) that imports nothing but Windows' own DLLs, with the
# icon Explorer shows (the 32 x 32 16-colour picture and renditions at 16,
# 48 and 256 px, the very images the native build drew) and its version
# information; the licence texts and the measured points' CSV lie beside it.
# Usage: exe_checks.sh <dist folder> <native assets folder>
set -u
dist=$1
assets=$2
exe=$dist/gravitationswellen.exe
. "$(dirname "$0")/../../scripts/common.sh"
for tool in x86_64-w64-mingw32-objdump wrestool icotool; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (Debian packages binutils-mingw-w64-x86-64, icoutils)"
done
[ -f "$exe" ] || fail "no $exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"

grep -q '^Magic.*20b' <<<"$headers" || fail "not a 64-bit (PE32+) program"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"
grep -q 'DYNAMIC_BASE' <<<"$headers" || fail "no address-space randomisation"
grep -q 'NX_COMPAT' <<<"$headers" || fail "data pages may be executed"

# Windows' own DLLs (of Windows 10, which Qt 6 needs); anything else (libstdc++, libgcc, libwinpthread, Qt)
# would have to be copied beside the program.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|setupapi|shlwapi|shcore|uuid|mpr|userenv|netapi32|winspool\.drv|rpcrt4|authz|crypt32|bcrypt|msvcrt|ntdll|comctl32|wtsapi32|d3d9|d3d11|dxgi|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers" | sort -u)
[ -n "$imports" ] || fail "no import table found"
echo "imports: $(tr '\n' ' ' <<<"$imports")"
foreign=$(grep -v -E "$system_dlls" <<<"$imports")
[ -z "$foreign" ] || fail "imports DLLs that Windows does not have: $foreign"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x -t 14 -o "$work/icon.ico" "$exe" 2>/dev/null || fail "no icon group in the resources"
[ -s "$work/icon.ico" ] || fail "no icon group in the resources"
# The icon in the program is the generator's icon.ico, image for image.
list() { icotool -l "$1" | sed -e 's/--index=[0-9]* //' | sort; }
[ "$(list "$work/icon.ico")" = "$(list "$assets/icon.ico")" ] ||
  fail "the program's icon differs from the drawn one: $(list "$work/icon.ico")"
for entry in '--width=32 --height=32 --bit-depth=4 --palette-size=16' '--width=16 --height=16 --bit-depth=32' \
  '--width=48 --height=48 --bit-depth=32' '--width=256 --height=256 --bit-depth=32'; do
  grep -q -- "$entry" <<<"$(list "$work/icon.ico")" || fail "the icon lacks the image $entry"
done
mkdir -p "$work/in-program" "$work/drawn"
icotool -x -o "$work/in-program" "$work/icon.ico" && icotool -x -o "$work/drawn" "$assets/icon.ico" ||
  fail "icotool cannot unpack the icons"
diff -r "$work/in-program" "$work/drawn" >/dev/null || fail "the program's icon images differ from the drawn ones"

wrestool -x --raw -t 16 "$exe" >"$work/version.bin" 2>/dev/null && [ -s "$work/version.bin" ] ||
  fail "no version information in the resources"
version=$(iconv -f UTF-16LE -t UTF-8 -c <"$work/version.bin" | tr -c '[:print:]' '\n' | grep -v '^$')
for field in "ProductName" "Indirekter Nachweis von Gravitationswellen" "CompanyName" "Keltrovan" \
  "FileVersion" "ProductVersion" "OriginalFilename" "gravitationswellen.exe"; do
  grep -q -x -F -- "$field" <<<"$version" || fail "the version information lacks '$field'"
done

for licence in Gravitationswellen Qt Liberation-Schriften; do
  [ -s "$dist/Lizenzen/$licence.txt" ] || fail "no licence text $licence.txt beside the program"
done
grep -q 'SIL Open Font License' "$dist/Lizenzen/Liberation-Schriften.txt" || fail "the fonts' licence is not the OFL text"
# The measured points for a spreadsheet, one file per catalogue, as the
# native build wrote them.
points_files=$(points_csv_files "$(dirname "$0")/../..")
[ "$(wc -w <<<"$points_files")" -ge 2 ] || fail "the catalogues name $(wc -w <<<"$points_files") CSV files, not one per language"
for name in $points_files; do
  [ -s "$dist/$name" ] || fail "no $name beside the program"
  cmp -s "$dist/$name" "$assets/$name" || fail "$name beside the program is not the one the build wrote"
done
echo "size: $(du -h "$exe" | cut -f1)"
echo "PASS: one Windows program file"
