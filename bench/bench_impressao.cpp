// Printouts of quotes and orders laid out page by page: print model 4 over
// quotes of 125, 250, 500 and 1,000 lines in ten rooms, and the list
// printout of the order search over 2,500, 5,000 and 10,000 documents.
// Prints the pages and the time per page; the layout stays linear in pages
// when the time per page holds as the document grows.
//
// The product and service window's print lines of a 500-line order, in the
// plain and the joined room compositions, beside the same statements (the
// list read, its rooms and lines written) run raw through isql-fb; then the model-4 quote and the sale confirmation laid
// out over those lines.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Estilo.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impevenda_a.h"
#include "printouts/U_Relped.h"
#include "sales/Composicao.h"
#include "sales/ComposicaoProdutos.h"
#include "sales/Itens.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

const int kRuns = bench::rodadas(3);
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

// The items of a product order of `n` lines: slabs by area and measured
// pieces, sinks, services and labour joined to them, in ten rooms, every
// fifth item under a join mark.
constexpr int kItensProdutos = 500;

std::vector<sales::ItemComposto> itensDeProdutos(int n)
{
    std::vector<sales::ItemComposto> itens;
    for (int i = 1; i <= n; ++i) {
        sales::ItemTrabalho it;
        it.usuario = kUsuario;
        it.ambiente = QString("AMBIENTE %1").arg(i % 10);
        const char* linhas[] = {"1", "1", "3", "2", "4"};
        it.linha = QString::fromLatin1(linhas[i % 5]);
        it.junta = i % 5 == 0 ? QString("J%1").arg(i % 7) : QString();
        it.codProduto = QString::number(i % 20 + 1);
        it.descricao = QString("Bancada, granito %1").arg(i);
        it.descricao1 = i % 2 ? QString("POLIDO") : QString();
        it.qtde = 2;
        it.qtdeM2 = 2.5;
        it.comprimento = i % 3 ? 2.5 : 1;
        it.largura = i % 3 ? 0.6 : 1;
        it.um = "M2";
        it.un = "PC";
        it.totalVista = 100 + i;
        itens.push_back({it, "1", 0});
    }
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) {
        return std::tie(a.item.ambiente, a.item.junta) < std::tie(b.item.ambiente, b.item.junta);
    });
    return itens;
}

QString literal(const QString& s) { return s.isEmpty() ? QStringLiteral("null") : "'" + QString(s).replace("'", "''") + "'"; }

// The composition's statements as the program runs them, with literal
// values, in one transaction rolled back so that each run starts alike: the
// rooms of the list written again, the list read with the columns only the
// composition takes, and the composed lines written over the old ones.
QString composicaoBruta(const std::vector<sales::ItemComposto>& itens, const std::vector<sales::LinhaComposta>& linhas)
{
    const QString usuario = QString::number(kUsuario);
    const QString lista = "select * from X_MOVITEMP where USUARIO = " + usuario + " order by AMBIENTE, JUNTA, COD1";
    QStringList sql{"delete from X_AMBIENTE where USUARIO = " + usuario, lista};
    std::vector<sales::ItemTrabalho> trabalho;
    for (const sales::ItemComposto& ic : itens) trabalho.push_back(ic.item);
    for (const QString& sala : sales::salasDosItens(trabalho))
        sql << QString("insert into X_AMBIENTE (COD1, NOME, USUARIO) values (gen_id(GEN_X_AMBIENTE_ID, 1), %1, %2)")
                   .arg(literal(sala), usuario);
    sql << "select COD1, COND_PGTO, N_VENDAS from X_MOVITEMP where USUARIO = " + usuario << lista;
    sql << QString("delete from X_MOVITEMP2 where USUARIO = %1").arg(kUsuario);
    for (const sales::LinhaComposta& l : linhas)
        sql << QString("insert into X_MOVITEMP2 (COD1, USUARIO, TIPO, COND_PGTO, N_FABRICANTE, COD_PRODUTO, "
                       "DESCRICAO, QTDE, QTDE_M2, UM, UN, TOTAL_VISTA, COMPRIMENTO, LARGURA, AMBIENTE, LINHA, "
                       "QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E, HIST_MOD3) values (gen_id(GEN_X_MOVITEMP2_ID, 1), "
                       "%1, null, '1', %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, 0, 0, 0, 0, %14)")
                   .arg(kUsuario)
                   .arg(literal(l.nFabricante), literal(l.codProduto), literal(l.descricao.left(60)))
                   .arg(l.qtde)
                   .arg(l.qtdeM2)
                   .arg(literal(l.um), literal(l.un))
                   .arg(l.totalVista)
                   .arg(l.comprimento)
                   .arg(l.largura)
                   .arg(literal(l.ambiente), literal(l.linha), literal(l.histMod3));
    sql << "rollback";
    return sql.join(";\n");
}

