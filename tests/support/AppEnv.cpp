#include "support/AppEnv.h"

#include "app/U_Abertura.h"
#include "data/U_DM.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace kit::test {

AppEnv::AppEnv(Start start)
{
    seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)));
    writeConfigIni(t.path() + "\r\nmasterkey\r\n");
    writeConnectIni();
    if (start != Start::Nothing) startDataModule();
    if (start == Start::MainWindow) startMainWindow();
}

AppEnv::~AppEnv()
{
    delete F_Abertura;
    F_Abertura = nullptr;
    delete DM;
    DM = nullptr;
}

void AppEnv::writeConfigIni(const QString& content)
{
    QFile f(QDir(exeDir.path()).filePath("CONFIG.INI"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("CONFIG.INI");
    f.write(content.toLatin1());
}

void AppEnv::writeConnectIni()
{
    QFile f(QDir(exeDir.path()).filePath("Connect.ini"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("Connect.ini");
    f.write(("[MARMORE]\r\nDriverName=Interbase\r\nDatabase=" + t.path() +
             "\r\nPassword=masterkey\r\nSQLDialect=3\r\nUser_Name=sysdba\r\n").toLatin1());
}

void AppEnv::startDataModule()
{
    DM = new TDM(exeDir.path());
    DM->DataModuleCreate();
}

void AppEnv::startMainWindow()
{
    F_Abertura = new TF_Abertura();
    // As the program shows it: a modal session whose close runs FormClose.
    F_Abertura->beginModal(false);
    F_Abertura->runShow();
}

void AppEnv::restartMainWindow()
{
    delete F_Abertura;
    F_Abertura = nullptr;
    startMainWindow();
}

void AppEnv::login(const QString& password)
{
    kit::ui::test::type(F_Abertura->Edit2, password);
    kit::ui::test::leave(F_Abertura->Edit2);
}

void AppEnv::addUser(const QString& codigo, const QString& nome, const QString& senha, const QString& master, const QString& libera,
                     const QString& alias)
{
    t.exec("insert into USUARIOS (CODIGO, NOME, SENHA, LIBERA, MASTER, ALIAS_REMOTO) values (:C, :N, :S, :L, :M, :A)",
           {{"C", codigo}, {"N", nome}, {"S", senha}, {"L", libera}, {"M", master}, {"A", alias}});
}

void AppEnv::loginWithRights(std::initializer_list<int> posicoes)
{
    const int n = ++usersAdded_;
    const QString senha = QStringLiteral("SENHA%1").arg(n);
    addUser(QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')), "ANA", senha, "N", comS(posicoes));
    restartMainWindow();
    login(senha);
}

TF_Abertura& AppEnv::main() { return *F_Abertura; }

QString comS(int tamanho, std::initializer_list<int> posicoes, QChar resto)
{
    QString s(tamanho, resto);
    for (int p : posicoes) s[p - 1] = 'S';
    return s;
}

}  // namespace kit::test
