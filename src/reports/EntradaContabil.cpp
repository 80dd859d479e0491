#include "reports/EntradaContabil.h"

#include <cmath>
#include <unordered_map>

namespace reports {

namespace {

// The movement's moment is read as its parts: reading the timestamp column
// itself makes a local date and time of every line, and each such value
// consults the system's time zone, which costs more than the rest of the
// line. The lines of a period share few moments; each is made once here.
const QString kMomento = QStringLiteral(
    "EXTRACT(YEAR FROM l.DATA_MOVIMENTO) as ANO, EXTRACT(MONTH FROM l.DATA_MOVIMENTO) as MES, "
    "EXTRACT(DAY FROM l.DATA_MOVIMENTO) as DIA, EXTRACT(HOUR FROM l.DATA_MOVIMENTO) as HORA, "
    "EXTRACT(MINUTE FROM l.DATA_MOVIMENTO) as MINUTO, EXTRACT(SECOND FROM l.DATA_MOVIMENTO) as SEGUNDO");

class Momentos {
public:
    explicit Momentos(kit::db::Query& q)
        : ano_(q.fieldByName("ANO")),
          mes_(q.fieldByName("MES")),
          dia_(q.fieldByName("DIA")),
          hora_(q.fieldByName("HORA")),
          minuto_(q.fieldByName("MINUTO")),
          segundo_(q.fieldByName("SEGUNDO"))
    {
    }

    // The current row's moment, to the millisecond as the column reads.
    QDateTime atual()
    {
        if (ano_.isNull()) return {};
        // The server keeps tenths of a millisecond.
        const qint64 decimos = std::llround(segundo_.asDouble() * 10000);
        const qint64 chave =
            ((((ano_.asInteger() * 16 + mes_.asInteger()) * 32 + dia_.asInteger()) * 32 + hora_.asInteger()) * 64 +
             minuto_.asInteger()) * 1000000 + decimos;
        auto it = feitos_.find(chave);
        if (it == feitos_.end()) {
            const QDate d(static_cast<int>(ano_.asInteger()), static_cast<int>(mes_.asInteger()),
                          static_cast<int>(dia_.asInteger()));
            const QTime t(static_cast<int>(hora_.asInteger()), static_cast<int>(minuto_.asInteger()));
            it = feitos_.emplace(chave, QDateTime(d, t.addMSecs(static_cast<int>(decimos / 10)))).first;
        }
        return it->second;
    }

private:
    kit::db::Field &ano_, &mes_, &dia_, &hora_, &minuto_, &segundo_;
    std::unordered_map<qint64, QDateTime> feitos_;
};

}  // namespace

std::vector<LinhaDeEntrada> reuneEntradas(kit::db::Transaction& tr, const OpcoesEntrada& o)
{
    // Each line meets its own header or none: a line whose header is gone
    // never shows another invoice's data.
    QString sql = QStringLiteral("select ") + kMomento +
                  QStringLiteral(", l.COD_PRO, l.PRODUTO, l.VALOR, l.QTDE, "
                                 "e.CODIGO as CABECALHO, e.VLICMS, e.N_NOTA, e.CFOP, e.FORNECEDOR "
                                 "from ENTRADA1 l left join ENTRADA e on e.CODIGO = l.N_ENTRADA "
                                 "where l.DATA_MOVIMENTO >= :DE and l.DATA_MOVIMENTO < :ATE");
    if (o.soProduto) sql += QStringLiteral(" and l.COD_PRO = :P");
    sql += QStringLiteral(" order by l.DATA_MOVIMENTO, l.CODIGO");
    kit::db::Query q(tr.database(), &tr);
    q.setSql(sql);
    q.setParam("DE", o.de.startOfDay());
    q.setParam("ATE", o.ate.addDays(1).startOfDay());
    if (o.soProduto) q.setParam("P", *o.soProduto);
    // Walked once: only the lines gathered stay in memory, not the rows too.
    q.setUnidirectional(true);
    q.open();
    Momentos momentos(q);
    kit::db::Field &codPro = q.fieldByName("COD_PRO"), &produto = q.fieldByName("PRODUTO"),
                   &valor = q.fieldByName("VALOR"), &qtde = q.fieldByName("QTDE"),
                   &cabecalho = q.fieldByName("CABECALHO"), &icms = q.fieldByName("VLICMS"),
                   &nota = q.fieldByName("N_NOTA"), &cfop = q.fieldByName("CFOP"),
                   &fornecedor = q.fieldByName("FORNECEDOR");
    std::vector<LinhaDeEntrada> r;
    for (q.first(); !q.eof(); q.next()) {
        LinhaDeEntrada& l = r.emplace_back();
        l.data = momentos.atual();
        l.codPro = codPro.asInt();
        l.produto = produto.asString();
        l.valor = valor.asDouble();
        l.qtde = qtde.asDouble();
        l.temCabecalho = !cabecalho.isNull();
        if (l.temCabecalho) {
            if (!icms.isNull()) l.icms = icms.asDouble();
            l.nota = nota.asString();
            l.cfop = cfop.asString();
            l.fornecedor = fornecedor.asString();
        }
    }
    return r;
}

}  // namespace reports
