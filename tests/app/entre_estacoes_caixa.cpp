// The cash desk and the received cheques at two workstations on the server
// (support/EntreEstacoes.h): the instalment's data, its kept fine, its
// account and its payment form at the desk, its receipt and the reversal
// of one, a received cheque in its registry and its destination; and the
// client's cheques the desk opens, a window of its own that no menu row
// opens, in a table of its own here.
#include "finance/cheques/Cheques.h"
#include "finance/cheques/ChequesEmitidos.h"
#include "finance/cheques/U_Cadcheq.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/cheques/U_Cheques.h"
#include "finance/cheques/U_Destch.h"
#include "finance/receber/U_Pesqrec.h"
#include "finance/receber/U_Recebimento.h"
#include "finance/receber/U_Recibos.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace entre_estacoes_caixa {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Caso;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui;

// Order 50 of CONSTRUTORA ALFA, paid by slip: one open instalment of
// 100,00 due on 15/04/2024 with a fine of 10,00 kept on it; three accounts
// and three payment forms to choose from.
kit::test::Linha aReceber()
{
    return linhas::contaAReceber(1, 50, 1, QDate(2024, 4, 15), 100)
        .com("C_CLIENTE", 5)
        .com("CLIENTE", "CONSTRUTORA ALFA")
        .com("DTLAN", QDate(2024, 3, 1))
        .com("FPGTO", "4")
        .com("MULTA", 10.0)
        .com("TARIFA", 0.0)
        .com("CARTORIO", 0.0);
}

void cadastros(AppEnv& env)
{
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("TIPO_PGTO", "4").grava(env.t);
    linhas::conta("001", "BANCO").com("BANCO", "237").grava(env.t);
    linhas::conta("002", "CAIXA").com("BANCO", "000").grava(env.t);
    linhas::conta("003", "POUPANCA").com("BANCO", "104").grava(env.t);
    linhas::formaDePagamento(4, "BOLETO").grava(env.t);
    linhas::formaDePagamento(7, "CHEQUE").grava(env.t);
    linhas::formaDePagamento(9, "DEPOSITO").grava(env.t);
}

void parcela(AppEnv& env)
{
    cadastros(env);
    aReceber().grava(env.t);
}

// The same instalment received whole on its due date, with its fine.
void parcelaRecebida(AppEnv& env)
{
    cadastros(env);
    aReceber()
        .com("VALOR_PG", 100.0)
        .com("HIST_PGTO", "1")
        .com("TIPO", "2")
        .com("DTPGTO", QDate(2024, 4, 15))
        .com("DATAD", QDate(2024, 4, 15))
        .grava(env.t);
}

// A cheque of 80,00 of the client, in hand, with no destination yet.
void cheque(AppEnv& env)
{
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::cheque(1, 5, QDate(2024, 3, 1), 80).com("EMITENTE", "CONSTRUTORA ALFA").com("DOCUMENTO", "000321").grava(env.t);
}

using kit::ui::test::naFrente;

TF_Recebimento& caixa(ui::Form& f) { return static_cast<TF_Recebimento&>(f); }

// The instalment reached by a click in the desk's list.
void clicaParcela(ui::Form& f, AppEnv&, ui::test::NaTela&)
{
    naFrente(f);
    kit::ui::test::clicaNaLinha(*caixa(f).EvDBGrid3D2, 0);
}

// An item of a list box chosen by its first letters typed into it.
void escolhe(ui::test::NaTela& tela, QComboBox* c, const QString& letras, const QString& item)
{
    tela.clica(c);
    tela.digita(letras);
    EXPECT_EQ(c->currentText(), item);
}

// A box emptied with Backspace and typed again.
void redigita(ui::test::NaTela& tela, QWidget* campo, const QString& valor)
{
    tela.clica(campo);
    tela.tecla(Qt::Key_End);
    tela.digita(QString(12, QLatin1Char('\b')) + valor);
}

