#include "finance/pagar/Despesas.h"

#include "data/Comandos.h"
#include "forms/Relatorio.h"

#include <algorithm>
#include <map>

namespace despesas {

namespace {

QVariant inteiro(const QString& s)
{
    bool ok = false;
    const qint64 n = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

QString coluna(Base b)
{
    switch (b) {
    case Base::Lancamento: return QStringLiteral("DTLAN");
    case Base::Pagamento: return QStringLiteral("DTPAG");
    default: return QStringLiteral("PRED");
    }
}

QString texto(kit::db::Query& q, const char* c) { return q.fieldByName(c).asString(); }
QDate data(kit::db::Query& q, const char* c) { return q.fieldByName(c).asDateTime().date(); }

// The chart the groups come from: every expense account, or the one.
std::map<QString, QString> planoDasContas(kit::db::Transaction& tr, const Opcoes& o)
{
    std::map<QString, QString> plano;
    kit::db::Query q(tr.database(), &tr);
    q.setSql(o.plcon ? QStringLiteral("SELECT PLCON, DESCRI FROM TABDES WHERE PLCON = :P")
                     : QStringLiteral("SELECT PLCON, DESCRI FROM TABDES"));
    if (o.plcon) q.setParam("P", *o.plcon);
    for (q.open(); !q.eof(); q.next()) plano.emplace(texto(q, "PLCON"), texto(q, "DESCRI"));
    return plano;
}

bool porFornecedor(const Opcoes& o) { return o.fornecedor.has_value() && !o.caixa; }

// The rows of the period: the cash-book movements, or the titles by the
// chosen date, status, supplier or form.
void preparaLista(kit::db::Query& q, const Opcoes& o)
{
    if (o.caixa) {
        q.setSql(QStringLiteral("SELECT * FROM CAIXA WHERE DTLAN >= :DE AND DTLAN <= :ATE") +
                 (o.plcon ? QStringLiteral(" AND PLCON = :P") : QString()) + QStringLiteral(" ORDER BY CODIGO"));
    } else {
        QString sql;
        QString p = coluna(o.base);
        QString estado;
        switch (o.situacao) {
        case Situacao::APagar: estado = QStringLiteral(" AND PC <> '1'"); break;
        case Situacao::Pagas:
            // Paid titles go by their payment date, whichever date was chosen.
            p = QStringLiteral("DTPAG");
            if (o.plcon) estado = QStringLiteral(" AND PC = '1'");
            break;
        default: break;
        }
        sql = QStringLiteral("SELECT * FROM CONTASP WHERE %1 >= :DE AND %1 <= :ATE").arg(p) + estado;
        if (o.plcon) sql += QStringLiteral(" AND PLCON = :P");
        if (porFornecedor(o)) sql += QStringLiteral(" AND CODFOR = :F");
        else if (o.forma) sql += QStringLiteral(" AND PLCONH = :FORMA");
        q.setSql(sql + QStringLiteral(" ORDER BY CODIGO"));
        if (porFornecedor(o)) q.setParam("F", QString::number(*o.fornecedor));
        else if (o.forma) q.setParam("FORMA", *o.forma);
    }
    q.setParam("DE", QDateTime(o.de, QTime(0, 0)));
    // The whole last day, also for rows written with a time of day.
    q.setParam("ATE", QDateTime(o.ate, QTime(23, 59, 59, 999)));
    if (o.plcon) q.setParam("P", *o.plcon);
}

// The item of the current row; `fornecedor` reads a title's supplier name.
Item item(kit::db::Query& q, const Opcoes& o, kit::db::Query& fornecedor)
{
    Item it;
    it.codigo = q.fieldByName("CODIGO").asInteger();
    it.plcon = texto(q, "PLCON");
    it.cVenda = inteiro(it.plcon);
    it.dtlan = data(q, "DTLAN");
    if (o.caixa) {
        const double credi = q.fieldByName("CREDI").asDouble();
        it.devido = it.pago = credi > 0 ? -credi : q.fieldByName("DEBIT").asDouble();
        it.dtven = it.dtpgto = it.dtlan;
        it.hist1 = texto(q, "HIST1").left(40);
        return it;
    }
    it.cCliente = inteiro(texto(q, "CODFOR"));
    it.dtven = data(q, "PRED");
    it.dtpgto = data(q, "DTPAG");
    it.devido = q.fieldByName("DEBIT").asDouble();
    it.pago = q.fieldByName("CREDI").asDouble();
    it.hist1 = (texto(q, "NUMD") + QStringLiteral(" - ") + texto(q, "HIST1")).left(40);
    const QString forma = texto(q, "PLCONH");
    it.tipo = forma == QLatin1String("NORMAL") ? QStringLiteral("N")
              : forma == QLatin1String("ESPECIAL") ? QStringLiteral("E") : QString();
    if (it.cCliente.isValid()) {
        fornecedor.close();
        fornecedor.setParam("C", it.cCliente);
        fornecedor.open();
        if (!fornecedor.eof()) it.fornec = texto(fornecedor, "RAZAO");
    }
    return it;
}

}  // namespace

Dados reune(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso)
{
    Dados d;
    const std::map<QString, QString> plano = planoDasContas(tr, o);
    std::map<QString, bool> comGrupo;
    kit::db::Query q(tr.database(), &tr);
    preparaLista(q, o);
    kit::db::Query fornecedor(tr.database(), &tr);
    fornecedor.setSql(QStringLiteral("SELECT RAZAO FROM FORNECEDORES WHERE CODIGO = :C"));
    q.open();
    if (progresso) progresso->inicia(q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        if (progresso) progresso->passo();
        const Item it = item(q, o, fornecedor);
        const auto conta = plano.find(it.plcon);
        if (conta != plano.end() && !comGrupo[it.plcon]) {
            comGrupo[it.plcon] = true;
            d.grupos.push_back({conta->first, conta->second});
        }
        d.itens.push_back(it);
    }
    std::stable_sort(d.itens.begin(), d.itens.end(), [](const Item& a, const Item& b) { return a.dtven < b.dtven; });
    std::sort(d.grupos.begin(), d.grupos.end(), [](const Grupo& a, const Grupo& b) { return a.plcon < b.plcon; });
    return d;
}

void grava(kit::db::Transaction& tr, int usuario, const Dados& d)
{
    relatorio::limpaTrabalho(tr, {"X_CARTA", "X_RECTEMP"}, usuario);
    for (const Grupo& g : d.grupos)
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_CARTA (COD, CODCLI, NOME, USUARIO) VALUES (GEN_ID(GEN_X_CARTA_ID, 1), "
                                     ":C, :N, :U)"),
                      {{"C", g.plcon}, {"N", g.descri.left(40)}, {"U", usuario}});
    const auto dataOuNulo = [](const QDate& x) { return x.isValid() ? QVariant(QDateTime(x, QTime())) : QVariant(); };
    for (const Item& it : d.itens)
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, VALOR_PA, "
                                     "VALOR_PG, DTPGTO, HIST1, FORNEC, TIPO, USUARIO) VALUES (GEN_ID(GEN_X_RECTEMP_ID, 1), "
                                     ":CODIGO, :CV, :CC, :DTLAN, :DTVEN, :PA, :PG, :DTPGTO, :H, :F, :T, :U)"),
                      {{"CODIGO", it.codigo},
                       {"CV", it.cVenda.isValid() ? it.cVenda : QVariant()},
                       {"CC", it.cCliente.isValid() ? it.cCliente : QVariant()},
                       {"DTLAN", dataOuNulo(it.dtlan)},
                       {"DTVEN", dataOuNulo(it.dtven)},
                       {"PA", it.devido},
                       {"PG", it.pago},
                       {"DTPGTO", dataOuNulo(it.dtpgto)},
                       {"H", it.hist1.isEmpty() ? QVariant() : QVariant(it.hist1)},
                       {"F", it.fornec.isEmpty() ? QVariant() : QVariant(it.fornec)},
                       {"T", it.tipo.isEmpty() ? QVariant() : QVariant(it.tipo)},
                       {"U", usuario}});
}

