// The payables entry, the receivables typed by hand and the cost-centre
// correction, each altering a row it showed (the correction also the
// histories of every title it lists), and the payment of payables
// paying, reversing or paying several of the titles it listed, or passing
// on the received cheques it marked, at two workstations
// (support/EntreEstacoes.h).
#include "finance/contas/U_Corcentro.h"
#include "finance/pagar/Pagamentos.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace entre_estacoes_pagar {

using kit::test::AppEnv;
using kit::ui::test::NaTela;
namespace linhas = kit::test::linhas;

template <class W>
W* controle(kit::ui::Form& f, const char* nome)
{
    W* w = f.findChild<W*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Puts `valor` into `campo` as a person does: a click into it, everything
// in it selected, the new text typed.
void substitui(NaTela& tela, QWidget* campo, const QString& valor)
{
    tela.clica(campo);
    tela.tecla(Qt::Key_A, Qt::ControlModifier);
    tela.digita(valor);
}

// What a box shows, without the blanks a numeric box pads it with.
QString textoDe(kit::ui::Form& f, const char* nome)
{
    QLineEdit* e = controle<QLineEdit>(f, nome);
    return e ? e->text().trimmed() : QString();
}

using kit::ui::test::clicaNaLinhaCom;

// --- "Lançamentos de Contas a Pagar" --------------------------------------------

// One open title of 300, due 20/01/2024, on the electricity bill.
void tituloAberto(AppEnv& env)
{
    linhas::conta("001", "BANCO").com("RECUR", "BANCARIO").grava(env.t);
    linhas::despesa(1, "5010", "ENERGIA").grava(env.t);
    linhas::fornecedor(8, "CEMIG").grava(env.t);
    linhas::contaAPagar(1, "8", "CEMIG", QDate(2024, 1, 20), 300)
        .com("TITUL", "CEMIG")
        .com("CONTA", " ")
        .com("RECUR", "BANCARIO")
        .com("PLCON", "5010")
        .com("HIST", "ENERGIA")
        .com("DTLAN", QDate(2024, 1, 5))
        .com("NUMD", "NF 10")
        .com("HIST1", "LUZ DE JANEIRO")
        .com("CREDI", 0.0)
        .com("PLCONH", "NORMAL")
        .grava(env.t);
}

// The title shown at opening is altered: the box typed into, "&Grava",
// the question answered.
kit::test::entre_estacoes::Caso casoDoTitulo(std::string nome, const char* caixa, QString digitado, QString mudaCampo,
                                             QString mudaOutro, QString consulta, QString depoisDoMesmo,
                                             QString depoisDoOutro, QString mostrado, QString semALinha)
{
    return {std::move(nome),
            tituloAberto,
            QStringLiteral("LanamentosdeContasaPagar1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela&) {
                QPushButton* alterar = controle<QPushButton>(f, "bt_Alterar");
                ASSERT_TRUE(alterar);
                QTest::mouseClick(alterar, Qt::LeftButton);
                ASSERT_TRUE(controle<QPushButton>(f, "bt_Grava")->isEnabled()) << "the alteration did not start";
            },
            [caixa](kit::ui::Form& f, AppEnv& env, NaTela& tela, const QString& valor) {
                QWidget* e = controle<QWidget>(f, caixa);
                ASSERT_TRUE(e);
                substitui(tela, e, valor);
                env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
                QTest::mouseClick(controle<QPushButton>(f, "bt_Grava"), Qt::LeftButton);
            },
            std::move(digitado),
            std::move(mudaCampo),
            std::move(mudaOutro),
            QStringLiteral("delete from CONTASP where CODIGO = 1"),
            std::move(consulta),
            std::move(depoisDoMesmo),
            std::move(depoisDoOutro),
            [caixa](kit::ui::Form& f) { return textoDe(f, caixa); },
            std::move(mostrado),
            // The only title gone, the list is empty.
            std::move(semALinha),
            {"bt_Alterar", "bt_Excluir"}};
}

// --- "Lançamento no Contas a Receber" -------------------------------------------

// One receivable typed by hand (order 0) of 100, due 15/03/2024.
void recebivelManual(AppEnv& env)
{
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::contaAReceber(1, 0, 0, QDate(2024, 3, 15), 100)
        .com("C_CLIENTE", 5)
        .com("CLIENTE", "CONSTRUTORA ALFA")
        .com("DTLAN", QDate(2024, 3, 1))
        .grava(env.t);
}

// The same, and a later one of 70 of the same client, due 15/05/2024.
void doisRecebiveis(AppEnv& env)
{
    recebivelManual(env);
    linhas::contaAReceber(2, 0, 0, QDate(2024, 5, 15), 70)
        .com("C_CLIENTE", 5)
        .com("CLIENTE", "CONSTRUTORA ALFA")
        .com("DTLAN", QDate(2024, 3, 1))
        .grava(env.t);
}

// `outro`: the client has another receivable, which the list shows once
// the one altered was deleted there (`semALinha` its value in the box);
// otherwise the list is left empty.
kit::test::entre_estacoes::Caso casoDoRecebivel(std::string nome, const char* caixa, QString digitado, QString mudaCampo,
                                                QString mudaOutro, QString consulta, QString depoisDoMesmo,
                                                QString depoisDoOutro, QString mostrado, bool outro, QString semALinha)
{
    return {std::move(nome),
            outro ? doisRecebiveis : recebivelManual,
            QStringLiteral("ContasaReceber1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela& tela) {
                // The client's code, then Enter, lists its receivables.
                QLineEdit* cliente = controle<QLineEdit>(f, "Edit1");
                ASSERT_TRUE(cliente);
                substitui(tela, cliente, "5\r");
                auto* grade = controle<kit::ui::DBGrid>(f, "DBGrid1");
                ASSERT_TRUE(grade);
                clicaNaLinhaCom(*grade, 0, "1");
                QPushButton* alterar = controle<QPushButton>(f, "BitBtn2");
                ASSERT_TRUE(alterar && alterar->isEnabled());
                QTest::mouseClick(alterar, Qt::LeftButton);
                ASSERT_TRUE(controle<QPushButton>(f, "BitBtn5")->isEnabled()) << "the alteration did not start";
            },
            [caixa](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                QWidget* e = controle<QWidget>(f, caixa);
                ASSERT_TRUE(e);
                substitui(tela, e, valor);
                QTest::mouseClick(controle<QPushButton>(f, "BitBtn5"), Qt::LeftButton);
            },
            std::move(digitado),
            std::move(mudaCampo),
            std::move(mudaOutro),
            QStringLiteral("delete from CONTASR where CODIGO = 1"),
            std::move(consulta),
            std::move(depoisDoMesmo),
            std::move(depoisDoOutro),
            [caixa](kit::ui::Form& f) { return textoDe(f, caixa); },
            std::move(mostrado),
            std::move(semALinha),
            outro ? QStringList{} : QStringList{"BitBtn2", "BitBtn3"}};
}

// --- "Correção do Centro de Custo" ----------------------------------------------

// The chart's expenses, one cash-book row and one title, both on rent.
void lancamentosDoAluguel(AppEnv& env)
{
    linhas::despesa(1, "5010", "ALUGUEL").grava(env.t);
    linhas::despesa(2, "5020", "ENERGIA").grava(env.t);
    linhas::despesa(3, "5030", "AGUA").grava(env.t);
    linhas::conta("001", "BANCO").grava(env.t);
    linhas::caixa(1, "001", QDate(2024, 1, 5), -300).com("PLCON", "5010").com("HIST1", "ALUGUEL JANEIRO").grava(env.t);
    linhas::fornecedor(8, "IMOBILIARIA").grava(env.t);
    linhas::contaAPagar(1, "8", "IMOBILIARIA", QDate(2024, 1, 20), 300)
        .com("PLCON", "5010")
        .com("HIST", "ALUGUEL")
        .com("HIST1", "ALUGUEL JANEIRO")
        .grava(env.t);
}

// The expense typed is picked in the chart above, and "X" gives it to the
// row of the list below (the cash book, or the payables when `titulos`).
kit::test::entre_estacoes::Caso casoDaCorrecao(std::string nome, bool titulos, QString mudaCampo, QString mudaOutro,
                                               QString consulta, QString depoisDoMesmo, QString depoisDoOutro,
                                               QString mostrado)
{
    const QString tabela = titulos ? QStringLiteral("CONTASP") : QStringLiteral("CAIXA");
    return {std::move(nome),
            lancamentosDoAluguel,
            QStringLiteral("CorreodoCentrodeCusto1Click"),
            [titulos](kit::ui::Form& f, AppEnv&, NaTela&) {
                if (titulos) QTest::mouseClick(controle<QCheckBox>(f, "CheckBox1"), Qt::LeftButton);
                ASSERT_EQ(static_cast<TF_Corcentro&>(f).listaMostrada().fieldByName("CODIGO").asInt(), 1);
            },
            [](kit::ui::Form& f, AppEnv&, NaTela&, const QString& valor) {
                auto* plano = controle<kit::ui::DBGrid>(f, "DBGrid1");
                ASSERT_TRUE(plano);
                clicaNaLinhaCom(*plano, 0, valor);
                QTest::mouseClick(controle<QPushButton>(f, "SpeedButton1"), Qt::LeftButton);
            },
            QStringLiteral("5030"),
            std::move(mudaCampo),
            std::move(mudaOutro),
            QStringLiteral("delete from %1 where CODIGO = 1").arg(tabela),
            std::move(consulta),
            std::move(depoisDoMesmo),
            std::move(depoisDoOutro),
            [](kit::ui::Form& f) {
                kit::db::Query& lista = static_cast<TF_Corcentro&>(f).listaMostrada();
                return lista.fieldByName("CODIGO").asInt() == 1 ? lista.fieldByName("PLCON").asString()
                                                                : QStringLiteral("(outra linha)");
            },
            std::move(mostrado),
            QStringLiteral("(outra linha)")};
}

}  // namespace entre_estacoes_pagar

