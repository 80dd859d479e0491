// The slab window's document life cycle driven as a seller does: the button
// row in each state, a quote saved, found, altered into an order; a save
// refused midway leaving the window as it was; release and return.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "orders/CargaDocumento.h"
#include "orders/U_Conspedd.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Liberacao.h"
#include "sales/U_Pesclivend.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendasd.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/Linhas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;
using Estado = TF_Vendasd::Estado;

namespace {

QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

// The button row as the state table reads it: "&Novo", "Al&terar",
// "&Cancelar", "&Gravar", "&Consultar", "&Imprimir", "&Sair", slab entry,
// "Reservado", "Baixado"; 1 enabled.
QString botoes(TF_Vendasd& w)
{
    QString s;
    for (QWidget* c : std::initializer_list<QWidget*>{w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6,
                                                      w.BitBtn3, w.Edit10, w.RadioButton1, w.RadioButton2})
        s += c->isEnabled() ? '1' : '0';
    return s;
}

const std::map<Estado, QString> kMatriz{
    {Estado::Ocioso, "1000101000"},        {Estado::Novo, "0010000110"},
    {Estado::Carregado, "1100111000"},     {Estado::Alterando, "0011000101"},
    {Estado::Gravado, "1100111000"},       {Estado::CanceladoVazio, "1100111000"},
};

class CicloDoDocumento : public kit::test::SalesFixture<> {
protected:
    CicloDoDocumento()
    {
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-95"));
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        kit::test::codificador(env.t, "VENDAS", 40);
        for (int c = 1; c <= 3; ++c)
            insere(linhas::chapa(c, 7, "GRANITO PRETO")
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 3)
                       .com("COMP", 2.5)
                       .com("ALTURA", 1.2)
                       .com("NLOTE", 10));
        pesquisaAntes = AbrePesquisaDocumentos;
        AbrePesquisaDocumentos = [](QWidget* dono) { kit::ui::runModal<TF_Conspedd>(dono, F_Conspedd); };
        // A document changed elsewhere is read again as the search loads it.
        recargaAntes = RecarregaDocumento;
        RecarregaDocumento = [](kit::db::Transaction& tr, int codigo, int usuario, sales::CarregadorDocumento& d) {
            orders::recarregaDocumento(tr, codigo, usuario, d);
        };
        entra(kit::test::comS({49, 50, 76}));
    }
    ~CicloDoDocumento() override
    {
        AbrePesquisaDocumentos = pesquisaAntes;
        RecarregaDocumento = recargaAntes;
        data::encerraSessao();
    }
    std::function<void(QWidget*)> pesquisaAntes;
    decltype(RecarregaDocumento) recargaAntes;

    // The next user ("00001", "00002"...), CARLOS, with the rights `libera`,
    // logged in.
    void entra(const QString& libera, bool master = false)
    {
        const QString codigo = QStringLiteral("%1").arg(++usuarios, 5, 10, QLatin1Char('0'));
        usuario(codigo, "CARLOS", "S" + codigo, master, libera);
        entraComo(codigo);
    }
    int usuarios = 0;

    void abre(const std::function<void(TF_Vendasd&)>& acts)
    {
        kit::test::abreJanela(env.seams, nullptr, F_Vendasd, acts);
    }

    // "&Novo", the requester search closed at once, then the requester, the
    // client reference and the slabs, as the searches and the seller fill them.
    void novo(TF_Vendasd& w, std::initializer_list<int> chapas)
    {
        env.seams.modals.once<TF_Pesclivend>([](TF_Pesclivend&) { return kit::ui::mrCancel; });
        w.BitBtn1->click();
        w.Edit5->setText("5");
        w.Edit2->setText("CONSTRUTORA ALFA");
        w.Edit12->setText("CONSTRUTORA ALFA");
        w.DBLookupComboBox1->setCurrentIndex(0);
        for (int c : chapas) {
            ui::type(w.Edit10, n(c));
            ui::leave(w.Edit10);
        }
    }
    void grava(TF_Vendasd& w)
    {
        if (w.Edit10->isEnabled()) ui::leave(w.Edit10);   // left empty: "&Gravar" comes on
        env.seams.prompts.answerYes(", Confirma Esta Operação?");
        w.BitBtn2->click();
    }
    // "&Consultar", the search closed by its title bar on the document it
    // shows (the quotes at first, the orders when asked for).
    void consulta(TF_Vendasd& w, bool pedidos = false)
    {
        env.seams.modals.once<TF_Conspedd>([pedidos](TF_Conspedd& s) {
            if (pedidos) {
                s.RadioButton7->setChecked(true);
                s.TipoClick();
            }
            return kit::ui::mrCancel;
        });
        w.BitBtn5->click();
    }
    QString estados()
    {
        QString s;
        for (const QVariantList& r : env.t.rows("select STATUS from CHAPA order by CODIGO")) s += r[0].toString();
        return s;
    }
};

}  // namespace

