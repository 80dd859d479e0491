// Every registry window that writes through its dataset, at two
// workstations through the Firebird server: the user alters a row while the
// other workstation saves a change to it.
//  (a) The other changed the field the user is changing: the save writes
//      nothing and says so in Portuguese; the other's value stays, and the
//      window shows it, no longer editing.
//  (b) Then, in the same window, the user alters the row again while the
//      other changes another field: both changes are kept, and the window
//      shows the row as stored, the other's change included.
// The other workstation's first change also reaches a second column, which
// several windows show in a control bound to no column (a list, a box, the
// rights boxes): that control must show it too, or the next save would
// write back what it showed before.
// Runs when the test script has started the server on loopback.
#include "app/U_Abertura.h"
#include "app/U_Usuario.h"
#include "data/Rights.h"
#include "finance/relatorios/U_Pespatri.h"
#include "forms/Registro.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "operations/U_Pesqterc.h"
#include "registries/U_Dolar.h"
#include "registries/U_Pesqamb.h"
#include "registries/U_Pesqarq.h"
#include "registries/U_Pesqcli.h"
#include "registries/U_Pesqcompro.h"
#include "registries/U_Pesqconta.h"
#include "registries/U_Pesqfor.h"
#include "registries/U_Pesqfun.h"
#include "registries/U_Pesqgru.h"
#include "registries/U_Pesqmarc.h"
#include "registries/U_Pesqped.h"
#include "support/AppEnv.h"
#include "support/Janelas.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui;

