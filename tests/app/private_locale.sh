#!/usr/bin/env bash
# Runs a command under a locale compiled from glibc's locale sources into a
# folder of its own (LOCPATH), so that no locale has to be installed on the
# system and nothing outside that folder changes.
#   private_locale.sh SOURCE CHARMAP COMMAND [ARGUMENT...]
# runs COMMAND with LC_ALL=SOURCE.CHARMAP, e.g. ps_AF UTF-8.
set -euo pipefail
source_name=$1 charmap=$2
shift 2
sources=/usr/share/i18n/locales
if [ ! -f "$sources/$source_name" ]; then
  echo "private_locale.sh: $sources/$source_name is missing (Debian package locales)" >&2
  exit 1
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
name=$source_name.$charmap
localedef --quiet -i "$source_name" -f "$charmap" "$folder/$name"
# The C library must take it from there, or the command would run in "C".
problem=$(LOCPATH=$folder LC_ALL=$name locale charmap 2>&1 >/dev/null)
if [ -n "$problem" ]; then
  echo "private_locale.sh: the locale $name made in $folder cannot be loaded: $problem" >&2
  exit 1
fi
LOCPATH=$folder LC_ALL=$name LC_NUMERIC= LANG= "$@"