TEST_F(CicloDoDocumento, AQuoteIsEnteredSavedFoundAlteredIntoAnOrderWithTheButtonsOfEachState)
{
    abre([&](TF_Vendasd& w) {
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Ocioso));

        novo(w, {1, 2, 3});
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Novo);
        EXPECT_EQ(w.Edit1->text(), "") << "no number before the save draws one";
        EXPECT_EQ(env.t.scalar("select VENDAS from CODIFICADOR").toInt(), 40);
        EXPECT_EQ(botoes(w).remove(3, 1), QString(kMatriz.at(Estado::Novo)).remove(3, 1));

        grava(w);
        const int codigo = env.t.scalar("select CODIGO from MOVIMENTO").toInt();
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Gravado));
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_EQ(estados(), "111");

        // The sale's receivables come back as its instalments; a row left out
        // of the list (99) stays out.
        for (auto [cod, sequ, venc] : {std::tuple{901, 0, QDate(2024, 3, 15)}, std::tuple{902, 1, QDate(2024, 4, 15)},
                                       std::tuple{903, 2, QDate(2024, 5, 15)}, std::tuple{904, 99, QDate(2024, 6, 15)}})
            insere(linhas::recebivel(cod, codigo, 100 + sequ).com("SEQU", sequ).com("DTVEN", venc.startOfDay()));
        consulta(w);
        EXPECT_EQ(w.windowTitle(), kCaptionConsulta);
        ASSERT_EQ(w.doc.parcelas.size(), 2u);
        EXPECT_EQ(w.doc.parcelas[0].parcela, "1");
        EXPECT_DOUBLE_EQ(w.doc.parcelas[1].valor, 102);
        EXPECT_DOUBLE_EQ(w.doc.totais.entrada, 100);
        EXPECT_EQ(w.primeiroVencimento, QDate(2024, 4, 15));
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Carregado));
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.DBLookupComboBox1->currentText(), "CARLOS");
        EXPECT_DOUBLE_EQ(w.doc.totais.totalVendas, 900);

        w.BitBtn4->click();
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Alterando));
        // The reference client, which the loaded quote does not carry, from the client search.
        w.Edit12->setText("CONSTRUTORA ALFA");
        ASSERT_TRUE(w.tMovitemp.locate("N_FABRICANTE", n(2)));
        w.DBGrid1DblClick();
        w.RadioButton2->setChecked(true);
        grava(w);
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Gravado));
        EXPECT_EQ(env.t.rows("select TIPO, CONTRATO from MOVIMENTO"), (QList<QVariantList>{{"2", 41}}));
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO1").toInt(), 2);
        EXPECT_EQ(estados(), "202");
        EXPECT_EQ(w.tMovitemp.recordCount(), 2);

        // An order is found ticked "Baixado" and cannot be altered.
        consulta(w, true);
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(w.tMovitemp.recordCount(), 2);
        w.BitBtn4->click();
        env.seams.prompts.expectShown(kTrataSeDePedido);
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);

        // "&Cancelar" with a list goes idle; with the list empty it only
        // gives the browsing buttons.
        env.seams.prompts.answerYes(kConfirmaCancelamento);
        w.BitBtn7Click();   // the button itself is off while a document is only shown
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Ocioso));
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        env.seams.prompts.answerYes(kConfirmaCancelamento);
        w.BitBtn7Click();
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::CanceladoVazio));
    });
}

