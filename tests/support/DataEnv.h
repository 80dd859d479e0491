// The program below its main window, as a test runs it: a fresh database,
// the test seams, the data module on CONFIG.INI and Connect.ini written for
// that database in a folder of its own, and the session of a logged-in user
// filled from the database. Windows that read only the session run here
// without the main window (see AppEnv for the tests that need it).
#pragma once

#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace kit::test {

enum class Start { Nothing, DataModule, MainWindow };

class DataEnv {
public:
    // `Start::MainWindow` starts the data module here; AppEnv starts the
    // main window over it.
    explicit DataEnv(Start start = Start::DataModule);
    virtual ~DataEnv();
    DataEnv(const DataEnv&) = delete;
    DataEnv& operator=(const DataEnv&) = delete;

    TestDb t;
    kit::ui::test::Seams seams;
    QTemporaryDir exeDir;

    void writeConfigIni(const QString& content);
    void writeConnectIni();   // a Connect.ini that names the test database
    void startDataModule();   // creates DM and runs its creation, errors propagate

    void addUser(const QString& codigo, const QString& nome, const QString& senha, const QString& master = "N",
                 const QString& libera = {}, const QString& alias = "TMP_M");

    // Fills the session as a login of the user `codigo` does: the user's
    // row, the company row (the first by code) and the settings row; with
    // no main window, the main transaction is one of this environment on
    // the data module's database.
    void fillSession(const QString& codigo);
    // The next user ("00001", "00002"... in the order of the calls, all named
    // "ANA", password "SENHA<n>") with an "S" at each of `posicoes` in its
    // rights, and the session of that user. Returns the code.
    QString loginWithRights(std::initializer_list<int> posicoes);
    // The session of the user `codigo`, already added, as its login fills it.
    void loginAs(const QString& codigo) { fillSession(codigo); }

protected:
    // The code and password of the next user loginWithRights adds.
    QString nextUser(std::initializer_list<int> posicoes, QString* senha);

private:
    int usersAdded_ = 0;
    std::unique_ptr<kit::db::Transaction> principal_;
};

// A rights string of `tamanho` characters holding `resto` but an "S" at each
// of the given positions (1-based).
QString comS(int tamanho, std::initializer_list<int> posicoes, QChar resto = 'N');
// The 140 characters the user registry writes, "S" at the given positions.
inline QString comS(std::initializer_list<int> posicoes) { return comS(140, posicoes); }

}  // namespace kit::test
