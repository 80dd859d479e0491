#include "operations/U_Relordprod.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <tuple>

using kit::report::Band;
using kit::text::formatDate;

TF_Relordprod* F_Relordprod = nullptr;

namespace {
constexpr double kLargura = 190;
}  // namespace

namespace relordprod {

Lista leLista(kit::db::Transaction& tr, const QString& titulo, const std::vector<qint64>& codigos)
{
    Lista l;
    l.titulo = titulo;
    kit::db::Query q(tr.database(), &tr);
    kit::db::Query i(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CODIGO, N_VENDA, DESCRICAO, DATA_PRODUCAO, DATA, DATA_PREVISAO FROM MOVIPRO WHERE CODIGO = :C"));
    i.setSql(QStringLiteral("SELECT N_VENDA, DESCRICAO, OE FROM MOVIPRO1 WHERE N_VENDA = :C ORDER BY SEQUENCIA, CODIGO"));
    for (qint64 c : codigos) {
        q.close();
        q.setParam("C", c);
        q.open();
        if (q.isEmpty()) continue;
        Ordem o{c,
                q.fieldByName("N_VENDA").asInt(),
                q.fieldByName("DESCRICAO").asString(),
                q.fieldByName("DATA_PRODUCAO").asDate(),
                q.fieldByName("DATA").asDate(),
                q.fieldByName("DATA_PREVISAO").asDate(),
                {}};
        i.close();
        i.setParam("C", c);
        i.open();
        for (i.first(); !i.eof(); i.next())
            o.itens.push_back({i.fieldByName("N_VENDA").asInteger(), i.fieldByName("DESCRICAO").asString(),
                               i.fieldByName("OE").asString()});
        l.ordens.push_back(std::move(o));
    }
    return l;
}

void imprime(QWidget* owner, const Lista& lista)
{
    TF_Relordprod rel(owner, lista);
    kit::report::previewAs(rel, F_Relordprod, printouts::opcoesPreview(rel.QuickRep1.title));
}

}  // namespace relordprod

TF_Relordprod::TF_Relordprod(QWidget* owner, relordprod::Lista lista)
    : QObject(owner), lista_(std::move(lista)),
      ordens_({"I", "N_VENDA", "DESCRICAO", "DATA_PRODUCAO", "DATA", "DATA_PREVISAO"}),
      itens_({"ORDEM", "DESCRICAO", "OE"})
{
    int n = 0;
    for (const relordprod::Ordem& o : lista_.ordens)
        ordens_.append({n++, o.venda, o.descricao, formatDate(o.producao), formatDate(o.data), formatDate(o.previsao)});
    QuickRep1.title = QStringLiteral("Relação de Ordens de Entrega");

    Band& cab = QuickRep1.addPageHeader(20);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}, data::sessao().campoEmpresa("NOME")).font = kit::report::reportFont(10, true);
    cab.addLabel("lbTitulo", {0, 6, 190, 6}, lista_.titulo).font = kit::report::reportFont(12, true);
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"lbPedido", "Pedido", 0, 20},          {"lbCliente", "Cliente", 21, 90},
                   {"lbEnvio", "Data Envio", 112, 25},     {"lbData", "Data Pedido", 138, 25},
                   {"lbPrevisao", "Prev. Entrega", 164, 26}};
    for (const auto& c : colunas) cab.addLabel(c.nome, {c.x, 14, c.w, 5}, QString::fromUtf8(c.texto));
    cab.addLine("lnCab", {0, 19.5, kLargura, 19.5});

    kit::report::DataSection& detalhe = QuickRep1.setDetail(&ordens_, 5);
    Band& linha = detalhe.band();
    for (const auto& [nome, campo, x, w] :
         {std::tuple{"qrPedido", "N_VENDA", 0.0, 20.0}, std::tuple{"qrCliente", "DESCRICAO", 21.0, 90.0},
          std::tuple{"qrEnvio", "DATA_PRODUCAO", 112.0, 25.0}, std::tuple{"qrData", "DATA", 138.0, 25.0},
          std::tuple{"qrPrevisao", "DATA_PREVISAO", 164.0, 26.0}})
        linha.addDataField(nome, {x, 0.5, w, 4.5}, &ordens_, campo).font = kit::report::reportFont(9, true);

    // The items under an order are that order's alone: filled as it prints,
    // so that a long list lays out in time proportional to its pages.
    linha.beforePrint = [this](Band&, bool&) {
        itens_.clear();
        const int i = ordens_.value("I").toInt();
        if (i >= 0 && i < static_cast<int>(lista_.ordens.size()))
            for (const relordprod::Item& it : lista_.ordens[static_cast<size_t>(i)].itens)
                itens_.append({it.ordem, it.descricao, it.oe});
    };

    Band& item = detalhe.addSubDetail(&itens_, 4.5).band();
    item.addDataField("qrItemOrdem", {10, 0, 20, 4.5}, &itens_, "ORDEM");
    item.addDataField("qrItemDescricao", {31, 0, 140, 4.5}, &itens_, "DESCRICAO");
    item.addDataField("qrItemOe", {172, 0, 18, 4.5}, &itens_, "OE");

    Band& resumo = QuickRep1.addSummary(3);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
}