TEST_F(CicloDoDocumento, ASlabTakenByAnotherWorkstationStopsTheSaveWithItsNumberAndTheWindowStaysAsItWas)
{
    abre([&](TF_Vendasd& w) {
        novo(w, {1, 2});
        ui::leave(w.Edit10);   // left empty with rows: "&Gravar" comes on
        const QString antes = botoes(w);
        ASSERT_TRUE(w.BitBtn2->isEnabled());

        // Meanwhile another seller saves a quote holding slab 2.
        insere(linhas::movimento(77).com("TIPO", "1").com("ID", "1"));
        insere(linhas::itemDeMovimento(900, 77).com("N_FABRICANTE", n(2)).com("ID", "1"));
        env.t.exec("update CHAPA set STATUS = '1' where CODIGO = 2");

        grava(w);
        EXPECT_TRUE(env.seams.prompts.last().contains(n(2) + " (documento 77)"))
            << env.seams.prompts.last().toStdString();
        EXPECT_EQ(botoes(w), antes);
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Novo);
        EXPECT_EQ(w.Edit1->text(), "");
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO").toInt(), 1);
        EXPECT_EQ(estados(), "010");

        // Without a client reference nothing is asked.
        w.Edit12->clear();
        w.BitBtn2->click();
        env.seams.prompts.expectShown(sales::kInformarCliente);
    });
}

TEST_F(CicloDoDocumento, AQuoteChangedOrDeletedElsewhereAfterItWasLoadedIsToldAndNothingIsWritten)
{
    abre([&](TF_Vendasd& w) {
        novo(w, {1, 2});
        grava(w);
        const int codigo = env.t.scalar("select CODIGO from MOVIMENTO").toInt();

        // Loaded and being altered here, saved meanwhile at another
        // workstation: this save is refused, the other one stands.
        consulta(w);
        w.BitBtn4->click();
        ASSERT_EQ(w.doc.estado.modo, sales::Modo::Alteracao);
        env.t.exec("update MOVIMENTO set OBS = 'DA OUTRA ESTACAO', VALOR = 123 where CODIGO = :C", {{"C", codigo}});
        ui::type(w.Edit10, n(3));
        ui::leave(w.Edit10);
        w.Edit12->setText("CONSTRUTORA ALFA");
        grava(w);
        env.seams.prompts.expectShown(sales::kDocumentoAlterado);
        EXPECT_EQ(env.t.rows("select OBS, VALOR from MOVIMENTO"), (QList<QVariantList>{{"DA OUTRA ESTACAO", 123.0}}));
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO1").toInt(), 2);
        EXPECT_EQ(estados(), "110");
        env.seams.prompts.answerYes(kConfirmaCancelamento);
        w.BitBtn7->click();

        // Picked in the search and deleted at another workstation before the
        // window read it: the user is told, and no document is on screen.
        env.seams.modals.once<TF_Conspedd>([&](TF_Conspedd& s) {
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            env.t.exec("delete from MOVIMENTO1");
            env.t.exec("delete from MOVIMENTO");
            env.t.exec("update CHAPA set STATUS = '0'");
            return kit::ui::mrCancel;
        });
        w.BitBtn5->click();
        env.seams.prompts.expectShown(sales::kDocumentoExcluido);
        EXPECT_EQ(w.Edit1->text(), "");
        EXPECT_EQ(w.doc.cabecalho.codigo, 0);
    });
}

TEST_F(CicloDoDocumento, ReleaseAndReturnActOnlyOnTheDocumentShownWithTheirRights)
{
    abre([&](TF_Vendasd& w) {
        novo(w, {1, 2});
        grava(w);
        const int codigo = env.t.scalar("select CODIGO from MOVIMENTO").toInt();

        // While a new document is entered, the stored one is not touched.
        novo(w, {3});
        w.CancelarReserva1->trigger();
        env.seams.prompts.expectShown(sales::kNaoEReserva);
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO").toInt(), 1);
        env.seams.prompts.answerYes(kConfirmaCancelamento);
        w.BitBtn7->click();

        // The quote made an order, with a receivable without payment.
        insere(linhas::recebivel(1, codigo, 100).com("SEQU", 1).com("VALOR_PG", 0));
        env.t.exec("update CHAPA set STATUS = '2' where CODIGO in (1, 2)");
        env.t.exec("update MOVIMENTO set TIPO = '2'");
        consulta(w, true);
        w.RetornarumPedidoparaReserva1->trigger();
        env.seams.prompts.expectShown(kUsuarioNaoAutorizado);

        // The return, by a master. The order saved elsewhere since it was
        // shown stays an order: the user is told and sees it as stored.
        data::sessao().usuario.master = true;
        env.t.exec("update MOVIMENTO set OBS = 'ENTREGAR PELA MANHA'");
        env.seams.prompts.answerYes(kConfirmaRetorno);
        w.RetornarumPedidoparaReserva1->trigger();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(env.t.scalar("select TIPO from MOVIMENTO").toString(), "2");
        EXPECT_EQ(env.t.scalar("select count(*) from CONTASR").toInt(), 1);
        // As shown now, it goes back, and the receivables without payment go.
        env.seams.prompts.answerYes(kConfirmaRetorno);
        w.RetornarumPedidoparaReserva1->trigger();
        EXPECT_EQ(env.t.scalar("select TIPO from MOVIMENTO").toString(), "1");
        EXPECT_EQ(env.t.scalar("select count(*) from CONTASR").toInt(), 0);
        EXPECT_EQ(estados(), "110");
        EXPECT_TRUE(w.RadioButton1->isChecked());

        env.seams.prompts.answerYes(kConfirmaCancelarReserva);
        w.CancelarReserva1->trigger();
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO").toInt(), 0);
        EXPECT_EQ(env.t.scalar("select count(*) from MOVIMENTO1").toInt(), 0);
        EXPECT_EQ(estados(), "000");
        EXPECT_EQ(botoes(w), kMatriz.at(Estado::Ocioso));
    });
}

