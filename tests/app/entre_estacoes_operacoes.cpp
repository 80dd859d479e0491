// The measurement agenda, the occurrence bulletin, the production order's
// follow-up and the installation entry, each writing over a row it showed,
// and the reversals of a production mark and of an installation entry, at
// two workstations (support/EntreEstacoes.h).
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/U_Boletim.h"
#include "operations/U_Consbol.h"
#include "operations/Colocacao.h"
#include "operations/U_Lancol.h"
#include "operations/U_Medicao.h"
#include "operations/U_Ordprod.h"
#include "support/EntreEstacoes.h"
#include "support/Janelas.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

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
            QStringLiteral("PORTAO AZUL"),
            QString()};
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
            QStringLiteral("PISO MANCHADO"),
            QString()};
}

// --- "Manutenção da Ordem de Produção" ------------------------------------------

// Sale 100 with its production order 1, measured by PEDRO, with no delivery
// forecast, or with one and not yet sent to production.
void ordemDeProducao(AppEnv& env, bool prevista)
{
    env.seams.clock.set(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    kit::test::altera(env.t, "PARAM", {{"ENTREGA", "0"}});
    linhas::cliente(55, "CLIENTE UM").grava(env.t);
    linhas::pedido(100, "55", "CLIENTE UM").grava(env.t);
    auto ordem = linhas::ordemDeProducao(1, 100, 1, "CLIENTE UM", QDate(2024, 5, 2)).com("MEDIDOR", "PEDRO");
    if (prevista) ordem.com("DATA_PREVISAO", QDate(2024, 6, 1));
    ordem.grava(env.t);
}

// The sale's orders shown ("Visualizar"); the date typed into `caixa`
// (nothing typed into the date that shows today) and its button pressed.
kit::test::entre_estacoes::Caso casoDaOrdem(std::string nome, bool prevista, kit::ui::MaskDateEdit* TF_Ordprod::*caixa,
                                            QPushButton* TF_Ordprod::*botao, QString digitado, QString mudaCampo,
                                            QString mudaOutro, QString consulta, QString depoisDoMesmo,
                                            QString depoisDoOutro, QString mostrado, QString semALinha)
{
    return {std::move(nome),
            [prevista](AppEnv& env) { ordemDeProducao(env, prevista); },
            QStringLiteral("OrdemdeProduoServio1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela&) {
                auto& o = static_cast<TF_Ordprod&>(f);
                ASSERT_EQ(o.Qy_Movimento.fieldByName("CODIGO").asInt(), 100);
                QTest::mouseClick(o.BitBtn3, Qt::LeftButton);
                ASSERT_TRUE(o.Panel1->isVisible());
                ASSERT_EQ(o.Qy_Movpro.fieldByName("CODIGO").asInt(), 1);
            },
            [caixa, botao](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                auto& o = static_cast<TF_Ordprod&>(f);
                if (!valor.isEmpty()) substitui(tela, o.*caixa, valor);
                QTest::mouseClick(o.*botao, Qt::LeftButton);
            },
            std::move(digitado),
            std::move(mudaCampo),
            std::move(mudaOutro),
            QStringLiteral("delete from MOVIPRO where CODIGO = 1"),
            std::move(consulta),
            std::move(depoisDoMesmo),
            std::move(depoisDoOutro),
            [caixa](kit::ui::Form& f) { return (static_cast<TF_Ordprod&>(f).*caixa)->text(); },
            std::move(mostrado),
            // The sale has no order left.
            std::move(semALinha)};
}

// --- "Lançamento de Colocação" --------------------------------------------------

// Sale 100 with one labour item of 10 at 12,00, nothing installed, and two
// installers.
void maoDeObra(AppEnv& env)
{
    linhas::colocador(1, "TIAO COLOCADOR").grava(env.t);
    linhas::colocador(2, "BENTO").grava(env.t);
    linhas::pedido(100, "55", "CLIENTE UM").grava(env.t);
    linhas::itemDeMaoDeObra(1, 100, "BANCADA", 10, 12)
        .com("AMBIENTE", "COZINHA")
        .com("METRAGEM", 0.0)
        .com("MAODEOBRA", 0.0)
        .grava(env.t);
}

// "Lançamento de Colocação": sale 100's number and Enter, then a click on
// its one item.
void escolheItemDaVenda100(TF_Lancol& l, NaTela& tela)
{
    substitui(tela, l.Edit1, QStringLiteral("100\r"));
    ASSERT_EQ(l.DBGrid1->rowCount(), 1);
    kit::ui::test::clicaNaLinha(*l.DBGrid1, 0, 2);
}

kit::test::entre_estacoes::Caso casoDaColocacao()
{
    return {"Colocacao_Colocador",
            maoDeObra,
            QStringLiteral("LanamentodePagamentodeColocador1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela& tela) {
                auto& l = static_cast<TF_Lancol&>(f);
                escolheItemDaVenda100(l, tela);
                ASSERT_TRUE(l.BitBtn1->isEnabled()) << "the item was not chosen";
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela& tela, const QString& valor) {
                auto& l = static_cast<TF_Lancol&>(f);
                // 3 of the 10, by the installer found by the name typed.
                substitui(tela, l.RealEdit2, QStringLiteral("3\r"));
                substitui(tela, l.Edit2, valor);
                env.seams.prompts.answerYes(lancol::kConfirma);
                QTest::mouseClick(l.BitBtn1, Qt::LeftButton);
            },
            QStringLiteral("TIAO"),
            // Another installer scheduled there; 2 installed there by
            // another entry, which adds up with this one.
            QStringLiteral("update MOVIMENTO1 set OC = 'X', CODCOL = 2, NOMCOL = 'BENTO' where I_VENDAS = 1"),
            QStringLiteral("update MOVIMENTO1 set METRAGEM = 2, MAODEOBRA = 24 where I_VENDAS = 1"),
            QStringLiteral("delete from MOVIMENTO1 where I_VENDAS = 1"),
            QStringLiteral("select NOMCOL, METRAGEM, MAODEOBRA from MOVIMENTO1 where I_VENDAS = 1"),
            QStringLiteral("BENTO | 0 | 0"),
            QStringLiteral("TIAO COLOCADOR | 5 | 60"),
            // "Metragem": what is left of the item as stored, the 3 typed gone.
            [](kit::ui::Form& f) { return static_cast<TF_Lancol&>(f).RealEdit2->text().trimmed(); },
            QStringLiteral("10,00"),
            QStringLiteral("0,00"),
            {"BitBtn1", "BitBtn2", "BitBtn5"}};
}

// --- Reversals ------------------------------------------------------------------

// Sale 100 with a slab of 3 pieces (5 m²) to produce, nothing marked.
void chapaAProduzir(AppEnv& env)
{
    kit::test::altera(env.t, "PARAM", {{"ENTREGA", "0"}});
    linhas::cliente(55, "CLIENTE UM").grava(env.t);
    linhas::pedido(100, "55", "CLIENTE UM").grava(env.t);
    linhas::itemParaProducao(1, 100, "1", "7", "GRANITO PRETO", 3).com("QTDE_M2", 5).grava(env.t);
}

// The row `linha` of `grade` double-clicked as the window system delivers
// it: a press and a release, then the second press as the double click
// (QTest's double click on a widget sends that last event alone).
void duploClique(kit::ui::DBGrid* grade, int linha)
{
    const QPoint p = grade->visualRect(grade->model()->index(linha, 2)).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// "Ordem de Produção": the window marks 2 pieces of 1,50 x 0,60 and reverses
// that mark by a double click. There, the mark was reversed and a batch of 1
// marked meanwhile: that batch stays, and the list shows it.
kit::test::entre_estacoes::Ato casoDoEstornoDaMarca()
{
    return {"OrdemDeProducao_EstornoDaMarca",
            chapaAProduzir,
            QStringLiteral("OrdemdeProduoServio1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
                auto& o = static_cast<TF_Ordprod&>(f);
                ASSERT_EQ(o.Qy_Movimento.fieldByName("CODIGO").asInt(), 100);
                ASSERT_EQ(o.DBGrid2->rowCount(), 1);
                QTest::mouseClick(o.DBGrid2->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  o.DBGrid2->visualRect(o.DBGrid2->model()->index(0, 2)).center());
                substitui(tela, o.RealEdit1, QStringLiteral("2"));
                substitui(tela, o.RealEdit2, QStringLiteral("1,5"));
                substitui(tela, o.RealEdit3, QStringLiteral("0,6"));
                env.seams.prompts.answerYes(ordprod::kConfirmaGravacao);
                QTest::mouseClick(o.BitBtn1, Qt::LeftButton);
                ASSERT_EQ(kit::ui::test::gridColumn(*o.DBGrid2, 0), QStringList{"X"}) << "the batch was not marked";
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                env.seams.prompts.answerYes(ordprod::kConfirmaExtorno);
                duploClique(static_cast<TF_Ordprod&>(f).DBGrid2, 0);
            },
            // There: the window's batch taken out, then a batch of 1 marked.
            {QStringLiteral("update MOVIMENTO1 set OS = null, M2_SALDO = 5, M2_SAIDA = 0, QTDE_SAIDA = 0, QTDE_E = 0, "
                            "COMPRIMENTO_E = 0, LARGURA_E = 0, QTDE_M2_E = 0 where I_VENDAS = 1"),
             QStringLiteral("update MOVIMENTO1 set OS = 'X', QTDE_LAN = 1, COMP_LAN = 1.5, LARG_LAN = 0.6, QTDE_PR = 1, "
                            "QTDE_SAIDA = 1, M2_SAIDA = 1, M2_SALDO = 4, QTDE_E = 1, COMPRIMENTO_E = 1.5, "
                            "LARGURA_E = 0.6, QTDE_M2_E = 0.9 where I_VENDAS = 1")},
            // The mark, its batch, what is marked in all and what is left.
            QStringLiteral("select OS, QTDE_LAN, QTDE_E, M2_SALDO from MOVIMENTO1 where I_VENDAS = 1"),
            QStringLiteral("X | 1 | 1 | 4"),
            QStringLiteral(" | 2 | 0 | 5"),
            kit::db::kRowChangedElsewhere,
            // "QTDE L": the batch marked there.
            [](kit::ui::Form& f) { return kit::ui::test::gridColumn(*static_cast<TF_Ordprod&>(f).DBGrid2, 7).value(0); },
            QStringLiteral("1")};
}

// Sale 100 with one labour item of 10 at 12,00, 4 of it installed by TIAO.
void maoDeObraColocada(AppEnv& env)
{
    linhas::colocador(1, "TIAO COLOCADOR").grava(env.t);
    linhas::pedido(100, "55", "CLIENTE UM").grava(env.t);
    linhas::itemDeMaoDeObra(1, 100, "BANCADA", 10, 12)
        .com("AMBIENTE", "COZINHA")
        .com("METRAGEM", 4.0)
        .com("MAODEOBRA", 48.0)
        .com("NOMCOL", "TIAO COLOCADOR")
        .grava(env.t);
}

// "Lançamento de Colocação": 1 of what the window shows installed reversed.
// There, 2 were reversed meanwhile: nothing more is undone, and the item is
// named.
kit::test::entre_estacoes::Ato casoDoEstornoDaColocacao()
{
    return {"Colocacao_Estorno",
            maoDeObraColocada,
            QStringLiteral("LanamentodePagamentodeColocador1Click"),
            [](kit::ui::Form& f, AppEnv&, NaTela& tela) {
                auto& l = static_cast<TF_Lancol&>(f);
                escolheItemDaVenda100(l, tela);
                ASSERT_TRUE(l.BitBtn2->isEnabled()) << "the item was not chosen";
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela& tela) {
                auto& l = static_cast<TF_Lancol&>(f);
                substitui(tela, l.RealEdit2, QStringLiteral("1\r"));
                substitui(tela, l.Edit2, QStringLiteral("TIAO"));
                env.seams.prompts.answerYes(lancol::kConfirmaExtorno);
                QTest::mouseClick(l.BitBtn2, Qt::LeftButton);
            },
            {QStringLiteral("update MOVIMENTO1 set METRAGEM = 2, MAODEOBRA = 24 where I_VENDAS = 1")},
            QStringLiteral("select METRAGEM, MAODEOBRA, (select count(*) from COMICOLO) from MOVIMENTO1 where I_VENDAS = 1"),
            QStringLiteral("2 | 24 | 0"),
            QStringLiteral("3 | 36 | 1"),
            colocacao::ItemAlterado(QStringLiteral("BANCADA - COZINHA"), 100).text(),
            // "Metragem": what is left of the item as stored.
            [](kit::ui::Form& f) { return static_cast<TF_Lancol&>(f).RealEdit2->text().trimmed(); },
            QStringLiteral("8,00")};
}

}  // namespace entre_estacoes_operacoes

namespace {
using entre_estacoes_operacoes::casoDaOrdem;

const bool operacoesRegistrado = kit::test::entre_estacoes::registra({
    entre_estacoes_operacoes::casoDaMedicao(),
    entre_estacoes_operacoes::casoDoBoletim(),
    // "Previsão da Dt. Entrega": the forecast typed here while another was
    // set there; the measurer changed there.
    casoDaOrdem("OrdemDeProducao_Previsao", false, &TF_Ordprod::MaskEdit5, &TF_Ordprod::BitBtn8, "01062024",
                "update MOVIPRO set DATA_PREVISAO = '2024-06-10' where CODIGO = 1",
                "update MOVIPRO set MEDIDOR = 'JOSE' where CODIGO = 1",
                "select DATA_PREVISAO, MEDIDOR from MOVIPRO where CODIGO = 1", "10/06/2024 | PEDRO",
                "01/06/2024 | JOSE", "10/06/2024", "  /  /    "),
    // "Enviar P/ Produção": sent here today, the 10th, while sent there on
    // the 9th; the forecast moved there.
    casoDaOrdem("OrdemDeProducao_Envio", true, &TF_Ordprod::MaskEdit4, &TF_Ordprod::BitBtn6, "",
                "update MOVIPRO set DATA_PRODUCAO = '2024-05-09' where CODIGO = 1",
                "update MOVIPRO set DATA_PREVISAO = '2024-06-20' where CODIGO = 1",
                "select DATA_PRODUCAO, DATA_PREVISAO from MOVIPRO where CODIGO = 1", "09/05/2024 | 01/06/2024",
                "10/05/2024 | 20/06/2024", "09/05/2024", "10/05/2024"),
    entre_estacoes_operacoes::casoDaColocacao(),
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

namespace {

const bool operacoesAtosRegistrados = kit::test::entre_estacoes::registraAtos({
    entre_estacoes_operacoes::casoDoEstornoDaMarca(),
    entre_estacoes_operacoes::casoDoEstornoDaColocacao(),
});

}  // namespace
