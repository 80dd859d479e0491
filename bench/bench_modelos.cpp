// The model-4 quote and the sale confirmation laid out page by page over an
// order of 125, 250 and 500 lines in ten rooms, with twelve instalments.
// Prints the pages and the time per page of each; a layout stays linear in
// pages when its time per page holds as the document grows.
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impevenda_a.h"
#include "sales/Composicao.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 3;
constexpr int kUsuario = 1;

// Hands the printouts a fixed document and print data. itens() stays empty because the order's
// lines go into the database through linhasDoPedido, not through this object.
class Fonte : public sales::FonteDocumento {
public:
    sales::Documento doc;
    sales::DadosImpressao d;
    const sales::Documento& documento() const override { return doc; }
    std::vector<sales::ItemTrabalho> itens() const override { return {}; }
    const sales::DadosImpressao& dadosImpressao() const override { return d; }
};

void linhasDoPedido(int linhas)
{
    // Without this the sizes would pile up, and the 250-line pass would run over 375.
    DM->IBDatabase1.executeImmediate("delete from X_MOVITEMP");
    DM->IBDatabase1.executeImmediate(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                     "insert into X_MOVITEMP (COD1, USUARIO, AMBIENTE, LINHA, COD_PRODUTO, DESCRICAO, DESCRICAO1, "
                     "QTDE, QTDE_M2, TOTAL_VISTA, UM, COMPRIMENTO, LARGURA) values (gen_id(GEN_X_MOVITEMP_ID, 1), %2, "
                     "'AMBIENTE ' || mod(:i, 10), '1', mod(:i, 20) + 1, 'GRANITO ' || :i, 'POLIDO', 1, 2.5, 500, "
                     "'M2', 2.5, 1); i = i + 1; end end")
                 .arg(linhas)
                 .arg(kUsuario));
    // Rooms and lines are composed in one transaction, committed here because it ends with this
    // function and the printouts are not handed it.
    kit::db::Transaction tr(&DM->IBDatabase1);
    sales::compoeSalas(tr, kUsuario);
    sales::compoeLinhas(tr, kUsuario);
    tr.commit();
}

void mostra(const char* oque, int tamanho, const kit::report::Document& doc, double ms)
{
    // A document without pages prints 0.00 ms/page instead of dividing by zero.
    std::printf("%-24s %6d lines: %4d pages, %8.1f ms, %6.2f ms/page\n", oque, tamanho, doc.pageCount(), ms,
                doc.pageCount() ? ms / doc.pageCount() : 0.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bench::ScratchDb s;
    s.exec("execute block as declare i integer = 1; begin while (i <= 20) do begin "
           "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, PESO) values (:i, 'GRANITO ' || :i, '1', 2); "
           "i = i + 1; end end");
    s.db().close();
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::sessao().empresa["NOME"] = "MARMORARIA";

    Fonte fonte;
    // Must be the user linhasDoPedido writes the work rows under.
    fonte.d.usuario = kUsuario;
    fonte.d.pedido = true;
    fonte.d.numero = "1234";
    fonte.d.controle = QString(40, 'F');
    // Due dates run monthly from 10 February 2024 to 10 January 2025.
    for (int p = 1; p <= 12; ++p)
        fonte.d.parcelas.push_back({QString::number(p), QDate(2024, 1, 10).addMonths(p), 100});
    for (int linhas : {125, 250, 500}) {
        linhasDoPedido(linhas);
        {
            TF_impedido_c modelo(nullptr, fonte);
            kit::report::Document doc;
            // Only generate() is timed, not the form's construction; doc keeps the last run's
            // pages for the count.
            const double ms = bench::medianMs(kRuns, [&] { doc = modelo.QuickRep1.generate(); });
            mostra("model 4 quote", linhas, doc, ms);
        }
        {
            TF_Impevenda_a confirmacao(nullptr, fonte);
            kit::report::Document doc;
            const double ms = bench::medianMs(kRuns, [&] { doc = confirmacao.QuickRep1.generate(); });
            mostra("sale confirmation", linhas, doc, ms);
        }
    }
    // Both forms have already been destroyed at the end of their blocks.
    delete DM;
    return 0;
}
