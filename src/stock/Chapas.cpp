/*
 * Writes and removes slabs and their batches with SQL run in the caller's transaction. The batch
 * row goes in first, because its generated key is what ties each slab row to it; removal runs the
 * other way, from slabs to batches to purchase lines to header. Counting and deleting a purchase's
 * slabs share one condition, built from batch codes read beforehand. Pricing and trestle moves run
 * one guarded update per slab and collect the numbers of those it did not change, while errors
 * other than an update conflict reach the caller.
 */
#include "stock/Chapas.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"

#include <stdexcept>

using data::escalar;
using data::executa;
using kit::db::Query;

namespace chapas {

QString numeroDaChapa(qint64 codigo)
{
    // 999999999 still gets a number; 1000000000 would need a tenth digit and gives an empty
    // string, which gravaLote turns into an exception.
    if (codigo < 1 || codigo > kMaiorNumeravel) return {};
    return kit::text::padLeft(QString::number(codigo), 9, QLatin1Char('0'));
}

LoteGravado gravaLote(kit::db::Transaction& tr, const Lote& l)
{
    kit::db::Connection& db = *tr.database();
    const QString moeda = l.moeda.isEmpty() ? QStringLiteral("Real") : l.moeda;
    // Area of one slab: 3.0 by 2.0 gives 6.0, so a batch of 5 stores QTDE_M2 6.0 and TOTAL_M2
    // 30.0. Each slab row repeats the 6.0.
    const double areaChapa = l.comp * l.altura;
    // Bound as the first moment of the day; an invalid date is written as null.
    const QVariant data = l.data.isValid() ? QVariant(l.data.startOfDay()) : QVariant();

    LoteGravado gravado;
    // Drawn before the insert because every slab below needs the batch's key.
    gravado.codigo = static_cast<int>(data::proximoValor(tr, "GEN_CONCHAPA_ID"));
    executa(tr,
            "insert into CONCHAPA (CODIGO, ENTRADA, CODPRO, DESCRICAO, CODFOR, FORNECEDOR, DATA, NCHAPA, LOTE, COMP, "
            "ALTURA, QTDE_M2, TOTAL_M2, VL_CUSTO, VL_VENDA, MOEDA) values (:CODIGO, :ENTRADA, :CODPRO, :DESCRICAO, "
            ":CODFOR, :FORNECEDOR, :DATA, :NCHAPA, :LOTE, :COMP, :ALTURA, :QTDE_M2, :TOTAL_M2, :VL_CUSTO, :VL_VENDA, "
            ":MOEDA)",
            {{"CODIGO", gravado.codigo},
             {"ENTRADA", l.entrada},
             {"CODPRO", l.codpro},
             {"DESCRICAO", l.descricao.left(60)},
             {"CODFOR", l.codfor},
             {"FORNECEDOR", l.fornecedor.left(60)},
             {"DATA", data},
             {"NCHAPA", l.nchapas},
             {"LOTE", l.lote.left(20)},
             {"COMP", l.comp},
             {"ALTURA", l.altura},
             {"QTDE_M2", areaChapa},
             {"TOTAL_M2", areaChapa * l.nchapas},
             {"VL_CUSTO", l.custo},
             {"VL_VENDA", l.venda},
             {"MOEDA", moeda.left(10)}});

    // One statement serves all the slabs, with its parameters set again on each pass. STATUS is
    // the literal '0', the free state that deletion and pricing test for.
    Query chapa(&db, &tr);
    chapa.setSql(
        "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_VENDA, CODPRO, CODFOR, "
        "NLOTE, ENTRADA, DATA, MOEDA, STATUS, RETALHO, CAVALETE) values (:CODIGO, :NUMERO, :DESCRICAO, :COMP, "
        ":ALTURA, :QTDE_M2, :VL_CUSTO, :VL_VENDA, :CODPRO, :CODFOR, :NLOTE, :ENTRADA, :DATA, :MOEDA, '0', :RETALHO, "
        ":CAVALETE)");
    for (int i = 0; i < l.nchapas; ++i) {
        const qint64 codigo = data::proximoValor(tr, "GEN_CHAPA_ID");
        // A failure here comes after the batch row, and perhaps some slabs, were inserted; only
        // the caller's rollback makes the message true.
        const QString numero = numeroDaChapa(codigo);
        // A slab without a number could be neither found, labelled nor sold.
        if (numero.isEmpty())
            throw std::runtime_error(
                QStringLiteral("A numeração das chapas chegou ao limite de 9 dígitos (chave %1); nenhuma chapa foi gravada.")
                    .arg(codigo)
                    .toStdString());
        chapa.setParam("CODIGO", codigo);
        chapa.setParam("NUMERO", numero);
        chapa.setParam("DESCRICAO", l.descricao.left(60));
        chapa.setParam("COMP", l.comp);
        chapa.setParam("ALTURA", l.altura);
        chapa.setParam("QTDE_M2", areaChapa);
        chapa.setParam("VL_CUSTO", l.custo);
        chapa.setParam("VL_VENDA", l.venda);
        chapa.setParam("CODPRO", l.codpro);
        chapa.setParam("CODFOR", l.codfor);
        chapa.setParam("NLOTE", l.nlote);
        // On a slab, ENTRADA is the batch's key, not the purchase's as it is on CONCHAPA. doLote
        // relies on this.
        chapa.setParam("ENTRADA", gravado.codigo);
        chapa.setParam("DATA", data);
        chapa.setParam("MOEDA", moeda.left(10));
        // An ordinary slab gets null here, not "0".
        chapa.setParam("RETALHO", l.retalho ? QVariant(QStringLiteral("1")) : QVariant());
        chapa.setParam("CAVALETE", l.cavalete.isEmpty() ? QVariant() : QVariant(l.cavalete.left(30)));
        chapa.execSql();
        gravado.chapas.push_back(codigo);
    }
    return gravado;
}

QString doLote(const QList<int>& lotes, QVariantMap& params)
{
    // An empty "in ()" is not valid SQL; this false condition lets the count give 0 and the delete
    // remove nothing.
    if (lotes.isEmpty()) return QStringLiteral("1 = 0");
    QStringList nomes;
    for (int i = 0; i < lotes.size(); ++i) {
        // Batches 12 and 15 give "ENTRADA in (:L0, :L1)" with L0 = 12 and L1 = 15. Only
        // placeholders enter the SQL text.
        const QString nome = QStringLiteral("L%1").arg(i);
        params.insert(nome, lotes.at(i));
        nomes << ":" + nome;
    }
    return QStringLiteral("ENTRADA in (%1)").arg(nomes.join(QStringLiteral(", ")));
}

QList<int> lotesDaCompra(kit::db::Transaction& tr, int entrada)
{
    QList<int> lotes;
    for (const QString& c :
         data::primeiraColuna(tr, "select CODIGO from CONCHAPA where ENTRADA = :E order by CODIGO", {{"E", entrada}}))
        lotes << c.toInt();
    return lotes;
}

int chapasOcupadasDaCompra(kit::db::Transaction& tr, int entrada)
{
    QVariantMap p;
    const QString daCompra = doLote(lotesDaCompra(tr, entrada), p);
    // Null needs its own test: in SQL, null <> '0' is not true, so such a slab would go uncounted.
    return static_cast<int>(
        escalar(tr, "select count(*) from CHAPA where " + daCompra + " and (STATUS is null or STATUS <> '0')", p));
}

Exclusao excluiCompra(kit::db::Transaction& tr, int entrada, const QVariantMap& cabecalhoLido,
                      const std::vector<QVariantMap>& linhasLidas)
{
    const QVariantMap e{{"E", entrada}};
    const QString ocupada = QStringLiteral("A compra %1 está sendo alterada em outra estação.").arg(entrada);
    // The header first, held from here on and only as the window showed it:
    // every writer of the lines takes it before them.
    if (!data::tomaComoLida(tr, {"ENTRADA", {{"CODIGO", entrada}}, cabecalhoLido, {}, {}, ocupada}))
        return Exclusao::NaoEncontrada;
    // The delete and the count below bind these same values, so both look at the same batches.
    QVariantMap p;
    const QString daCompra = doLote(lotesDaCompra(tr, entrada), p);
    // Only free slabs go, checked in the delete itself; one reserved or sold
    // meanwhile stays, and is found right after.
    executa(tr, "delete from CHAPA where " + daCompra + " and STATUS = '0'", p);
    // No status test here: whatever remains is what the delete passed over. With 5 slabs, 2 of
    // them sold, 3 are deleted and the count gives 2. Those 3 come back only through the caller's
    // rollback.
    if (escalar(tr, "select count(*) from CHAPA where " + daCompra, p) > 0) return Exclusao::ChapasOcupadas;
    executa(tr, "delete from CONCHAPA where ENTRADA = :E", e);
    // Each line as the window loaded it; one left over was added there.
    for (const QVariantMap& linha : linhasLidas)
        data::exclui(tr, {"ENTRADA1", {{"CODIGO", linha.value("CODIGO")}}, linha, "N_ENTRADA = :E", e, ocupada});
    if (data::escreve(tr, "delete from ENTRADA1 where N_ENTRADA = :E", e, ocupada) > 0)
        throw kit::db::RowChangedElsewhere();
    executa(tr, "delete from ENTRADA where CODIGO = :E", e);
    return Exclusao::Excluida;
}

QStringList precificaSemPreco(kit::db::Transaction& tr, const std::vector<SemPreco>& lista)
{
    Query produto(tr.database(), &tr);
    produto.setSql("select CUSTO, VL_VENDA from PRODUTOS where CODIGO = :P");
    Query preco(tr.database(), &tr);
    preco.setSql("update CHAPA set VL_VENDA = :V where CODIGO = :K and STATUS = '0' and VL_VENDA = 0");
    QStringList naoPrecificadas;
    for (const SemPreco& c : lista) {
        produto.close();
        produto.setParam("P", c.codpro);
        produto.open();
        // A slab skipped here is not reported, so an empty result does not mean that every slab
        // got a price.
        if (produto.isEmpty()) continue;
        const double custo = produto.fieldByName("CUSTO").asDouble();
        // Cost 80 and sale price 120 give 80; cost 0 gives 120.
        preco.setParam("V", custo > 0 ? custo : produto.fieldByName("VL_VENDA").asDouble());
        preco.setParam("K", c.codigo);
        try {
            preco.execSql();
            // Zero rows means the slab no longer met the condition, so it falls through to the
            // list below, as a conflict does.
            if (preco.rowsAffected() == 1) continue;
        } catch (const kit::db::Error& e) {
            // Held by another workstation's open transaction: that one's
            // change wins; the failed statement undid only itself.
            if (!e.isUpdateConflict()) throw;
        }
        naoPrecificadas << c.numero;
    }
    return naoPrecificadas;
}

QStringList transfereCavalete(kit::db::Transaction& tr, const QString& destino, const std::vector<NoCavalete>& chapas)
{
    Query move(tr.database(), &tr);
    // "is not distinct from" treats two nulls as equal; with "=", a slab shown with no trestle
    // would never match and could not be moved.
    move.setSql(
        "update CHAPA set CAVALETE = :CAVALETE where CODIGO = :CODIGO and CAVALETE is not distinct from :ANTES "
        "and STATUS is not distinct from :STATUS");
    QStringList naoMovidas;
    for (const NoCavalete& c : chapas) {
        move.setParam("CAVALETE", destino);
        move.setParam("CODIGO", c.codigo);
        move.setParam("ANTES", c.cavalete);
        move.setParam("STATUS", c.status);
        try {
            move.execSql();
            if (move.rowsAffected() == 1) continue;
        } catch (const kit::db::Error& e) {
            if (!e.isUpdateConflict()) throw;
        }
        // The loop goes on after a miss so the caller gets the full list; slabs already moved stay
        // so in the transaction until it rolls back.
        naoMovidas << c.numero;
    }
    return naoMovidas;
}

}  // namespace chapas