namespace {

using entre_estacoes_pagar::casoDaCorrecao;
using entre_estacoes_pagar::casoDoRecebivel;
using entre_estacoes_pagar::casoDoTitulo;

const bool pagarRegistrado = kit::test::entre_estacoes::registra({
    // The history typed here while the amount was corrected there from 300
    // to 450: the amount stays 450.
    casoDoTitulo("ContasAPagar_Historico", "ed_Historico", "LUZ JAN/24",
                 "update CONTASP set HIST1 = 'CONTA DE LUZ' where CODIGO = 1",
                 "update CONTASP set DEBIT = 450 where CODIGO = 1",
                 "select HIST1, DEBIT from CONTASP where CODIGO = 1", "CONTA DE LUZ | 300", "LUZ JAN/24 | 450",
                 "CONTA DE LUZ", ""),
    casoDoTitulo("ContasAPagar_Valor", "RealEdit1", "350", "update CONTASP set DEBIT = 450 where CODIGO = 1",
                 "update CONTASP set PRED = '2024-02-20' where CODIGO = 1",
                 "select DEBIT, extract(month from PRED) from CONTASP where CODIGO = 1", "450 | 1", "350 | 2",
                 "450,00", "0,00"),
    casoDoRecebivel("ReceberManual_Valor", "RealEdit1", "150", "update CONTASR set VALOR_PA = 120 where CODIGO = 1",
                    "update CONTASR set DTVEN = '2024-04-15' where CODIGO = 1",
                    "select VALOR_PA, extract(month from DTVEN) from CONTASR where CODIGO = 1", "120 | 3", "150 | 4",
                    "120,00", true, "70,00"),
    casoDoRecebivel("ReceberManual_Vencimento", "MaskEdit2", "20032024",
                    "update CONTASR set DTVEN = '2024-04-15' where CODIGO = 1",
                    "update CONTASR set VALOR_PA = 120 where CODIGO = 1",
                    "select extract(day from DTVEN), extract(month from DTVEN), VALOR_PA from CONTASR where CODIGO = 1",
                    "15 | 4 | 100", "20 | 3 | 120", "15/04/2024", false, "//"),
    casoDaCorrecao("CentroDeCusto_Caixa", false, "update CAIXA set PLCON = '5020' where CODIGO = 1",
                   "update CAIXA set HIST1 = 'ALUGUEL FEV' where CODIGO = 1",
                   "select PLCON, HIST1 from CAIXA where CODIGO = 1", "5020 | ALUGUEL JANEIRO", "5030 | ALUGUEL FEV",
                   "5020"),
    casoDaCorrecao("CentroDeCusto_ContasAPagar", true,
                   "update CONTASP set PLCON = '5020', HIST = 'ENERGIA' where CODIGO = 1",
                   "update CONTASP set DEBIT = 450 where CODIGO = 1",
                   "select PLCON, HIST, DEBIT from CONTASP where CODIGO = 1", "5020 | ENERGIA | 300",
                   "5030 | AGUA | 450", "5020"),
});

}  // namespace

