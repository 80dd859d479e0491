// The cheque windows' reversals at two workstations on the server
// (support/EntreEstacoes.h): an issued cheque's clearing, a received
// cheque's write-off and its clearing at the bank, each done in the window
// on 10/04 and then, at the other workstation, reversed and redone on
// 12/04 before the window reverses the one its list shows.
#include "finance/cheques/ChequesEmitidos.h"
#include "finance/cheques/MovimentoCheques.h"
#include "finance/cheques/U_Baixach.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/cheques/U_Destch.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace entre_estacoes_cheques {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Ato;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui;

using kit::ui::test::naFrente;

// "Data da Baixa" typed over from its first position.
void digitaData(ui::test::NaTela& tela, QWidget* campo, const QString& data)
{
    tela.clica(campo);
    tela.tecla(Qt::Key_Home);
    tela.digita(data);
}

// A date of the current row of `q`, as the window shows it.
QString dataDe(kit::db::Query& q, const char* coluna)
{
    return q.fieldByName(coluna).isNull() ? QString() : q.fieldByName(coluna).asDate().toString("dd/MM/yyyy");
}

// A received cheque of 80,00 of a client, entered on 01/04/2024, in hand.
void chequeRecebido(AppEnv& env)
{
    linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
    linhas::cheque(1, 5, QDate(2024, 4, 1), 80).com("EMITENTE", "CONSTRUTORA ALFA").com("DOCUMENTO", "000321").grava(env.t);
}

TF_Chequepre& preDatados(ui::Form& f) { return static_cast<TF_Chequepre&>(f); }
TF_Destch& destino(ui::Form& f) { return static_cast<TF_Destch&>(f); }
TF_Baixach& compensados(ui::Form& f) { return static_cast<TF_Baixach&>(f); }

const bool chequesRegistrados = kit::test::entre_estacoes::registraAtos({
    // "Controle de Cheques Pré Datados - EMITIDOS": the cheque cleared here
    // on 10/04, then "Baixar" again, which offers the reversal.
    Ato{"Chequepre_EstornoDaBaixa",
        [](AppEnv& env) {
            linhas::conta("001", "BRADESCO").grava(env.t);
            linhas::chequeEmitido(1, "001", "PEDREIRA SUL", QDate(2024, 4, 5), 100).com("DOCUMENTO", "1234").grava(env.t);
        },
        "ControledeChequesPrEmitidos1Click",
        [](ui::Form& f, AppEnv& env, ui::test::NaTela& tela) {
            auto& c = preDatados(f);
            naFrente(f);
            tela.clica(c.MaskEdit1);
            tela.digita("01042024\r30042024\r");
            QTest::mouseClick(c.RadioButton3, Qt::LeftButton);
            ASSERT_EQ(c.Qy_Pred.fieldByName("CODIGO").asInt(), 1);
            digitaData(tela, c.MaskEdit3, "10042024");
            env.seams.prompts.answerYes(emitidos::kConfirmaBaixa);
            QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
            ASSERT_EQ(c.Qy_Pred.fieldByName("CODIGO").asInt(), 1);
            ASSERT_EQ(dataDe(c.Qy_Pred, "DTBAIXA"), "10/04/2024");
        },
        [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
            env.seams.prompts.answerYes(emitidos::kConfirmaExtorno);
            QTest::mouseClick(preDatados(f).BitBtn1, Qt::LeftButton);
        },
        {"UPDATE PRED SET BAIXA = '0', DTBAIXA = NULL WHERE CODIGO = 1",
         "UPDATE PRED SET BAIXA = '1', DTBAIXA = '2024-04-12' WHERE CODIGO = 1"},
        "SELECT BAIXA, EXTRACT(DAY FROM DTBAIXA) FROM PRED WHERE CODIGO = 1",
        "1 | 12",
        "0 | ",
        kit::db::kRowChangedElsewhere,
        [](ui::Form& f) { return dataDe(preDatados(f).Qy_Pred, "DTBAIXA"); },
        "12/04/2024"},
    // "Destinação e Baixa de Cheques": the cheque written off here on
    // 10/04, then "Baixa" again, which offers the reversal.
    Ato{"Destch_EstornoDaBaixa",
        chequeRecebido,
        "Destino1Click",
        [](ui::Form& f, AppEnv&, ui::test::NaTela& tela) {
            auto& d = destino(f);
            naFrente(f);
            kit::ui::test::clicaNaLinha(*d.DBGrid1, 0);
            digitaData(tela, d.MaskEdit3, "10042024");
            QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
            ASSERT_EQ(d.Qy_Cheques.fieldByName("CODIGO").asInt(), 1);
            ASSERT_EQ(dataDe(d.Qy_Cheques, "DTBX"), "10/04/2024");
        },
        [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
            env.seams.prompts.answerYes(cheques::kConfirmaExtorno);
            QTest::mouseClick(destino(f).BitBtn2, Qt::LeftButton);
        },
        {"UPDATE CHEQUES SET PRED = NULL, DTBX = NULL WHERE CODIGO = 1",
         "UPDATE CHEQUES SET PRED = '1', DTBX = '2024-04-12' WHERE CODIGO = 1"},
        "SELECT PRED, EXTRACT(DAY FROM DTBX) FROM CHEQUES WHERE CODIGO = 1",
        "1 | 12",
        " | ",
        kit::db::kRowChangedElsewhere,
        [](ui::Form& f) { return dataDe(destino(f).Qy_Cheques, "DTBX"); },
        "12/04/2024"},
    // "Baixa de Cheques (Compensados)": the cheque cleared here, then
    // "Confirma" again, which offers the reversal; the other workstation
    // took the clearing back and wrote the cheque off on 12/04 to a
    // deposit, which sets the same "1".
    Ato{"Baixach_EstornoDaCompensacao",
        chequeRecebido,
        "Baixa1Click",
        [](ui::Form& f, AppEnv&, ui::test::NaTela&) {
            auto& b = compensados(f);
            naFrente(f);
            kit::ui::test::clicaNaLinha(*b.DBGrid1, 0);
            QTest::mouseClick(b.BitBtn1, Qt::LeftButton);
            ASSERT_EQ(b.Qy_Cheques.fieldByName("CODIGO").asInt(), 1);
            ASSERT_EQ(b.Qy_Cheques.fieldByName("PRED").asString(), "1");
        },
        [](ui::Form& f, AppEnv& env, ui::test::NaTela&) {
            env.seams.prompts.answerYes(cheques::kConfirmaExtorno);
            QTest::mouseClick(compensados(f).BitBtn1, Qt::LeftButton);
        },
        {"UPDATE CHEQUES SET PRED = NULL WHERE CODIGO = 1",
         "UPDATE CHEQUES SET PRED = '1', DTBX = '2024-04-12', DESTINO = 'DEPOSITO' WHERE CODIGO = 1"},
        "SELECT PRED, EXTRACT(DAY FROM DTBX), DESTINO FROM CHEQUES WHERE CODIGO = 1",
        "1 | 12 | DEPOSITO",
        " |  | ",
        kit::db::kRowChangedElsewhere,
        [](ui::Form& f) { return compensados(f).Qy_Cheques.fieldByName("DESTINO").asString(); },
        "DEPOSITO"},
});

}  // namespace entre_estacoes_cheques
