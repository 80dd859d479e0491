#include "support/DataEnv.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "support/Linhas.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace kit::test {

namespace {

// The first row of a select by column name, empty when there is none.
QVariantMap registro(kit::db::Connection& db, const QString& sql, const QVariantMap& params = {})
{
    kit::db::Transaction tr(&db);
    kit::db::Query q(&db, &tr);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    QVariantMap out;
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i) out.insert(q.field(i).name().toUpper(), q.field(i).value());
    q.close();
    tr.commit();
    return out;
}

}  // namespace

DataEnv::DataEnv(Start start)
{
    seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)));
    writeConfigIni(t.path() + "\r\nmasterkey\r\n");
    writeConnectIni();
    if (start != Start::Nothing) startDataModule();
}

DataEnv::~DataEnv()
{
    // The session outlives a test otherwise: the next one would start
    // logged in as this one's user.
    data::encerraSessao();
    data::sessao().empresa.clear();
    data::sessao().parametros.clear();
    data::sessao().transacaoPrincipal = nullptr;
    // Nor does a workstation that showed every control leave it on.
    data::sessao().controlesCompletos = false;
    principal_.reset();
    delete DM;
    DM = nullptr;
}

void DataEnv::writeConfigIni(const QString& content)
{
    QFile f(QDir(exeDir.path()).filePath("CONFIG.INI"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("CONFIG.INI");
    f.write(content.toLatin1());
}

void DataEnv::writeConnectIni()
{
    QFile f(QDir(exeDir.path()).filePath("Connect.ini"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("Connect.ini");
    f.write(("[MARMORE]\r\nDriverName=Interbase\r\nDatabase=" + t.path() +
             "\r\nPassword=masterkey\r\nSQLDialect=3\r\nUser_Name=sysdba\r\n").toLatin1());
}

void DataEnv::startDataModule()
{
    DM = new TDM(exeDir.path());
    DM->DataModuleCreate();
}

void DataEnv::addUser(const QString& codigo, const QString& nome, const QString& senha, const QString& master,
                      const QString& libera, const QString& alias)
{
    linhas::usuario(codigo, nome, senha).com("LIBERA", libera).com("MASTER", master).com("ALIAS_REMOTO", alias).grava(t);
}

void DataEnv::fillSession(const QString& codigo)
{
    const QVariantMap u = registro(t.db(), "select * from USUARIOS where CODIGO = :C", {{"C", codigo}});
    if (u.isEmpty()) throw std::runtime_error("fillSession: no such user");
    data::Sessao& s = data::sessao();
    s.logado = true;
    s.usuario.codigo = u.value("CODIGO").toString();
    s.usuario.numero = s.usuario.codigo.toInt();
    s.usuario.nome = u.value("NOME").toString();
    s.usuario.libera = u.value("LIBERA").toString();
    s.usuario.master = u.value("MASTER").toString() == "S";
    // As the login reads it: this run's own key in the work tables.
    if (DM && DM->IBDatabase1.connected()) s.copia = data::copiaDaConexao(DM->IBDatabase1);
    s.empresa = registro(t.db(), "select * from EMPRESA order by CODIGO");
    s.parametros = registro(t.db(), "select * from PARAM");
    if (!s.transacaoPrincipal && DM) {
        // As the main window's: read committed, so that what the windows
        // save is seen at once.
        principal_ = std::make_unique<kit::db::Transaction>(&DM->IBDatabase1);
        principal_->setParams({"read_committed", "rec_version", "nowait"});
        principal_->setDefaultAction(kit::db::EndAction::Commit);
        s.transacaoPrincipal = principal_.get();
    }
}

QString DataEnv::nextUser(std::initializer_list<int> posicoes, QString* senha)
{
    const int n = ++usersAdded_;
    *senha = QStringLiteral("SENHA%1").arg(n);
    const QString codigo = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    addUser(codigo, "ANA", *senha, "N", comS(posicoes));
    return codigo;
}

QString DataEnv::loginWithRights(std::initializer_list<int> posicoes)
{
    QString senha;
    const QString codigo = nextUser(posicoes, &senha);
    fillSession(codigo);
    return codigo;
}

QString comS(int tamanho, std::initializer_list<int> posicoes, QChar resto)
{
    // A position beyond the size lengthens the string (never a write past it).
    for (int p : posicoes) tamanho = std::max(tamanho, p);
    QString s(tamanho, resto);
    for (int p : posicoes) s[p - 1] = 'S';
    return s;
}

}  // namespace kit::test