namespace {

// What a control shows.
QString texto(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    ADD_FAILURE() << "no text to read in " << w->objectName().toStdString();
    return {};
}

// What the control bound to `coluna` of `q` shows (null: none is).
std::optional<QString> mostradoNoCampo(ui::Form& f, kit::db::Query& q, const QString& coluna)
{
    for (QWidget* w : f.findChildren<QWidget*>()) {
        auto* b = dynamic_cast<ui::DataBound*>(w);
        if (b && b->boundDataset() == &q && b->dataField().compare(coluna, Qt::CaseInsensitive) == 0) return texto(w);
    }
    return std::nullopt;
}

template <class W = QWidget>
W* controle(ui::Form& f, const QString& nome)
{
    W* w = f.findChild<W*>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return w;
}

// The messages shown since the last look, questions left out.
QStringList avisos(const ui::test::TestPrompts& p)
{
    QStringList r;
    for (const auto& m : p.shown())
        if (m.kind != Kind::Confirm && m.kind != Kind::ConfirmOkCancel) r << m.text;
    return r;
}

registro::ManutencaoCadastro& registroDe(ui::Form& f) { return static_cast<registro::ManutencaoCadastro&>(f); }

using ui::test::clicaNaLinhaCom;

struct Caso {
    const char* janela;
    const char* abridor;   // the main window's menu row
    const char* tabela;
    const char* chave;     // key column, and the row's key
    QVariant valorChave;
    // The field the user types into, and what each workstation puts in it.
    const char* coluna;
    const char* campo;
    QString outro;
    QString digitado;
    // The other column the other workstation changes: first together with
    // the field, then alone while the user alters the row again. Null when
    // the table has no other column to change.
    const char* outraColuna = nullptr;
    QString outraA{};
    QString outraB{};
    // Brings the row into the window as the user does.
    std::function<void(ui::Form&, AppEnv&)> acha = nullptr;
    // What the window shows of the other column (null: the edit bound to
    // it shows it).
    std::function<QString(ui::Form&)> mostraOutra = nullptr;
    // What the window shows of the field after (a); null: its edit.
    std::function<QString(ui::Form&)> mostraCampo = nullptr;
    // What else the window must be doing again once the save is over.
    std::function<void(ui::Form&)> usavel = nullptr;
    // A window without a search alters a row once per opening.
    bool reabreParaAlterar = false;
    // The window's own buttons and dataset where it is no registry window.
    const char* alterar = "bt_alterar";
    const char* grava = "bt_grava";
    bool pergunta = true;   // "Confirma a gravação?"
    std::function<kit::db::Query&(ui::Form&)> dados = nullptr;
    // The window's delete button; null: the window deletes nothing.
    const char* exclui = "bt_excluir";
};

// A search dialog that finds the row by the name typed into it.
template <class P>
std::function<void(ui::Form&, AppEnv&)> pesquisa(const char* nome)
{
    return [nome](ui::Form& f, AppEnv& env) {
        kit::test::busca<P>(env.seams, nome);
        QTest::mouseClick(registroDe(f).bt_pesquisa, Qt::LeftButton);
    };
}

// The row of the list that shows `valor` in its column `coluna`.
std::function<void(ui::Form&, AppEnv&)> naLista(int coluna, const char* valor)
{
    return [coluna, valor](ui::Form& f, AppEnv&) {
        ui::DBGrid* grade = f.findChild<ui::DBGrid*>("DBGrid1");
        if (!grade) grade = f.findChild<ui::DBGrid*>("EvDBGrid3D1");
        ASSERT_NE(grade, nullptr);
        clicaNaLinhaCom(*grade, coluna, valor);
    };
}

void gravaLinhas(kit::test::TestDb& t)
{
    using namespace linhas;
    descricao("GRUPOS", 1, "GRANITOS").grava(t);
    descricao("GRUPOS", 2, "MARMORES").grava(t);
    // The product's groups, which the product window lists.
    descricao("GRUPOS", 3, "QUARTZOS").grava(t);
    descricao("GRUPOS", 4, "ONIX").grava(t);
    descricao("SERVICO", 1, "POLIMENTO").com("UM", "M2").grava(t);
    descricao("AMBIENTES", 1, "RADIO").grava(t);
    cavalete(1, "CAVALETE A").com("LOCAL", "GALPAO 1").grava(t);
    cliente(1, "MARMORARIA SUL LTDA")
        .com("CLI_TIPO", 2)
        .com("CLI_DATA_CADASTRO", QDate(2020, 1, 10))
        .com("CLI_CPF", "11.222.333/0001-81")
        .com("CLI_ENDERECO", "RUA A")
        .com("CLI_CIDADE", "VITORIA")
        .com("CLI_CEP", "29000-000")
        .com("CLI_END_COB", "RUA A")
        .com("CLI_CEP_COB", "29000-000")
        .grava(t);
    fornecedor(1, "PEDREIRA SUL LTDA").com("TIPO", "2").com("CGC", "11.222.333/0001-81").com("CIDADE", "CACHOEIRO").grava(t);
    arquiteto(1, "BEATRIZ LIMA").com("TIPO", "1").com("CIDADE", "VITORIA").grava(t);
    comprodu(1, "EDSON ROCHA").com("FUNCAO", "SERRADOR").grava(t);
    contato(1, "JOSE CONTATO").com("CIDADE", "VITORIA").grava(t);
    pedreiro(1, "PEDRO MESTRE").com("CIDADE", "SERRA").grava(t);
    solicitante(1, "SOLANGE").com("DATA_CADASTRO", QDate(2023, 1, 2)).grava(t);
    funcionario(1, "ZE MEDIDOR").com("DTADM", QDate(2021, 1, 1)).com("SETOR", "6").com("TIPO", "2").com("EST_CIVIL", "SOLTEIRO").grava(t);
    produto(1, "CUBA INOX")
        .com("LINHA", "2")
        .com("ORIGEM", "1")
        .com("CUSTO", 150)
        .com("UN", "PC")
        .com("GRUPO", "GRANITOS")
        .com("C_FABRICANTE", "F1")
        .grava(t);
    usuario("00002", "BETO", "BETO22").com("LIBERA", comS({1, 2, 3})).com("MASTER", "N").com("ALIAS_REMOTO", "ZUV").grava(t);
    conta("0001", "CONTA MOVIMENTO").com("TITUL", "ZUV LTDA").grava(t);
    formaDePagamento(1, "DINHEIRO").com("PLCONH", "001").grava(t);
    receita(1, "1010", "VENDAS").grava(t);
    despesa(1, "2010", "ALUGUEL").grava(t);
    patrimonio(1, "SERRA PONTE", QDate(2020, 5, 1), 1000, 800).com("NUMERO_NF", "123").grava(t);
    colocador(1, "TIAO COLOCADOR").com("CIDADE", "VITORIA").grava(t);
    dolar(1, QDate(2024, 3, 1), 5.00).grava(t);
}

const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c = [] {
        std::vector<Caso> v;
        v.push_back({"TF_Grupos", "Produtos1Click", "GRUPOS", "CODIGO", 2, "DESCRICAO", "DBEdit2", "MARMORES NACIONAIS",
                     "MARMORES IMPORTADOS", nullptr, {}, {}, pesquisa<TF_Pesqgru>("marmores")});
        v.push_back({"TF_Servico", "Servios1Click", "SERVICO", "CODIGO", 1, "DESCRICAO", "DBEdit2", "POLIMENTO FINO",
                     "POLIMENTO GROSSO", "UM", "ML", "UN", naLista(0, "1")});
        v.push_back({"TF_Ambientes", "Ambientes1Click", "AMBIENTES", "CODIGO", 1, "DESCRICAO", "DBEdit2", "RADIO AM",
                     "RADIO FM", nullptr, {}, {}, pesquisa<TF_Pesqamb>("radio")});
        v.push_back({"TF_Marcas", "Marcas1Click", "CAVALETE", "CODIGO", 1, "DESCRI", "DBEdit2", "CAVALETE NORTE",
                     "CAVALETE SUL", "LOCAL", "GALPAO 2", "GALPAO 3", pesquisa<TF_Pesqmarc>("cavalete")});
        v.push_back({"TF_Clientes", "ManutenodeRuas1Click", "CLIENTES", "CLI_NUMERO", 1, "CLI_NOME", "DBEdit6",
                     "MARMORARIA NORTE LTDA", "MARMORARIA LESTE LTDA", "CLI_DATA_CADASTRO", "11/01/2020", "12/01/2020",
                     pesquisa<TF_Pesqcli>("marmoraria"), [](ui::Form& f) { return texto(controle(f, "MaskEdit1")); }});
        {
            Caso k{"TF_Fornecedores", "Fornecedores1Click", "FORNECEDORES", "CODIGO", 1, "RAZAO", "DBEdit5",
                   "PEDREIRA NORTE LTDA", "PEDREIRA LESTE LTDA", "CIDADE", "VITORIA", "SERRA",
                   pesquisa<TF_Pesqfor>("pedreira")};
            // The row shown follows the other workstations again.
            k.usavel = [](ui::Form& f) { EXPECT_TRUE(controle<QTimer>(f, "Timer1")->isActive()); };
            v.push_back(k);
        }
        v.push_back({"TF_Arquiteto", "Arquiteto1Click", "ARQUITETO", "CODIGO", 1, "DESCRICAO", "DBEdit2", "BEATRIZ SOUZA",
                     "BEATRIZ LIMA ROCHA", "CIDADE", "SERRA", "VILA VELHA", pesquisa<TF_Pesqarq>("beatriz")});
        {
            Caso k{"TF_Comprodu", "FuncionriosdaProduo1Click", "COMPRODU", "CODIGO", 1, "NOME", "DBEdit2", "EDSON R. SILVA",
                   "EDSON ROCHA SILVA", "FUNCAO", "POLIDOR", "ACABADOR", pesquisa<TF_Pesqcompro>("edson")};
            k.mostraOutra = [](ui::Form& f) { return texto(controle(f, "ComboBox1")); };
            v.push_back(k);
        }
        v.push_back({"TF_Contatos", "ContatosExternos1Click", "CONTATOS", "CODIGO", 1, "NOME", "DBEdit2", "JOSE DA SILVA",
                     "JOSE CONTATO FILHO", "CIDADE", "SERRA", "VILA VELHA", pesquisa<TF_Pesqconta>("jose")});
        v.push_back({"TF_Pedreiro", "MestredeObrasPredreiros1Click", "PEDREIRO", "CODIGO", 1, "NOME", "DBEdit2",
                     "PEDRO SILVA", "PEDRO MESTRE JR", "CIDADE", "VITORIA", "CARIACICA", pesquisa<TF_Pesqped>("pedro")});
        {
            Caso k{"TF_Solicitante", "SpeedButton6Click", "SOLICITANTE", "CODIGO", 1, "NOME", "DBEdit4", "SOLANGE MARIA",
                   "SOLANGE SOUZA", "DATA_CADASTRO", "03/01/2023", "04/01/2023"};
            k.reabreParaAlterar = true;
            v.push_back(k);
        }
        {
            Caso k{"TF_Funcionarios", "Funcionarios1Click", "FUNCIONARIOS", "CODIGO", 1, "NOME", "DBEdit4", "ZE DA MEDIDA",
                   "ZE MEDIDOR SILVA", "EST_CIVIL", "CASADO", "DIVORCIADO", pesquisa<TF_Pesqfun>("ze")};
            k.mostraOutra = [](ui::Form& f) { return texto(controle(f, "ComboBox1")); };
            v.push_back(k);
        }
        {
            Caso k{"TF_Produto", "ProdutoseServios1Click", "PRODUTOS", "CODIGO", 1, "DESCRICAO", "DBEdit4", "CUBA DE LOUCA",
                   "CUBA INOX 40CM", "GRUPO", "ONIX", "QUARTZOS"};
            // The kind chosen lists its products, the first one shown.
            k.acha = [](ui::Form& f, AppEnv&) {
                auto* b = controle<QAbstractButton>(f, "RadioButton2");
                if (!b->isChecked()) b->click();
            };
            k.mostraOutra = [](ui::Form& f) { return texto(controle(f, "DBLookupComboBox1")); };
            v.push_back(k);
        }
        {
            Caso k{"TF_Usuario", "ManutenodoCadastrodeUsurios1Click", "USUARIOS", "CODIGO", "00002", "NOME", "DBEdit1",
                   "ROBERTO", "BETO SILVA", "LIBERA", comS({1, 2, 3, 4}), comS({1, 2, 3, 4, 5}), naLista(0, "00002")};
            k.mostraOutra = [](ui::Form& f) { return rights::liberaDosQuadros(static_cast<TF_Usuario&>(f).quadros()); };
            v.push_back(k);
        }
        v.push_back({"TF_Conta", "ContasCorrentes1Click", "CONTAS", "CONTA", "0001", "DESCRI", "DBEdit3", "CONTA PAGAMENTOS",
                     "CONTA CORRENTE", "TITUL", "ZUV MARMORES LTDA", "ZUV GRANITOS LTDA", naLista(0, "0001")});
        {
            Caso k{"TF_Fpgto", "FormasdePagamentos1Click", "TABDESH", "CODIGO", 1, "DESCRI", "DBEdit2", "DINHEIRO VIVO",
                   "DINHEIRO A VISTA", "PLCONH", "002", "003", naLista(0, "1")};
            // No control shows the column: the row the window holds.
            k.mostraOutra = [](ui::Form& f) { return registroDe(f).Query1.fieldByName("PLCONH").asString(); };
            v.push_back(k);
        }
        v.push_back({"TF_PlconR", "Receita1Click", "TABREC", "CODIGO", 1, "DESCRI", "DBEdit2", "VENDAS A PRAZO",
                     "VENDAS A VISTA", "PLCON", "1011", "1012", naLista(0, "1010|1011")});
        v.push_back({"TF_PlconD", "Despesa1Click", "TABDES", "CODIGO", 1, "DESCRI", "DBEdit2", "ALUGUEL GALPAO",
                     "ALUGUEL LOJA", "PLCON", "2011", "2012", naLista(0, "2010|2011")});
        {
            Caso k{"TF_Patrimonio", "Patrimonio1Click", "PATRIMONIO", "CODIGO", 1, "DESCRICAO", "DBEdit2", "SERRA PONTE 2",
                   "SERRA PONTE ROLANTE", "DATA", "02/05/2020", "03/05/2020", pesquisa<TF_Pespatri>("serra")};
            k.mostraOutra = [](ui::Form& f) { return texto(controle(f, "DateTimePicker1")); };
            v.push_back(k);
        }
        v.push_back({"TF_Terceiros", "ERCEIROS1Click", "TERCERIZADO", "CODIGO", 1, "NOME", "DBEdit2", "TIAO DA SILVA",
                     "TIAO COLOCADOR JR", "CIDADE", "SERRA", "CARIACICA", pesquisa<TF_Pesqterc>("tiao")});
        {
            Caso k{"TF_Empresa", "DadosdaEmpresa1Click", "EMPRESA", "CODIGO", 1, "CIDADE", "DBEdit3", "SERRA",
                   "CARIACICA", "SITE", "www.outra.com", "www.mais.com"};
            k.exclui = nullptr;   // the one row of the company stays
            v.push_back(k);
        }
        {
            Caso k{"TF_Dolar", "CotaodoDolar1Click", "DOLAR", "CODIGO", 1, "VALOR", "RealEdit1", "5.1", "5.25"};
            k.outraColuna = "DATA";
            k.outraA = "02/03/2024";
            k.outraB = "04/03/2024";
            k.acha = naLista(0, "1");
            // Every save empties the quote's edits: the row the list stands
            // on shows it.
            k.mostraCampo = [](ui::Form& f) {
                auto& d = static_cast<TF_Dolar&>(f);
                return d.Qy_Dolar.fieldByName("VALOR").asString();
            };
            k.mostraOutra = [](ui::Form& f) {
                auto& d = static_cast<TF_Dolar&>(f);
                return d.Qy_Dolar.fieldByName("DATA").asString();
            };
            k.alterar = "BitBtn2";
            k.grava = "BitBtn4";
            k.exclui = "BitBtn3";
            k.pergunta = false;
            k.dados = [](ui::Form& f) -> kit::db::Query& { return static_cast<TF_Dolar&>(f).Qy_Dolar; };
            v.push_back(k);
        }
        return v;
    }();
    return c;
}

