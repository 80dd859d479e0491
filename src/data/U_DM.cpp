#include "data/U_DM.h"

#include "data/Esquema.h"
#include "data/Registro.h"
#include "kit/ui/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

TDM* DM = nullptr;

QString databaseFilePart(const QString& name)
{
    const int colon = name.indexOf(':');
    if (colon > 1) return name.mid(colon + 1);
    return name;
}

TDM::TDM(const QString& exeDir) : exeDir_(QDir(exeDir).absolutePath())
{
    IBDatabase1.setDialect(1);
    IBDatabase1.setParam("lc_ctype", "ISO8859_1");
}

QString TDM::connectIniPath() const { return QDir(exeDir_).filePath("Connect.ini"); }
QString TDM::configIniPath() const { return QDir(exeDir_).filePath("CONFIG.INI"); }

namespace {

// Lines of a small text file, however an editor saved it. A byte-order mark
// (UTF-8, UTF-16 or UTF-32) tells the encoding and is no part of line 1;
// without one the bytes are UTF-8 when they read as UTF-8, else Latin-1 (as a
// Windows editor saves them). A line ends at CR LF, LF or a CR alone; every
// other character of the line stays (trailing spaces included).
QStringList readLines(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    *ok = true;
    const QByteArray bytes = f.readAll();
    QString text;
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);   // drops the mark
        text = decoder.decode(bytes);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError()) text = QString::fromLatin1(bytes);
    }
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\r|\n"));
    return text.split(fimDeLinha);
}

QString folderWithSeparator(const QString& dir)
{
    return dir.endsWith('/') ? dir : dir + '/';
}

}  // namespace

void TDM::DataModuleCreate()
{
    // 1-2. Connect.ini beside the executable, written when missing.
    const QString ini = connectIniPath();
    if (!QFileInfo::exists(ini)) CriaArqConexao(ConnectionName);
    // 3-4. The second connection's parameters, and the database file name.
    loadConexaoParams(ini);
    applyConexaoParams();
    // The text after the last separator, "/" or a backslash (a server on
    // Windows names its files with backslashes).
    const QString banco = databaseFilePart(conexaoParam("DATABASE"));
    ArquivoBanco = banco.mid(std::max(banco.lastIndexOf('/'), banco.lastIndexOf('\\')) + 1);
    // 5. A first open whose failure is ignored (it is tried again at step 11).
    try {
        Conexao.open();
    } catch (const std::exception&) {
    }
    // 6-9. CONFIG.INI: line 1 the database, line 2 its password.
    bool ok = false;
    const QStringList lines = readLines(configIniPath(), &ok);
    if (!ok) throw std::runtime_error(QStringLiteral("Arquivo não encontrado: %1").arg(configIniPath()).toStdString());
    IBDatabase1.setDatabaseName(lines.value(0));
    if (IBDatabase1.connected()) IBDatabase1.close();
    IBDatabase1.setParam("User_Name", "SYSDBA");
    IBDatabase1.setParam("Password", lines.value(1));
    // Line 3 (older files have none): the menus of the main window. A text
    // that is not understood is told now, and the usual menus stay.
    bool aceita = true;
    menus_ = leMenus(lines.value(2), &aceita);
    if (!aceita) kit::ui::prompts().message(avisoLinha3(lines.value(2)));
    // 10-11. A database that does not open is told in Portuguese, naming
    // line 1 by a short piece; the server's words go to the log.
    try {
        IBDatabase1.open();
    } catch (const kit::db::Error& e) {
        data::registra(QStringLiteral("Banco de dados da linha 1 do CONFIG.INI não abriu"), QString::fromUtf8(e.what()));
        throw std::runtime_error(avisoBancoNaoAbre(lines.value(0)).toStdString());
    }
    // A database made by an earlier build gets what this build's schema
    // added since; what could not be added is told, and the start goes on.
    const data::esquema::Resultado esquema = data::esquema::atualiza(IBDatabase1);
    if (!esquema.falhas.isEmpty()) kit::ui::prompts().message(data::esquema::avisoFalhas(esquema.falhas));
    // 12. The second connection, told as line 1 is: in Portuguese, naming
    // Connect.ini, the server's words to the log.
    try {
        Conexao.open();
    } catch (const kit::db::Error& e) {
        data::registra(QStringLiteral("Banco de dados do Connect.ini não abriu"), QString::fromUtf8(e.what()));
        throw std::runtime_error(avisoConexaoNaoAbre(conexaoParam("Database")).toStdString());
    }
}

TDM::Menus TDM::leMenus(const QString& linha3, bool* aceita)
{
    *aceita = true;
    const QString texto = linha3.trimmed();
    if (texto.isEmpty()) return Menus::Padrao;
    const int igual = texto.indexOf('=');
    const QString opcao = igual < 0 ? texto : texto.left(igual).trimmed() + '=' + texto.mid(igual + 1).trimmed();
    if (opcao.compare(QLatin1String(MenusCompleto), Qt::CaseInsensitive) == 0) return Menus::Completo;
    *aceita = false;
    return Menus::Padrao;
}