void gravaItensDeProdutos(kit::db::Connection& db, const std::vector<sales::ItemComposto>& itens)
{
    db.executeImmediate("delete from X_MOVITEMP");
    kit::db::Transaction tr(&db);
    for (const sales::ItemComposto& ic : itens) sales::gravaItem(tr, ic.item);
    tr.commit();
}

void mostra(const char* oque, int tamanho, const kit::report::Document& doc, double ms)
{
    std::printf("%-28s %6d: %4d pages, %8.1f ms, %6.2f ms/page\n", oque, tamanho, doc.pageCount(), ms,
                doc.pageCount() ? ms / doc.pageCount() : 0.0);
    std::fflush(stdout);
}

}  // namespace

ZUV_BANCADA(impressao)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    s.exec("execute block as declare i integer = 1; begin while (i <= 20) do begin "
           "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, PESO) values (:i, 'GRANITO ' || :i, '1', 2); "
           "i = i + 1; end end");
    // The raw side first, while nothing else holds the database open, over
    // the same list the program composes.
    const auto itensProdutos = itensDeProdutos(kItensProdutos);
    gravaItensDeProdutos(s.db(), itensProdutos);
    s.db().close();
    const sales::ComposicaoLinhas composicoes[] = {sales::ComposicaoLinhas::Simples,
                                                   sales::ComposicaoLinhas::SalasJuntas};
    double brutos[2];
    for (int k = 0; k < 2; ++k)
        brutos[k] = bench::isqlMedianMs(
            s.path(),
            composicaoBruta(itensProdutos, sales::linhasDeImpressaoProdutos(itensProdutos, composicoes[k], false)),
            kRuns);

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

    // The product and service order: compose, then lay out over the lines.
    gravaItensDeProdutos(DM->IBDatabase1, itensProdutos);
    const char* nomes[] = {"compose 500 product lines, plain", "compose 500 product lines, joined room"};
    for (int k = 0; k < 2; ++k) {
        const double ms = bench::medianMs(kRuns, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            sales::compoeSalas(tr, kUsuario);
            sales::compoeLinhasProdutos(tr, kUsuario, composicoes[k], false);
            tr.commit();
        });
        bench::printVs(nomes[k], ms, brutos[k]);
    }
    {
        Fonte produtos;
        produtos.d = fonte.d;
        produtos.d.janela = sales::JanelaDocumento::Produtos;
        produtos.d.caixas.variante4 = true;   // the printouts read the composed lines
        {
            TF_impedido_c modelo(nullptr, produtos);
            kit::report::Document doc;
            const double ms = bench::medianMs(kRuns, [&] { doc = modelo.QuickRep1.generate(); });
            mostra("product quote, model 4", kItensProdutos, doc, ms);
        }
        {
            produtos.d.pedido = true;
            TF_Impevenda_a confirmacao(nullptr, produtos);
            kit::report::Document doc;
            const double ms = bench::medianMs(kRuns, [&] { doc = confirmacao.QuickRep1.generate(); });
            mostra("product sale confirmation", kItensProdutos, doc, ms);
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
