#include "app/U_Abertura.h"
#include "data/Janelas.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/Form.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using kit::test::AppEnv;

namespace {

const QByteArray kLogo("\xFF\xD8\xFF\xE0 logo bytes \x00\x01", 18);

}  // namespace

TEST(Sessao, TheMainWindowFillsItAtShowAndLoginAndTakesItAlongWhenItGoes)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.t.exec("update EMPRESA set NOME = 'PEDRAS DO SUL', LOGO = :L", {{"L", kLogo}});
    env.t.exec("update PARAM set CONTROLE2 = 'VFFFFFF'");
    env.addUser("00007", "BETO", "SENHA7", "N", "NSN");
    env.startMainWindow();
    TF_Abertura& w = env.main();
    const data::Sessao& s = data::sessao();

    // Shown, nobody logged in: the rows and the transaction, no user, no rights.
    EXPECT_EQ(s.transacaoPrincipal, &w.IBTransaction1);
    EXPECT_EQ(s.campoEmpresa("nome"), "PEDRAS DO SUL");
    EXPECT_EQ(s.bytesEmpresa("LOGO"), kLogo);
    EXPECT_EQ(s.parametro("CONTROLE2"), "VFFFFFF");
    EXPECT_FALSE(s.logado);
    EXPECT_FALSE(rights::atende(rights::pos(2)));

    env.login("SENHA7");
    EXPECT_TRUE(s.logado);
    EXPECT_EQ(s.usuario.codigo, "00007");
    EXPECT_EQ(s.usuario.numero, 7);
    EXPECT_EQ(s.usuario.nome, "BETO");
    EXPECT_EQ(s.usuario.libera, "NSN");
    EXPECT_FALSE(s.usuario.master);
    EXPECT_TRUE(rights::PosicaoLiberada(2));
    EXPECT_FALSE(rights::PosicaoLiberada(1));

    // The box is read where the windows ask, whenever it changes.
    w.CheckBox1->setChecked(true);
    EXPECT_TRUE(s.resolucao800);
    w.CheckBox1->setChecked(false);
    EXPECT_FALSE(s.resolucao800);

    // A row changed later reaches the session at the next start only.
    env.t.exec("update EMPRESA set NOME = 'OUTRA'");
    EXPECT_EQ(s.campoEmpresa("NOME"), "PEDRAS DO SUL");

    delete F_Abertura;
    F_Abertura = nullptr;
    EXPECT_FALSE(s.logado);
    EXPECT_EQ(s.transacaoPrincipal, nullptr) << "no pointer to a transaction that has gone";
    EXPECT_TRUE(s.empresa.isEmpty());
    EXPECT_FALSE(rights::PosicaoLiberada(2));

    env.startMainWindow();
    EXPECT_EQ(s.campoEmpresa("NOME"), "OUTRA");
}

TEST(Sessao, AnOlderMainWindowGoingLeavesTheNewerOnesSession)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "S", "");
    env.startMainWindow();
    env.login("SENHA1");
    std::unique_ptr<TF_Abertura> primeira(F_Abertura);
    F_Abertura = nullptr;
    env.startMainWindow();
    // The newer window has nobody logged in: the first user's rights went with it.
    EXPECT_FALSE(rights::UsuarioMaster());
    env.login("SENHA1");
    primeira.reset();
    EXPECT_TRUE(data::sessao().logado);
    EXPECT_TRUE(rights::UsuarioMaster());
    EXPECT_EQ(data::sessao().transacaoPrincipal, &env.main().IBTransaction1);
}

namespace {

// A window with one field, as every window the program registers has: it
// stays registered for the rest of the process, where the walk over every
// window opens it too.
class TF_Prova : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Prova(QWidget* owner = nullptr) : kit::ui::Form(owner)
    {
        setWindowTitle(QStringLiteral("Prova"));
        auto* campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("Edit1"));
        (new QVBoxLayout(this))->addWidget(campo);
    }
};
TF_Prova* F_Prova = nullptr;

}  // namespace

TEST(Janelas, ARegisteredClassOpensByItsNameAndAnUnknownOneOpensNothing)
{
    AppEnv env(AppEnv::Start::DataModule);
    QWidget dono;
    data::registraModal<TF_Prova>("TF_Prova", F_Prova);
    QWidget* visto = nullptr;
    bool instancia = false;
    env.seams.modals.once<TF_Prova>([&](TF_Prova& f) {
        visto = f.owner();
        instancia = F_Prova == &f;
        return 0;
    });
    EXPECT_TRUE(data::abreJanela("TF_Prova", &dono));
    EXPECT_EQ(visto, &dono);
    EXPECT_TRUE(instancia);
    EXPECT_EQ(F_Prova, nullptr) << "released on close";
    EXPECT_FALSE(data::abreJanela("TF_NaoExiste", &dono));
    EXPECT_EQ(env.seams.modals.opened(), QStringList{"TF_Prova"});
}

TEST(Janelas, EveryWindowTheOpenersNameByClassIsRegisteredByItsFolder)
{
    AppEnv env;   // the main window registers every folder's windows
    for (const char* classe : {"TF_Clientes", "TF_Marcas", "TF_Entradad", "TF_Relestoqued", "TF_Terceiros", "TF_Relter",
                               "TF_Conta", "TF_Disponibilidade", "TF_PlconR", "TF_PlconD", "TF_Lancre", "TF_Altlanc",
                               "TF_Parametro", "TF_Usuario", "TFrmIndexa"})
        EXPECT_TRUE(data::janelaRegistrada(classe)) << classe;
}

#include "test_sessao.moc"
