// Printouts of quotes and orders laid out page by page: print model 4 over
// quotes of 125, 250, 500 and 1,000 lines in ten rooms, and the list
// printout of the order search over 2,500, 5,000 and 10,000 documents.
// Prints the pages and the time per page; the layout stays linear in pages
// when the time per page holds as the document grows.
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impevenda_a.h"
#include "printouts/U_Relped.h"
#include "sales/Composicao.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 3;
constexpr int kUsuario = 1;

class Fonte : public sales::FonteDocumento {
public:
    sales::Documento doc;
    sales::DadosImpressao d;
    const sales::Documento& documento() const override { return doc; }
    std::vector<sales::ItemTrabalho> itens() const override { return {}; }
    const sales::DadosImpressao& dadosImpressao() const override { return d; }
};

void linhasDoOrcamento(int linhas)
{
    DM->IBDatabase1.executeImmediate("delete from X_MOVITEMP");
    DM->IBDatabase1.executeImmediate(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                     "insert into X_MOVITEMP (COD1, USUARIO, AMBIENTE, LINHA, COD_PRODUTO, DESCRICAO, DESCRICAO1, "
                     "QTDE, QTDE_M2, TOTAL_VISTA, UM, COMPRIMENTO, LARGURA) values (gen_id(GEN_X_MOVITEMP_ID, 1), %2, "
                     "'AMBIENTE ' || mod(:i, 10), case when mod(:i, 3) = 0 then '3' else '1' end, "
                     "mod(:i, 20) + 1, 'GRANITO ' || :i, 'POLIDO', 1, 2.5, 500, 'M2', 2.5, 1); i = i + 1; end end")
                 .arg(linhas)
                 .arg(kUsuario));
    kit::db::Transaction tr(&DM->IBDatabase1);
    sales::compoeSalas(tr, kUsuario);
    sales::compoeLinhas(tr, kUsuario);
    tr.commit();
}

void mostra(const char* oque, int tamanho, const kit::report::Document& doc, double ms)
{
    std::printf("%-28s %6d: %4d pages, %8.1f ms, %6.2f ms/page\n", oque, tamanho, doc.pageCount(), ms,
                doc.pageCount() ? ms / doc.pageCount() : 0.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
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
    fonte.d.usuario = kUsuario;
    fonte.d.controle = QString(40, 'F');
    fonte.d.numero = "1234";
    for (int p = 1; p <= 12; ++p)
        fonte.d.parcelas.push_back({QString::number(p), QDate(2024, 1, 10).addMonths(p), 100});
    for (int linhas : {125, 250, 500, 1000}) {
        linhasDoOrcamento(linhas);
        {
            TF_impedido_c modelo(nullptr, fonte);
            kit::report::Document doc;
            const double ms = bench::medianMs(kRuns, [&] { doc = modelo.QuickRep1.generate(); });
            mostra("model 4, lines", linhas, doc, ms);
        }
        {
            TF_Impevenda_a confirmacao(nullptr, fonte);
            kit::report::Document doc;
            const double ms = bench::medianMs(kRuns, [&] { doc = confirmacao.QuickRep1.generate(); });
            mostra("sale confirmation, lines", linhas, doc, ms);
        }
    }

    for (int n : {2500, 5000, 10000}) {
        {
            DM->IBDatabase1.executeImmediate("delete from MOVIMENTO");
            DM->IBDatabase1.executeImmediate(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                             "insert into MOVIMENTO (CODIGO, NOMCLI, DATA, TIPO, OP, VALOR, COMENTARIO) values (:i, "
                             "'CLIENTE ' || :i, current_timestamp - mod(:i, 365), case when mod(:i, 2) = 0 then '1' else '2' "
                             "end, case when mod(:i, 7) = 0 then 'X' else null end, 1000 + mod(:i, 97), 'OBS ' || :i); "
                             "i = i + 1; end end")
                         .arg(n));
        }
        kit::db::Transaction tr(&DM->IBDatabase1);
        kit::db::Query lista(&DM->IBDatabase1, &tr);
        lista.setSql("select * from MOVIMENTO order by CODIGO");
        lista.open();
        lista.last();
        TF_Relped relped(nullptr, lista);
        kit::report::Document doc;
        const double ms = bench::medianMs(kRuns, [&] { doc = relped.QuickRep1.generate(); });
        mostra("order list, documents", n, doc, ms);
    }
    delete DM;
    return 0;
}