const QString kParcela = QStringLiteral(" FROM CONTASR WHERE CODIGO = 1");

const bool caixaRegistrado = kit::test::entre_estacoes::registra({
    // "Alterar Dados": the due date.
    Caso{"Recebimento_AlterarDados",
         parcela,
         "Recebimento1Click",
         [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
             clicaParcela(f, env, tela);
             caixa(f).AlterarDados1->trigger();
             ASSERT_TRUE(caixa(f).Panel6->isVisible());
         },
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             ASSERT_EQ(tela.foco(), c.MaskEdit3);
             tela.tecla(Qt::Key_Home);
             tela.digita(valor + "\r");
             QTest::mouseClick(c.BitBtn5, Qt::LeftButton);
         },
         "30042024",
         "UPDATE CONTASR SET DTVEN = '2024-05-10' WHERE CODIGO = 1",
         "UPDATE CONTASR SET VALOR_PA = 150 WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT DTVEN, VALOR_PA" + kParcela,
         "10/05/2024 | 100",
         "30/04/2024 | 150",
         [](ui::Form& f) { return caixa(f).MaskEdit3->text(); },
         "10/05/2024",
         QStringLiteral("  /  /    "),
         {"BitBtn2", "SpeedButton6", "SpeedButton7"}},
    // The fine kept on the instalment ("&Alterar", "&Confirmar").
    Caso{"Recebimento_Encargos",
         parcela,
         "Recebimento1Click",
         [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
             // As the workstation that shows every control shows them.
             caixa(f).Encargos->show();
             clicaParcela(f, env, tela);
             ASSERT_EQ(caixa(f).RealEdit5->text().trimmed(), "10,00");
             QTest::mouseClick(caixa(f).BitBtn8, Qt::LeftButton);
             ASSERT_TRUE(caixa(f).RealEdit5->isEnabled());
         },
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             redigita(tela, c.RealEdit5, valor + "\r\r");
             ASSERT_EQ(tela.foco(), c.BitBtn9);
             tela.digita(" ");
         },
         "15",
         "UPDATE CONTASR SET MULTA = 20 WHERE CODIGO = 1",
         "UPDATE CONTASR SET CARTORIO = 5 WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT MULTA, CARTORIO" + kParcela,
         "20 | 0",
         "15 | 5",
         [](ui::Form& f) { return caixa(f).RealEdit5->text().trimmed(); },
         "20,00",
         QStringLiteral("0,00"),
         {"BitBtn2", "SpeedButton6", "SpeedButton7"}},
    // The instalment's account ("Conta:" and its "OK").
    Caso{"Recebimento_Conta",
         parcela,
         "Recebimento1Click",
         clicaParcela,
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             escolhe(tela, c.DBLookupComboBox1, valor, "003  POUPANCA");
             QTest::mouseClick(c.SpeedButton7, Qt::LeftButton);
         },
         "003",
         "UPDATE CONTASR SET CONTA = '002', BANCO = '000', DESCRI = 'CAIXA' WHERE CODIGO = 1",
         "UPDATE CONTASR SET FPGTO = '7' WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT CONTA, BANCO, FPGTO" + kParcela,
         "002 | 000 | 4",
         "003 | 104 | 7",
         nullptr,
         {}},
    // The instalment's payment form (the form's "OK"), changed there on the
    // instalment.
    Caso{"Recebimento_FormaDaParcela",
         parcela,
         "Recebimento1Click",
         clicaParcela,
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             escolhe(tela, c.ComboBox1, valor, "CHEQUE");
             QTest::mouseClick(c.SpeedButton6, Qt::LeftButton);
         },
         "C",
         "UPDATE CONTASR SET FPGTO = '9' WHERE CODIGO = 1",
         "UPDATE CONTASR SET DTVEN = '2024-05-10' WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT FPGTO, DTVEN" + kParcela,
         "9 | 15/04/2024",
         "7 | 10/05/2024",
         [](ui::Form& f) { return caixa(f).ComboBox1->currentText(); },
         "DEPOSITO",
         QString(),
         {"BitBtn2", "SpeedButton6", "SpeedButton7"}},
    // The same, changed there on the sale: nothing written of either.
    Caso{"Recebimento_FormaDaVenda",
         parcela,
         "Recebimento1Click",
         clicaParcela,
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             escolhe(tela, c.ComboBox1, valor, "CHEQUE");
             QTest::mouseClick(c.SpeedButton6, Qt::LeftButton);
         },
         "C",
         "UPDATE MOVIMENTO SET TIPO_PGTO = '9' WHERE CODIGO = 50",
         "UPDATE MOVIMENTO SET NOMCLI = 'CONSTRUTORA ALFA LTDA' WHERE CODIGO = 50",
         "DELETE FROM MOVIMENTO WHERE CODIGO = 50",
         "SELECT M.TIPO_PGTO, M.NOMCLI, R.FPGTO FROM MOVIMENTO M JOIN CONTASR R ON R.C_VENDA = M.CODIGO WHERE R.CODIGO = 1",
         "9 | CONSTRUTORA ALFA | 4",
         "7 | CONSTRUTORA ALFA LTDA | 7",
         nullptr,
         {}},
    // "&Baixar": the amount received typed, with the fine and discount the
    // panel showed; another workstation kept a fine of 20,00 and a discount
    // of 5,00 on the instalment meanwhile.
    Caso{"Recebimento_Baixar",
         parcela,
         "Recebimento1Click",
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela) {
             // The account first, then the instalment: the panel proposes it.
             naFrente(f);
             escolhe(tela, caixa(f).DBLookupComboBox1, "001", "001  BANCO");
             kit::ui::test::clicaNaLinha(*caixa(f).EvDBGrid3D2, 0);
             ASSERT_EQ(caixa(f).MaskEdit1->text(), ui::today().toString("dd/MM/yyyy"));
             ASSERT_EQ(caixa(f).RealEdit3->text().trimmed(), "100,00");
             ASSERT_EQ(caixa(f).RealEdit7->text().trimmed(), "0,00");
         },
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             redigita(tela, c.RealEdit3, valor + "\r\r");
             ASSERT_EQ(tela.foco(), c.BitBtn2);
             tela.digita(" ");
         },
         "100",
         "UPDATE CONTASR SET MULTA = 20, CARTORIO = 5 WHERE CODIGO = 1",
         "UPDATE CONTASR SET FPGTO = '7' WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT MULTA, CARTORIO, VALOR_PG, FPGTO" + kParcela,
         "20 | 5 | 0 | 4",
         "10 | 0 | 100 | 7",
         [](ui::Form& f) { return caixa(f).RealEdit7->text().trimmed(); },
         "5,00",
         QStringLiteral("0,00"),
         {"BitBtn2", "BitBtn6"}},
    // "Estorno" of a settled instalment whose fine the panel showed; another
    // workstation kept a fine of 20,00 on it meanwhile.
    Caso{"Recebimento_Estorno",
         parcelaRecebida,
         "Recebimento1Click",
         [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
             // As the workstation that shows every control shows them.
             caixa(f).Encargos->show();
             naFrente(f);
             QTest::mouseClick(caixa(f).RadioButton1, Qt::LeftButton);
             clicaParcela(f, env, tela);
             ASSERT_EQ(caixa(f).RealEdit5->text().trimmed(), "10,00");
             ASSERT_TRUE(caixa(f).BitBtn6->isEnabled());
         },
         [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela, const QString& valor) {
             TF_Recebimento& c = caixa(f);
             escolhe(tela, c.DBLookupComboBox1, "001", "001  BANCO");
             redigita(tela, c.RealEdit3, valor + "\r");
             env.seams.prompts.answerYes(recebimentos::kDesejaEstorno);
             QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
         },
         "100",
         "UPDATE CONTASR SET MULTA = 20 WHERE CODIGO = 1",
         "UPDATE CONTASR SET FPGTO = '7' WHERE CODIGO = 1",
         "DELETE FROM CONTASR WHERE CODIGO = 1",
         "SELECT MULTA, VALOR_PG, HIST_PGTO, FPGTO" + kParcela,
         "20 | 100 | 1 | 4",
         "0 | 0 | 0 | 7",
         [](ui::Form& f) { return caixa(f).RealEdit5->text().trimmed(); },
         "20,00",
         QStringLiteral("0,00"),
         {"BitBtn2", "BitBtn6"}},
    // "Manutenção do Cadastro de Cheques": the cheque's value.
    Caso{"Cadcheq_Valor",
         cheque,
         "Entrada1Click",
         [](ui::Form& f, AppEnv&, ui::test::NaTela&) {
             auto& c = static_cast<TF_Cadcheq&>(f);
             naFrente(f);
             kit::ui::test::clicaNaLinha(*c.DBGrid1, 0);
             QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
             ASSERT_TRUE(c.BitBtn4->isEnabled());
         },
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             auto& c = static_cast<TF_Cadcheq&>(f);
             redigita(tela, c.RealEdit2, valor + "\r");
             QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
         },
         "95",
         "UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1",
         "UPDATE CHEQUES SET DOCUMENTO = '000777' WHERE CODIGO = 1",
         "DELETE FROM CHEQUES WHERE CODIGO = 1",
         "SELECT VALOR, DOCUMENTO FROM CHEQUES WHERE CODIGO = 1",
         "90 | 000321",
         "95 | 000777",
         [](ui::Form& f) { return static_cast<TF_Cadcheq&>(f).RealEdit2->text().trimmed(); },
         "90,00",
         // The only cheque gone, the list is empty.
         "0,00",
         {"BitBtn2", "BitBtn3"}},
    // "Destinação e Baixa de Cheques": the destination typed for the cheque.
    Caso{"Destch_Destino",
         cheque,
         "Destino1Click",
         [](ui::Form& f, AppEnv&, ui::test::NaTela&) {
             auto& d = static_cast<TF_Destch&>(f);
             naFrente(f);
             kit::ui::test::clicaNaLinha(*d.DBGrid1, 0);
             ASSERT_EQ(d.Edit1->text(), "");
         },
         [](ui::Form& f, AppEnv&, ui::test::NaTela& tela, const QString& valor) {
             auto& d = static_cast<TF_Destch&>(f);
             tela.clica(d.Edit1);
             tela.digita(valor + "\r");
         },
         "PGTO PEDREIRA",
         "UPDATE CHEQUES SET DESTINO = 'DEPOSITO' WHERE CODIGO = 1",
         "UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1",
         "DELETE FROM CHEQUES WHERE CODIGO = 1",
         "SELECT DESTINO, VALOR FROM CHEQUES WHERE CODIGO = 1",
         "DEPOSITO | 80",
         "PGTO PEDREIRA | 90",
         [](ui::Form& f) { return static_cast<TF_Destch&>(f).Edit1->text(); },
         "DEPOSITO",
         ""},
});

