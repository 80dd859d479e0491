/*
 * Works out what a sale is owed and stores it as CONTASR rows with their COMISSOES and COMIARQ
 * shares. The usual path is dadosDoPedido, which gathers the header, plan and beneficiaries into
 * plain values, then gravaRecebiveis, which has calculaRecebiveis turn them into rows and inserts
 * them. apagaRecebiveisEmAberto takes an unpaid schedule away again, and arquitetoDoPedido
 * recovers the architect's name, for linked orders from the very rows that deletion removes.
 * Everything runs in the caller's transaction, so a refusal halfway leaves the undoing to the
 * caller's rollback.
 */
#include "sales/Recebiveis.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <memory>

using data::dataOuNula;
using data::escalar;
using data::executa;
using data::textoOuNulo;
using kit::db::Query;
using kit::text::centavos;

namespace sales {

namespace {

// The first registry row of a name, its code as text; empty when none.
QString codigoDoNome(kit::db::Transaction& tr, const QString& sql, const QString& nome)
{
    // A header without a seller or architect is normal, so an empty name skips the query and
    // yields an empty code.
    if (nome.isEmpty()) return {};
    Query q(tr.database(), &tr);
    q.setSql(sql);
    q.setParam("N", nome);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// `total` shared over `valores` in whole cents, in proportion to each value;
// the cents left over go to the first. Empty when the values add up to 0.
std::vector<double> reparte(double total, const std::vector<double>& valores)
{
    qint64 soma = 0;
    for (double v : valores) soma += centavos(v);
    // Also keeps the division below from dividing by zero; callers loop over the empty result and
    // so set no share.
    if (soma <= 0 || valores.empty()) return {};
    const qint64 t = centavos(total);
    std::vector<qint64> partes;
    qint64 repartido = 0;
    for (double v : valores) {
        // Whole cents towards zero; what is left goes to the first row below.
        const qint64 p = t * centavos(v) / soma;
        partes.push_back(p);
        repartido += p;
    }
    // For example 10,00 over 33,33, 33,33 and 33,34 gives 333 cents three times; the missing cent
    // makes the first share 3,34. The sum therefore equals `total` exactly.
    partes.front() += t - repartido;
    std::vector<double> r;
    for (qint64 p : partes) r.push_back(static_cast<double>(p) / 100);
    return r;
}

}  // namespace

// Validates, builds the rows in number order and only then splits the commissions, because the
// split depends on the final order and on which rows survived.
std::vector<Recebivel> calculaRecebiveis(const DadosRecebiveis& d)
{
    const bool aPrazo = d.tipoVenda == kVendaAPrazo;
    const bool aVista = d.tipoVenda == kVendaAVista;
    // Past this check an empty plan can only belong to a cash sale or to one of neither kind.
    if (aPrazo && d.plano.empty()) data::recusa(kObrigatorioGerarParcelas);

    std::vector<Recebivel> r;
    // A cash sale ignores a plan even when one is present.
    if (aVista || d.plano.empty()) {
        // One amount owed on the document date; a down payment is part of a plan only.
        if (centavos(d.valor) > 0) r.push_back({1, d.data, d.valor, {}, {}});
    } else {
        // A row's number, or its place when it holds none.
        auto numero = [&](size_t i) {
            // Text such as " 2 " gives 2; empty or non-numeric text on the third row gives 3.
            bool ok = false;
            const int n = d.plano[i].parcela.trimmed().toInt(&ok);
            return ok ? n : static_cast<int>(i) + 1;
        };
        // The whole plan is checked before any of its rows is added, rows of 0,00 included: one
        // without a due date is refused even though it would owe nothing.
        for (size_t i = 0; i < d.plano.size(); ++i)
            if (d.plano[i].valor < 0 || !d.plano[i].vencimento.isValid())
                data::recusa(kParcelaInvalida.arg(numero(i)));
        // Number 0 puts the down payment ahead of instalments 1..n in the sort, so it also
        // receives the leftover commission cents.
        if (centavos(d.entrada) > 0) r.push_back({0, d.data, d.entrada, {}, {}});
        for (size_t i = 0; i < d.plano.size(); ++i)
            if (centavos(d.plano[i].valor) > 0)   // nothing is owed on a row of 0,00
                r.push_back({numero(i), d.plano[i].vencimento, d.plano[i].valor, {}, {}});
        // Plan rows may be typed out of order. The stable sort keeps rows with equal numbers in
        // plan order, so the result does not vary between runs.
        std::stable_sort(r.begin(), r.end(), [](const Recebivel& a, const Recebivel& b) { return a.sequ < b.sequ; });
    }

    std::vector<double> valores;
    for (const Recebivel& x : r) valores.push_back(x.valor);
    // Rows are in SEQU order: the lowest number is the first row.
    if (centavos(d.comissaoVendedor) > 0) {
        // `s` is either empty or runs parallel to `r`. A share may be 0,00: one cent over three
        // equal rows gives 0,01, 0,00 and 0,00, and all three are set, so each still gets its
        // commission row.
        const std::vector<double> s = reparte(d.comissaoVendedor, valores);
        for (size_t i = 0; i < s.size(); ++i) r[i].comissaoVendedor = s[i];
    }
    // Unlike the seller's, this commission is dropped when no architect is named, whatever figure
    // the header carries.
    if (centavos(d.comissaoArquiteto) > 0 && !d.arquiteto.nome.isEmpty()) {
        const std::vector<double> s = reparte(d.comissaoArquiteto, valores);
        for (size_t i = 0; i < s.size(); ++i) r[i].comissaoArquiteto = s[i];
    }
    return r;
}

void gravaRecebiveis(kit::db::Transaction& tr, const DadosRecebiveis& d)
{
    // Computed before the first statement, so a refused plan draws no keys and writes nothing.
    const std::vector<Recebivel> rows = calculaRecebiveis(d);
    if (rows.empty()) return;

    bool numero = false;
    // A client number that is not an integer leaves C_CLIENTE null, while the name is still
    // written.
    const int cliente = d.codcli.trimmed().toInt(&numero);
    // Every key of the schedule in one draw: the last one drawn and those before it.
    const qint64 ultimo = escalar(
        tr, QStringLiteral("select cast(gen_id(GEN_CONTASR_ID, %1) as integer) from RDB$DATABASE").arg(rows.size()), {});
    // Starts one below the first key, since the loop increments before use. With the generator at
    // 40 and three rows, `ultimo` is 43, `chave` starts at 40 and the rows get 41, 42 and 43.
    qint64 chave = ultimo - static_cast<qint64>(rows.size());

    Query conta(tr.database(), &tr);
    conta.setSql("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, SEQU, "
                 "PARCELA, TIPO, HIST_PGTO, FPGTO, PLCON) values (:K, :C, :CLI, :NOME, :LAN, :VEN, :VALOR, 0, :SEQU, "
                 ":PARC, '0', '0', :FP, :PLCON)");
    // Values common to the whole schedule are bound once here; the loop below rebinds only what
    // differs per instalment.
    conta.setParam("C", d.venda);
    conta.setParam("CLI", numero ? QVariant(cliente) : QVariant());
    conta.setParam("NOME", textoOuNulo(d.nomcli));
    conta.setParam("LAN", dataOuNula(d.hoje));
    conta.setParam("FP", textoOuNulo(d.tipoPagamento));
    conta.setParam("PLCON", kPlconRecebivel);

    // The two commission tables share their columns but OBS and MAODEOBRA.
    auto comissao = [&](const QString& tabela, const Beneficiario& b, bool completa) {
        // Builds the insert with everything but the per-instalment values bound. The table name
        // also forms the generator's name, as in GEN_COMISSOES_ID, so both must follow that
        // pattern.
        auto q = std::make_unique<Query>(tr.database(), &tr);
        q->setSql("insert into " + tabela +
                  " (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, CODVEN, VENDEDOR, VALOR, REP_COM, "
                  "ARQUITETO, TIPO_ATEND, ENTREGA, DESCONTO, " +
                  (completa ? QStringLiteral("OBS, MAODEOBRA, ") : QString()) +
                  "COMISSAO_ARQ, DATA_PGTO, VALOR_PGTO, HIST_PGTO, DATA_VENCIMENTO) values (gen_id(GEN_" + tabela +
                  "_ID, 1), :P, :C, '1', :CODCLI, :NOMCLI, :DATA, :CODVEN, :VENDEDOR, :VALOR, :REP, :ARQ, :ATEND, "
                  ":ENTREGA, :DESC, " +
                  (completa ? QStringLiteral(":OBS, :MO, ") : QString()) + ":COM, null, 0, '0', :VEN)");
        q->setParam("C", d.venda);
        q->setParam("CODCLI", textoOuNulo(d.codcli));
        q->setParam("NOMCLI", textoOuNulo(d.nomcli));
        q->setParam("DATA", dataOuNula(d.data));
        q->setParam("CODVEN", textoOuNulo(b.codigo));
        // VENDEDOR holds whoever the row credits, so in COMIARQ it is the architect's name;
        // arquitetoDoPedido reads it back from there.
        q->setParam("VENDEDOR", textoOuNulo(b.nome));
        q->setParam("REP", textoOuNulo(d.repCom));
        // This is the header's column as it stands, which may differ from the architect being
        // credited.
        q->setParam("ARQ", textoOuNulo(d.arquitetoCabecalho));
        q->setParam("ATEND", textoOuNulo(d.tipoAtend));
        q->setParam("ENTREGA", dataOuNula(d.entrega));
        q->setParam("DESC", d.desconto);
        if (completa) {
            q->setParam("OBS", textoOuNulo(d.obs));
            q->setParam("MO", d.maodeobra);
        }
        return q;
    };
    std::unique_ptr<Query> vendedor, arquiteto;

    for (const Recebivel& x : rows) {
        ++chave;
        conta.setParam("K", chave);
        conta.setParam("VEN", dataOuNula(x.vencimento));
        conta.setParam("VALOR", x.valor);
        conta.setParam("SEQU", x.sequ);
        conta.setParam("PARC", x.sequ);
        conta.execSql();
        // Takes the statement by reference so that the first share creates it and later
        // instalments reuse it; a sale without commissions never builds one.
        auto credita = [&](std::unique_ptr<Query>& q, const QString& tabela, const Beneficiario& b, bool completa,
                           double parte) {
            if (!q) q = comissao(tabela, b, completa);
            // Ties the commission to the CONTASR row just inserted, whose key is still in `chave`.
            q->setParam("P", chave);
            q->setParam("VALOR", x.valor);
            q->setParam("COM", parte);
            q->setParam("VEN", dataOuNula(x.vencimento));
            q->execSql();
        };
        // Tests whether a share is present, not its amount, so a share of 0,00 is written too.
        if (x.comissaoVendedor) credita(vendedor, "COMISSOES", d.vendedor, true, *x.comissaoVendedor);
        if (x.comissaoArquiteto) credita(arquiteto, "COMIARQ", d.arquiteto, false, *x.comissaoArquiteto);
    }
}

// Plan, down payment, entry date and architect come from the caller; the rest is read from the
// header, so the header must already be written in `tr`.
DadosRecebiveis dadosDoPedido(kit::db::Transaction& tr, int codigo, const std::vector<Parcela>& plano,
                              double entrada, const QDate& hoje, const QString& arquiteto)
{
    Query q(tr.database(), &tr);
    q.setSql("select CODCLI, NOMCLI, DATA, TIPO_V, TIPO_PGTO, VALOR, COMISSAO_VEN, COMISSAO_ARQ, VENDEDOR, REP_COM, "
             "ARQUITETO, TIPO_ATEND, OBS, ENTREGA, DESCONTO, MAODEOBRA from MOVIMENTO where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) data::recusa(kDocumentoNaoEncontrado);
    auto s = [&](const char* c) { return q.fieldByName(c).asString(); };
    auto v = [&](const char* c) { return q.fieldByName(c).asDouble(); };
    auto dt = [&](const char* c) {
        // A null date column becomes an invalid QDate rather than some default day.
        return q.fieldByName(c).isNull() ? QDate() : q.fieldByName(c).asDateTime().date();
    };
    DadosRecebiveis d;
    d.venda = codigo;
    d.codcli = s("CODCLI").trimmed();
    d.nomcli = s("NOMCLI");
    d.data = dt("DATA");
    d.hoje = hoje;
    d.tipoVenda = s("TIPO_V");
    d.tipoPagamento = s("TIPO_PGTO");
    d.valor = v("VALOR");
    d.entrada = entrada;
    d.plano = plano;
    d.comissaoVendedor = v("COMISSAO_VEN");
    d.comissaoArquiteto = v("COMISSAO_ARQ");
    d.vendedor.nome = s("VENDEDOR");
    d.repCom = s("REP_COM");
    d.arquitetoCabecalho = s("ARQUITETO");
    d.tipoAtend = s("TIPO_ATEND");
    d.obs = s("OBS");
    d.entrega = dt("ENTREGA");
    d.desconto = v("DESCONTO");
    d.maodeobra = v("MAODEOBRA");
    q.close();
    // Needs the seller's name read above; when several employees share it, the lowest CODIGO wins.
    d.vendedor.codigo = codigoDoNome(
        tr, "select first 1 CODIGO from FUNCIONARIOS where NOME = :N order by CODIGO", d.vendedor.nome);
    // Taken from the argument and not from the header's ARQUITETO, which is kept apart in
    // arquitetoCabecalho.
    d.arquiteto.nome = arquiteto;
    d.arquiteto.codigo =
        codigoDoNome(tr, "select first 1 CODIGO from ARQUITETO where DESCRICAO = :N order by CODIGO", arquiteto);
    return d;
}

// For a linked order the name is found only in the commission rows, so call this before
// apagaRecebiveisEmAberto deletes them. Empty when the order does not exist or has no such row.
QString arquitetoDoPedido(kit::db::Transaction& tr, int codigo)
{
    Query q(tr.database(), &tr);
    q.setSql("select ARQUITETO, N_ORIGEM from MOVIMENTO where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) return {};
    if (q.fieldByName("N_ORIGEM").isNull()) return q.fieldByName("ARQUITETO").asString();
    q.close();
    // Rows whose TIPO is null do not satisfy the comparison either and are passed over.
    q.setSql("select first 1 VENDEDOR from COMIARQ where C_VENDA = :C and TIPO <> '0' order by CODIGO");
    q.setParam("C", codigo);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// A null ID is distinct from the slab code, so such an order counts as a sale; a null TIPO_V
// becomes '' and matches neither kind of terms.
QString vendaComTermos(const QString& m)
{
    // True or false, never unknown: it may stand under a "not".
    return QStringLiteral("(%1.ID is distinct from '%2' or coalesce(%1.TIPO_V, '') in ('%3', '%4'))")
        .arg(m, kDocumentoDeChapas, kVendaAVista, kVendaAPrazo);
}

// Deletes first and looks for payments afterwards, so the refusal comes with rows already deleted
// and the caller must roll back.
void apagaRecebiveisEmAberto(kit::db::Transaction& tr, int codigo)
{
    // Half a cent is the limit because the amount may carry rounding noise: 0,00 counts as unpaid,
    // 0,01 as paid.
    executa(tr, "delete from CONTASR where C_VENDA = :C and (VALOR_PG is null or VALOR_PG < 0.005)", {{"C", codigo}});
    // One left over was paid, perhaps just now at another workstation.
    if (escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and VALOR_PG >= 0.005", {{"C", codigo}}) > 0)
        data::recusa(kPossuiPagamento);
    // Reached only when no paid instalment remains. gravaRecebiveis writes TIPO '1', so its rows
    // go; those with '0' stay.
    for (const char* tabela : {"COMISSOES", "COMIARQ"})
        executa(tr,
                QStringLiteral("delete from %1 where C_VENDA = :C and (TIPO is null or TIPO <> '0')")
                    .arg(QLatin1String(tabela)),
                {{"C", codigo}});
}

}  // namespace sales
