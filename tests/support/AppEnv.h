// The program as a test runs it: a fresh database, the test seams, the data
// module on CONFIG.INI and Connect.ini written for that database in a
// folder of its own, and the main window started (and logged in on demand).
#pragma once

#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QTemporaryDir>

#include <initializer_list>

class TF_Abertura;

namespace kit::test {

class AppEnv {
public:
    enum class Start { Nothing, DataModule, MainWindow };
    explicit AppEnv(Start start = Start::MainWindow);
    ~AppEnv();

    TestDb t;
    kit::ui::test::Seams seams;
    QTemporaryDir exeDir;

    void writeConfigIni(const QString& content);
    void writeConnectIni();   // a Connect.ini that names the test database
    void startDataModule();   // creates DM and runs its creation, errors propagate
    void startMainWindow();   // creates F_Abertura and runs its show
    // The main window of another run of the program on the same database
    // (another workstation, or the next start): the current one goes
    // without its exit, and a new one starts, nobody logged in.
    void restartMainWindow();
    // Types the password and leaves the field, as a user logs in.
    void login(const QString& password);
    // The next user ("00001", "00002"... in the order of the calls, all named
    // "ANA") with an "S" at each of `posicoes` in its rights, logged in on a
    // newly started main window, as the next run of the program would be.
    void loginWithRights(std::initializer_list<int> posicoes);

    void addUser(const QString& codigo, const QString& nome, const QString& senha, const QString& master = "N",
                 const QString& libera = {}, const QString& alias = "TMP_M");

    TF_Abertura& main();

private:
    int usersAdded_ = 0;
};

// A rights string of `tamanho` characters holding `resto` but an "S" at each
// of the given positions (1-based).
QString comS(int tamanho, std::initializer_list<int> posicoes, QChar resto = 'N');
// The 140 characters the user registry writes, "S" at the given positions.
inline QString comS(std::initializer_list<int> posicoes) { return comS(140, posicoes); }

}  // namespace kit::test