QString TDM::trechoDaLinha(const QString& linha)
{
    const QString texto = linha.trimmed();
    if (texto.size() <= TrechoMaximo) return texto;
    return texto.left(TrechoMaximo) + QStringLiteral("...");
}

QString TDM::avisoLinha3(const QString& linha3)
{
    return QStringLiteral("A linha 3 do arquivo CONFIG.INI (\"%1\") não é um valor aceito.\n"
                          "Valores aceitos na linha 3: MENUS=COMPLETO, para mostrar todos os menus, "
                          "ou a linha vazia, para os menus padrão.\n"
                          "O sistema abre com os menus padrão.")
        .arg(trechoDaLinha(linha3));
}

QString TDM::avisoBancoNaoAbre(const QString& linha1)
{
    return QStringLiteral("Não foi possível abrir o banco de dados \"%1\", indicado na linha 1 do arquivo CONFIG.INI.\n"
                          "Confira nessa linha o caminho do banco (e o servidor, se houver) e, na linha 2, a senha.\n"
                          "O motivo dado pelo servidor foi gravado no arquivo %2.")
        .arg(trechoDaLinha(linha1), data::kArquivoDeLog);
}

QString TDM::avisoConexaoNaoAbre(const QString& database)
{
    if (database.trimmed().isEmpty())
        return QStringLiteral("O arquivo Connect.ini não indica o banco de dados: falta a linha \"Database=\" na seção [%1].\n"
                              "Ela deve indicar o mesmo banco da linha 1 do arquivo CONFIG.INI.")
            .arg(QLatin1String(ConnectionName));
    return QStringLiteral("Não foi possível abrir o banco de dados \"%1\", indicado na linha \"Database=\" do arquivo Connect.ini.\n"
                          "Confira nessa linha o caminho do banco (e o servidor, se houver): ela deve indicar o mesmo banco "
                          "da linha 1 do arquivo CONFIG.INI.\n"
                          "O motivo dado pelo servidor foi gravado no arquivo %2.")
        .arg(trechoDaLinha(database), data::kArquivoDeLog);
}

void TDM::CriaArqConexao(const QString& sectionName)
{
    QString server;
    const bool typed = kit::ui::prompts().inputQuery("Informe o IP ou Nome do Servidor", "Exemplo: 192.168.0.1 ou Servidor", server);
    // A new file would name the executable's folder without a database file
    // (ArquivoBanco is still empty here); it names the database of
    // CONFIG.INI instead, so that both connections reach the same database.
    bool ok = false;
    const QString configured = readLines(configIniPath(), &ok).value(0);
    QString location;
    if (ok && !configured.trimmed().isEmpty()) location = typed ? server + ":" + databaseFilePart(configured) : configured;
    else location = typed ? server + ":" + folderWithSeparator(exeDir_) + ArquivoBanco : folderWithSeparator(exeDir_) + ArquivoBanco;

    const QStringList lines{
        "[" + sectionName + "]",
        "DriverName=Interbase",
        "BlobSize=-1",
        "CommitRetain=False",
        "Database=" + location,
        "ErrorResourceFile=",
        "LocaleCode=0000",
        "Password=qorvintal",
        "RoleName=RoleName",
        "ServerCharSet=",
        "SQLDialect=3",
        "Interbase TransIsolation=ReadCommited",
        "User_Name=sysdba",
        "WaitOnLocks=True",
    };
    QFile f(connectIniPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(connectIniPath()).toStdString());
    f.write((lines.join("\r\n") + "\r\n").toLatin1());
}

void TDM::loadConexaoParams(const QString& iniPath)
{
    conexaoParams_.clear();
    bool ok = false;
    const QStringList lines = readLines(iniPath, &ok);
    bool inSection = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inSection = line.mid(1, line.size() - 2).compare(ConnectionName, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && line.contains('=')) conexaoParams_ << raw;
    }
}

QString TDM::conexaoParam(const QString& key) const
{
    for (const QString& p : conexaoParams_) {
        const int eq = p.indexOf('=');
        if (p.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return p.mid(eq + 1);
    }
    return {};
}

void TDM::applyConexaoParams()
{
    if (Conexao.connected()) Conexao.close();
    Conexao.clearParams();
    Conexao.setDatabaseName(conexaoParam("Database"));
    Conexao.setParam("User_Name", conexaoParam("User_Name"));
    Conexao.setParam("Password", conexaoParam("Password"));
    const QString cs = conexaoParam("ServerCharSet");
    if (!cs.isEmpty()) Conexao.setParam("lc_ctype", cs);
    const QString role = conexaoParam("RoleName");
    if (!role.isEmpty() && role.compare("RoleName", Qt::CaseInsensitive) != 0) Conexao.setParam("sql_role_name", role);
    bool ok = false;
    const int dialect = conexaoParam("SQLDialect").toInt(&ok);
    Conexao.setDialect(ok ? dialect : 3);
}

int TDM::AutoIncremento(kit::db::Connection& conn, const QString& generator)
{
    kit::db::Transaction t(&conn);
    kit::db::Query q(&conn, &t);
    q.setSql("select cast(gen_id(" + generator + ",+1)as Integer)as codigo from RDB$Database");
    q.open();
    const int value = q.fieldByName("codigo").asInt();
    q.close();
    t.commit();
    return value;
}
