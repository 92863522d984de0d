# A fresh minimal Debian root for the tests of what a new user meets: made
# once with debootstrap and kept pristine in a cache outside the clone, then
# copied for every run, with the mounts a program needs and a cleanup that
# leaves no mount or process behind. Sourced, not run.
#
#   dr_require "$@"          fails (or, outside CI, skips loudly) when this
#                            machine cannot make a root; then runs the calling
#                            script again in a mount namespace of its own, so
#                            that its mounts are never seen outside and end
#                            with it, however it ends
#   dr_pristine SUITE        makes or reuses the pristine root of SUITE
#   dr_enter SUITE           copies it to DR_ROOT and mounts into it
#   dr_run LOG COMMAND...    runs COMMAND as root inside, output to LOG
#   dr_cleanup               kills, unmounts and deletes DR_ROOT (call it
#                            from the EXIT trap)

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
DR_CACHE=${GW_ROOT_CACHE:-$GW_CACHE_ROOT/fresh-root}
DR_ROOT=""
DR_PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# The roots' name for the one failure helper, fail.
dr_fail() { fail "$@"; }

# Says loudly that the test cannot run here; under CI that is a failure.
dr_cannot() {
  not_run_banner "the fresh Debian root test cannot run on this machine:" "  $*" >&2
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
  [ -n "${DR_PRIVATE_MOUNTS:-}" ] && return 0
  command -v unshare >/dev/null 2>&1 || dr_cannot "unshare is missing (Debian package util-linux)"
  unshare --mount --propagation private true 2>/dev/null ||
    dr_cannot "cannot make a private mount namespace here (unshare --mount)"
  DR_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private -- "$BASH" "$0" "$@"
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
  # Canonical, as the kernel names it in the mount table and in /proc/PID/root.
  DR_ROOT=$(mktemp -d "$DR_CACHE/$suite/root.XXXXXX") && DR_ROOT=$(cd "$DR_ROOT" && pwd -P) ||
    dr_fail "cannot make a folder for the root in $DR_CACHE/$suite"
  cp -a "$DR_PRISTINE/." "$DR_ROOT/" || dr_fail "cannot copy the pristine root"
  rm -f "$DR_ROOT/.complete"
  cp /etc/resolv.conf "$DR_ROOT/etc/resolv.conf" 2>/dev/null || true
  # A machine that reaches the npm registry through a proxy of its own names
  # the proxy's certificate authority for Node; the root's npm needs it too.
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$DR_ROOT$DR_NODE_CA" || dr_fail "cannot copy $NODE_EXTRA_CA_CERTS into the root"
  fi
  mkdir -p "$DR_ROOT/tmp/.X11-unix"
  mount -t proc proc "$DR_ROOT/proc" || dr_cannot "mounting /proc into a root failed (no mount rights here)"
  mount --bind /dev "$DR_ROOT/dev" &&
    mount --bind /dev/pts "$DR_ROOT/dev/pts" &&
    { [ ! -d /tmp/.X11-unix ] || mount --bind /tmp/.X11-unix "$DR_ROOT/tmp/.X11-unix"; } &&
    mount --bind "$DR_CACHE/$suite/archives" "$DR_ROOT/var/cache/apt/archives" ||
    dr_fail "cannot mount into the root"
}

# The mount points at or below DR_ROOT, deepest first. The mount table
# writes a space in a path as \040 (tab, newline and backslash likewise):
# decoded here, so that a cache path with a space is still recognised.
dr_mounts() {
  awk -v root="$DR_ROOT/" '
    function decode(s,  out, i, d) {
      out = ""
      while ((i = index(s, "\\")) > 0) {
        d = substr(s, i + 1, 3)
        out = out substr(s, 1, i - 1) sprintf("%c", substr(d, 1, 1) * 64 + substr(d, 2, 1) * 8 + substr(d, 3, 1))
        s = substr(s, i + 4)
      }
      return out s
    }
    { m = decode($5); if (index(m "/", root) == 1) print m }' /proc/self/mountinfo | sort -r
}

# Where dr_enter puts the machine's extra certificate authority for Node.
DR_NODE_CA=/etc/gravitationswellen-node-extra-ca.pem

# dr_env: the clean environment of a command inside the root (and the
# machine's extra certificate authority for Node, where dr_enter copied one).
dr_env() {
  printf '%s\n' HOME=/root PATH="$DR_PATH" LANG=C.UTF-8 TERM=dumb
  [ ! -f "$DR_ROOT$DR_NODE_CA" ] || printf '%s\n' NODE_EXTRA_CA_CERTS="$DR_NODE_CA"
}

# dr_run LOG COMMAND...: COMMAND in a login-like clean environment inside the root.
dr_run() {
  local log=$1 env
  shift
  mapfile -t env < <(dr_env)
  chroot "$DR_ROOT" /usr/bin/env -i "${env[@]}" ${DISPLAY:+DISPLAY=$DISPLAY} "$@" >"$log" 2>&1 </dev/null
}

# The processes whose root is the fresh root: the same folder, not only the
# same name (and no command per process on a busy machine).
dr_processes() {
  local p
  for p in /proc/[0-9]*; do
    [ "$p/root" -ef "$DR_ROOT" ] && echo "${p#/proc/}"
  done
}

dr_cleanup() {
  [ -n "$DR_ROOT" ] || return 0
  local pids m _
  for _ in 1 2 3; do
    pids=$(dr_processes)
    [ -z "$pids" ] && break
    kill $pids 2>/dev/null
    sleep 1
  done
  pids=$(dr_processes)
  [ -n "$pids" ] && kill -9 $pids 2>/dev/null && sleep 1
  while IFS= read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m"
  done < <(dr_mounts)
  # A root is deleted only with nothing mounted in it, and never across a
  # file system boundary even so.
  if [ -n "$(dr_mounts)" ]; then
    echo "WARNING: mounts left in $DR_ROOT (they end with this script); not deleting it" >&2
  else
    rm -rf --one-file-system "$DR_ROOT"
  fi
  DR_ROOT=""
}
