// "Cancelar Reserva" in the slab window at two workstations on the server:
// A shows its reservation of slabs 1 and 2, B adds slab 3 to it and saves,
// and A cancels the reservation. The quote goes only as A's window showed
// it: A is told, the quote and slab 3 stay, and the window shows the quote
// as stored; cancelled again, as shown now, it goes.
// Runs when the test script has started the server on loopback.
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "orders/CargaDocumento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Itens.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/ProgramaNoServidor.h"
#include "support/TestUi.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

QString n(int chapa) { return kit::text::padLeft(QString::number(chapa), 9, '0'); }

struct CancelamentoEntreEstacoes : kit::test::ProgramaNoServidor<::testing::Test> {
    void prepara(AppEnv& env) override
    {
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(env.t);
        linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("COMISSAO1", 3).grava(env.t);
        linhas::funcionario(1, "CARLOS").com("SETOR", "1").grava(env.t);
        kit::test::codificador(env.t, "VENDAS", 40);
        for (int c = 1; c <= 3; ++c)
            linhas::chapa(c, 7, QString("GRANITO PRETO %1").arg(c))
                .com("VL_VENDA", 100)
                .com("QTDE_M2", 3)
                .com("COMP", 2.5)
                .com("ALTURA", 1.2)
                .com("STATUS", "0")
                .grava(env.t);
    }

    // A's reservation: "&Novo", the requester and the client reference, the
    // slabs typed with Enter, "&Gravar".
    void reserva(TF_Vendasd& w, std::initializer_list<int> chapas)
    {
        ui::NaTela tela(&w);
        env->seams.modals.once<TF_Pesclivend>([](TF_Pesclivend&) { return kit::ui::mrCancel; });
        w.BitBtn1->click();
        w.Edit5->setText("5");
        tela.digita("CONSTRUTORA ALFA\r\r");
        for (int c : chapas) tela.digita(n(c) + "\r");
        w.Edit12->setText("CONSTRUTORA ALFA");
        tela.clica(w.Edit10);
        tela.digita("\r");
        env->seams.prompts.answerYes(", Confirma Esta Operação?");
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    }

    // B, user 2 at the other workstation, brings the quote into its own
    // list as its search does, adds slab `chapa` and saves.
    void outraAcrescenta(int codigo, int chapa)
    {
        kit::db::Transaction tr(&servidor.outra());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        sales::limpaItens(tr, 2);
        orders::copiaItensParaLista(tr, codigo, 2);
        const auto salvo = sales::leDocumento(tr, codigo, 2);
        ASSERT_TRUE(salvo.has_value());
        sales::EntradaChapa e;
        e.texto = QString::number(chapa);
        e.usuario = 2;
        e.data = salvo->data;
        ASSERT_EQ(sales::lancaChapa(tr, e).tipo, sales::ResultadoEntrada::Tipo::Aceita);
        sales::Documento d;
        d.estado.modo = sales::Modo::Alteracao;
        sales::Cabecalho& h = d.cabecalho;
        h.codigo = codigo;
        h.versao = salvo->versao;
        h.itens = salvo->itens;
        h.codcli = salvo->codcli;
        h.nomcli = salvo->nomcli;
        h.cliente = "CONSTRUTORA ALFA";
        h.data = salvo->data;
        h.vendedor = salvo->vendedor;
        sales::Contexto c;
        c.usuario = 2;
        c.nomeUsuario = "BETO";
        c.hoje = salvo->data;
        sales::gravaDocumento(tr, d, c);
        tr.commit();
    }

    // The states of slabs 1 to 3, as the other workstation reads them.
    QString estados()
    {
        return servidor.linha("select (select STATUS from CHAPA where CODIGO = 1) || "
                              "(select STATUS from CHAPA where CODIGO = 2) || "
                              "(select STATUS from CHAPA where CODIGO = 3) from RDB$DATABASE");
    }
};

}  // namespace

TEST_F(CancelamentoEntreEstacoes, AReservationSavedElsewhereSinceItWasShownIsNotCancelledAndIsShownAsStored)
{
    env->abre("GerarNotaFiscalContribuinte1Click", [&](kit::ui::Form& f) {
        auto& w = static_cast<TF_Vendasd&>(f);
        reserva(w, {1, 2});
        const int codigo = w.doc.cabecalho.codigo;
        ASSERT_GT(codigo, 0) << "the reservation was not saved";
        ASSERT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2)}));
        ASSERT_EQ(estados(), "110");

        outraAcrescenta(codigo, 3);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(estados(), "111");

        env->seams.prompts.clearShown();
        env->seams.prompts.answerYes(kConfirmaCancelarReserva);
        w.CancelarReserva1->trigger();
        env->seams.prompts.expectShown(kit::db::kRowChangedElsewhere, ui::TestPrompts::Kind::ErrorBox);
        EXPECT_EQ(estados(), "111") << "slab 3 was freed";
        EXPECT_EQ(servidor.linha("select count(*) from MOVIMENTO1 where N_VENDAS = :C", {{"C", codigo}}), "3");
        // The window shows the quote as stored: its three slabs.
        EXPECT_EQ(w.doc.cabecalho.codigo, codigo);
        EXPECT_EQ(w.Edit1->text(), sales::numeroNaTela(w.doc));
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 1), (QStringList{n(1), n(2), n(3)}));

        // Cancelled again as it is shown now, it goes.
        env->seams.prompts.clearShown();
        env->seams.prompts.answerYes(kConfirmaCancelarReserva);
        w.CancelarReserva1->trigger();
        EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), 0);
    });
    EXPECT_EQ(servidor.linha("select count(*) from MOVIMENTO"), "0");
    EXPECT_EQ(servidor.linha("select count(*) from MOVIMENTO1"), "0");
    EXPECT_EQ(estados(), "000");
}