QString titulo1(const Opcoes& o)
{
    if (o.fornecedor && !o.caixa) return QStringLiteral("RELATÓRIO DE CONTAS A PAGAS E A PAGAR");
    switch (o.base) {
    case Base::Lancamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE LANÇAMENTO");
    case Base::Pagamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE PAGAMENTO");
    default: return QStringLiteral("RELATÓRIO POR PERÍODO DE VENCIMENTO");
    }
}

QString titulo2(const Opcoes& o)
{
    // With no status chosen every title is listed: the heading of "Todas".
    const Situacao s = o.situacao == Situacao::Nenhuma ? Situacao::Todas : o.situacao;
    if (o.fornecedor && !o.caixa) {
        const QString inicio = s == Situacao::APagar ? QStringLiteral("RELAÇÃO DE CONTAS A PAGAR DO FORNECEDOR ")
                               : s == Situacao::Pagas ? QStringLiteral("RELAÇÃO DE CONTAS PAGAS DO FORNECEDOR ")
                                                      : QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR DO FORNECEDOR ");
        return inicio + o.razaoFornecedor;
    }
    const bool uma = o.plcon.has_value();
    QString t;
    switch (o.base) {
    case Base::Vencimento:
        if (s == Situacao::APagar) t = uma ? "RELAÇÃO DAS CONTAS A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = uma ? "RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = uma ? "RELAÇÃO DAS CONTA PAGAS E A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    case Base::Lancamento:
        if (s == Situacao::APagar) t = uma ? "RELAÇÃO DAS CONTA A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = uma ? "RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = "RELAÇÃO DE TODAS A CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    case Base::Pagamento:
        if (s == Situacao::APagar) t = "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    }
    return t + o.de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Até ") + o.ate.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace despesas
