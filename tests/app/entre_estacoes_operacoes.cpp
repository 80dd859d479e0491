// The measurement agenda and the occurrence bulletin, each altering a row it
// showed, at two workstations (support/EntreEstacoes.h).
#include "kit/ui/DBGrid.h"
#include "operations/U_Boletim.h"
#include "operations/U_Consbol.h"
#include "operations/U_Medicao.h"
#include "support/EntreEstacoes.h"
#include "support/Janelas.h"
#include "support/Linhas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace entre_estacoes_operacoes {

using kit::test::AppEnv;
using kit::ui::test::NaTela;
namespace linhas = kit::test::linhas;

// Puts `valor` into `campo` as a person does: a click into it, everything
// in it selected, the new text typed.
void substitui(NaTela& tela, QWidget* campo, const QString& valor)
{
    tela.clica(campo);
    tela.tecla(Qt::Key_A, Qt::ControlModifier);
    tela.digita(valor);
}

// --- "Agenda de Medição" --------------------------------------------------------

// One order booked for 15/05/2024 with a note for the measurer.
void ordemAgendada(AppEnv& env)
{
    linhas::funcionario(1, "JOSE MEDIDOR").com("SETOR", "6").grava(env.t);
    linhas::ordemDeMedicao(1, "CONSTRUTORA ALFA", QDate(2024, 5, 15))
        .com("CODMED", 1)
        .com("NOMEDI", "JOSE MEDIDOR")
        .com("OBS", "LIGAR ANTES")
        .com("ENDERECO", "RUA DAS PEDRAS, 10")
        .grava(env.t);
}

kit::test::entre_estacoes::Caso casoDaMedicao()
{
    return {"Medicao_Obs",
            ordemAgendada,
            QStringLiteral("AgendadeMedio1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela&) {
                auto& m = static_cast<TF_Medicao&>(f);
                ASSERT_EQ(m.Edit1->text(), "CONSTRUTORA ALFA");
                QTest::mouseClick(m.BitBtn3, Qt::LeftButton);
                ASSERT_TRUE(m.BitBtn5->isEnabled()) << "the alteration did not start";
            },
            [](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                auto& m = static_cast<TF_Medicao&>(f);
                substitui(tela, m.Edit9, valor);
                QTest::mouseClick(m.BitBtn5, Qt::LeftButton);
            },
            QStringLiteral("TRAZER AMOSTRA"),
            // The same note changed there; the visit rescheduled there.
            QStringLiteral("update ORDMED set OBS = 'PORTAO AZUL' where CODIGO = 1"),
            QStringLiteral("update ORDMED set DTMARC = '2024-05-20' where CODIGO = 1"),
            QStringLiteral("delete from ORDMED where CODIGO = 1"),
            QStringLiteral("select OBS, extract(day from DTMARC) from ORDMED where CODIGO = 1"),
            QStringLiteral("PORTAO AZUL | 15"),
            QStringLiteral("TRAZER AMOSTRA | 20"),
            [](kit::ui::Form& f) { return static_cast<TF_Medicao&>(f).Edit9->text(); },
            QStringLiteral("PORTAO AZUL")};
}

// --- "Boletim de Ocorrências" ---------------------------------------------------

// One bulletin of order 100, installer TIAO, inspected by MARIA.
void boletimDeTiao(AppEnv& env)
{
    linhas::colocador(1, "TIAO COLOCADOR").grava(env.t);
    linhas::colocador(2, "BENTO").grava(env.t);
    linhas::funcionario(5, "MARIA VISTORIA").grava(env.t);
    linhas::boletimDeOcorrencia(1, 100, "PEDRA TRINCADA")
        .com("DATA", QDate(2024, 7, 1))
        .com("CODCLI", 55)
        .com("CLIENTE", "ANA SOUZA")
        .com("CODCOL", 1)
        .com("COLOCADOR", "TIAO COLOCADOR")
        .com("CODVEN", 5)
        .com("VISTORIADOR", "MARIA VISTORIA")
        .grava(env.t);
}

