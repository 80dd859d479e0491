// The quote and order searches over 100,000 documents (half of slabs, half
// of products and services; a third of each orders) and 300,000 items: the
// median time to open the product search (seller and architect lists, then
// the list of quotes on its newest row) and of one keystroke in the
// requester box of the product search and of the slab search, each beside
// isql-fb running the same statement.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/db/Schema.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Estilo.h"
#include "orders/U_Consped.h"
#include "orders/U_Conspedd.h"
#include "sales/CarregadorDocumento.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kDocumentos = bench::vezes(100000);
const int kRuns = bench::rodadas(15);

// The slab search hands the chosen quote to the window that opened it.
class Janela : public kit::ui::Form, public sales::CarregadorDocumento {
public:
    void carregaDocumento(const sales::DocumentoCarregado&) override {}
    void semDocumento() override {}
};

}  // namespace

ZUV_BANCADA(consped)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    const double enche = bench::timeMs([&] {
        s.exec(QStringLiteral(
                   "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO (CODIGO, TIPO, TIPO_V, CODCLI, NOMCLI, DATA, VENDEDOR, ARQUITETO, VALOR, "
                   "OBRA, ROMANEIO, FINAL, CONTRATO, ID) values (:i, iif(mod(:i, 3) = 0, '2', '1'), '1', mod(:i, 5000), "
                   "'CLIENTE ' || mod(:i, 5000), cast('01.01.2026' as timestamp) - mod(:i, 900), "
                   "'VENDEDOR ' || mod(:i, 20), 'ARQUITETO ' || iif(mod(:i, 501) = 0, 20, mod(:i, 10)), "
                   "iif(mod(:i, 50) = 0, 0, 100 + mod(:i, 1000)), 'OBRA ' || mod(:i, 700), "
                   "iif(mod(:i, 6) = 0, '1', null), iif(mod(:i, 12) = 0, '1', null), iif(mod(:i, 3) = 0, :i, null), "
                   "iif(mod(:i, 2) = 0, '1', null)); "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA, TIPO_ITEM) "
                   "values (:i * 3, :i, '7', 'GRANITO', 1, 50, '1'); "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA, TIPO_ITEM) "
                   "values (:i * 3 + 1, :i, '8', 'CUBA', 1, 30, '2'); "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, QTDE, TOTAL_VISTA, TIPO_ITEM) "
                   "values (:i * 3 + 2, :i, '9', 'INSTALACAO', 1, 20, '4'); "
                   "i = i + 1; end end")
                   .arg(kDocumentos));
        s.exec("execute block as declare i integer = 1; begin while (i <= 20) do begin "
               "insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (:i, 'VENDEDOR ' || :i, '1'); "
               "insert into ARQUITETO (CODIGO, DESCRICAO) values (:i, 'ARQUITETO ' || :i); i = i + 1; end end");
    });
    std::printf("filling %d documents and %d items: %.0f ms\n", kDocumentos, 3 * kDocumentos, enche);
    std::fflush(stdout);
    kit::db::schema::recomputeStatistics(s.db());

    s.db().close();

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::Sessao& sessao = data::sessao();
    sessao.logado = true;
    sessao.usuario.codigo = "00001";
    sessao.usuario.numero = 1;
    sessao.usuario.nome = "BENCH";
    sessao.usuario.master = true;
    sessao.usuario.libera = QString(200, 'S');

    int linhas = 0;
    const double abre = bench::medianMs(kRuns, [&] {
        auto* w = new TF_Consped();
        F_Consped = w;
        w->runShow();
        linhas = w->DBGrid1->rowCount();
        delete w;
        F_Consped = nullptr;
    });
    std::printf("rows shown on opening: %d\n", linhas);

    auto* w = new TF_Consped();
    F_Consped = w;
    w->runShow();
    int vez = 0;
    const double tecla = bench::medianMs(kRuns, [&] {
        // One more letter typed, or taken back: the list follows each.
        w->Edit1->setText((vez++ % 2) ? QStringLiteral("CLIENTE 12") : QStringLiteral("CLIENTE 1"));
        linhas = w->DBGrid1->rowCount();
    });
    // The statement of the last keystroke and the page the grid read of
    // it: the raw side runs the same and reads as many.
    const QString sqlTecla = bench::paginaLida(w->Qy_Movimento);
    std::printf("rows shown after the keystroke: %d (%d read)\n", linhas, w->Qy_Movimento.fetchedCount());
    bench::semMensagens("uma tecla na pesquisa de orçamentos");

    // "Pedidos" chosen, then "Orçamento" again: the newest page of each, and
    // the items of the document it stands on.
    w->Edit1->setText(QString());
    int tipoVez = 0;
    QString sqlTipo;
    const double tipo = bench::medianMs(kRuns, [&] {
        ((tipoVez++ % 2) ? w->RadioButton6 : w->RadioButton7)->click();
        linhas = w->DBGrid1->rowCount();
    });
    sqlTipo = bench::paginaLida(w->Qy_Movimento) + ";\n" + bench::paginaLida(w->tMovimento1);
    std::printf("rows read after a type chosen: %d\n", w->Qy_Movimento.fetchedCount());
    bench::semMensagens("escolher o tipo na pesquisa de orçamentos");
    // The orders of an architect of few documents (one in 501), by date: the
    // grid's page of them.
    w->DBLookupComboBox2->setCurrentText(QStringLiteral("ARQUITETO 20"));
    const double arquiteto = bench::medianMs(kRuns, [&] {
        w->DBLookupComboBox2Click();
        linhas = w->DBGrid1->rowCount();
    });
    const QString sqlArquiteto = bench::paginaLida(w->Qy_Movimento);
    std::printf("rows shown for the architect: %d\n", linhas);
    bench::semMensagens("escolher o arquiteto na pesquisa de orçamentos");

    delete w;
    F_Consped = nullptr;

    QString sqlTeclaChapas;
    double teclaChapas = 0;
    {
        Janela janela;
        TF_Conspedd d(&janela);
        d.setCarregador(&janela);
        d.show();
        vez = 0;
        teclaChapas = bench::medianMs(kRuns, [&] {
            d.Edit1->setText((vez++ % 2) ? QStringLiteral("CLIENTE 12") : QStringLiteral("CLIENTE 1"));
            linhas = d.DBGrid1->rowCount();
        });
        sqlTeclaChapas = bench::paginaLida(d.Qy_Movimento);
        std::printf("rows shown after the keystroke in the slab search: %d (%d read)\n", linhas,
                    d.Qy_Movimento.fetchedCount());
        bench::semMensagens("uma tecla na pesquisa de chapas");
        d.hide();
    }
    delete DM;
    DM = nullptr;

    // The raw side once the program let the database go (embedded engine).
    // The newest quote: odd (no ID), not a third (an order).
    int maisNovo = kDocumentos;
    while (maisNovo % 2 == 0 || maisNovo % 3 == 0) --maisNovo;
    // What the window reads on opening: the seller and architect lists, the
    // newest page of quotes (read backwards over the number), and the items
    // and client of the newest quote, where the list stands.
    const double rawAbre = bench::isqlMedianMs(
        s.path(),
        "select * from Funcionarios Where Setor = '1' Order By Nome; select * from arquiteto; "
        "Select * from (Select first 200 * from MOVIMENTO Where TIPO = '1' and ID IS NULL Order By CODIGO desc) "
        "Order By CODIGO; " +
        QString("Select * from MOVIMENTO1 Where N_VENDAS = %1 Order By N_VENDAS, I_VENDAS; "
                "Select CLI_NOME, CLI_TELEFONE, CLI_CELULAR from CLIENTES Where CLI_NUMERO = %2")
            .arg(maisNovo)
            .arg(maisNovo % 5000),
        kRuns);
    const double rawTecla = bench::isqlMedianMs(s.path(), sqlTecla, kRuns);
    const double rawTeclaChapas = bench::isqlMedianMs(s.path(), sqlTeclaChapas, kRuns);
    const double rawTipo = bench::isqlMedianMs(s.path(), sqlTipo, kRuns);
    const double rawArquiteto = bench::isqlMedianMs(s.path(), sqlArquiteto, kRuns);

    bench::printVs("opening the search (lists and newest 200 quotes)", abre, rawAbre);
    bench::printVs("one keystroke in the requester box (the page read)", tecla, rawTecla);
    bench::printVs("one keystroke in the slab search's client box (the page read)", teclaChapas, rawTeclaChapas);
    bench::printVs("a type chosen, orders or quotes (the newest page and its items)", tipo, rawTipo);
    bench::printVs("the orders of an architect of few documents (the page read)", arquiteto, rawArquiteto);
    return 0;
}
