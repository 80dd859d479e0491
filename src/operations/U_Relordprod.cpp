/*
 * Prints production orders with their items as a master and detail list, for a selection and a
 * title given by the caller. Ordens runs one joined query and folds its consecutive rows into one
 * Ordem at a time; the order band reads its fields from there. Just before an order's band prints,
 * its items are copied into itens_, which feeds the band below it. Rows are read as the report
 * advances, so the caller's transaction has to stay open until imprime returns.
 */
#include "operations/U_Relordprod.h"

#include "data/Sessao.h"
#include "kit/report/QueryDataset.h"
#include "kit/text/Text.h"
#include "orders/FiltrosPesquisa.h"
#include "printouts/Moldura.h"

#include <QDate>

#include <stdexcept>
#include <tuple>
#include <vector>

using kit::report::Band;
using kit::text::formatDate;

TF_Relordprod* F_Relordprod = nullptr;

namespace {
constexpr double kLargura = 190;
}  // namespace

namespace relordprod {

struct Item {
    int ordem = 0;   // the item's N_VENDA: the production order's key
    QString descricao, oe;
};

// One printed order. codigo ties it to its items, while venda is the number shown in the "Pedido"
// column.
struct Ordem {
    qint64 codigo = 0;
    int venda = 0;
    QString descricao;
    QDate producao, data, previsao;
    std::vector<Item> itens;
};

// The orders of a selection, each with its items, from one statement
// walked once: an order's rows (one per item, or one without items) come
// together, so only the order being printed and the one before it are held.
class Ordens : public kit::report::LinhasLidas<Ordem> {
public:
    Ordens(kit::db::Transaction& tr, const Selecao& s) : LinhasLidas(tr, kit::report::LeituraDaLinha::LinhasSeguidas)
    {
        QStringList ordem;
        // Both tables have CODIGO, N_VENDA and DESCRICAO, so the caller's plain column names need
        // the prefix. "DATA, N_VENDA" becomes "M.DATA, M.N_VENDA"; an empty text adds nothing.
        for (const QString& coluna : s.ordem.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ordem << QStringLiteral("M.") + coluna.trimmed();
        // M.CODIGO keeps an order's rows together. Without it, two orders with the same date could
        // alternate, and le would cut each into several pieces. The item columns then set the
        // order of the items.
        ordem << QStringLiteral("M.CODIGO, I.SEQUENCIA, I.CODIGO");
        kit::db::Query& q = consulta();
        // The conditions sit in the inner SELECT, where unprefixed names can mean MOVIPRO alone.
        // The left join keeps an order without items as one row with null I_ columns. Both marks
        // are filled by one arg call, so a "%2" inside a condition would not be replaced.
        q.setSql(QStringLiteral("SELECT M.CODIGO, M.N_VENDA, M.DESCRICAO, M.DATA_PRODUCAO, M.DATA, M.DATA_PREVISAO, "
                                "I.CODIGO AS I_CODIGO, I.N_VENDA AS I_ORDEM, I.DESCRICAO AS I_DESCRICAO, I.OE AS I_OE "
                                "FROM (SELECT CODIGO, N_VENDA, DESCRICAO, DATA_PRODUCAO, DATA, DATA_PREVISAO FROM MOVIPRO%1) M "
                                "LEFT JOIN MOVIPRO1 I ON I.N_VENDA = M.CODIGO ORDER BY %2")
                     .arg(orders::onde(s.condicoes), ordem.join(QStringLiteral(", "))));
        for (auto it = s.params.begin(); it != s.params.end(); ++it) q.setParam(it.key(), it.value());
    }

private:
    // The order the query stands on, with its items; leaves the query on
    // the next order's first row.
    Ordem le(kit::db::Query& q) override
    {
        // The order's own columns are copied first, because the loop below moves the query off
        // this row.
        Ordem o{q.fieldByName("CODIGO").asInteger(),
                q.fieldByName("N_VENDA").asInt(),
                q.fieldByName("DESCRICAO").asString(),
                q.fieldByName("DATA_PRODUCAO").asDate(),
                q.fieldByName("DATA").asDate(),
                q.fieldByName("DATA_PREVISAO").asDate(),
                {}};
        // The first row already carries the first item, so next comes after the reading. Rows (7,
        // a), (7, b), (8, null) give order 7 with two items; the next call gives order 8 with
        // none, since a null I_CODIGO adds nothing.
        for (; !q.eof() && q.fieldByName("CODIGO").asInteger() == o.codigo; q.next())
            if (!q.fieldByName("I_CODIGO").isNull())
                o.itens.push_back({q.fieldByName("I_ORDEM").asInt(), q.fieldByName("I_DESCRICAO").asString(),
                                   q.fieldByName("I_OE").asString()});
        return o;
    }

    // Dates leave as formatted text, ready to print. A field name not listed here throws, so a
    // misspelt name in the layout shows up at once instead of printing blank.
    QVariant read(const QString& field, bool) const override
    {
        const Ordem& o = atual();
        if (field == QLatin1String("N_VENDA")) return o.venda;
        if (field == QLatin1String("DESCRICAO")) return o.descricao;
        if (field == QLatin1String("DATA_PRODUCAO")) return formatDate(o.producao);
        if (field == QLatin1String("DATA")) return formatDate(o.data);
        if (field == QLatin1String("DATA_PREVISAO")) return formatDate(o.previsao);
        throw std::invalid_argument("no field " + field.toStdString());
    }
};

void imprime(QWidget* owner, kit::db::Transaction& tr, const QString& titulo, const Selecao& selecao)
{
    // The report lives on the stack and its query uses the caller's transaction, which is neither
    // committed nor rolled back here.
    TF_Relordprod rel(owner, tr, titulo, selecao);
    kit::report::previewAs(rel, F_Relordprod, printouts::opcoesPreview(rel.QuickRep1.title));
}

}  // namespace relordprod

TF_Relordprod::TF_Relordprod(QWidget* owner, kit::db::Transaction& tr, const QString& titulo,
                             const relordprod::Selecao& selecao)
    : QObject(owner), ordens_(std::make_unique<relordprod::Ordens>(tr, selecao)), itens_({"ORDEM", "DESCRICAO", "OE"})
{
    QuickRep1.title = QStringLiteral("Relação de Ordens de Entrega");

    Band& cab = QuickRep1.addPageHeader(20);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}, data::sessao().campoEmpresa("NOME")).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 6, 190, 6}, titulo).font = kit::report::reportFont(12, true);
    // Headings with their x and width; the data fields below repeat these figures, so the two
    // lists have to change together.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbPedido", "Pedido", 0, 20},          {"lbCliente", "Cliente", 21, 90},
                   {"lbEnvio", "Data Envio", 112, 25},     {"lbData", "Data Pedido", 138, 25},
                   {"lbPrevisao", "Prev. Entrega", 164, 26}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 14, c.w, 5}, QString::fromUtf8(c.texto));
    cab.addLine("lnCab", {0, 19.5, kLargura, 19.5});

    // The report gets a plain pointer; ordens_ keeps ownership and must last as long as the report
    // uses it.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(ordens_.get(), 5);
    Band& linha = detalhe.band();
    for (const auto& [nome, campo, x, w] :
         {std::tuple{"qrPedido", "N_VENDA", 0.0, 20.0}, std::tuple{"qrCliente", "DESCRICAO", 21.0, 90.0},
          std::tuple{"qrEnvio", "DATA_PRODUCAO", 112.0, 25.0}, std::tuple{"qrData", "DATA", 138.0, 25.0},
          std::tuple{"qrPrevisao", "DATA_PREVISAO", 164.0, 26.0}})
        linha.addDataField(nome, {x, 0.5, w, 4.5}, ordens_.get(), campo).font = kit::report::reportFont(9, true);

    // The items under an order are that order's alone: filled as it prints.
    linha.beforePrint = [this](Band&, bool&) {
        // Runs before the item band reads itens_. Without the clear, the items of earlier orders
        // would print again under this one.
        itens_.clear();
        for (const relordprod::Item& it : ordens_->atual().itens) itens_.append({it.ordem, it.descricao, it.oe});
    };

    // Nested in the order's section, so its rows follow their order's line; the fields start at 10
    // to set them in from the order's.
    Band& item = detalhe.addSubDetail(&itens_, 4.5).band();
    item.addDataField("qrItemOrdem", {10, 0, 20, 4.5}, &itens_, "ORDEM");
    item.addDataField("qrItemDescricao", {31, 0, 140, 4.5}, &itens_, "DESCRICAO");
    item.addDataField("qrItemOe", {172, 0, 18, 4.5}, &itens_, "OE");

    Band& resumo = QuickRep1.addSummary(3);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
}

// Defaulted here because destroying ordens_ needs the full definition of Ordens, which this file
// holds.
TF_Relordprod::~TF_Relordprod() = default;
