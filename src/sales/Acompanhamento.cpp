/*
 * Builds, reads and extends the follow-up text of a document in BOLETIM. The caller formats a note
 * with notaAcompanhamento and passes it to acrescentaAcompanhamento, which stores it and reads the
 * whole text back through textoAcompanhamento, in the same transaction.
 */
#include "sales/Acompanhamento.h"

#include "data/Comandos.h"
#include "kit/text/Text.h"

namespace sales {

// The leading " - " also separates the note from the one before, as notes are joined with nothing
// in between.
QString notaAcompanhamento(const QString& usuario, const QDateTime& momento, const QString& texto)
{
    return QStringLiteral(" - ") + usuario + QStringLiteral(" - ") + kit::text::formatDate(momento.date()) +
           QStringLiteral(" hr: ") + kit::text::formatTime(momento.time()) + QStringLiteral(" - ") + texto +
           QStringLiteral(".");
}

QString textoAcompanhamento(kit::db::Transaction& tr, int pedido)
{
    // Two workstations writing a document's first note at the same moment
    // leave two rows; the text shows both, the first one written first.
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select TEXTO from BOLETIM where PEDIDO = :P and CPD = :CPD order by CODIGO");
    q.setParam("P", pedido);
    q.setParam("CPD", kCpdAcompanhamento);
    q.open();
    QString texto;
    for (q.first(); !q.eof(); q.next()) texto += q.field(0).asString();
    return texto;
}

QString acrescentaAcompanhamento(kit::db::Transaction& tr, int pedido, const QString& nota)
{
    // The notes go on growing the first row.
    const qint64 codigo = data::escalar(
        tr, "select min(CODIGO) from BOLETIM where PEDIDO = :P and CPD = :CPD",
        {{"P", pedido}, {"CPD", kCpdAcompanhamento}});
    // The coalesce is needed because null joined to text is null in SQL, which would lose the
    // note. If the update does not change exactly one row, for instance because the row has gone
    // since it was looked up, the note goes into a new row below.
    if (codigo != 0 &&
        data::executa(tr, "update BOLETIM set TEXTO = coalesce(TEXTO, '') || :TEXTO where CODIGO = :C",
                      {{"TEXTO", nota}, {"C", codigo}}) == 1)
        return textoAcompanhamento(tr, pedido);
    const qint64 novo = data::escalar(tr, "select gen_id(GEN_BOLETIM_ID, 1) from RDB$DATABASE", {});
    data::executa(tr, "insert into BOLETIM (CODIGO, PEDIDO, TEXTO, CPD) values (:C, :P, :TEXTO, :CPD)",
                  {{"C", novo}, {"P", pedido}, {"TEXTO", nota}, {"CPD", kCpdAcompanhamento}});
    return textoAcompanhamento(tr, pedido);
}

}  // namespace sales