// --- Splits and marks of the instalment the desk showed ------------------------------

using kit::test::entre_estacoes::Ato;

// The split panel ("Programar Recebimento"): the part typed with real keys,
// its due date over what the box holds, confirmed with the payment form the
// box shows.
void programa(TF_Recebimento& c, AppEnv& env, ui::test::NaTela& tela, const QString& valor, const QString& vencimento)
{
    redigita(tela, c.RealEdit9, valor + "\r");
    ASSERT_EQ(tela.foco(), c.MaskEdit2);
    tela.tecla(Qt::Key_Home);
    tela.digita(vencimento);
    env.seams.prompts.answerYes(programacao::kConfirmaProgramada);
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
}

const bool caixaAtosRegistrados = kit::test::entre_estacoes::registraAtos({
    // "Programar Recebimento" of 40,00 for 30/05, after the desk's own split
    // of 10,00 off the instalment; another workstation received 30,00 of it
    // on 10/04 meanwhile.
    Ato{"Recebimento_Programar",
        [](AppEnv& env) {
            parcela(env);
            kit::test::gerador(env.t, "GEN_CONTASR_ID", 1);
        },
        "Recebimento1Click",
        [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
            TF_Recebimento& c = caixa(f);
            clicaParcela(f, env, tela);
            c.Programar1->trigger();
            ASSERT_TRUE(c.Panel5->isVisible());
            escolhe(tela, c.ComboBox1, "C", "CHEQUE");
            programa(c, env, tela, "10", "15052024");
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            ASSERT_EQ(env.seams.prompts.texts(), QStringList{programacao::kConfirmaProgramada});
            // The panel shows the instalment as the split left it, its form
            // the instalment's own.
            ASSERT_EQ(c.RealEdit3->text().trimmed(), "90,00");
            ASSERT_EQ(c.ComboBox1->currentText(), "BOLETO");
        },
        [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) { programa(caixa(f), env, tela, "40", "30052024"); },
        {"UPDATE CONTASR SET VALOR_PG = 40, DTPGTO = '2024-04-10', TIPO = '2', DATAD = '2024-04-10' WHERE CODIGO = 1"},
        "SELECT VALOR_PG, DTPGTO, (SELECT COUNT(*) FROM CONTASR WHERE C_VENDA = 50)" + kParcela,
        "40 | 10/04/2024 | 2",
        "50 | 30/05/2024 | 3",
        kit::db::kRowChangedElsewhere,
        [](ui::Form& f) { return caixa(f).RealEdit3->text().trimmed(); },
        "60,00"},
    // The bank slip printed from the pop-up menu, marked once printed;
    // another workstation printed it meanwhile.
    Ato{"Recebimento_Boleto",
        parcela,
        "Recebimento1Click",
        [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
            // As the workstation that shows every control shows it.
            caixa(f).ImprimirBoleto1->setVisible(true);
            clicaParcela(f, env, tela);
            ASSERT_EQ(caixa(f).ComboBox1->currentText(), "BOLETO");
            ASSERT_FALSE(caixa(f).Label15->isVisible());
        },
        [](ui::Form& f, AppEnv&, ui::test::NaTela&) {
            kit::report::TestPreviewHost previas;
            previas.printOnPreview = true;
            caixa(f).ImprimirBoleto1->trigger();
            EXPECT_EQ(previas.printed.size(), 1u);
        },
        {"UPDATE CONTASR SET IE_B = '1' WHERE CODIGO = 1"},
        "SELECT IE_B" + kParcela,
        "1",
        "1",
        kit::db::kRowChangedElsewhere,
        [](ui::Form& f) { return caixa(f).Label15->isVisible() ? caixa(f).Label15->text() : QString(); },
        "Impresso"},
});