namespace {

using kit::test::entre_estacoes::Exclusao;
using namespace entre_estacoes_pagar;

// "Lançamento de Contas a Receber": client 5's receivable picked in the
// list, then "Excluir"; what the other workstation commits meanwhile, and
// the amount box once the delete was refused.
Exclusao exclusaoDoRecebivel(std::string nome, QString muda, QString consulta, QString depois, QString esperado)
{
    return {std::move(nome),
            recebivelManual,
            QStringLiteral("ContasaReceber1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela& tela) {
                QLineEdit* cliente = controle<QLineEdit>(f, "Edit1");
                ASSERT_TRUE(cliente);
                substitui(tela, cliente, "5\r");
                auto* grade = controle<kit::ui::DBGrid>(f, "DBGrid1");
                ASSERT_TRUE(grade);
                clicaNaLinhaCom(*grade, 0, "1");
                ASSERT_EQ(textoDe(f, "RealEdit1"), "100,00");
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                env.seams.prompts.answerYes(QStringLiteral("Confirma a exclusão?"));
                QTest::mouseClick(controle<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
            },
            std::move(muda),
            std::move(consulta),
            std::move(depois),
            [](kit::ui::Form& f) { return textoDe(f, "RealEdit1"); },
            std::move(esperado)};
}

const bool pagarExclusoesRegistradas = kit::test::entre_estacoes::registraExclusoes({
    // The title shown at opening, its history corrected there.
    Exclusao{"ContasAPagar",
             tituloAberto,
             QStringLiteral("LanamentosdeContasaPagar1Click"),
             [](kit::ui::Form& f, AppEnv&, NaTela&) { ASSERT_EQ(textoDe(f, "ed_Historico"), "LUZ DE JANEIRO"); },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(contasp::kConfirmaExclusao);
                 QTest::mouseClick(controle<QPushButton>(f, "bt_Excluir"), Qt::LeftButton);
             },
             QStringLiteral("update CONTASP set HIST1 = 'CONTA DE LUZ' where CODIGO = 1"),
             QStringLiteral("select HIST1 from CONTASP where CODIGO = 1"),
             QStringLiteral("CONTA DE LUZ"),
             [](kit::ui::Form& f) { return textoDe(f, "ed_Historico"); },
             QStringLiteral("CONTA DE LUZ")},
    // The client's receivable picked in the list, its amount corrected there.
    exclusaoDoRecebivel("ReceberManual", QStringLiteral("update CONTASR set VALOR_PA = 120 where CODIGO = 1"),
                        QStringLiteral("select VALOR_PA from CONTASR where CODIGO = 1"), QStringLiteral("120"),
                        QStringLiteral("120,00")),
    // Its boleto printed at the cash desk meanwhile: a column the boxes do
    // not show, which makes it another receivable all the same.
    exclusaoDoRecebivel("ReceberManual_BoletoEmitido", QStringLiteral("update CONTASR set IE_B = '1' where CODIGO = 1"),
                        QStringLiteral("select IE_B from CONTASR where CODIGO = 1"), QStringLiteral("1"),
                        QStringLiteral("100,00")),
});

}  // namespace

namespace entre_estacoes_pagar {

// --- "Baixa de Contas a Pagar" ----------------------------------------------------

TF_Bpagar& baixa(kit::ui::Form& f) { return static_cast<TF_Bpagar&>(f); }

// Title 7 of 100,00 due today, 10/04/2024, open; accounts 001 and 002 with
// 1.000,00 each.
void tituloAPagar(AppEnv& env)
{
    env.seams.clock.set(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 1000.0).grava(env.t);
    linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 1000.0).grava(env.t);
    linhas::contaAPagar(7, "7", "PEDREIRA SUL", QDate(2024, 4, 10), 100)
        .com("PLCON", "5010")
        .com("NUMD", "NF 7")
        .com("HIST", "MATERIAL")
        .com("HIST1", "BLOCOS")
        .com("CREDI", 0.0)
        .grava(env.t);
}

