#!/usr/bin/env bash
# Prepares a font configuration like a default Debian desktop's, where
# fonts-liberation2 is installed next to fonts-liberation: the system's own
# configuration plus the Liberation 2 files, unpacked from the Debian
# package into DIR (once), without installing anything on this machine.
# Usage: second_liberation.sh DIR   (writes DIR/fonts.conf)
set -eu
dir=$1
mkdir -p "$dir"
cd "$dir"
if [ ! -f unpacked/.done ]; then
  rm -rf unpacked ./*.deb
  apt-get download -q fonts-liberation2 >download.log 2>&1 || {
    cat download.log >&2
    echo "FAIL: cannot download the Debian package fonts-liberation2 (apt sources, network)" >&2
    exit 1
  }
  dpkg-deb -x fonts-liberation2_*.deb unpacked
  touch unpacked/.done
fi
ls unpacked/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf >/dev/null
cat >fonts.conf <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir/unpacked/usr/share/fonts</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF
# The second version must really be what a family lookup finds now.
found=$(FONTCONFIG_FILE="$dir/fonts.conf" fc-match -f '%{file}' 'Liberation Sans')
case $found in
  */liberation2/*) echo "ok: 'Liberation Sans' now resolves to $found" ;;
  *) echo "FAIL: the second Liberation version is not picked ($found)" >&2; exit 1 ;;
esac