kit::test::entre_estacoes::Caso casoDoBoletim()
{
    return {"Boletim_Ocorrencia",
            boletimDeTiao,
            QStringLiteral("BoletimdeOcorrncia1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                auto& b = static_cast<TF_Boletim&>(f);
                // "Consulta" brings the bulletin in as it closes.
                kit::test::abreDialogo<TF_Consbol>(env.seams, b.BitBtn7, [](TF_Consbol&) {});
                ASSERT_EQ(b.Edit1->text(), "1");
                ASSERT_EQ(b.ComboBox1->currentText(), "TIAO COLOCADOR");
                QTest::mouseClick(b.BitBtn2, Qt::LeftButton);
                ASSERT_TRUE(b.BitBtn5->isEnabled()) << "the alteration did not start";
            },
            [](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                auto& b = static_cast<TF_Boletim&>(f);
                substitui(tela, b.Memo1, valor);
                QTest::mouseClick(b.BitBtn5, Qt::LeftButton);
            },
            QStringLiteral("PEDRA TROCADA"),
            // The same occurrence rewritten there; another installer there.
            QStringLiteral("update BOLETIM set OCORRENCIA = 'PISO MANCHADO' where CODIGO = 1"),
            QStringLiteral("update BOLETIM set CODCOL = 2, COLOCADOR = 'BENTO' where CODIGO = 1"),
            QStringLiteral("delete from BOLETIM where CODIGO = 1"),
            QStringLiteral("select OCORRENCIA, COLOCADOR from BOLETIM where CODIGO = 1"),
            QStringLiteral("PISO MANCHADO | TIAO COLOCADOR"),
            QStringLiteral("PEDRA TROCADA | BENTO"),
            [](kit::ui::Form& f) { return static_cast<TF_Boletim&>(f).Memo1->toPlainText(); },
            QStringLiteral("PISO MANCHADO")};
}

}  // namespace entre_estacoes_operacoes

namespace {
const bool operacoesRegistrado = kit::test::entre_estacoes::registra({
    entre_estacoes_operacoes::casoDaMedicao(),
    entre_estacoes_operacoes::casoDoBoletim(),
});
}  // namespace

namespace {

using kit::test::entre_estacoes::Exclusao;
using namespace entre_estacoes_operacoes;

const bool operacoesExclusoesRegistradas = kit::test::entre_estacoes::registraExclusoes({
    // The order shown at opening, its note changed there.
    Exclusao{"Medicao",
             ordemAgendada,
             QStringLiteral("AgendadeMedio1Click"),
             [](kit::ui::Form& f, AppEnv&, NaTela&) {
                 ASSERT_EQ(static_cast<TF_Medicao&>(f).Edit9->text(), "LIGAR ANTES");
             },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(medicao::kConfirmaExclusao);
                 QTest::mouseClick(static_cast<TF_Medicao&>(f).BitBtn2, Qt::LeftButton);
             },
             QStringLiteral("update ORDMED set OBS = 'PORTAO AZUL' where CODIGO = 1"),
             QStringLiteral("select OBS from ORDMED where CODIGO = 1"),
             QStringLiteral("PORTAO AZUL"),
             [](kit::ui::Form& f) { return static_cast<TF_Medicao&>(f).Edit9->text(); },
             QStringLiteral("PORTAO AZUL")},
    // The bulletin brought in by "Consulta", its occurrence rewritten there.
    Exclusao{"Boletim",
             boletimDeTiao,
             QStringLiteral("BoletimdeOcorrncia1Click"),
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 auto& b = static_cast<TF_Boletim&>(f);
                 kit::test::abreDialogo<TF_Consbol>(env.seams, b.BitBtn7, [](TF_Consbol&) {});
                 ASSERT_EQ(b.Memo1->toPlainText(), "PEDRA TRINCADA");
             },
             [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                 env.seams.prompts.answerYes(boletim::kConfirmaExclusao);
                 QTest::mouseClick(static_cast<TF_Boletim&>(f).BitBtn3, Qt::LeftButton);
             },
             QStringLiteral("update BOLETIM set OCORRENCIA = 'PISO MANCHADO' where CODIGO = 1"),
             QStringLiteral("select OCORRENCIA from BOLETIM where CODIGO = 1"),
             QStringLiteral("PISO MANCHADO"),
             [](kit::ui::Form& f) { return static_cast<TF_Boletim&>(f).Memo1->toPlainText(); },
             QStringLiteral("PISO MANCHADO")},
});

}  // namespace