// A click on title 7 in the list, on its document.
void clicaNoTitulo(TF_Bpagar& b) { clicaNaLinhaCom(*b.DBGrid1, 2, "NF 7"); }

// The account chosen in "Conta Nº" with keys.
void escolheConta(TF_Bpagar& b, NaTela& tela, const QString& conta)
{
    tela.clica(b.cb_Conta);
    tela.tecla(Qt::Key_Home);
    if (b.cb_Conta->currentIndex() < 0) tela.tecla(Qt::Key_Down);
    while (b.cb_Conta->currentData().toString() != conta && b.cb_Conta->currentIndex() + 1 < b.cb_Conta->count())
        tela.tecla(Qt::Key_Down);
    ASSERT_EQ(b.cb_Conta->currentData().toString(), conta);
}

// Title 7 paid from `conta` in the list: clicked, the account chosen, the
// amount typed, "Confirma" and its question.
void pagaNaJanela(TF_Bpagar& b, AppEnv& env, NaTela& tela, const QString& conta, const QString& valor)
{
    clicaNoTitulo(b);
    escolheConta(b, tela, conta);
    substitui(tela, b.RealEdit1, valor);
    env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
    QTest::mouseClick(b.bt_Confirma, Qt::LeftButton);
}

// The document of the title the list stands on and what the grid shows of
// it in column `coluna`.
std::function<QString(kit::ui::Form&)> tituloMostrado(int coluna)
{
    return [coluna](kit::ui::Form& f) {
        kit::ui::DBGrid& grade = *baixa(f).DBGrid1;
        const int linha = grade.currentIndex().row();
        if (linha < 0) return QStringLiteral("(nenhum título)");
        return grade.cellText(linha, 2) + QStringLiteral(" | ") + grade.cellText(linha, coluna);
    };
}
constexpr int kColunaDtPgto = 6;
constexpr int kColunaHistorico = 7;

// Title 7 and the two balances.
const QString kTituloESaldos = QStringLiteral(
    "select CREDI, PC, CONTA, DTPAG, HIST1, (select SALDO from CONTAS where CONTA = '001'), "
    "(select SALDO from CONTAS where CONTA = '002') from CONTASP where CODIGO = 7");

}  // namespace entre_estacoes_pagar

