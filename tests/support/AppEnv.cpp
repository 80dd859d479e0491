#include "support/AppEnv.h"

#include "app/Janelas.h"
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Janelas.h"

#include <QLineEdit>

namespace kit::test {

AppEnv::AppEnv(Start start) : DataEnv(start)
{
    // Windows open one another by class name, with or without the main window.
    app::registraTodasAsJanelas();
    if (start == Start::MainWindow) startMainWindow();
}

AppEnv::~AppEnv()
{
    forgetMainWindow();
    delete F_Abertura;
    F_Abertura = nullptr;
}

void AppEnv::startMainWindow()
{
    // A main window already started goes first: left alive, its timers would
    // go on querying the database after this environment closed it.
    if (F_Abertura) {
        forgetMainWindow();
        delete F_Abertura;
        F_Abertura = nullptr;
    }
    F_Abertura = new TF_Abertura();
    // As the program shows it: a modal session whose close runs FormClose.
    F_Abertura->beginModal(false);
    F_Abertura->runShow();
}

void AppEnv::forgetMainWindow()
{
    // The session must not keep the transaction of a main window that goes.
    data::Sessao& s = data::sessao();
    if (F_Abertura && s.transacaoPrincipal == &F_Abertura->IBTransaction1) s.transacaoPrincipal = nullptr;
}

void AppEnv::restartMainWindow()
{
    forgetMainWindow();
    data::encerraSessao();
    delete F_Abertura;
    F_Abertura = nullptr;
    startMainWindow();
}

void AppEnv::login(const QString& password)
{
    kit::ui::test::type(F_Abertura->Edit2, password);
    kit::ui::test::leave(F_Abertura->Edit2);
    // The main window fills the session itself at login, as in the program.
}

QString AppEnv::loginWithRights(std::initializer_list<int> posicoes)
{
    QString senha;
    const QString codigo = nextUser(posicoes, &senha);
    restartMainWindow();
    login(senha);
    return codigo;
}

void AppEnv::loginAs(const QString& codigo)
{
    const QVariant senha = t.scalar("select SENHA from USUARIOS where CODIGO = :C", {{"C", codigo}});
    ASSERT_FALSE(senha.isNull()) << "no user " << codigo.toStdString();
    restartMainWindow();
    login(senha.toString());
}

TF_Abertura& AppEnv::main() { return *F_Abertura; }

void AppEnv::abre(const QString& handler, std::function<void(kit::ui::Form&)> dentro, int resultado)
{
    const openers::Abridor* row = openers::abridor(handler);
    ASSERT_NE(row, nullptr) << "no opener row " << handler.toStdString();
    ASSERT_FALSE(row->janela.isEmpty()) << handler.toStdString() << " opens no window";
    seams.modals.once(row->janela, [&dentro, resultado](kit::ui::Form& f) {
        dentro(f);
        return resultado;
    });
    main().executaAbridor(handler);
}

void abreComoOMenu(const QString& classe, QWidget* principal)
{
    std::vector<openers::Modo> modos;
    for (const openers::Abridor& row : openers::tabela())
        if (row.janela == classe) {
            modos = row.modos;
            break;
        }
    openers::ModosDaAbertura guarda(modos);
    data::abreJanela(classe, principal);
}

}  // namespace kit::test
