#!/usr/bin/env bash
# Runs a Firebird 3 SuperServer on loopback (127.0.0.1:3050) for the tests in which
# several workstations share one database. Needs root; no service manager is used.
#   scripts/fbserver.sh start   sets the SYSDBA password, starts fbguard as the firebird user
#                               with its own lock folder (so root's in-process embedded engine
#                               never shares lock files with it), waits for the port, then checks
#                               create/connect/gbak/drop through the server and an embedded session
#                               beside it. Prints the database folder on stdout. Safe to repeat.
#   scripts/fbserver.sh stop    stops the guardian and server it started. Safe to repeat.
#   scripts/fbserver.sh status  exit 0 when running, 3 when not.
# Env: ZUV_FB_PASSWORD  SYSDBA password (default masterkey)
#      ZUV_FB_DBDIR     folder for the server's databases, owned by firebird
#                       (default /var/tmp/zuv_fbserver/db)
# Clients connect to localhost:<database folder>/<name>.fdb as SYSDBA with that password.
set -euo pipefail

PORT=3050
PASSWORD=${ZUV_FB_PASSWORD:-masterkey}
BASE=/var/tmp/zuv_fbserver
DBDIR=${ZUV_FB_DBDIR:-$BASE/db}
LOCKDIR=$BASE/lock
RUNDIR=$BASE/run
GUARD_PIDFILE=$RUNDIR/fbguard.pid
SERVER_PIDFILE=$RUNDIR/firebird.pid
SECDB=/var/lib/firebird/3.0/system/security3.fdb
FBGUARD=/usr/sbin/fbguard
FBSERVER=/usr/sbin/firebird
FBLOG=/var/log/firebird/firebird3.0.log
FBUSER=firebird

say() { echo "fbserver: $*" >&2; }
die() { say "ERROR: $*"; exit 1; }

usage() { echo "usage: $0 start|stop|status" >&2; exit 2; }

# Pid read from FILE when that process is alive and runs EXE; empty otherwise.
live_pid() {
  local file=$1 exe=$2 pid
  [[ -r $file ]] || return 0
  pid=$(tr -dc '0-9' <"$file")
  [[ -n $pid ]] || return 0
  [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$exe" ]] && echo "$pid"
  return 0
}

# Pids of every running process whose program is EXE.
pids_of() {
  # One find for all of /proc: a readlink per process costs seconds on a busy machine.
  find /proc -mindepth 2 -maxdepth 2 -path '/proc/[0-9]*/exe' -lname "$1" -printf '%h\n' 2>/dev/null \
    | cut -d/ -f3
  return 0
}

port_open() { timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$PORT" 2>/dev/null; }

# Local addresses listening on the port, as hex from /proc (IPv4 in host byte order).
listen_addrs() {
  local hexport
  hexport=$(printf '%04X' "$PORT")
  awk -v p=":$hexport" '$4 == "0A" && substr($2, length($2) - 4) == p { print $2 }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

only_loopback() {
  local a found=0
  for a in $(listen_addrs); do
    found=1
    case ${a%:*} in
      ??????7F) ;;                                   # 127.x.x.x
      00000000000000000000000001000000) ;;           # ::1
      *) return 1 ;;
    esac
  done
  ((found))
}

as_fb() { setpriv --reuid "$FBUSER" --regid "$FBUSER" --init-groups -- "$@"; }

log_tail() {
  [[ -r $FBLOG ]] && { say "last lines of $FBLOG:"; tail -n 15 "$FBLOG" >&2; }
  return 0
}

need_root_and_packages() {
  [[ $(id -u) -eq 0 ]] || die "must run as root (it starts the server as the $FBUSER user)"
  local t
  for t in "$FBGUARD" "$FBSERVER"; do
    [[ -x $t ]] || die "$t not found: install firebird3.0-server (scripts/setup.sh)"
  done
  for t in isql-fb gbak start-stop-daemon setpriv flock timeout; do
    command -v "$t" >/dev/null || die "$t not found (scripts/setup.sh installs the packages)"
  done
  id "$FBUSER" >/dev/null 2>&1 || die "system user $FBUSER missing: reinstall firebird3.0-server"
  [[ -e $SECDB ]] || die "security database $SECDB missing: reinstall firebird3.0-server"
}

