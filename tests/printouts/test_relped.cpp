// The list printout of the quote and order searches over a small list.
#include "kit/db/Db.h"
#include "kit/report/TestPreview.h"
#include "printouts/Abre.h"
#include "printouts/U_Relped.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using kit::report::pageTexts;

namespace {

// Five stored documents go through the list printout, and its first page is read back as a
// sequence of texts, so the rows, the totals block and the colour of one mark are checked against
// the same small set of figures.
TEST(Relped, CountsAndSumsQuotesDiscardsAndOrdersWithTheirShares)
{
    kit::test::TestDb t;
    struct Doc {
        int codigo;
        const char* tipo;
        const char* op;
        double valor;
        const char* comentario;
    };
    // The counted shares are out of 5 documents, so 1 gives 20,00% and 2 gives 40,00%. The value
    // shares are out of 600, which is 200 + 100 + 300: 200 gives 33,33% and 100 gives 16,67%. The
    // overall 450,00 is 100 + 300 + 50 + 0, without the 100 of document 2, the one marked X.
    const Doc docs[] = {
        {1, "1", nullptr, 100, "primeiro"}, {2, "1", "X", 100, nullptr}, {3, "2", nullptr, 300, nullptr},
        {4, "3", nullptr, 50, nullptr},     {5, "2", nullptr, 0, nullptr},
    };
    for (const Doc& d : docs)
        kit::test::linhas::movimento(d.codigo)
            .com("NOMCLI", QString("CLIENTE %1").arg(d.codigo))
            .com("DATA", QDate(2024, 3, d.codigo).startOfDay())
            .com("TIPO", d.tipo)
            .com("OP", d.op ? QVariant(d.op) : QVariant())
            .com("VALOR", d.valor)
            .com("COMENTARIO", d.comentario ? QVariant(d.comentario) : QVariant())
            .grava(t);

    kit::db::Transaction tr(&t.db());
    kit::db::Query lista(&t.db(), &tr);
    lista.setSql("select * from MOVIMENTO order by CODIGO");
    lista.open();

    kit::report::TestPreviewHost previews;
    // Has to be set before the printout opens, since the last check reads what was printed from
    // the preview.
    previews.printOnPreview = true;
    printouts::abre<TF_Relped, printouts::Previa::Simples>(nullptr, lista);
    ASSERT_EQ(previews.count(), 1);
    const QStringList texts = pageTexts(previews.last(), 0);
    const QStringList esperado = {
        "RELAÇÃO DE ORÇAMENTO E PEDIDOS", "Ped/Orç", "Descr/Histórico", "Data", "Valor",
        "O", "1", "CLIENTE 1", "01/03/2024", "100,00", "primeiro",
        "OX", "2", "CLIENTE 2", "02/03/2024", "100,00",
        "P", "3", "CLIENTE 3", "03/03/2024", "300,00",
        "P", "4", "CLIENTE 4", "04/03/2024", "50,00",
        "P", "5", "CLIENTE 5", "05/03/2024", "0,00",
        "N. ORÇAMENTOS:", "1", "40,00%", "VLR. ORÇAMENTOS:", "200,00", "33,33%",
        "N. DESCART.", "1", "20,00%", "VLR. DESCART.", "100,00", "16,67%",
        "N. PEDIDOS:", "2", "40,00%", "VLR. PEDIDOS:", "300,00", "50,00%",
        "TODOS:", "5", "VALOR TOTAL:", "450,00",
    };
    // Each search starts just after the previous match, so the repeated "100,00" and "1" must turn
    // up again further on. Extra texts in between are tolerated.
    int de = 0;
    for (const QString& e : esperado) {
        const int i = texts.indexOf(e, de);
        ASSERT_GE(i, 0) << e.toStdString() << " in " << texts.join(" | ").toStdString();
        de = i + 1;
    }
    // The discard mark prints in red.
    const auto* marca = kit::report::findText(previews.last().pages[0], "OX");
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->color, QColor(Qt::red));
    // Printing from the preview sums from zero again.
    ASSERT_EQ(previews.printed.size(), 1u);
    // Sums carried over from the preview pass would show 900,00 here.
    EXPECT_TRUE(pageTexts(previews.printed[0], 0).contains("450,00"));
}

}  // namespace