struct CadastrosEntreEstacoes : kit::test::ProgramaNoServidor<::testing::Test> {
    void prepara(AppEnv& env) override
    {
        gravaLinhas(env.t);
        kit::test::altera(env.t, "EMPRESA", {{"CIDADE", "VITORIA"}, {"SITE", "www.zuv.com"}});
    }

    // The field and the other column as the database holds them now.
    QString guardado(const Caso& c)
    {
        const QString outra = c.outraColuna ? QStringLiteral(", %1").arg(c.outraColuna) : QString();
        return servidor.linha(QStringLiteral("select %1%2 from %3 where %4 = :K").arg(c.coluna, outra, c.tabela, c.chave),
                              {{"K", c.valorChave}});
    }
    static QString esperado(const Caso& c, const QString& campo, const QString& outra)
    {
        return c.outraColuna ? campo + " | " + outra : campo;
    }
    void outraEstacao(const Caso& c, QVariantMap valores)
    {
        QStringList sets;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) sets << QStringLiteral("%1 = :%1").arg(it.key());
        valores.insert("K", c.valorChave);
        servidor.executa(QStringLiteral("update %1 set %2 where %3 = :K").arg(c.tabela, sets.join(", "), c.chave), valores);
    }
    static QVariant valorDe(const QString& texto)
    {
        // Dates are written as dates, numbers as numbers.
        const QDate d = QDate::fromString(texto, "dd/MM/yyyy");
        if (d.isValid()) return d;
        bool ok = false;
        const double n = texto.toDouble(&ok);
        if (ok && texto.contains('.')) return n;
        return texto;
    }

    // Types `valor` into the field as a person does: into it, all of what it
    // shows selected, the new text key by key.
    static void digita(ui::test::NaTela& tela, QWidget* campo, const QString& valor)
    {
        tela.clica(campo);
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        tela.digita(valor);
    }

    static kit::db::Query& dadosDe(const Caso& c, ui::Form& f) { return c.dados ? c.dados(f) : registroDe(f).Query1; }

    void acha(const Caso& c, ui::Form& f)
    {
        if (c.acha) c.acha(f, *env);
        kit::db::Query& q = dadosDe(c, f);
        ASSERT_TRUE(q.active() && !q.isEmpty());
        ASSERT_EQ(q.fieldByName(c.chave).asString(), c.valorChave.toString());
    }
    void altera(const Caso& c, ui::Form& f)
    {
        auto* alterar = controle<QAbstractButton>(f, c.alterar);
        ASSERT_TRUE(alterar->isEnabled());
        QTest::mouseClick(alterar, Qt::LeftButton);
        ASSERT_TRUE(controle(f, c.grava)->isEnabled()) << "the alteration did not start";
    }
    // Types the new value into the field and saves.
    void grava(const Caso& c, ui::Form& f, ui::test::NaTela& tela)
    {
        QWidget* campo = controle(f, c.campo);
        ASSERT_TRUE(campo->isEnabled());
        // A quote is typed with a decimal comma.
        digita(tela, campo, c.dados ? QString(c.digitado).replace('.', ',') : c.digitado);
        if (c.pergunta) env->seams.prompts.answerYes(registro::kConfirmaGravacao);
        QTest::mouseClick(controle<QAbstractButton>(f, c.grava), Qt::LeftButton);
    }
    // What the window shows of the other column.
    QString mostraOutra(const Caso& c, ui::Form& f)
    {
        if (c.mostraOutra) return c.mostraOutra(f);
        const std::optional<QString> t = mostradoNoCampo(f, dadosDe(c, f), c.outraColuna);
        if (!t) ADD_FAILURE() << "no edit shows " << c.outraColuna;
        return t.value_or(QString());
    }
    void alteraDeNovo(const Caso& c, ui::Form& f, ui::test::NaTela& tela)
    {
        altera(c, f);
        if (c.outraColuna) outraEstacao(c, {{c.outraColuna, valorDe(c.outraB)}});
        grava(c, f, tela);
        EXPECT_EQ(avisos(env->seams.prompts), QStringList{});
        env->seams.prompts.clearShown();
        EXPECT_EQ(dadosDe(c, f).state(), DatasetState::Browse);
        // Saved, the row shows as stored: the other's change too, or the
        // next save would put back what the window still showed.
        if (c.outraColuna) {
            EXPECT_EQ(mostraOutra(c, f), c.outraB);
        }
    }
};

}  // namespace

