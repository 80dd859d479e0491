#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   bash scripts/test.sh
# Starts a Firebird server on loopback for the tests in which several
# workstations share one database, builds the template database once, and
# runs CTest (its summary is the last thing printed).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh"

export ZUV_FB_PASSWORD="${ZUV_FB_PASSWORD:-masterkey}"
export ZUV_FB_DBDIR="${ZUV_FB_DBDIR:-/var/tmp/zuv_fbserver/db}"
# A server that was already running (another run, a developer's) is left
# running at the end; only the one this run started is stopped.
STOP_SERVER=1
bash "$ROOT/scripts/fbserver.sh" status >/dev/null 2>&1 && STOP_SERVER=0
WORK="$(mktemp -d /tmp/zuv_tests.XXXXXX)"
cleanup() {
  if ((STOP_SERVER)); then bash "$ROOT/scripts/fbserver.sh" stop >/dev/null 2>&1 || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
bash "$ROOT/scripts/fbserver.sh" start >/dev/null
export ZUV_FB_SERVER=localhost
# The embedded engine keeps its lock and monitoring files in one folder
# shared by every process on the machine; files left there by a process
# killed elsewhere, once their database's inode is reused by a test copy,
# can stall every later attach. Each run has a folder of its own (the
# server, started above, keeps its own).
export FIREBIRD_LOCK="$WORK/fblock"
mkdir -p "$FIREBIRD_LOCK"

# One template database per run; each test copies it.
"$BUILD/tools/zuv_dbcreate" "$WORK/template.fdb" "$ROOT/schema" >/dev/null
# The tests' databases are scratch copies that no one needs after a power
# cut: the template, and so every copy, writes without waiting for the disk
# at each commit (the depot's own database keeps its forced writes).
gfix -write async "$WORK/template.fdb" -user SYSDBA -password "$ZUV_FB_PASSWORD"
export ZUV_TEMPLATE_DB="$WORK/template.fdb"
export ZUV_SCHEMA_DIR="$ROOT/schema"
export ZUV_BUILD_DIR="$BUILD"
export QT_QPA_PLATFORM=offscreen

# Each folder includes only the folders below it.
bash "$ROOT/scripts/check_layers.sh"

cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 300
