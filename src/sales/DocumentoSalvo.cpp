/*
 * Reads a stored document back from MOVIMENTO, with stamps that let a later save tell whether its
 * items or receivables changed meanwhile. leDocumento takes the items through leItensGuardados and
 * then the header, while carregaParcelas splits the receivables into down payment and instalments.
 * Items and receivables are stamped by the same walk, carimboDe, a SHA-1 over every column of an
 * open query. It all runs in the caller's transaction, and the one write started here is the
 * user's instalment rows, through gravaPlano.
 */
#include "sales/DocumentoSalvo.h"

#include "data/Comandos.h"
#include "sales/Parcelas.h"

#include <QCryptographicHash>

using data::executa;

using kit::db::Query;

namespace sales {

QString documentoOcupado(int codigo)
{
    return QStringLiteral("O documento %1 está sendo alterado em outra estação.").arg(codigo);
}

qint64 versaoDoDocumento(kit::db::Transaction& tr, int codigo)
{
    // RDB$RECORD_VERSION is read as a double and kept as a whole number; a double holds whole
    // numbers exactly up to 2^53. leDocumento uses the same cast for VERSAO_LIDA, so the two
    // results can be compared for equality.
    return data::escalar(tr, "select cast(RDB$RECORD_VERSION as double precision) from MOVIMENTO where CODIGO = :C",
                         {{"C", codigo}});
}

std::optional<DocumentoSalvo> leDocumento(kit::db::Transaction& tr, int codigo, int usuario, TipoDocumento tipo)
{
    // The items' stamp before the header: an item changed between the two
    // reads makes the stamp older than the list, and the save refuses.
    const ItensGuardados itens = leItensGuardados(tr, codigo);
    // One statement: the header, its stamp and whether the user's work rows
    // are still the items stored with that header.
    Query q(tr.database(), &tr);
    // The + 0 on N_VENDAS keeps Firebird from using an index on that column, so the join reaches
    // each item by I_VENDAS. The kind is part of the filter: a code that exists under the other
    // kind gives no row, and the caller gets nullopt.
    q.setSql("select M.*, cast(M.RDB$RECORD_VERSION as double precision) as VERSAO_LIDA, "
             "(select count(*) from MOVIMENTO1 I where I.N_VENDAS = M.CODIGO) as ITENS_GUARDADOS, "
             // The user's rows walked once, each looking its item up by key
             // (not every item scanning the rows: a list of 500 lines).
             "(select count(distinct X.I_VENDAS) from X_MOVITEMP X join MOVIMENTO1 I on I.I_VENDAS = X.I_VENDAS "
             "where X.USUARIO = :U and I.N_VENDAS + 0 = M.CODIGO) as ITENS_NA_LISTA, "
             "(select count(*) from X_MOVITEMP X where X.USUARIO = :U) as LINHAS_DA_LISTA "
             "from MOVIMENTO M where M.CODIGO = :C and " +
             QString(tipo == TipoDocumento::Chapas ? "M.ID = '1'" : "M.ID is null"));
    q.setParam("C", codigo);
    q.setParam("U", usuario);
    q.open();
    if (q.eof()) return std::nullopt;
    auto s = [&](const char* c) { return q.fieldByName(c).asString(); };
    auto d = [&](const char* c) { return q.fieldByName(c).asDouble(); };
    DocumentoSalvo doc;
    doc.codigo = q.fieldByName("CODIGO").asInt();
    doc.tipo = s("TIPO");
    doc.tipoVenda = s("TIPO_V");
    doc.tipoPagamento = s("TIPO_PGTO");
    doc.data = q.fieldByName("DATA").isNull() ? QDate() : q.fieldByName("DATA").asDateTime().date();
    doc.codcli = s("CODCLI");
    doc.nomcli = s("NOMCLI");
    doc.vendedor = s("VENDEDOR");
    doc.repCom = s("REP_COM");
    doc.arquiteto = s("ARQUITETO");
    doc.obs = s("OBS");
    doc.modalidade = s("COLOCADOR");
    doc.prazoEntrega = s("PRENTREGA");
    doc.comissaoArquiteto = d("COMISSAO_ARQ");
    doc.comissaoVendedor = d("COMISSAO_VEN");
    doc.indComissaoArquiteto = d("IND_COMARQ");
    doc.desconto = d("DESCONTO");
    doc.valor = d("VALOR");
    doc.contrato = q.fieldByName("CONTRATO").asInt();
    doc.codColo = q.fieldByName("COD_COLO").isNull() ? 0 : q.fieldByName("COD_COLO").asInt();
    const int guardados = q.fieldByName("ITENS_GUARDADOS").asInt();
    // Both counts are needed. With 3 stored items, work rows A, A, B give 2 distinct matches and
    // fail the first test; A, B, C plus a foreign row match 3 but count 4 rows and fail the
    // second. A document without items agrees with an empty list. User 0 skips the check.
    const bool listaConfere = usuario == 0 || (q.fieldByName("ITENS_NA_LISTA").asInt() == guardados &&
                                               q.fieldByName("LINHAS_DA_LISTA").asInt() == guardados);
    doc.versao = listaConfere ? static_cast<qint64>(q.fieldByName("VERSAO_LIDA").asDouble()) : 0;
    doc.itens = itens.carimbo;
    doc.marcas = itens.marcas;
    // The values are matched by position, so their order here has to follow the order in which
    // Obra takes its fields; the same holds for Familia below.
    doc.obra = {s("OBRA"), s("ENDERECO"), s("COMPLEMENTO"), s("BAIRRO"),  s("CIDADE"),
                s("UF"),   s("TELEFONE"), s("CEP"),         s("CONTATO"), s("ENGENHEIRO")};
    doc.familia = {q.fieldByName("N_ORIGEM").asInt(), q.fieldByName("S_ORIGEM").asInt(), s("ORC_ORIGEM")};
    doc.maoDeObra = d("MAODEOBRA");
    doc.maoDeObras = d("MAODEOBRAS");
    doc.ipi = d("IPI");
    return doc;
}

namespace {

// Every row of the sale's receivables, every column, in an order that
// depends on nothing but their values.
void abreRecebiveis(Query& q, int codigo)
{
    // carregaParcelas depends on the SEQU order too, as the first instalment it meets gives the
    // first due date. CODIGO settles the order of rows with equal SEQU; without it the same rows
    // could give another stamp.
    q.setSql("select * from CONTASR where C_VENDA = :C order by SEQU, CODIGO");
    q.setParam("C", codigo);
    q.open();
}

// The stamp of the rows of `q`, walked from the first.
QByteArray carimboDe(Query& q)
{
    // A separator follows each field and each row, so "ab", "c" and "a", "bc" do not hash alike.
    // NULL goes in as a byte of its own, which keeps it apart from an empty text. A query without
    // rows still gives a full 20-byte hash, not an empty array.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (q.first(); !q.eof(); q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i) {
            const kit::db::Field& f = q.field(i);
            h.addData(f.isNull() ? QByteArrayLiteral("\x01") : f.asString().toUtf8());
            h.addData(QByteArrayLiteral("\x1f"));
        }
        h.addData(QByteArrayLiteral("\x1e"));
    }
    return h.result();
}

}  // namespace