TEST_F(CadastrosEntreEstacoes, ASaveNeverOverwritesAFieldChangedElsewhereMergesAChangeToAnotherAndShowsIt)
{
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.janela);
        const QString lido = guardado(c);
        env->abre(c.abridor, [&](ui::Form& f) {
            EXPECT_EQ(QString::fromLatin1(f.metaObject()->className()), QString::fromLatin1(c.janela));
            ui::test::NaTela tela(&f);
            acha(c, f);

            // (a) The same field, changed and saved at the other workstation
            // while it is altered here.
            altera(c, f);
            QVariantMap la{{c.coluna, valorDe(c.outro)}};
            if (c.outraColuna) la.insert(c.outraColuna, valorDe(c.outraA));
            outraEstacao(c, la);
            grava(c, f, tela);
            env->seams.prompts.expectShown(kit::db::kRowChangedElsewhere, Kind::ErrorBox);
            EXPECT_EQ(avisos(env->seams.prompts), QStringList{kit::db::kRowChangedElsewhere});
            env->seams.prompts.clearShown();
            EXPECT_EQ(guardado(c), esperado(c, c.outro, c.outraA)) << "read: " << lido.toStdString();
            EXPECT_EQ(dadosDe(c, f).state(), DatasetState::Browse);
            EXPECT_FALSE(controle(f, c.grava)->isEnabled());
            // The window shows what the row holds now.
            EXPECT_EQ(c.mostraCampo ? c.mostraCampo(f) : texto(controle(f, c.campo)), c.outro);
            if (c.outraColuna) {
                EXPECT_EQ(mostraOutra(c, f), c.outraA);
            }
            if (c.usavel) c.usavel(f);

            // (b) Altered again as the window lets the user (found again
            // where a save leaves it so): another column saved there
            // meanwhile stays.
            if (c.reabreParaAlterar) return;
            if (!controle(f, c.alterar)->isEnabled()) acha(c, f);
            alteraDeNovo(c, f, tela);
        });
        if (c.reabreParaAlterar)
            env->abre(c.abridor, [&](ui::Form& f) {
                ui::test::NaTela tela(&f);
                acha(c, f);
                alteraDeNovo(c, f, tela);
            });
        EXPECT_EQ(guardado(c), esperado(c, c.digitado, c.outraB));
    }
}

