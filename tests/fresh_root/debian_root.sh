# A fresh minimal Debian root for the tests of what a new user meets: made
# once with debootstrap and kept pristine in a cache outside the clone, then
# copied for every run, with the mounts a program needs and a cleanup that
# leaves no mount or process behind. Sourced, not run.
#
#   dr_require               fails (or, outside CI, skips loudly) when this
#                            machine cannot make a root
#   dr_pristine SUITE        makes or reuses the pristine root of SUITE
#   dr_enter SUITE           copies it to DR_ROOT and mounts into it
#   dr_run LOG COMMAND...    runs COMMAND as root inside, output to LOG
#   dr_cleanup               kills, unmounts and deletes DR_ROOT (call it
#                            from the EXIT trap)

DR_CACHE=${GW_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gravitationswellen/fresh-root}
DR_ROOT=""
DR_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

dr_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Says loudly that the test cannot run here; under CI that is a failure.
dr_cannot() {
  {
    echo "########################################################################"
    echo "# NOT RUN: the fresh Debian root test cannot run on this machine:"
    echo "#   $*"
    echo "########################################################################"
  } >&2
  [ "${CI:-}" = true ] && exit 1
  exit 0
}

dr_require() {
  [ "$(id -u)" -eq 0 ] || dr_cannot "it needs root rights (debootstrap, chroot, mount); run ./test.sh as root"
  local tool
  for tool in debootstrap chroot mount umount git flock; do
    command -v "$tool" >/dev/null 2>&1 || dr_cannot "$tool is missing (Debian packages debootstrap, git, util-linux)"
  done
  mkdir -p "$DR_CACHE" || dr_cannot "cannot create the cache folder $DR_CACHE"
}

# The Debian mirror this machine's apt already uses, so the test reaches
# whatever mirror the machine is allowed to reach. GW_DEBIAN_MIRROR overrides.
dr_mirror() {
  if [ -n "${GW_DEBIAN_MIRROR:-}" ]; then
    echo "$GW_DEBIAN_MIRROR"
    return
  fi
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  {
    # One-line sources: deb [options] URI SUITE COMPONENTS...
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed -e 's/#.*//' -e 's/\[[^]]*\]//' |
      awk -v c="$codename" '$1 == "deb" && $3 == c { print $2 }'
    # deb822 sources: paragraphs with URIs: and Suites:.
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
      awk -v c="$codename" '
        /^[[:space:]]*$/ { if (ok && uri != "") print uri; uri = ""; ok = 0; next }
        tolower($1) == "uris:" { uri = $2 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == c) ok = 1 }
        END { if (ok && uri != "") print uri }'
  } | head -1
}

# dr_pristine SUITE: the untouched root, made once (under a lock, so parallel
# runs do not both make it) and marked complete only when debootstrap ended well.
dr_pristine() {
  local suite=$1 dir="$DR_CACHE/$1" mirror
  DR_PRISTINE="$dir/pristine"
  mkdir -p "$dir/debs" "$dir/archives"
  exec 9>"$dir/lock"
  flock 9
  if [ ! -f "$DR_PRISTINE/.complete" ]; then
    mirror=$(dr_mirror)
    [ -n "$mirror" ] || dr_cannot "no Debian mirror found in this machine's apt sources (set GW_DEBIAN_MIRROR)"
    echo "--- making a minimal Debian root for $suite (once; kept in $dir)"
    rm -rf "$DR_PRISTINE" "$DR_PRISTINE.new"
    debootstrap --variant=minbase --cache-dir="$dir/debs" "$suite" "$DR_PRISTINE.new" "$mirror" \
      >"$dir/debootstrap.log" 2>&1 || {
      tail -30 "$dir/debootstrap.log" >&2
      rm -rf "$DR_PRISTINE.new"
      dr_fail "debootstrap $suite failed (log above)"
    }
    touch "$DR_PRISTINE.new/.complete"
    mv "$DR_PRISTINE.new" "$DR_PRISTINE"
  fi
  flock -u 9
}

# dr_enter SUITE: a fresh copy of the pristine root in DR_ROOT, with /proc,
# /dev, the host's X sockets and the shared package cache mounted.
dr_enter() {
  local suite=$1
  dr_pristine "$suite"
  DR_ROOT=$(mktemp -d "$DR_CACHE/$suite/root.XXXXXX")
  cp -a "$DR_PRISTINE/." "$DR_ROOT/" || dr_fail "cannot copy the pristine root"
  rm -f "$DR_ROOT/.complete"
  cp /etc/resolv.conf "$DR_ROOT/etc/resolv.conf" 2>/dev/null || true
  mkdir -p "$DR_ROOT/tmp/.X11-unix"
  mount -t proc proc "$DR_ROOT/proc" || dr_cannot "mounting /proc into a root failed (no mount rights here)"
  mount --bind /dev "$DR_ROOT/dev" &&
    mount --bind /dev/pts "$DR_ROOT/dev/pts" &&
    mount --bind /tmp/.X11-unix "$DR_ROOT/tmp/.X11-unix" &&
    mount --bind "$DR_CACHE/$suite/archives" "$DR_ROOT/var/cache/apt/archives" ||
    dr_fail "cannot mount into the root"
}

# dr_run LOG COMMAND...: COMMAND in a login-like clean environment inside the root.
dr_run() {
  local log=$1
  shift
  chroot "$DR_ROOT" /usr/bin/env -i HOME=/root PATH="$DR_PATH" LANG=C.UTF-8 TERM=dumb \
    ${DISPLAY:+DISPLAY=$DISPLAY} "$@" >"$log" 2>&1 </dev/null
}

# The processes whose root is the fresh root.
dr_processes() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$DR_ROOT" ] && echo "${p#/proc/}"
  done
}

dr_cleanup() {
  [ -n "$DR_ROOT" ] || return 0
  local pids mounts m _
  for _ in 1 2 3; do
    pids=$(dr_processes)
    [ -z "$pids" ] && break
    kill $pids 2>/dev/null
    sleep 1
  done
  pids=$(dr_processes)
  [ -n "$pids" ] && kill -9 $pids 2>/dev/null && sleep 1
  # Deepest mounts first; a root is deleted only with nothing mounted in it.
  mounts=$(awk -v r="$DR_ROOT/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r)
  for m in $mounts; do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
  if awk -v r="$DR_ROOT/" 'index($2, r) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
    echo "WARNING: mounts left in $DR_ROOT; not deleting it" >&2
  else
    rm -rf "$DR_ROOT"
  fi
  DR_ROOT=""
}
