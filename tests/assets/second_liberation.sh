#!/usr/bin/env bash
# Prepares a font configuration like a default Debian 12 desktop's, where
# fonts-liberation2 is installed next to fonts-liberation (version 1): the
# system's own configuration plus the Liberation 2 files, unpacked from the
# Debian package into DIR, without installing anything on this machine.
#   second_liberation.sh fetch   downloads the package into the cache, once
#                                (./test.sh does it while installing)
#   second_liberation.sh DIR     writes DIR/fonts.conf (the test fixture; it
#                                never reaches the network)
# On Debian 13 fonts-liberation is version 2 itself and fonts-liberation2 an
# empty transitional package: no second Liberation Sans can stand beside the
# first, so the fixture steps aside (exit 77, "Skipped"), and the tests behind
# it run under the system's configuration alone.
# GW_DOWNLOAD_CACHE moves the cache.
set -eu
. "$(dirname "$0")/../../scripts/common.sh"
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
cache=${GW_DOWNLOAD_CACHE:-$GW_CACHE_ROOT/downloads}/$codename

if [ "$1" = fetch ]; then
  ls "$cache"/fonts-liberation2_*.deb >/dev/null 2>&1 && exit 0
  echo "==> Fetching the Debian package fonts-liberation2 for the font tests (once, into $cache)"
  mkdir -p "$cache"
  part=$(mktemp -d "$cache/fetch.XXXXXX")
  (cd "$part" && apt-get download -q fonts-liberation2) >"$cache/download.log" 2>&1 || {
    cat "$cache/download.log" >&2
    rm -rf "$part"
    echo "Error: cannot download fonts-liberation2: check the network and the package sources in /etc/apt/ (or run 'apt-get update'), then start ./test.sh again." >&2
    exit 1
  }
  mv "$part"/fonts-liberation2_*.deb "$cache"/
  rmdir "$part"
  exit 0
fi

dir=$1
deb=$(ls "$cache"/fonts-liberation2_*.deb 2>/dev/null | head -1) || true
[ -f "$deb" ] || {
  echo "FAIL: fonts-liberation2 is not in $cache: ./test.sh fetches it while installing (or run '$0 fetch')" >&2
  exit 1
}
mkdir -p "$dir"
cd "$dir"
if [ "$(cat unpacked/.done 2>/dev/null)" != "$deb" ]; then
  rm -rf unpacked cache
  dpkg-deb -x "$deb" unpacked
  printf '%s' "$deb" >unpacked/.done
fi
cat >fonts.conf <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir/unpacked/usr/share/fonts</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF

second=$(find unpacked -name LiberationSans-Regular.ttf | head -1)
if [ -z "$second" ]; then
  # Stepping aside is right only where the system's Liberation Sans is
  # version 2 already (fontconfig's fontversion is 16.16 fixed point).
  version=$(fc-match -f '%{fontversion}' 'Liberation Sans')
  if [ "${version:-0}" -ge $((2 << 16)) ]; then
    echo "skipped: $(basename "$deb") carries no fonts (a transitional package), and the system's" \
      "'Liberation Sans' ($(fc-match -f '%{file}' 'Liberation Sans')) is version $((version >> 16)) already:" \
      "there is no second version a desktop can have beside it; the tests behind this one run under" \
      "the system's own fonts"
    exit 77
  fi
  echo "FAIL: $(basename "$deb") carries no Liberation Sans, and the system's is older than version 2" >&2
  exit 1
fi
# The second version must really be what a family lookup finds now: the
# unpacked copy, or the system's own where fonts-liberation2 is installed.
found=$(FONTCONFIG_FILE="$dir/fonts.conf" fc-match -f '%{file}' 'Liberation Sans')
version=$(FONTCONFIG_FILE="$dir/fonts.conf" fc-match -f '%{fontversion}' 'Liberation Sans')
if [ "${version:-0}" -ge $((2 << 16)) ]; then
  echo "ok: 'Liberation Sans' now resolves to version $((version >> 16)), $found"
else
  echo "FAIL: the second Liberation version is not picked ($found)" >&2
  exit 1
fi