QByteArray carimboDosRecebiveis(kit::db::Transaction& tr, int codigo)
{
    Query q(tr.database(), &tr);
    abreRecebiveis(q, codigo);
    return carimboDe(q);
}

const QStringList& colunasDaMarca()
{
    // Built once, on the first call; the reference returned stays valid afterwards. OS comes
    // first, followed by the names in kColunasDoLote.
    static const QStringList c = [] {
        QStringList r{QStringLiteral("OS")};
        for (const char* k : kColunasDoLote) r << QString::fromLatin1(k);
        return r;
    }();
    return c;
}

const QStringList& colunasCopiadasNaEntrega()
{
    // These are the item columns that itemDaEntrega copies into a delivery order. A column newly
    // copied there belongs here too, or marcaItens would not notice that it changed since the
    // load.
    static const QStringList c{"N_FABRICANTE", "COD_PRODUTO", "DESCRICAO",  "DESCRICAO1",       "MARCA",
                               "QTDE",         "QTDE_M2",     "UM",         "UN",               "ICMS",
                               "TOTAL_ICMS",   "PRECO_PRAZO", "DESCONTO",   "TOTAL_VISTA",      "TOTAL_PRAZO",
                               "GL",           "COMPRIMENTO", "LARGURA",    "AMBIENTE",         "MAODEOBRA",
                               "GRUPO",        "TIPO_ITEM",   "PR_FRETE",   "PR_ICMS_D",        "PR_CUSTO_PRODUCAO",
                               "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO"};
    return c;
}

const QStringList& colunasComparadasNaEntrega()
{
    // The same list serves for reading the marks in leItensGuardados and for comparing them in
    // marcaItens, which throws when a loaded item lacks one of these columns.
    static const QStringList c = colunasDaMarca() + colunasCopiadasNaEntrega();
    return c;
}

ItensGuardados leItensGuardados(kit::db::Transaction& tr, int codigo)
{
    Query q(tr.database(), &tr);
    q.setSql("select * from MOVIMENTO1 where N_VENDAS = :C order by I_VENDAS");
    q.setParam("C", codigo);
    q.open();
    ItensGuardados g;
    // carimboDe leaves the query at its end, so the loop below goes back to the first row before
    // it collects the marks.
    g.carimbo = carimboDe(q);
    for (q.first(); !q.eof(); q.next())
        g.marcas[q.fieldByName("I_VENDAS").asInt()] = data::linhaDe(q, colunasComparadasNaEntrega());
    return g;
}

QByteArray carimboDosItens(kit::db::Transaction& tr, int codigo) { return leItensGuardados(tr, codigo).carimbo; }

ParcelasCarregadas carregaParcelas(kit::db::Transaction& tr, int codigo, int usuario)
{
    Query q(tr.database(), &tr);
    abreRecebiveis(q, codigo);
    ParcelasCarregadas p;
    // Stamped before the rows are sorted out, so the SEQU 99 rows that the plan skips still count
    // in the stamp.
    p.carimbo = carimboDe(q);
    for (q.first(); !q.eof(); q.next()) {
        // A row left out of the list stays out of the plan.
        if (!q.fieldByName("SEQU").isNull() && q.fieldByName("SEQU").asInt() == 99) continue;
        const int sequ = q.fieldByName("SEQU").asInt();
        const double valor = q.fieldByName("VALOR_PA").asDouble();
        // SEQU 0 sets the down payment and is not counted as an instalment. Rows 0 (100.00), 1 and
        // 2 (50.00 each) and 99 give entrada 100, quantidade 2 and a plan of two.
        if (sequ == 0) {
            p.entrada = valor;
            continue;
        }
        const QDate vencimento =
            q.fieldByName("DTVEN").isNull() ? QDate() : q.fieldByName("DTVEN").asDateTime().date();
        // quantidade is still 0 only at the first instalment. If that row has no DTVEN, the first
        // due date stays invalid, even when later rows have one.
        if (p.quantidade == 0) p.primeiroVencimento = vencimento;
        p.plano.push_back({QString::number(sequ), vencimento, valor});
        ++p.quantidade;
    }
    q.close();
    // Called with an empty plan as well, when the sale has no instalments.
    gravaPlano(tr, usuario, p.plano);
    return p;
}

}  // namespace sales