# Paths and the password go into SQL text (CREATE DATABASE and CREATE USER take no parameters),
# so the folder is limited to plain path characters and the password's quotes are doubled.
check_inputs() {
  [[ $DBDIR == /* && $DBDIR =~ ^[A-Za-z0-9/._-]+$ ]] \
    || die "ZUV_FB_DBDIR must be an absolute path of letters, digits, / . _ - (got '$DBDIR')"
  [[ -n $PASSWORD && $PASSWORD != *[[:cntrl:]]* ]] \
    || die "ZUV_FB_PASSWORD must be non-empty and have no control characters"
}

sql_quote() { printf "%s" "${1//\'/\'\'}"; }

prepare_dirs() {
  install -d -o "$FBUSER" -g "$FBUSER" -m 0770 "$LOCKDIR" "$RUNDIR" "$DBDIR"
  # The guardian keeps its single-instance lock here and the server logs there; a fresh
  # machine without a service manager may have neither.
  install -d -o "$FBUSER" -g "$FBUSER" -m 0770 /run/firebird3.0 /var/log/firebird
  as_fb test -w "$DBDIR" -a -x "$DBDIR" \
    || die "user $FBUSER cannot write $DBDIR (a parent folder may be closed to it)"
}

# Sets the SYSDBA password through the embedded engine, as the firebird user with the
# server's lock folder, while no server holds the security database. The session is UTF8 so a
# non-ASCII password is stored as the same bytes that a client sends.
set_password() {
  local out
  if ! out=$(printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" \
               "$(sql_quote "$PASSWORD")" \
             | as_fb env FIREBIRD_LOCK="$LOCKDIR" ISC_USER=SYSDBA ISC_PASSWORD= \
                 isql-fb -q -b -ch UTF8 "$SECDB" 2>&1); then
    echo "$out" >&2
    die "could not set the SYSDBA password in $SECDB"
  fi
}

start_server() {
  rm -f "$GUARD_PIDFILE" "$SERVER_PIDFILE"
  if port_open; then
    if command -v ss >/dev/null; then ss -ltnp "sport = :$PORT" >&2 || true; fi
    die "port $PORT is already in use by another process, not by a server this script started; stop it first"
  fi
  local other
  other=$(pids_of "$FBGUARD" | tr '\n' ' ')
  [[ -z $other ]] || die "another fbguard is running (pid $other), not started by this script; stop it first (e.g. /etc/init.d/firebird3.0 stop)"
  other=$(pids_of "$FBSERVER" | tr '\n' ' ')
  [[ -z $other ]] || die "another firebird server is running (pid $other), not started by this script; stop it first"

  set_password

  say "starting fbguard as $FBUSER on 127.0.0.1:$PORT"
  FIREBIRD_LOCK=$LOCKDIR start-stop-daemon --start --background --make-pidfile \
    --pidfile "$GUARD_PIDFILE" --chuid "$FBUSER" --exec "$FBGUARD" \
    -- -forever -pidfile "$SERVER_PIDFILE" \
    || die "start-stop-daemon could not start $FBGUARD"

  # Bounded wait: up to 10 s in short steps, giving up early if the guardian dies.
  local i
  for ((i = 0; i < 100; i++)); do
    if port_open && [[ -n $(live_pid "$SERVER_PIDFILE" "$FBSERVER") ]]; then
      return 0
    fi
    if [[ -z $(live_pid "$GUARD_PIDFILE" "$FBGUARD") ]]; then
      log_tail
      die "fbguard exited before the server listened on port $PORT"
    fi
    sleep 0.1
  done
  log_tail
  stop_server
  die "the server did not accept connections on 127.0.0.1:$PORT within 10 s"
}

stop_server() {
  local guard server i
  guard=$(live_pid "$GUARD_PIDFILE" "$FBGUARD")
  server=$(live_pid "$SERVER_PIDFILE" "$FBSERVER")
  if [[ -z $guard && -z $server ]]; then
    rm -f "$GUARD_PIDFILE" "$SERVER_PIDFILE"
    say "not running"
    return 0
  fi
  # TERM goes to the server first: it closes its databases and exits, and the guardian, seeing a
  # normal shutdown, does not restart it. A TERM to the guardian first makes it kill a server
  # that takes more than a few seconds to close, so the guardian gets its TERM only after.
  local guard_told=0
  if [[ -n $server ]]; then
    kill -TERM "$server" 2>/dev/null || true
  fi
  for ((i = 0; i < 150; i++)); do
    if [[ -n $guard && $guard_told -eq 0 ]] && [[ -z $server || ! -e /proc/$server ]]; then
      kill -TERM "$guard" 2>/dev/null || true
      guard_told=1
    fi
    [[ -z $guard || ! -e /proc/$guard ]] && [[ -z $server || ! -e /proc/$server ]] && break
    sleep 0.1
  done
  if [[ -n $guard && -e /proc/$guard ]] || [[ -n $server && -e /proc/$server ]]; then
    say "server did not stop on TERM within 15 s; killing it"
    local p
    for p in $guard $server; do kill -KILL "$p" 2>/dev/null || true; done
    for ((i = 0; i < 50; i++)); do
      [[ -z $guard || ! -e /proc/$guard ]] && [[ -z $server || ! -e /proc/$server ]] && break
      sleep 0.1
    done
  fi
  if [[ -n $guard && -e /proc/$guard ]] || [[ -n $server && -e /proc/$server ]]; then
    die "could not stop fbguard ${guard:-} / firebird ${server:-}"
  fi
  rm -f "$GUARD_PIDFILE" "$SERVER_PIDFILE"
  say "stopped"
}

# Runs isql-fb on a script given on stdin, against the server, with the SYSDBA credentials
# passed through the environment so they appear neither in SQL nor on the command line.
isql_server() { ISC_USER=SYSDBA ISC_PASSWORD=$PASSWORD isql-fb -q -b "$@"; }

expect_line() { # WHAT EXPECTED OUTPUT
  grep -qxF -- "$2" <<<"$(tr -s ' ' <<<"$3" | sed 's/ *$//')" \
    || { echo "$3" >&2; die "$1: expected '$2'"; }
}

verify() {
  local out check=$DBDIR/check.fdb restored=$DBDIR/check_restore.fdb
  # Not local: the EXIT trap of the subshell that runs verify removes it.
  tmp=$(mktemp -d /var/tmp/zuv_fbcheck.XXXXXX)
  trap 'rm -rf "$tmp"' EXIT
  # Left over only by an interrupted check; the server holds no attachment to them now.
  rm -f "$check" "$restored"

  if ! out=$(isql_server 2>&1 <<EOF
SET SQL DIALECT 1;
CREATE DATABASE 'localhost:$check' DEFAULT CHARACTER SET ISO8859_1;
CREATE TABLE ZUV_CHECK (ID INTEGER NOT NULL, NOME VARCHAR(20));
INSERT INTO ZUV_CHECK VALUES (1, 'ok');
COMMIT;
EOF
  ); then
    echo "$out" >&2
    if grep -q 'user name and password' <<<"$out"; then
      die "the server refused SYSDBA with this password; if it was started with another one, run '$0 stop' then '$0 start'"
    fi
    die "could not create $check through the server"
  fi

  out=$(isql_server "localhost:$check" 2>&1 <<'EOF'
SET HEADING OFF;
SELECT 'db', MON$SQL_DIALECT, TRIM(RDB$CHARACTER_SET_NAME), MON$REMOTE_PROTOCOL, TRIM(MON$AUTH_METHOD),
       (SELECT COUNT(*) FROM ZUV_CHECK)
  FROM MON$DATABASE CROSS JOIN RDB$DATABASE
  JOIN MON$ATTACHMENTS ON MON$ATTACHMENT_ID = CURRENT_CONNECTION;
EOF
  ) || { echo "$out" >&2; die "could not connect to localhost:$check"; }
  expect_line "connection through the server" "db 1 ISO8859_1 TCPv4 Srp 1" "$out"

  out=$(ISC_USER=SYSDBA ISC_PASSWORD=$PASSWORD gbak -b "localhost:$check" "$tmp/check.fbk" 2>&1) \
    || { echo "$out" >&2; die "gbak could not back up localhost:$check"; }
  out=$(ISC_USER=SYSDBA ISC_PASSWORD=$PASSWORD gbak -c "$tmp/check.fbk" "localhost:$restored" 2>&1) \
    || { echo "$out" >&2; die "gbak could not restore the backup to localhost:$restored"; }
  out=$(isql_server "localhost:$restored" 2>&1 <<'EOF'
SET HEADING OFF;
SELECT 'restored', MON$SQL_DIALECT, TRIM(RDB$CHARACTER_SET_NAME), NOME FROM MON$DATABASE CROSS JOIN RDB$DATABASE
  CROSS JOIN ZUV_CHECK;
DROP DATABASE;
EOF
  ) || { echo "$out" >&2; die "could not read or drop the restored database"; }
  expect_line "gbak backup and restore" "restored 1 ISO8859_1 ok" "$out"

  # The embedded engine in a root process, on a file of its own, while the server runs. No
  # credentials in the environment: a path without host would otherwise fall back to the
  # server (Loopback provider) and hide a broken embedded engine.
  out=$(env -u ISC_USER -u ISC_PASSWORD isql-fb -q -b 2>&1 <<EOF
SET SQL DIALECT 1;
CREATE DATABASE '$tmp/embedded.fdb' DEFAULT CHARACTER SET ISO8859_1;
SET HEADING OFF;
SELECT 'embedded', COALESCE(MON\$REMOTE_PROTOCOL, 'local') FROM MON\$ATTACHMENTS
  WHERE MON\$ATTACHMENT_ID = CURRENT_CONNECTION;
DROP DATABASE;
EOF
  ) || { echo "$out" >&2; die "the embedded engine failed while the server runs"; }
  expect_line "embedded session beside the server" "embedded local" "$out"

  out=$(isql_server "localhost:$check" 2>&1 <<<"DROP DATABASE;") \
    || { echo "$out" >&2; die "could not drop $check through the server"; }
  [[ ! -e $check && ! -e $restored ]] || die "the check databases were not removed from $DBDIR"
}

cmd=${1:-}
case $cmd in
  start)
    need_root_and_packages
    check_inputs
    install -d -m 0755 "$BASE"
    exec 9>"$BASE/.script.lock"
    flock 9
    prepare_dirs
    started=0
    if [[ -n $(live_pid "$GUARD_PIDFILE" "$FBGUARD") && -n $(live_pid "$SERVER_PIDFILE" "$FBSERVER") ]]; then
      say "already running (fbguard pid $(live_pid "$GUARD_PIDFILE" "$FBGUARD"))"
    else
      if [[ -n $(live_pid "$GUARD_PIDFILE" "$FBGUARD") || -n $(live_pid "$SERVER_PIDFILE" "$FBSERVER") ]]; then
        say "a guardian without its server (or the reverse) is left from an earlier start; stopping it"
        stop_server
      fi
      start_server
      started=1
    fi
    only_loopback || { ((started)) && stop_server; die "the server listens on a non-loopback address; RemoteBindAddress in /etc/firebird/3.0/firebird.conf must be localhost"; }
    # The checks run with errexit on in a subshell, so any step that fails ends them.
    set +e
    (set -e; verify)
    rc=$?
    set -e
    if ((rc != 0)); then
      ((started)) && stop_server
      exit 1
    fi
    say "running on localhost:$PORT, fbguard pid $(live_pid "$GUARD_PIDFILE" "$FBGUARD"), firebird pid $(live_pid "$SERVER_PIDFILE" "$FBSERVER")"
    say "connect to localhost:$DBDIR/<name>.fdb as SYSDBA; database folder:"
    echo "$DBDIR"
    ;;
  stop)
    [[ $(id -u) -eq 0 ]] || die "must run as root"
    if [[ -d $BASE ]]; then
      exec 9>"$BASE/.script.lock"
      flock 9
    fi
    stop_server
    ;;
  status)
    guard=$(live_pid "$GUARD_PIDFILE" "$FBGUARD")
    server=$(live_pid "$SERVER_PIDFILE" "$FBSERVER")
    if [[ -n $guard && -n $server ]] && port_open; then
      echo "running: fbguard pid $guard, firebird pid $server, localhost:$PORT"
    elif [[ -n $guard || -n $server ]]; then
      echo "not running: fbguard ${guard:-gone}, firebird ${server:-gone}, port $PORT $(port_open && echo open || echo closed)"
      exit 3
    else
      echo "not running"
      exit 3
    fi
    ;;
  *) usage ;;
esac
