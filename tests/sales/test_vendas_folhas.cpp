// A product order and quote printed from the product and service window
// through the printouts themselves: what the window typed and holds (the
// work site, the client, the plan) reaches the pages, every line of every
// room once, the instalments in numeric order.
#include "printouts/FolhaTeste.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendas.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class FolhasDeProdutos : public folhas::Folha {
protected:
    void SetUp() override
    {
        Folha::SetUp();
        entraComoMaster("00003");
        // The window reads the work rows the sheets' fixture writes.
        data::sessao().copia = kUsuario;
        data::sessao().usuario.libera = kit::test::comS({107});
        TF_Vendas::TipoResumo.clear();
        env.t.exec("update PARAM set PEDIDO = '1', N_DIAS_LIM = 4, RESUMO = '1', CONFERENCIA = '0', CHECK_L = '0', "
                   "CONTRATO = '0', FORMA = '0', OD_PRODUCAO = '0', CONTROLE = :C",
                   {{"C", QString(40, 'F')}});
        insere(kit::test::linhas::cliente(77, "CONSTRUTORA ALFA"));
        linha("COZINHA", "1", "7", "BANCADA", "GRANITO BRANCO", 1, 1.2, 600, "M2", "PC", 2, 0.6);
        linha("COZINHA", "4", "20", "COLOCACAO", "", 1, 0, 150, "SV", "SV", 0, 0);
        linha("SALA", "2", "8", "CUBA INOX", "", 1, 0, 250, "UN", "UN", 0, 0);
        kit::db::Transaction tr(&env.t.db());
        // Written out of order: the pages list them by number.
        sales::gravaPlano(tr, kUsuario,
                          {{"10", QDate(2025, 1, 5), 10}, {"2", QDate(2024, 5, 5), 2}, {"1", QDate(2024, 4, 5), 1}});
        tr.commit();
    }
    void TearDown() override { TF_Vendas::TipoResumo.clear(); }

    std::vector<QStringList> paginas(int preview)
    {
        std::vector<QStringList> p;
        for (int i = 0; i < previews.document(preview).pageCount(); ++i)
            p.push_back(kit::report::pageTexts(previews.document(preview), i));
        return p;
    }
    static QStringList juntas(const std::vector<QStringList>& paginas)
    {
        QStringList t;
        for (const QStringList& p : paginas) t += p;
        return t;
    }
};

TEST_F(FolhasDeProdutos, TheOrderAndTheQuotePrintWhatTheWindowHolds)
{
    TF_Vendas w;
    w.runShow();
    w.Edit5->setText("77");
    w.Edit2->setText("CONSTRUTORA ALFA");
    w.Edit18->setText("EDIFICIO SOL");
    w.Edit10->setText("RUA B, 20");
    w.RadioButton2->setChecked(true);
    w.BitBtn6Click();

    ASSERT_EQ(previews.count(), 2);   // the sale confirmation, the summary
    const QStringList pedido = juntas(paginas(0));
    EXPECT_TRUE(folhas::emOrdem(pedido, {"PEDIDO", "EDIFICIO SOL", "RUA B, 20"}));
    for (const char* d : {"BANCADA", "CUBA INOX"})
        EXPECT_EQ(pedido.filter(QRegularExpression(QString("^") + d)).size(), 1) << d;
    EXPECT_TRUE(folhas::emOrdem(pedido, {"05/04/2024", "05/05/2024", "05/01/2025"}));
    EXPECT_TRUE(juntas(paginas(1)).contains("RESUMO DA VENDA"));

    previews.clear();
    w.RadioButton1->setChecked(true);
    w.BitBtn6Click();
    ASSERT_EQ(previews.count(), 2);   // model 4, the summary
    const QStringList orcamento = juntas(paginas(0));
    EXPECT_TRUE(orcamento.contains("ORÇAMENTO") || orcamento.join(" ").contains("ORÇAMENTO"));
    for (const char* d : {"BANCADA", "CUBA INOX"})
        EXPECT_TRUE(orcamento.join(" ").contains(d)) << d;
}

}  // namespace