// The user deletes a row the window shows while the other workstation has
// changed it since: nothing is deleted, the user is told in Portuguese, and
// the window shows the row as it is now. Deleted then, the row as shown
// goes, with nothing said.
TEST_F(CadastrosEntreEstacoes, ADeleteOfARowChangedElsewhereIsToldAndShownAndTheRowAsShownGoes)
{
    for (const Caso& c : casos()) {
        if (!c.exclui) continue;
        SCOPED_TRACE(c.janela);
        env->abre(c.abridor, [&](ui::Form& f) {
            acha(c, f);
            auto* exclui = controle<QAbstractButton>(f, c.exclui);
            ASSERT_TRUE(!exclui->isHidden() && exclui->isEnabled());
            outraEstacao(c, {{c.coluna, valorDe(c.outro)}});
            env->seams.prompts.clearShown();
            env->seams.prompts.answerYes(registro::kConfirmaExclusao);
            QTest::mouseClick(exclui, Qt::LeftButton);
            EXPECT_EQ(avisos(env->seams.prompts), QStringList{kit::db::kRowChangedElsewhere});
            env->seams.prompts.clearShown();
            EXPECT_EQ(servidor.linha(QStringLiteral("select %1 from %2 where %3 = :K").arg(c.coluna, c.tabela, c.chave),
                                     {{"K", c.valorChave}}),
                      c.outro)
                << "the row went";
            // The window shows the row as it is now, ready to be deleted again.
            kit::db::Query& q = dadosDe(c, f);
            ASSERT_TRUE(q.active() && !q.isEmpty());
            EXPECT_EQ(q.fieldByName(c.chave).asString(), c.valorChave.toString());
            EXPECT_EQ(c.mostraCampo ? c.mostraCampo(f) : texto(controle(f, c.campo)), c.outro);

            ASSERT_TRUE(exclui->isEnabled());
            env->seams.prompts.answerYes(registro::kConfirmaExclusao);
            QTest::mouseClick(exclui, Qt::LeftButton);
            EXPECT_EQ(avisos(env->seams.prompts), QStringList{});
            env->seams.prompts.clearShown();
        });
        EXPECT_EQ(servidor.linha(QStringLiteral("select count(*) from %1 where %2 = :K").arg(c.tabela, c.chave),
                                 {{"K", c.valorChave}}),
                  "0")
            << "the row as shown did not go";
    }
}
