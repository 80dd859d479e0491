#include "stock/Compras.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Registro.h"
#include "data/Reintento.h"

#include <stdexcept>

using data::dataOuNula;
using data::escalar;
using data::executa;
using data::textoOuNulo;
using kit::db::Query;

namespace compras {

bool recebida(kit::db::Transaction& tr, int codigo)
{
    return escalar(tr, "select count(*) from CONCHAPA where ENTRADA = :C", {{"C", codigo}}) > 0 ||
           escalar(tr, "select count(*) from ENTRADA1 where N_ENTRADA = :C and QTDE_ENTRADA > 0", {{"C", codigo}}) > 0;
}

namespace {

QVariantMap cabecalho(const Compra& c)
{
    double total = 0;
    for (const Item& i : c.itens) total += i.comp * i.altura * i.qtde * i.valor;
    const QDate movimento = c.itens.empty() ? QDate() : c.itens.back().lancamento;
    return {{"COD_FOR", c.codFor},
            {"FORNECEDOR", c.fornecedor.left(50)},
            {"DATA_ENTRADA", dataOuNula(c.data)},
            {"DATA_MOVIMENTO", dataOuNula(movimento)},
            {"VALOR", total},
            {"VLR_FRETE", c.frete},
            {"VLR_IMPOSTOS", c.impostos},
            {"VLR_OUTROS", c.outros},
            {"TIPO_FRETE", textoOuNulo(c.tipoFrete.left(20))},
            {"PRAZO_PGTO", textoOuNulo(c.prazo.left(100))},
            {"CONDI_PGTO", textoOuNulo(c.condicao.left(100))},
            {"APROVADOR", textoOuNulo(c.usuario.left(30))}};
}

int insereCabecalho(kit::db::Transaction& tr, const Compra& c, QVariantMap cab)
{
    const int codigo = static_cast<int>(data::proximoValor(tr, "GEN_ENTRADA_ID"));
    cab["CODIGO"] = codigo;
    cab["N_ENTRADA"] = c.numero;
    cab["USUARIO"] = textoOuNulo(c.usuario.left(30));
    executa(tr,
            "insert into ENTRADA (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, DATA_ENTRADA, DATA_MOVIMENTO, VALOR, "
            "VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS, TIPO_FRETE, PRAZO_PGTO, CONDI_PGTO, APROVADO, APROVADOR, "
            "TIPO, USUARIO) values (:CODIGO, :N_ENTRADA, :COD_FOR, :FORNECEDOR, :DATA_ENTRADA, "
            ":DATA_MOVIMENTO, :VALOR, :VLR_FRETE, :VLR_IMPOSTOS, :VLR_OUTROS, :TIPO_FRETE, :PRAZO_PGTO, "
            ":CONDI_PGTO, 'OK', :APROVADOR, '2', :USUARIO)",
            cab);
    return codigo;
}

// Every column of every line as the window loaded it, the lines in the
// same order: a column the work rows do not carry, changed elsewhere, is
// lost by the replacement all the same.
bool mesmasLinhas(const std::vector<QVariantMap>& agora, const std::vector<QVariantMap>& lidas)
{
    if (agora.size() != lidas.size()) return false;
    for (size_t i = 0; i < agora.size(); ++i) {
        if (agora[i].keys() != lidas[i].keys()) return false;
        for (auto c = lidas[i].cbegin(); c != lidas[i].cend(); ++c)
            if (!data::mesmoValor(c.value(), agora[i].value(c.key()))) return false;
    }
    return true;
}

QString compraOcupada(int codigo)
{
    return QStringLiteral("A compra %1 está sendo alterada em outra estação.").arg(codigo);
}

// Holds the purchase's lines until the commit: a receipt or a repricing at
// another workstation writes a line without the header, and none may come
// between their comparison with what the window showed and the write that
// follows. One held by a receipt being written is waited for a moment.
void seguraLinhas(kit::db::Transaction& tr, int codigo, const QString& ocupada)
{
    if (const auto conflito = data::tentaAteLiberar(
            [&] { executa(tr, "update ENTRADA1 set N_ENTRADA = N_ENTRADA where N_ENTRADA = :C", {{"C", codigo}}); })) {
        if (conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        data::registra(data::textoOcupado(ocupada), QString::fromUtf8(conflito->what()));
        data::recusa(data::textoOcupado(ocupada));
    }
}

// The purchase as the window showed it, header and lines, held until the
// commit; the header also in the state `estado` the act starts from.
// Otherwise (changed, moved on or deleted elsewhere since shown) throws
// RowChangedElsewhere.
void tomaComoMostrada(kit::db::Transaction& tr, const Mostrada& m, const QString& estado)
{
    // Without the header as read there is nothing to compare with: the act
    // would go by the code alone.
    if (m.cabecalho.isEmpty()) throw std::invalid_argument("a purchase acted on needs its header as shown");
    const QString ocupada = compraOcupada(m.codigo);
    if (!data::tomaComoLida(tr, {QStringLiteral("ENTRADA"), {{"CODIGO", m.codigo}}, m.cabecalho, estado, {}, ocupada}))
        throw kit::db::RowChangedElsewhere();
    seguraLinhas(tr, m.codigo, ocupada);
    if (!mesmasLinhas(linhas(tr, m.codigo), m.linhas)) throw kit::db::RowChangedElsewhere();
}

void alteraCabecalho(kit::db::Transaction& tr, const Compra& c, QVariantMap cab)
{
    const int codigo = c.codigo;
    const QString ocupada = compraOcupada(codigo);
    // The header is held first, so that no other save of the purchase
    // replaces its lines between their comparison and their replacement.
    int n = 0;
    if (const auto conflito = data::tentaAteLiberar(
            [&] { n = executa(tr, "update ENTRADA set CODIGO = CODIGO where CODIGO = :C", {{"C", codigo}}); })) {
        if (conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        data::registra(data::textoOcupado(ocupada), QString::fromUtf8(conflito->what()));
        data::recusa(data::textoOcupado(ocupada));
    }
    if (n == 0) throw kit::db::RowChangedElsewhere();
    // The header keeps everything the receipt wrote on it and every column
    // changed elsewhere that the user left as shown; a liquidated purchase
    // is not written.
    cab["N_ENTRADA"] = codigo;
    cab["APROVADO"] = QStringLiteral("OK");
    cab["TIPO"] = QStringLiteral("2");
    data::altera(tr, {QStringLiteral("ENTRADA"), {{"CODIGO", codigo}}, c.cabecalhoLido, cab,
                      QStringLiteral("CONFIRMACAO is null or CONFIRMACAO <> '1'"), {}, ocupada});
    // The lines are held too, before they are compared and replaced.
    seguraLinhas(tr, codigo, ocupada);
    if (recebida(tr, codigo)) throw data::Recusa(kPedidoComEntrada);
    // The work rows replace the lines the window loaded, never lines
    // another workstation wrote since.
    if (!mesmasLinhas(linhas(tr, codigo), c.linhasLidas)) throw kit::db::RowChangedElsewhere();
    // Then the lines, only the unreceived ones: a receipt committed
    // at another workstation leaves its line standing, and one still
    // being written holds its line, so the delete fails rather than
    // pass over it.
    executa(tr,
            "delete from ENTRADA1 where N_ENTRADA = :C and coalesce(QTDE_ENTRADA, 0) = 0 and "
            "(ENTRADA is null or ENTRADA <> 'OK')",
            {{"C", codigo}});
    if (escalar(tr, "select count(*) from ENTRADA1 where N_ENTRADA = :C", {{"C", codigo}}) > 0 ||
        escalar(tr, "select count(*) from CONCHAPA where ENTRADA = :C", {{"C", codigo}}) > 0)
        throw data::Recusa(kPedidoComEntrada);
}

void gravaLinhas(kit::db::Transaction& tr, const Compra& c, int codigo)
{
    kit::db::Connection& db = *tr.database();
    // The lines carry the header's entry date as it now stands: a date box
    // left on its day keeps the time of day the header keeps.
    Query entrada(&db, &tr);
    entrada.setSql("select DATA_ENTRADA from ENTRADA where CODIGO = :C");
    entrada.setParam("C", codigo);
    entrada.open();
    const QVariant dataEntrada = entrada.eof() ? dataOuNula(c.data) : entrada.field(0).value();
    Query linha(&db, &tr);
    linha.setSql(
        "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, COD_PRO, PRODUTO, DATA_ENTRADA, "
        "DATA_MOVIMENTO, QTDE, VALOR, PLCON_H, PLCON_D, COMP, ALTURA, QTDE_M2, VL_TOTAL, TIPO) values (:CODIGO, "
        ":N_ENTRADA, :COD_FOR, :FORNECEDOR, :N_FABRICANTE, :COD_PRO, :PRODUTO, :DATA_ENTRADA, :DATA_MOVIMENTO, "
        ":QTDE, :VALOR, :PLCON_H, :PLCON_D, :COMP, :ALTURA, :QTDE_M2, :VL_TOTAL, '2')");
    for (const Item& i : c.itens) {
        linha.setParam("CODIGO", data::proximoValor(tr, "GEN_ENTRADA1_ID"));
        linha.setParam("N_ENTRADA", codigo);
        linha.setParam("COD_FOR", c.codFor);
        linha.setParam("FORNECEDOR", c.fornecedor.left(50));
        linha.setParam("N_FABRICANTE", i.fabricante);
        linha.setParam("COD_PRO", i.codpro);
        linha.setParam("PRODUTO", i.produto);
        linha.setParam("DATA_ENTRADA", dataEntrada);
        linha.setParam("DATA_MOVIMENTO", dataOuNula(i.lancamento));
        linha.setParam("QTDE", i.qtde);
        linha.setParam("VALOR", i.valor);
        linha.setParam("PLCON_H", i.plconH);
        linha.setParam("PLCON_D", i.plconD);
        linha.setParam("COMP", i.comp);
        linha.setParam("ALTURA", i.altura);
        linha.setParam("QTDE_M2", i.comp * i.altura * i.qtde);
        linha.setParam("VL_TOTAL", i.vlTotal);
        linha.execSql();
    }
}

}  // namespace

int grava(kit::db::Transaction& tr, const Compra& c)
{
    if (c.trabalhoDoUsuario != 0)
        executa(tr, "update X_AMX_ENTRADA1 set QTDE_M2 = COMP * ALTURA * QTDE where USUARIO = :U",
                {{"U", c.trabalhoDoUsuario}});
    int codigo = c.codigo;
    if (codigo == 0) codigo = insereCabecalho(tr, c, cabecalho(c));
    else alteraCabecalho(tr, c, cabecalho(c));
    gravaLinhas(tr, c, codigo);
    return codigo;
}

std::vector<QVariantMap> linhas(kit::db::Transaction& tr, int codigo)
{
    Query q(tr.database(), &tr);
    q.setSql("select * from ENTRADA1 where N_ENTRADA = :C order by CODIGO");
    q.setParam("C", codigo);
    q.open();
    QStringList colunas;
    for (int i = 0; i < q.fieldCount(); ++i) colunas << q.field(i).name();
    std::vector<QVariantMap> r;
    for (q.first(); !q.eof(); q.next()) r.push_back(data::linhaDe(q, colunas));
    return r;
}

void aprova(kit::db::Transaction& tr, const Mostrada& m, double frete, double impostos, double outros,
            const QString& tipoFrete, const QString& aprovador)
{
    // Only a quote not yet approved is approved, and only the one shown:
    // freight amounts saved elsewhere since are not written over, nor is a
    // quote whose lines were rewritten there approved unseen.
    tomaComoMostrada(tr, m, QStringLiteral("TIPO = '1' and (APROVADO is null or APROVADO <> 'OK')"));
    data::altera(tr, {QStringLiteral("ENTRADA"),
                      {{"CODIGO", m.codigo}},
                      m.cabecalho,
                      {{"APROVADO", QStringLiteral("OK")},
                       {"VLR_FRETE", frete},
                       {"VLR_IMPOSTOS", impostos},
                       {"VLR_OUTROS", outros},
                       {"TIPO_FRETE", textoOuNulo(tipoFrete.left(20))},
                       {"APROVADOR", textoOuNulo(aprovador.left(30))}},
                      {},
                      {},
                      compraOcupada(m.codigo)});
}

void converte(kit::db::Transaction& tr, const Mostrada& m)
{
    tomaComoMostrada(tr, m, QStringLiteral("TIPO = '1' and APROVADO = 'OK'"));
    data::altera(tr, {QStringLiteral("ENTRADA"), {{"CODIGO", m.codigo}}, m.cabecalho, {{"TIPO", QStringLiteral("2")}},
                      {}, {}, compraOcupada(m.codigo)});
    // The lines are held and are those shown.
    executa(tr, "update ENTRADA1 set TIPO = '2' where N_ENTRADA = :C", {{"C", m.codigo}});
}

void limpaTrabalho(kit::db::Transaction& tr, int usuario)
{
    executa(tr, "delete from X_AMX_ENTRADA1 where USUARIO = :U", {{"U", usuario}});
}

void carregaTrabalho(kit::db::Transaction& tr, int codigo, int usuario)
{
    limpaTrabalho(tr, usuario);
    executa(tr,
            "insert into X_AMX_ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, COD_PRO, PRODUTO, "
            "DATA_ENTRADA, DATA_LANCAMENTO, QTDE, COMP, ALTURA, QTDE_M2, VALOR, PLCON_H, PLCON_D, VL_TOTAL, TIPO, "
            "USUARIO) select gen_id(GEN_AMX_ENTRADA1_ID, 1), N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, COD_PRO, "
            "PRODUTO, DATA_ENTRADA, DATA_MOVIMENTO, QTDE, COMP, ALTURA, QTDE_M2, VALOR, PLCON_H, PLCON_D, VL_TOTAL, TIPO, "
            ":U from ENTRADA1 where N_ENTRADA = :C order by CODIGO",
            {{"U", usuario}, {"C", codigo}});
}

double totalDoTrabalho(kit::db::Transaction& tr, int usuario)
{
    Query soma(tr.database(), &tr);
    soma.setSql("select sum(QTDE_M2 * VALOR) from X_AMX_ENTRADA1 where USUARIO = :U");
    soma.setParam("U", usuario);
    soma.open();
    soma.first();
    return soma.eof() ? 0 : soma.field(0).asDouble();
}

}  // namespace compras
