# The workstation's database and its two configuration files beside the
# executable, as scripts/run.sh prepares them and scripts/demo.sh finds the
# database. Sourced, not run: a test calls these functions without building
# or opening the program.
#
# A database is a file of this machine (the embedded engine) or
# "servidor:/caminho/banco.fdb", a database of a Firebird server, which
# every workstation shares. The SYSDBA password is masterkey, as line 2 of
# a CONFIG.INI written here says.

ZUV_SENHA_SYSDBA="masterkey"

# True for "servidor:/caminho" (or "servidor/porta:/caminho"): a host of two
# or more characters before the colon ("C:\..." is a drive letter,
# "/a:b/x.fdb" a file of this machine).
banco_no_servidor() { [[ "$1" =~ ^[^/\\:]{2,}(/[^/\\:]+)?: ]]; }

# True when the database is there: a file of this machine that exists, or a
# database the server opens (a file test cannot see a server's files). When
# it does not open, the server's words go to the file $2, if given.
banco_existe() {
  local db=$1 erros=${2:-/dev/null}
  if banco_no_servidor "$db"; then
    isql-fb -user SYSDBA -password "$ZUV_SENHA_SYSDBA" -q "$db" </dev/null >/dev/null 2>"$erros"
  else
    [[ -f "$db" ]]
  fi
}

# Creates the database when it is not there yet, from the schema folder,
# and this workstation's local work tables with it. A database of a server
# is created by the server, in its folder (which must exist there and be
# writable by the server's user): no folder is made here for it. A server
# that did not answer the look above refuses the creation too, and says so;
# a database that exists is never created over. Sets NOVO=1 when it created
# one.
#   prepara_banco <banco> <zuv_dbcreate> <pasta do esquema> <arquivo das tabelas locais>
prepara_banco() {
  local db=$1 dbcreate=$2 esquema=$3 locais=$4
  NOVO=""
  banco_existe "$db" && return 0
  banco_no_servidor "$db" || mkdir -p "$(dirname "$db")"
  if ! "$dbcreate" "$db" "$esquema" --local "$locais"; then
    if banco_no_servidor "$db"; then
      echo "Não foi possível criar o banco $db. Confira se o servidor Firebird está no ar, se a senha" >&2
      echo "do SYSDBA nele é $ZUV_SENHA_SYSDBA e se a pasta do banco existe no servidor e é do usuário firebird." >&2
    fi
    return 1
  fi
  NOVO=1
}

# CONFIG.INI beside the executable: line 1 the database, line 2 its
# password, line 3 the menus ("MENUS=COMPLETO" every menu, empty the usual
# ones; a workstation that wrote its own line 3 keeps it). A CONFIG.INI
# already there (perhaps pointing at a shared server) is kept, unless
# ZUV_DATABASE asks for another database.
#   escreve_config <pasta do executável> <banco> <NOVO>
escreve_config() {
  local config="$1/CONFIG.INI" db=$2 novo=$3 linha3="MENUS=COMPLETO" linhas=0
  if [[ -f "$config" ]]; then linhas=$(awk 'END { print NR }' "$config"); fi
  if ((linhas >= 3)); then linha3="$(sed -n '3{s/\r$//;p}' "$config")"; fi
  if [[ ! -f "$config" || -n "${ZUV_DATABASE:-}" ]]; then
    printf '%s\r\n%s\r\n%s\r\n' "$db" "$ZUV_SENHA_SYSDBA" "$linha3" > "$config"
  elif [[ -n "$novo" ]] && ((linhas < 3)) && [[ "$(sed -n '1{s/\r$//;p}' "$config")" == "$db" ]]; then
    # A new database for a file written before line 3 existed.
    [[ -z "$(tail -c1 "$config")" ]] || printf '\r\n' >> "$config"
    printf '%s\r\n' "$linha3" >> "$config"
  fi
}

# The section [MARMORE] of Connect.ini, which the program's second
# connection reads: database $1, with the SYSDBA password of CONFIG.INI's
# line 2 (a server checks it; the embedded engine does not).
secao_marmore() {
  printf '[MARMORE]\r\nDriverName=Interbase\r\nBlobSize=-1\r\nCommitRetain=False\r\nDatabase=%s\r\nErrorResourceFile=\r\nLocaleCode=0000\r\nPassword=%s\r\nRoleName=RoleName\r\nServerCharSet=\r\nSQLDialect=3\r\nInterbase TransIsolation=ReadCommited\r\nUser_Name=sysdba\r\nWaitOnLocks=True\r\n' "$1" "$ZUV_SENHA_SYSDBA"
}

# Connect.ini beside the executable, written when missing. Both connections
# of the program must reach one database as one user: when ZUV_DATABASE
# changes lines 1 and 2 of CONFIG.INI, the "Database=" and "Password=" lines
# of [MARMORE] change with them, and every other line stays as the
# workstation has it.
#   escreve_connect_ini <pasta do executável> <banco>
escreve_connect_ini() {
  local ini="$1/Connect.ini" db=$2 novo rc=0
  if [[ ! -f "$ini" ]]; then
    secao_marmore "$db" > "$ini"
    return 0
  fi
  [[ -n "${ZUV_DATABASE:-}" ]] || return 0
  novo="$(mktemp "$ini.XXXXXX")"
  # The values come through the environment: awk -v would read the
  # backslashes of a Windows path as escapes.
  BANCO="$db" SENHA="$ZUV_SENHA_SYSDBA" LC_ALL=C awk '
      function limpa(s) { sub(/\r$/, "", s); gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
      function escreve(chave) { if (!(chave in escrito)) printf "%s=%s\r\n", nome[chave], valor[chave]; escrito[chave] = 1 }
      function fecha() { if (secao) { escreve("DATABASE"); escreve("PASSWORD") } secao = 0 }
      BEGIN {
        nome["DATABASE"] = "Database"; valor["DATABASE"] = ENVIRON["BANCO"]
        nome["PASSWORD"] = "Password"; valor["PASSWORD"] = ENVIRON["SENHA"]
      }
      {
        linha = limpa($0)
        if (NR == 1) sub(/^\357\273\277/, "", linha)   # a UTF-8 mark
        chave = index(linha, "=") ? toupper(limpa(substr(linha, 1, index(linha, "=") - 1))) : ""
        if (linha ~ /^\[.*\]$/) { fecha(); secao = (toupper(linha) == "[MARMORE]"); if (secao) achou = 1 }
        else if (secao && (chave in nome)) { escreve(chave); next }
        print
      }
      END { fecha(); exit achou ? 0 : 3 }' "$ini" > "$novo" || rc=$?
  if ((rc == 3)); then
    # No [MARMORE] at all: the section is added whole.
    { cat "$ini"; [[ -z "$(tail -c1 "$ini")" ]] || printf '\r\n'; secao_marmore "$db"; } > "$novo"
  elif ((rc != 0)); then
    rm -f "$novo"
    return 1
  fi
  # Written over the old file, which keeps its owner and permissions.
  cat "$novo" > "$ini"
  rm -f "$novo"
}
