#!/usr/bin/env bash
# The desktop entry, the AppStream data and the manual pages made from
# catalogues: a second language beside German where it has the text, German
# where it lacks it, and each text safe for its file's format.
# Usage: localized_files_test.sh <packaging source folder>
set -u
packaging=$1
. "$(dirname "$0")/../../scripts/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/texts"
cat >"$work/texts/de.json" <<'JSON'
{"name": "Wellen", "summary": "Ein Nachweis & mehr <kurz>", "line": ".ab 1,0E-12 *fett* \\ Ende"}
JSON
cat >"$work/texts/xx.json" <<'JSON'
{"name": "Waves", "summary": "A proof & more"}
JSON
printf 'Name={{name}}\nComment={{summary}}\nCategories=Education;Science;\n' >"$work/desktop.in"
printf '<c>\n  <name>{{name}}</name>\n  <summary>{{summary}}</summary>\n  <id>@ID@</id>\n</c>\n' >"$work/metainfo.in"
printf '.TH X 1\n.SH {{name}}\n{{summary}}\n{{line}}\n.RB [ \\-\\-view ]\n' >"$work/page.in"
make() {  # kind template output
  cmake -DTEXTS_DIR="$work/texts" -DTEMPLATE="$work/$2" -DOUTPUT="$work/out/$3" -DKIND="$1" \
    -DDEFAULT_LANGUAGE=de -DID=x.y -P "$packaging/localized_files.cmake" ||
    fail "localized_files.cmake $1 failed"
}
make desktop desktop.in entry.desktop
make metainfo metainfo.in info.xml
make man page.in man/page.1

expect() {  # file, expected content
  diff -u <(printf '%s' "$2") "$1" || fail "$(basename "$1") is not as expected"
}
expect "$work/out/entry.desktop" 'Name=Wellen
Name[xx]=Waves
Comment=Ein Nachweis & mehr <kurz>
Comment[xx]=A proof & more
Categories=Education;Science;
'
expect "$work/out/info.xml" '<c>
  <name>Wellen</name>
  <name xml:lang="xx">Waves</name>
  <summary>Ein Nachweis &amp; mehr &lt;kurz&gt;</summary>
  <summary xml:lang="xx">A proof &amp; more</summary>
  <id>x.y</id>
</c>
'
expect "$work/out/man/page.1" '.TH X 1
.SH Wellen
Ein Nachweis & mehr <kurz>
\&.ab 1,0E\-12 \fBfett\fR \e Ende
.RB [ \-\-view ]
'
# xx lacks "line": German stands in for it.
expect "$work/out/man/xx/page.1" '.TH X 1
.SH Waves
A proof & more
\&.ab 1,0E\-12 \fBfett\fR \e Ende
.RB [ \-\-view ]
'
# A key the German catalogue lacks stops the build.
printf 'Name={{nowhere}}\n' >"$work/bad.in"
if cmake -DTEXTS_DIR="$work/texts" -DTEMPLATE="$work/bad.in" -DOUTPUT="$work/out/bad" -DKIND=desktop \
  -DDEFAULT_LANGUAGE=de -P "$packaging/localized_files.cmake" 2>/dev/null; then
  fail "a key no catalogue has went through"
fi
echo "ok: localized files"
