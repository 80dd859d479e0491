#!/usr/bin/env bash
# The two files scripts/run.sh writes beside the executable, by the very
# functions it calls (scripts/estacao.sh), without building or opening the
# program. Both files name one database and its SYSDBA password: a
# ZUV_DATABASE that changes lines 1 and 2 of CONFIG.INI changes the
# "Database=" and "Password=" of Connect.ini's [MARMORE] with them, and
# every other line the workstation keeps there stays as it was.
#   run_config.sh <source dir>
set -euo pipefail
ROOT=$1
WORK=$(mktemp -d /tmp/zuv_runcfg.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FALHOU: $*"; exit 1; }
source "$ROOT/scripts/estacao.sh"

# The file as CR LF lines, each argument one line.
crlf() { printf '%s\r\n' "$@"; }
same() {   # same <file> <what> <expected lines...>
  local file=$1 what=$2
  shift 2
  cmp -s "$file" <(crlf "$@") || fail "$what: $(od -c "$file" | head -30)"
}
marmore() {   # the section as the first start writes it, naming $1, a line each
  printf '%s\n' "[MARMORE]" "DriverName=Interbase" "BlobSize=-1" "CommitRetain=False" "Database=$1" "ErrorResourceFile=" \
    "LocaleCode=0000" "Password=masterkey" "RoleName=RoleName" "ServerCharSet=" "SQLDialect=3" \
    "Interbase TransIsolation=ReadCommited" "User_Name=sysdba" "WaitOnLocks=True"
}
EXE="$WORK/exe"
mkdir -p "$EXE"
LOCAL="$WORK/data/zuv_deposito.fdb"

# The first start on the local file writes both files naming it.
unset ZUV_DATABASE
escreve_config "$EXE" "$LOCAL" 1
escreve_connect_ini "$EXE" "$LOCAL"
same "$EXE/CONFIG.INI" "first CONFIG.INI" "$LOCAL" masterkey MENUS=COMPLETO
mapfile -t secao < <(marmore "$LOCAL")
same "$EXE/Connect.ini" "first Connect.ini" "${secao[@]}"

# The workstation edits its Connect.ini (another password, another wait,
# a section of its own that also says Database) and its line 3.
crlf "[MARMORE]" "DriverName=Interbase" "Database = $LOCAL" "Password=outra" "WaitOnLocks=False" "" \
  "[OUTRA]" "Database=/outro/banco.fdb" > "$EXE/Connect.ini"
crlf "$LOCAL" masterkey "" > "$EXE/CONFIG.INI"

# Started again with no ZUV_DATABASE: both files stay as they are.
escreve_config "$EXE" "$LOCAL" ""
escreve_connect_ini "$EXE" "$LOCAL"
same "$EXE/CONFIG.INI" "CONFIG.INI kept" "$LOCAL" masterkey ""
same "$EXE/Connect.ini" "Connect.ini kept" "[MARMORE]" "DriverName=Interbase" "Database = $LOCAL" "Password=outra" \
  "WaitOnLocks=False" "" "[OUTRA]" "Database=/outro/banco.fdb"

# ZUV_DATABASE names the server (and, next, a server path with
# backslashes): lines 1 and 2 and [MARMORE]'s Database and Password change,
# the rest stays.
for SERVIDOR in 'localhost:/srv/zuv/deposito.fdb' 'servidor:C:\dados\zuv%s\deposito.fdb'; do
  export ZUV_DATABASE="$SERVIDOR"
  escreve_config "$EXE" "$SERVIDOR" ""
  escreve_connect_ini "$EXE" "$SERVIDOR"
  same "$EXE/CONFIG.INI" "CONFIG.INI for $SERVIDOR" "$SERVIDOR" masterkey ""
  same "$EXE/Connect.ini" "Connect.ini for $SERVIDOR" "[MARMORE]" "DriverName=Interbase" "Database=$SERVIDOR" \
    "Password=masterkey" "WaitOnLocks=False" "" "[OUTRA]" "Database=/outro/banco.fdb"
done

# A [MARMORE] with no Database line gets one (written with a UTF-8 mark and
# lower-case names, as an editor may leave it); a file with no [MARMORE]
# gets the whole section.
export ZUV_DATABASE="localhost:/srv/zuv/deposito.fdb"
{ printf '\xef\xbb\xbf'; crlf "[marmore]" "password=outra" "[OUTRA]" "Database=/outro/banco.fdb"; } > "$EXE/Connect.ini"
escreve_connect_ini "$EXE" "$ZUV_DATABASE"
cmp -s "$EXE/Connect.ini" <(printf '\xef\xbb\xbf'; crlf "[marmore]" "Password=masterkey" "Database=$ZUV_DATABASE" "[OUTRA]" \
  "Database=/outro/banco.fdb") || fail "Database added to [MARMORE]: $(od -c "$EXE/Connect.ini" | head)"
crlf "[OUTRA]" "Database=/outro/banco.fdb" > "$EXE/Connect.ini"
escreve_connect_ini "$EXE" "$ZUV_DATABASE"
mapfile -t secao < <(marmore "$ZUV_DATABASE")
same "$EXE/Connect.ini" "[MARMORE] added" "[OUTRA]" "Database=/outro/banco.fdb" "${secao[@]}"
echo "run.sh's files: both name the database ZUV_DATABASE gives"