// --- The client's cheques, opened by the desk's "Cheques" --------------------------

enum class La { MesmoCampo, OutroCampo, Excluido };

struct ChequesDoCaixa : kit::test::ProgramaNoServidor<::testing::TestWithParam<La>> {
    void prepara(AppEnv& env) override
    {
        parcela(env);
        linhas::cheque(1, 5, QDate(2024, 3, 1), 80).com("EMITENTE", "CONSTRUTORA ALFA").com("DOCUMENTO", "000321").grava(env.t);
    }
};

std::string nomeDe(const ::testing::TestParamInfo<La>& p)
{
    static const char* const nomes[] = {"MesmoCampo", "OutroCampo", "Excluido"};
    return nomes[static_cast<int>(p.param)];
}

TEST_P(ChequesDoCaixa, AChangedChequeNeverUndoesWhatAnotherWorkstationWrote)
{
    const La la = GetParam();
    env->abre("Recebimento1Click", [&](ui::Form& f) {
        naFrente(f);
        kit::ui::test::clicaNaLinha(*caixa(f).EvDBGrid3D2, 0);
        env->seams.modals.once<TF_Cheques>([&](TF_Cheques& c) {
            ui::test::NaTela tela(&c);
            kit::ui::test::clicaNaLinha(*c.DBGrid1, 0);
            QTest::mouseClick(c.bt_altera, Qt::LeftButton);
            servidor.executa(la == La::MesmoCampo   ? "UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1"
                             : la == La::OutroCampo ? "UPDATE CHEQUES SET DOCUMENTO = '000777' WHERE CODIGO = 1"
                                                    : "DELETE FROM CHEQUES WHERE CODIGO = 1");
            env->seams.prompts.clearShown();
            // Entering the value proposes the instalment's; typed over.
            redigita(tela, c.DBEdit9, "95");
            env->seams.prompts.answerYes("Confirma a gravação?");
            QTest::mouseClick(c.bt_grava, Qt::LeftButton);
            const bool contado = env->seams.prompts.count(kit::db::kRowChangedElsewhere) > 0;
            EXPECT_EQ(contado, la != La::OutroCampo) << "the user must be told, and only when nothing was written";
            EXPECT_FALSE(c.editando());
            if (la == La::MesmoCampo) {
                EXPECT_EQ(c.DBEdit9->text().trimmed(), "90,00") << "the cheque read again";
            }
            c.bt_sair->click();
            return ui::mrNone;
        });
        QTest::mouseClick(caixa(f).BitBtn4, Qt::LeftButton);
    });
    // No row reads as empty columns.
    EXPECT_EQ(servidor.linha("SELECT VALOR, DOCUMENTO FROM CHEQUES WHERE CODIGO = 1"),
              la == La::MesmoCampo ? "90 | 000321" : la == La::OutroCampo ? "95 | 000777" : " | ");
}

