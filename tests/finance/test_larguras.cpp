// The money windows show whole what they hold: the boxes and columns of the
// bank accounts, the columns of the cheque and receipt lists with a long
// drawer, bank and history, and the dates and drawer box of the cheque
// destination.
#include "finance/cheques/U_Cadcheq.h"
#include "finance/cheques/U_Consch.h"
#include "finance/contas/U_Conta.h"
#include "finance/cheques/U_Destch.h"
#include "finance/receber/U_Pesqrec.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QDate kHoje(2024, 3, 15);

// Rows with long names, banks and histories, since a width check proves little on short texts.
// Account 0001 and cheque 2 leave several columns unset; account 0002 and cheque 1 carry the
// fuller data.
struct Larguras : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::conta("0001", "CAIXA").com("SALDO", 250.0));
        insere(linhas::conta("0002", "BANCO DO BRASIL").com("BANCO", "001").com("AGENCIA", "3456-7")
                   .com("TITUL", "MARMORES E GRANITOS ZUV LTDA").com("RECUR", "PROPRIO"));
        insere(linhas::cheque(1, 1, kHoje, 1234.56).com("EMITENTE", "MARIA APARECIDA DOS SANTOS OLIVEIRA")
                   .com("N_BANCO", "BANCO BRADESCO S/A").com("BANCO", "237").com("AGENCIA", "12345")
                   .com("CONTA", "12345-6").com("DOCUMENTO", "123456").com("DESTINO", "Pgto de PEDREIRA SANTO ANTONIO"));
        insere(linhas::chequeRecebido(2, "JOSE CARLOS PEREIRA DA SILVA JUNIOR", kHoje, 98765.43)
                   .com("N_BANCO", "CAIXA ECONOMICA FEDERAL"));
        insere(linhas::recibo(1, "MARIA APARECIDA DOS SANTOS OLIVEIRA", 1234.56, kHoje)
                   .com("HISTORICO", "SINAL DO PEDIDO DA COZINHA E DO BANHEIRO"));
    }
};

}  // namespace

TEST_F(Larguras, TheAccountsShowTheirBoxesAndEveryColumnWhole)
{
    env.loginWithRights({66});
    env.abre("ContasCorrentes1Click", F_Conta, [&](TF_Conta& f) {
        ui::test::NaTela tela(&f);
        // The boxes show the current row, so it must be 0002; on 0001 they would hold little to
        // cut.
        ASSERT_TRUE(f.Query1.locate("CONTA", "0002"));   // its longest texts in the boxes
        QCoreApplication::processEvents();
        EXPECT_EQ(f.DBEdit5->text(), "MARMORES E GRANITOS ZUV LTDA");
        // cortados yields a list that must be empty. Given the window it covers the boxes too;
        // given a grid, as in other tests here, just that grid.
        EXPECT_EQ(ui::test::cortados(&f), QStringList());
        // Every column in view side by side, AGÊNCIA included.
        const int ultima = f.DBGrid1->model()->columnCount() - 1;
        // The left edge of the last column plus its width is its right edge, counted from the
        // viewport's left. Staying within the viewport's width means that no sideways scrolling is
        // needed.
        EXPECT_LE(f.DBGrid1->columnViewportPosition(ultima) + f.DBGrid1->columnWidth(ultima),
                  f.DBGrid1->viewport()->width());
    });
}

TEST_F(Larguras, TheChequeListsShowTheirTextsWhole)
{
    // Each window is a different type, so each case wraps its own typed call to env.abre in a
    // function taking the opener's name.
    struct Caso {
        const char* abridor;
        std::function<void(const QString&)> abre;
    };
    env.loginWithRights({101});
    const Caso casos[] = {
        {"Consulta1Click",
         [&](const QString& a) {
             env.abre(a, F_Consch, [&](TF_Consch& f) {
                 ui::test::NaTela tela(&f);
                 // The row count comes first, because an empty grid would have no text to cut and
                 // would pass for nothing.
                 ASSERT_EQ(f.DBGrid1->rowCount(), 2);
                 EXPECT_EQ(ui::test::cortados(f.DBGrid1), QStringList());
             });
         }},
        {"Destino1Click",
         [&](const QString& a) {
             env.abre(a, F_Destch, [&](TF_Destch& f) {
                 ui::test::NaTela tela(&f);
                 // Setting the text narrows the list to cheque 1; cheque 2 has another drawer.
                 f.Edit3->setText("MARIA APARECIDA");
                 ASSERT_EQ(f.DBGrid1->rowCount(), 1);
                 // The dates, the drawer's box and the columns.
                 EXPECT_EQ(ui::test::cortados(&f), QStringList());
             });
         }},
        {"Entrada1Click",
         [&](const QString& a) {
             env.abre(a, F_Cadcheq, [&](TF_Cadcheq& f) {
                 ui::test::NaTela tela(&f);
                 // Any row will do here, so the check asks for at least one rather than an exact
                 // number.
                 ASSERT_GT(f.DBGrid1->rowCount(), 0);
                 EXPECT_EQ(ui::test::cortados(f.DBGrid1), QStringList());
             });
         }},
    };
    for (const Caso& c : casos) {
        // Names the opener in a failure message, since the three windows share this loop.
        SCOPED_TRACE(c.abridor);
        c.abre(c.abridor);
    }
}

TEST_F(Larguras, TheReceiptSearchShowsClientAndHistoryWhole)
{
    env.loginWithRights({});
    // Built directly instead of through an opener, after a login that grants no rights.
    TF_Pesqrec f;
    ui::test::NaTela tela(&f);
    // The single receipt pairs a long client name with a long history, so both columns are tested
    // by one row.
    ASSERT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(ui::test::cortados(f.DBGrid1), QStringList());
}