// An order made from a quote owes what was agreed; found again it shows the
// same terms; redoing them replaces every row; a payment stops the redo and
// the return; the return leaves none.
TEST_F(CicloDoDocumento, AnOrderOwesItsTermsShowsThemWhenFoundAndARedoOrAReturnReplacesOrRemovesEveryRow)
{
    kit::test::linhas::arquiteto(4, "BEATRIZ").grava(env.t);
    // The instalment panel is hidden in this window: the document's plan,
    // the user's plan rows and the down payment stand as a generated plan
    // leaves them.
    auto plano = [&](sales::Documento& d, int n, double valor) {
        std::vector<sales::Parcela> p;
        for (int k = 1; k <= n; ++k)
            p.push_back({QString::number(k), sales::vencimentoDaParcela(QDate(2030, 1, 31), k), valor});
        kit::db::Transaction tr(&env.t.db());
        sales::gravaPlano(tr, data::sessao().copia, p);
        tr.commit();
        d.parcelas = p;
        return p;
    };
    auto linhas = [&](const char* tabela) {
        return env.t.scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    };
    auto somaIgualAoCabecalho = [&](const char* tabela, const char* coluna) {
        const qint64 soma =
            std::llround(env.t.scalar(QStringLiteral("select sum(COMISSAO_ARQ) from %1").arg(tabela)).toDouble() * 100);
        const qint64 cab =
            std::llround(env.t.scalar(QStringLiteral("select %1 from MOVIMENTO").arg(coluna)).toDouble() * 100);
        EXPECT_GT(cab, 0) << coluna;
        EXPECT_EQ(soma, cab) << tabela;
    };
    abre([&](TF_Vendasd& w) {
        novo(w, {1, 2, 3});
        w.doc.cabecalho.arquiteto = "BEATRIZ";
        w.doc.cabecalho.indComissaoArquiteto = 10;
        grava(w);
        EXPECT_EQ(linhas("CONTASR"), 0) << "a quote owes nothing";

        consulta(w);
        w.BitBtn4->click();
        w.Edit12->setText("CONSTRUTORA ALFA");
        const auto termos = plano(w.doc, 3, 300);
        w.doc.totais.entrada = 100;
        w.doc.cabecalho.tipoVenda = sales::kVendaAPrazo;   // the window has no kind-of-sale box of its own
        w.RadioButton2->setChecked(true);
        grava(w);
        ASSERT_EQ(env.t.scalar("select TIPO from MOVIMENTO").toString(), "2");
        EXPECT_EQ(env.t.rows("select SEQU, VALOR_PA from CONTASR order by SEQU"),
                  (QList<QVariantList>{{0, 100.0}, {1, 300.0}, {2, 300.0}, {3, 300.0}}));
        EXPECT_EQ(linhas("COMISSOES"), 4);
        EXPECT_EQ(linhas("COMIARQ"), 4);
        EXPECT_EQ(env.t.rows("select distinct CODVEN from COMISSOES"), (QList<QVariantList>{{"1"}}));
        somaIgualAoCabecalho("COMISSOES", "COMISSAO_VEN");
        somaIgualAoCabecalho("COMIARQ", "COMISSAO_ARQ");

        // Found again through the order search: the same down payment and plan.
        w.doc.totais.entrada = 0;
        consulta(w, true);
        EXPECT_DOUBLE_EQ(w.doc.totais.entrada, 100);
        ASSERT_EQ(w.doc.parcelas.size(), termos.size());
        for (size_t k = 0; k < termos.size(); ++k) {
            EXPECT_EQ(w.doc.parcelas[k].vencimento, termos[k].vencimento);
            EXPECT_DOUBLE_EQ(w.doc.parcelas[k].valor, termos[k].valor);
        }

        // Redone as four instalments on credit: every row replaced.
        data::sessao().usuario.master = true;
        const auto antigas = env.t.rows("select CODIGO from CONTASR");
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        w.doc.cabecalho.tipoVenda = sales::kVendaAPrazo;   // the window has no kind-of-sale box of its own
        w.doc.cabecalho.tipoPagamento = "5";
        plano(w.doc, 4, 225);
        w.Edit12->setText("CONSTRUTORA ALFA");
        grava(w);
        EXPECT_EQ(w.doc.estado.modo, sales::Modo::Nenhum);
        EXPECT_EQ(env.t.rows("select SEQU, VALOR_PA, FPGTO from CONTASR order by SEQU"),
                  (QList<QVariantList>{{0, 100.0, "5"}, {1, 225.0, "5"}, {2, 225.0, "5"}, {3, 225.0, "5"},
                                       {4, 225.0, "5"}}));
        for (const QVariantList& r : antigas)
            EXPECT_EQ(env.t.scalar("select count(*) from CONTASR where CODIGO = :K", {{"K", r[0]}}).toInt(), 0);
        EXPECT_EQ(linhas("COMISSOES"), 5);
        EXPECT_EQ(linhas("COMIARQ"), 5);
        somaIgualAoCabecalho("COMISSOES", "COMISSAO_VEN");

        // An instalment received: neither a redo nor the return goes on.
        env.t.exec("update CONTASR set VALOR_PG = 225 where SEQU = 2");
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown(sales::kPossuiPagamento);
        w.RetornarumPedidoparaReserva1->trigger();
        env.seams.prompts.expectShown(sales::kPossuiPagamento);
        EXPECT_EQ(linhas("CONTASR") + linhas("COMISSOES") + linhas("COMIARQ"), 15);

        env.t.exec("update CONTASR set VALOR_PG = 0");
        env.seams.prompts.answerYes(kConfirmaRetorno);
        w.RetornarumPedidoparaReserva1->trigger();
        EXPECT_EQ(env.t.scalar("select TIPO from MOVIMENTO").toString(), "1");
        EXPECT_EQ(linhas("CONTASR") + linhas("COMISSOES") + linhas("COMIARQ"), 0);
    });
}