INSTANTIATE_TEST_SUITE_P(Caixa, ChequesDoCaixa, ::testing::Values(La::MesmoCampo, La::OutroCampo, La::Excluido),
                         nomeDe);

}  // namespace entre_estacoes_caixa

namespace {

using kit::test::entre_estacoes::Exclusao;
using namespace entre_estacoes_caixa;

// "Cheques Recebidos": the cheque of 80,00 picked in the list, then
// "Excluir"; what the other workstation commits meanwhile, and what the
// window shows once the delete was refused.
Exclusao exclusaoDoCheque(std::string nome, QString muda, QString consulta, QString depois,
                          std::function<QString(ui::Form&)> mostrado, QString esperado)
{
    return {std::move(nome),
            cheque,
            "Entrada1Click",
            [](ui::Form& f, AppEnv&, ui::test::NaTela&) {
                auto& c = static_cast<TF_Cadcheq&>(f);
                naFrente(f);
                kit::ui::test::clicaNaLinha(*c.DBGrid1, 0);
                ASSERT_EQ(c.RealEdit2->text().trimmed(), "80,00");
            },
            [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
                env.seams.prompts.answerYes(cheques::kConfirmaExclusao);
                QTest::mouseClick(static_cast<TF_Cadcheq&>(f).BitBtn3, Qt::LeftButton);
            },
            std::move(muda),
            std::move(consulta),
            std::move(depois),
            std::move(mostrado),
            std::move(esperado)};
}

const bool caixaExclusoesRegistradas = kit::test::entre_estacoes::registraExclusoes({
    // "Cheques Recebidos": the cheque picked in the list, its value
    // corrected there.
    exclusaoDoCheque("Cadcheq", "UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1",
                     "SELECT VALOR FROM CHEQUES WHERE CODIGO = 1", "90",
                     [](ui::Form& f) { return static_cast<TF_Cadcheq&>(f).RealEdit2->text().trimmed(); }, "90,00"),
    // The same cheque passed on there to pay a supplier: a column the boxes
    // do not show, which makes it another cheque all the same.
    exclusaoDoCheque("Cadcheq_Repassado", "UPDATE CHEQUES SET PRED = '1', DESTINO = 'Pgto de PEDREIRA SUL' WHERE CODIGO = 1",
                     "SELECT DESTINO FROM CHEQUES WHERE CODIGO = 1", "Pgto de PEDREIRA SUL",
                     [](ui::Form& f) {
                         kit::db::Query& q = static_cast<TF_Cadcheq&>(f).Qy_Cheques;
                         return q.fieldByName("CODIGO").asInt() == 1 ? q.fieldByName("DESTINO").asString()
                                                                     : QString("(outro)");
                     },
                     "Pgto de PEDREIRA SUL"),
    // "Controle de Cheques Pré - Emitidos": the month's cheque, cleared there.
    Exclusao{"Chequepre",
             [](AppEnv& env) {
                 linhas::conta("001", "BRADESCO").grava(env.t);
                 linhas::chequeEmitido(1, "001", "PEDREIRA SUL", QDate(2024, 3, 20), 100).com("DOCUMENTO", "1234")
                     .grava(env.t);
             },
             "ControledeChequesPrEmitidos1Click",
             [](ui::Form& f, AppEnv&, ui::test::NaTela& tela) {
                 auto& c = static_cast<TF_Chequepre&>(f);
                 naFrente(f);
                 tela.clica(c.MaskEdit1);
                 tela.digita("01032024\r31032024\r");
                 QTest::mouseClick(c.RadioButton3, Qt::LeftButton);
                 ASSERT_EQ(c.Qy_Pred.fieldByName("CODIGO").asInt(), 1);
             },
             [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
                 env.seams.prompts.answerYes(emitidos::kConfirmaExclusao);
                 QTest::mouseClick(static_cast<TF_Chequepre&>(f).DBNavigator1Delete, Qt::LeftButton);
             },
             "UPDATE PRED SET BAIXA = '1', DTBAIXA = '2024-03-21' WHERE CODIGO = 1",
             "SELECT BAIXA FROM PRED WHERE CODIGO = 1",
             "1",
             [](ui::Form& f) {
                 kit::db::Query& q = static_cast<TF_Chequepre&>(f).Qy_Pred;
                 return q.fieldByName("CODIGO").asInt() == 1 ? q.fieldByName("BAIXA").asString() : QString("(outro)");
             },
             "1"},
    // "Emissão de Recibos": the receipt found by the search, its history
    // rewritten there.
    Exclusao{"Recibos",
             [](AppEnv& env) { linhas::recibo(7, "ANA SILVA", 150, QDate(2024, 3, 5)).com("HISTORICO", "SINAL").grava(env.t); },
             "EmissodeRecibos1Click",
             [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
                 auto& r = static_cast<TF_Recibos&>(f);
                 naFrente(f);
                 env.seams.modals.once<TF_Pesqrec>([](TF_Pesqrec&) { return ui::mrNone; });
                 QTest::mouseClick(r.BitBtn5, Qt::LeftButton);
                 ASSERT_EQ(r.Memo1->toPlainText(), "SINAL");
             },
             [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
                 env.seams.prompts.answerYes(QStringLiteral("Confirma a exclusão?"));
                 QTest::mouseClick(static_cast<TF_Recibos&>(f).BitBtn2, Qt::LeftButton);
             },
             "UPDATE RECIBO SET HISTORICO = 'SINAL DA BANCADA' WHERE NUMERO = 7",
             "SELECT HISTORICO FROM RECIBO WHERE NUMERO = 7",
             "SINAL DA BANCADA",
             [](ui::Form& f) { return static_cast<TF_Recibos&>(f).Memo1->toPlainText(); },
             "SINAL DA BANCADA"},
});

}  // namespace