namespace {

using kit::test::entre_estacoes::Ato;
using namespace entre_estacoes_pagar;

// Two titles whose histories are not yet their expenses' names: rent, then
// electricity.
void titulosSemOHistoricoDaDespesa(AppEnv& env)
{
    linhas::despesa(1, "5010", "ALUGUEL").grava(env.t);
    linhas::despesa(2, "5020", "ENERGIA").grava(env.t);
    linhas::despesa(3, "5030", "AGUA").grava(env.t);
    linhas::fornecedor(8, "IMOBILIARIA").grava(env.t);
    linhas::contaAPagar(1, "8", "IMOBILIARIA", QDate(2024, 1, 20), 300).com("PLCON", "5010").com("HIST", "aluguel jan").grava(env.t);
    linhas::fornecedor(9, "CEMIG").grava(env.t);
    linhas::contaAPagar(2, "9", "CEMIG", QDate(2024, 1, 25), 90).com("PLCON", "5020").com("HIST", "luz").grava(env.t);
}

// "Corrigir Titulos das Contas" over the payables list, while the other
// workstation changed the second title listed, in the column written or in
// the expense it follows: the whole correction is refused, the first title
// stays as it was too, and the list shows the second as stored.
Ato correcaoDosTitulos(std::string nome, QString refaz, QString depoisDoRefeito, const char* coluna, QString esperado)
{
    return {std::move(nome),
            titulosSemOHistoricoDaDespesa,
            QStringLiteral("CorreodoCentrodeCusto1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela&) {
                QTest::mouseClick(controle<QCheckBox>(f, "CheckBox1"), Qt::LeftButton);
                ASSERT_EQ(static_cast<TF_Corcentro&>(f).listaMostrada().recordCount(), 2);
                ASSERT_TRUE(controle<QPushButton>(f, "Button1")->isEnabled());
            },
            [](kit::ui::Form& f, AppEnv&, NaTela&) {
                QTest::mouseClick(controle<QPushButton>(f, "Button1"), Qt::LeftButton);
            },
            {std::move(refaz)},
            QStringLiteral("select a.HIST, b.PLCON, b.HIST from CONTASP a join CONTASP b on b.CODIGO = 2 "
                           "where a.CODIGO = 1"),
            std::move(depoisDoRefeito),
            QStringLiteral("ALUGUEL | 5020 | ENERGIA"),
            kit::db::kRowChangedElsewhere,
            [coluna](kit::ui::Form& f) {
                kit::db::Query& lista = static_cast<TF_Corcentro&>(f).listaMostrada();
                return lista.locate(QStringLiteral("CODIGO"), 2) ? lista.fieldByName(QString::fromLatin1(coluna)).asString()
                                                                 : QStringLiteral("(sem a linha)");
            },
            std::move(esperado)};
}

const bool correcaoAtosRegistrados = kit::test::entre_estacoes::registraAtos({
    correcaoDosTitulos("CentroDeCusto_CorrigeTitulos_Historico",
                       QStringLiteral("update CONTASP set HIST = 'luz de janeiro' where CODIGO = 2"),
                       QStringLiteral("aluguel jan | 5020 | luz de janeiro"), "HIST", QStringLiteral("luz de janeiro")),
    correcaoDosTitulos("CentroDeCusto_CorrigeTitulos_Despesa",
                       QStringLiteral("update CONTASP set PLCON = '5030' where CODIGO = 2"),
                       QStringLiteral("aluguel jan | 5030 | luz"), "PLCON", QStringLiteral("5030")),
});

// Title 7, and JOAO DA SILVA's cheque 000123 of 80,00 in hand.
void tituloEChequeRecebido(AppEnv& env)
{
    tituloAPagar(env);
    linhas::chequeRecebido(1, "JOAO DA SILVA", QDate(2024, 4, 20), 80)
        .com("DOCUMENTO", "000123")
        .com("BANCO", "341")
        .grava(env.t);
}

constexpr int kColunaDocumentoDoCheque = 2;
constexpr int kColunaValorDoCheque = 4;
constexpr int kColunaDestinoDoCheque = 9;

// What the cheque panel shows of cheque 000123 in column `coluna`, and its
// "Valor dos Cheques Marcados".
std::function<QString(kit::ui::Form&)> chequeMostrado(int coluna)
{
    return [coluna](kit::ui::Form& f) {
        TF_Bpagar& b = baixa(f);
        const int linha = static_cast<int>(
            kit::ui::test::gridColumn(*b.DBGrid2, kColunaDocumentoDoCheque).indexOf(QStringLiteral("000123")));
        if (linha < 0) return QStringLiteral("(sem o cheque)");
        return b.DBGrid2->cellText(linha, coluna) + QStringLiteral(" | ") + b.RealEdit4->text().trimmed();
    };
}

// Title 7 clicked; "Usar cheques de terceiros para pagamento" ticked, the
// cheque double-clicked in the panel, the panel closed (which makes the
// cheques the amount paid) and 001 chosen; then "Confirma". What the other
// workstation committed meanwhile, the cheque, title and balance after
// (the window closed, its mark on a cheque it did not pass on taken back),
// and what the panel shows of the cheque once refused.
Ato repasseDoCheque(std::string nome, QString refaz, QString depoisDoRefeito, int coluna, QString esperado)
{
    return {std::move(nome),
            tituloEChequeRecebido,
            QStringLiteral("BaixadeContasaPagar1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela& tela) {
                TF_Bpagar& b = baixa(f);
                clicaNoTitulo(b);
                QTest::mouseClick(b.ck_Cheques, Qt::LeftButton);
                ASSERT_TRUE(b.pn_Cheques->isVisible());
                kit::ui::test::clicaDuasVezesNaLinha(
                    *b.DBGrid2, kit::ui::test::linhaCom(*b.DBGrid2, kColunaDocumentoDoCheque, QStringLiteral("000123")),
                    kColunaDocumentoDoCheque);
                ASSERT_EQ(b.RealEdit4->value(), 80.0) << "the cheque was not marked";
                QTest::mouseClick(b.bt_Fechar, Qt::LeftButton);
                ASSERT_EQ(b.RealEdit1->value(), 80.0);
                escolheConta(b, tela, "001");
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                TF_Bpagar& b = baixa(f);
                env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
                QTest::mouseClick(b.bt_Confirma, Qt::LeftButton);
            },
            {std::move(refaz)},
            QStringLiteral("select c.VALOR, c.PRED, c.DESTINO, t.CREDI, t.PC, (select SALDO from CONTAS where CONTA = "
                           "'001') from CHEQUES c join CONTASP t on t.CODIGO = 7 where c.CODIGO = 1"),
            std::move(depoisDoRefeito),
            QStringLiteral("80 | 1 | Pgto de PEDREIRA SUL | 80 | 0 | 920"),
            QString::fromUtf8("O cheque 000123 de JOAO DA SILVA, de R$ 80,00, foi alterado ou excluído em outra "
                              "estação. Nada foi gravado."),
            chequeMostrado(coluna),
            std::move(esperado)};
}

const bool pagarAtosRegistrados = kit::test::entre_estacoes::registraAtos({
    // A paid title 7 from 001 and shows it among all titles; the reversal
    // panel gives the 100,00 back. There B gave that payment back to 001
    // and paid the title again from 002 on the 12th.
    Ato{"BaixaDeContasAPagar_Estorno",
        tituloAPagar,
        QStringLiteral("BaixadeContasaPagar1Click"),
        [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
            TF_Bpagar& b = baixa(f);
            pagaNaJanela(b, env, tela, "001", "100");
            ASSERT_EQ(b.DBGrid1->rowCount(), 0) << "paid, the title leaves the open titles";
            QTest::mouseClick(b.rb_Todos, Qt::LeftButton);
            clicaNoTitulo(b);
            ASSERT_TRUE(b.bt_Estorno->isEnabled());
        },
        [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
            TF_Bpagar& b = baixa(f);
            QTest::mouseClick(b.bt_Estorno, Qt::LeftButton);
            substitui(tela, b.RealEdit3, "100");
            env.seams.prompts.answerYes(bpagar::kConfirmaEstorno);
            QTest::mouseClick(b.bt_ConfEstorno, Qt::LeftButton);
        },
        {QStringLiteral("update CONTAS set SALDO = SALDO + 100 where CONTA = '001'"),
         QStringLiteral("update CONTAS set SALDO = SALDO - 100 where CONTA = '002'"),
         QStringLiteral("update CONTASP set CREDI = 100, PC = '1', CONTA = '002', DTPAG = '2024-04-12' where CODIGO = 7")},
        kTituloESaldos,
        QStringLiteral("100 | 1 | 002 | 12/04/2024 | BLOCOS | 1000 | 900"),
        QStringLiteral("0 | 0 | 001 |  | BLOCOS | 1000 | 1000"),
        kit::db::kRowChangedElsewhere,
        tituloMostrado(kColunaDtPgto),
        QStringLiteral("NF 7 | 12/04/2024")},
    // A paid 40,00 of title 7 from 001 and pays the 60,00 left. There B
    // gave those 40,00 back and paid them again from 002 on the 12th.
    Ato{"BaixaDeContasAPagar_Pagamento",
        tituloAPagar,
        QStringLiteral("BaixadeContasaPagar1Click"),
        [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
            TF_Bpagar& b = baixa(f);
            pagaNaJanela(b, env, tela, "001", "40");
            ASSERT_EQ(b.DBGrid1->rowCount(), 1) << "partly paid, the title is still open";
        },
        [](kit::ui::Form& f, AppEnv& env, NaTela& tela) { pagaNaJanela(baixa(f), env, tela, "001", "60"); },
        {QStringLiteral("update CONTAS set SALDO = SALDO + 40 where CONTA = '001'"),
         QStringLiteral("update CONTAS set SALDO = SALDO - 40 where CONTA = '002'"),
         QStringLiteral("update CONTASP set CONTA = '002', DTPAG = '2024-04-12' where CODIGO = 7")},
        kTituloESaldos,
        QStringLiteral("40 | 0 | 002 | 12/04/2024 | BLOCOS | 1000 | 960"),
        QStringLiteral("100 | 1 | 001 | 10/04/2024 | BLOCOS | 900 | 1000"),
        kit::db::kRowChangedElsewhere,
        tituloMostrado(kColunaDtPgto),
        QStringLiteral("NF 7 | 12/04/2024")},
    // A marks title 7 (a double click under "Baixar Varios Titulos") and
    // pays the marked titles from 001 with cheque 555, which writes the
    // title's history and document. There its history was typed again at
    // the payables entry.
    Ato{"BaixaDeContasAPagar_Varios",
        tituloAPagar,
        QStringLiteral("BaixadeContasaPagar1Click"),
        [](kit::ui::Form& f, AppEnv&, NaTela&) {
            TF_Bpagar& b = baixa(f);
            QTest::mouseClick(b.ck_Varios, Qt::LeftButton);
            kit::ui::test::clicaDuasVezesNaLinha(*b.DBGrid1, kit::ui::test::linhaCom(*b.DBGrid1, 2, "NF 7"), 2);
            ASSERT_EQ(b.RealEdit2->value(), 100.0) << "the title was not marked";
        },
        [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
            TF_Bpagar& b = baixa(f);
            escolheConta(b, tela, "001");
            substitui(tela, b.ed_Cheque, "555");
            env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
            QTest::mouseClick(b.bt_Varios, Qt::LeftButton);
        },
        {QStringLiteral("update CONTASP set HIST1 = 'BLOCOS DE GRANITO' where CODIGO = 7")},
        QStringLiteral("select CREDI, PC, HIST1, NUMD, (select SALDO from CONTAS where CONTA = '001') from CONTASP "
                       "where CODIGO = 7"),
        QStringLiteral("0 | 0 | BLOCOS DE GRANITO | NF 7 | 1000"),
        QString::fromUtf8("100 | 1 | Ref.pgto.vários títulos - Conta: 001 - ch.: 555 | 555 | 900"),
        kit::db::kRowChangedElsewhere,
        tituloMostrado(kColunaHistorico),
        QStringLiteral("NF 7 | BLOCOS DE GRANITO")},
    // A pays 80,00 of title 7 from 001 with JOAO DA SILVA's cheque. There
    // the cheque, marked here, was sent to a deposit, or its amount
    // corrected: the cheque as it now stands is not the one A saw.
    repasseDoCheque("BaixaDeContasAPagar_ChequeDestino",
                    QStringLiteral("update CHEQUES set DESTINO = 'DEPOSITO BRADESCO' where CODIGO = 1"),
                    QStringLiteral("80 |  | DEPOSITO BRADESCO | 0 | 0 | 1000"), kColunaDestinoDoCheque,
                    QStringLiteral("DEPOSITO BRADESCO | 80,00")),
    repasseDoCheque("BaixaDeContasAPagar_ChequeValor", QStringLiteral("update CHEQUES set VALOR = 90 where CODIGO = 1"),
                    QStringLiteral("90 |  |  | 0 | 0 | 1000"), kColunaValorDoCheque, QStringLiteral("90,00 | 90,00")),
});

}  // namespace