TEST_F(CicloDoDocumento, TheSummaryRightAfterTheSaveReadsTheCommissionTheSaveWroteAsAfterAReload)
{
    // 300,00 of a product at 3 % and 260,00 of one at 2 %: 14,20.
    kit::test::linhas::produto(8, "MARMORE BRANCO").com("LINHA", "1").com("COMISSAO1", 2).grava(env.t);
    kit::test::linhas::chapa(4, 8, "MARMORE BRANCO")
        .com("VL_VENDA", 130)
        .com("QTDE_M2", 2)
        .com("COMP", 2)
        .com("ALTURA", 1)
        .com("NLOTE", 10)
        .grava(env.t);
    kit::test::altera(env.t, "PARAM", {{"PEDIDO", "0"}, {"RESUMO", "1"}});
    entra(kit::test::comS({49, 50, 76, 107}));
    struct Lido {
        double comissao, reserva;
    };
    std::vector<Lido> resumos;
    const auto antes = sales::impressos();
    for (const char* classe : {"TF_Impedido_dd", "TF_Check_L"})
        sales::impressos()[classe] = [](QWidget*, const sales::FonteDocumento&) {};
    sales::impressos()["TF_Resumod"] = [&](QWidget*, const sales::FonteDocumento& f) {
        resumos.push_back({f.documento().totais.comissao, f.documento().totais.totalReserva});
    };
    abre([&](TF_Vendasd& w) {
        novo(w, {1, 4});
        grava(w);
        EXPECT_DOUBLE_EQ(env.t.scalar("select COMISSAO_VEN from MOVIMENTO").toDouble(), 14.2);
        w.BitBtn6->click();
        consulta(w);
        w.BitBtn6->click();
    });
    sales::impressos() = antes;
    ASSERT_EQ(resumos.size(), 2u);
    EXPECT_NEAR(resumos[0].comissao, 14.2, 1e-9) << "right after the save";
    EXPECT_NEAR(resumos[1].comissao, 14.2, 1e-9) << "after the reload";
    EXPECT_DOUBLE_EQ(resumos[0].reserva, resumos[1].reserva);
}