namespace {

using namespace entre_estacoes_pagar;
using kit::test::NoServidor;

// --- An amount filled in from rows the window showed, after a refusal -------------

// Title 7, JOAO DA SILVA's cheque 000123 of 80,00 and MARIA SOUZA's 000456
// of 15,00 in hand.
void tituloEDoisCheques(AppEnv& env)
{
    tituloAPagar(env);
    linhas::chequeRecebido(1, "JOAO DA SILVA", QDate(2024, 4, 20), 80).com("DOCUMENTO", "000123").grava(env.t);
    linhas::chequeRecebido(2, "MARIA SOUZA", QDate(2024, 4, 25), 15).com("DOCUMENTO", "000456").grava(env.t);
}

// Title 7 and title 8 of 200,00 of the same supplier, both open.
void doisTitulos(AppEnv& env)
{
    tituloAPagar(env);
    linhas::contaAPagar(8, "7", "PEDREIRA SUL", QDate(2024, 4, 10), 200)
        .com("PLCON", "5010")
        .com("NUMD", "NF 8")
        .com("HIST", "MATERIAL")
        .com("HIST1", "CHAPAS")
        .com("CREDI", 0.0)
        .grava(env.t);
}

// Title 7 clicked, the cheques with these numbers double-clicked in the
// panel of "Usar cheques de terceiros para pagamento", the panel closed
// with "&Fechar", and 001 chosen.
void pagaComCheques(TF_Bpagar& b, NaTela& tela, const QStringList& documentos)
{
    clicaNoTitulo(b);
    QTest::mouseClick(b.ck_Cheques, Qt::LeftButton);
    ASSERT_TRUE(b.pn_Cheques->isVisible());
    for (const QString& d : documentos)
        kit::ui::test::clicaDuasVezesNaLinha(*b.DBGrid2, kit::ui::test::linhaCom(*b.DBGrid2, kColunaDocumentoDoCheque, d),
                                             kColunaDocumentoDoCheque);
    QTest::mouseClick(b.bt_Fechar, Qt::LeftButton);
    ASSERT_FALSE(b.pn_Cheques->isVisible());
    escolheConta(b, tela, "001");
}

void confirma(TF_Bpagar& b, AppEnv& env)
{
    env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
    QTest::mouseClick(b.bt_Confirma, Qt::LeftButton);
}

// B pays `valor` of the title at its own list, from 002 on the 12th.
void pagaLa(NoServidor& servidor, qint64 codigo, double valor)
{
    kit::db::Transaction tr(&servidor.outra());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(&servidor.outra(), &tr);
    q.setSql(QStringLiteral("SELECT * FROM CONTASP WHERE CODIGO = :C"));
    q.setParam("C", codigo);
    q.open();
    pagamentos::paga(tr, pagamentos::le(q), "002", valor, QDate(2024, 4, 12), "");
    q.close();
    tr.commit();
}

QString texto(kit::ui::NumericEdit* e) { return e->text().trimmed(); }

// "Vlr. Pgto", "Valor dos Cheques Marcados" and "Diferença".
QString valorECheques(TF_Bpagar& b)
{
    return texto(b.RealEdit1) + QStringLiteral(" | ") + texto(b.RealEdit4) + QStringLiteral(" | ") + texto(b.RealEdit5);
}

const QString kTituloEChequeUm = QStringLiteral(
    "select t.CREDI, t.PC, c.VALOR, c.PRED, c.DESTINO, (select count(*) from CHEQUES), "
    "(select SALDO from CONTAS where CONTA = '001') from CONTASP t join CHEQUES c on c.CODIGO = 1 where t.CODIGO = 7");

QString chequeAlterado(const char* documento, const char* emitente, const char* valor)
{
    return QString::fromUtf8("O cheque %1 de %2, de R$ %3, foi alterado ou excluído em outra estação. Nada foi gravado.")
        .arg(QLatin1String(documento), QLatin1String(emitente), QLatin1String(valor));
}

// "Baixar Varios Titulos" ticked, titles 7 and 8 double-clicked, and 001
// chosen.
void marcaOsDois(TF_Bpagar& b, AppEnv&, NaTela& tela)
{
    QTest::mouseClick(b.ck_Varios, Qt::LeftButton);
    for (const char* numd : {"NF 7", "NF 8"})
        kit::ui::test::clicaDuasVezesNaLinha(*b.DBGrid1, kit::ui::test::linhaCom(*b.DBGrid1, 2, numd), 2);
    ASSERT_EQ(texto(b.RealEdit2), "300,00");
    escolheConta(b, tela, "001");
}

void pagaVarios(TF_Bpagar& b, AppEnv& env)
{
    env.seams.prompts.answerYes(bpagar::kConfirmaBaixa);
    QTest::mouseClick(b.bt_Varios, Qt::LeftButton);
}

// The balance of 001, the titles settled and what they paid.
const QString kVariosPagos = QStringLiteral(
    "select (select SALDO from CONTAS where CONTA = '001'), (select count(*) from CONTASP where PC = '1'), "
    "(select sum(CREDI) from CONTASP) from RDB$DATABASE");

// A payment filled in by the window, refused because B changed, since,
// a row it was filled in from; then pressed again.
struct Refeito {
    std::string nome;
    std::function<void(AppEnv&)> prepara;
    // A, up to the payment: the rows chosen, the amount filled in or typed.
    std::function<void(TF_Bpagar&, AppEnv&, NaTela&)> antes;
    // B, meanwhile.
    std::function<void(NoServidor&)> la;
    // The payment, through its button and question.
    std::function<void(TF_Bpagar&, AppEnv&)> paga;
    QString aviso;
    // What the window shows of the amount once refused.
    std::function<QString(TF_Bpagar&)> mostra;
    QString mostrado;
    // After the payment pressed again, the window closed.
    QString consulta, depois;
};

const std::vector<Refeito>& refeitos()
{
    static const std::vector<Refeito> casos = {
        // "Vlr. Pgto" from the marked cheque: 80,00; the cheque corrected to
        // 90,00 there. The next "Confirma" pays the 90,00 the cheque makes.
        {"ChequeCorrigido", tituloEDoisCheques,
         [](TF_Bpagar& b, AppEnv&, NaTela& tela) {
             pagaComCheques(b, tela, {"000123"});
             ASSERT_EQ(texto(b.RealEdit1), "80,00");
         },
         [](NoServidor& s) { s.executa("update CHEQUES set VALOR = 90 where CODIGO = 1"); }, confirma,
         chequeAlterado("000123", "JOAO DA SILVA", "80,00"), valorECheques, "90,00 | 90,00 | 0,00", kTituloEChequeUm,
         "90 | 0 | 90 | 1 | Pgto de PEDREIRA SUL | 2 | 910"},
        // Both cheques marked: 95,00; the second deleted there. It drops out
        // of the amount, and the first goes alone.
        {"ChequeExcluido", tituloEDoisCheques,
         [](TF_Bpagar& b, AppEnv&, NaTela& tela) {
             pagaComCheques(b, tela, {"000123", "000456"});
             ASSERT_EQ(texto(b.RealEdit1), "95,00");
         },
         [](NoServidor& s) { s.executa("delete from CHEQUES where CODIGO = 2"); }, confirma,
         chequeAlterado("000456", "MARIA SOUZA", "15,00"), valorECheques, "80,00 | 80,00 | 0,00", kTituloEChequeUm,
         "80 | 0 | 80 | 1 | Pgto de PEDREIRA SUL | 1 | 920"},
        // The amount typed over the cheques' (Enter leaves it): the user's,
        // kept; the cheque goes as it now is.
        {"ChequeCorrigidoValorDigitado", tituloEDoisCheques,
         [](TF_Bpagar& b, AppEnv&, NaTela& tela) {
             pagaComCheques(b, tela, {"000123"});
             substitui(tela, b.RealEdit1, "85\r");
             ASSERT_EQ(texto(b.RealEdit1), "85,00");
         },
         [](NoServidor& s) { s.executa("update CHEQUES set VALOR = 90 where CODIGO = 1"); }, confirma,
         chequeAlterado("000123", "JOAO DA SILVA", "80,00"), valorECheques, "85,00 | 90,00 | -5,00", kTituloEChequeUm,
         "85 | 0 | 90 | 1 | Pgto de PEDREIRA SUL | 2 | 915"},
        // "Vlr. Pgto" from the title clicked: its 100,00 open; B paid 40,00
        // of it. The next "Confirma" pays the 60,00 left and settles it.
        {"TituloPagoEmParte", tituloAPagar,
         [](TF_Bpagar& b, AppEnv&, NaTela& tela) {
             clicaNoTitulo(b);
             ASSERT_EQ(texto(b.RealEdit1), "100,00");
             escolheConta(b, tela, "001");
         },
         [](NoServidor& s) { pagaLa(s, 7, 40); }, confirma, kit::db::kRowChangedElsewhere,
         [](TF_Bpagar& b) { return texto(b.RealEdit1); }, "60,00", kTituloESaldos,
         "100 | 1 | 001 | 10/04/2024 | BLOCOS | 940 | 960"},
        // 30,00 typed over it, with Enter: kept.
        {"TituloPagoEmParteValorDigitado", tituloAPagar,
         [](TF_Bpagar& b, AppEnv&, NaTela& tela) {
             clicaNoTitulo(b);
             escolheConta(b, tela, "001");
             substitui(tela, b.RealEdit1, "30\r");
         },
         [](NoServidor& s) { pagaLa(s, 7, 40); }, confirma, kit::db::kRowChangedElsewhere,
         [](TF_Bpagar& b) { return texto(b.RealEdit1); }, "30,00", kTituloESaldos,
         "70 | 0 | 001 | 10/04/2024 | BLOCOS | 970 | 960"},
        // "Total a Baixar" from the two titles marked: 300,00; title 8
        // corrected to 250,00 there, or deleted. The total is what the
        // marked titles now make, and what the next payment pays.
        {"VariosTituloCorrigido", doisTitulos, marcaOsDois,
         [](NoServidor& s) { s.executa("update CONTASP set DEBIT = 250 where CODIGO = 8"); }, pagaVarios,
         kit::db::kRowChangedElsewhere, [](TF_Bpagar& b) { return texto(b.RealEdit2); }, "350,00", kVariosPagos,
         "650 | 2 | 350"},
        {"VariosTituloExcluido", doisTitulos, marcaOsDois,
         [](NoServidor& s) { s.executa("delete from CONTASP where CODIGO = 8"); }, pagaVarios,
         kit::db::kRowChangedElsewhere, [](TF_Bpagar& b) { return texto(b.RealEdit2); }, "100,00", kVariosPagos,
         "900 | 1 | 100"},
    };
    return casos;
}

std::string nomeDoRefeito(const ::testing::TestParamInfo<const Refeito*>& p) { return p.param->nome; }

std::vector<const Refeito*> casosRefeitos()
{
    std::vector<const Refeito*> v;
    for (const Refeito& c : refeitos()) v.push_back(&c);
    return v;
}

struct PagamentoRecusado : kit::test::ProgramaNoServidor<::testing::TestWithParam<const Refeito*>> {
    void prepara(AppEnv& e) override { GetParam()->prepara(e); }
};

TEST_P(PagamentoRecusado, AfterARefusalTheAmountFilledInIsWhatTheRowsNowMake)
{
    const Refeito& c = *GetParam();
    env->abre("BaixadeContasaPagar1Click", [&](kit::ui::Form& f) {
        TF_Bpagar& b = baixa(f);
        NaTela tela(&f);
        c.antes(b, *env, tela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        c.la(servidor);
        env->seams.prompts.clearShown();
        c.paga(b, *env);
        EXPECT_EQ(env->seams.prompts.count(c.aviso), 1) << "refused, and told";
        EXPECT_EQ(c.mostra(b), c.mostrado) << "the amount as the rows now stand";
        env->seams.prompts.clearShown();
        // No other question: the amount is within what the title owes.
        c.paga(b, *env);
        EXPECT_EQ(env->seams.prompts.texts(), QStringList{bpagar::kConfirmaBaixa});
    });
    EXPECT_EQ(servidor.linha(c.consulta), c.depois);
}

INSTANTIATE_TEST_SUITE_P(BaixaDeContasAPagar, PagamentoRecusado, ::testing::ValuesIn(casosRefeitos()), nomeDoRefeito);

}  // namespace
