/*
 * Lays out the full analysis of one job: seven lists, each with its total, followed by a summary
 * of the result. The constructor copies the data and fills one dataset per list, then lista()
 * builds every list the same way from a table of columns. Totals are not added up here but taken
 * from the data received, and the closing figures come from resultadoDaObra. Bands and callbacks
 * refer to the datasets and to this object, so it has to live as long as its report is in use.
 */
#include "reports/U_Relobra1.h"

#include "kit/text/Text.h"

#include <QWidget>

#include <functional>

using kit::report::Band;
using kit::report::MemoryDataset;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;   // A4 less the margins
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
const QString kValor = QStringLiteral("##########,0.00");

// An invalid date becomes a null value and not a date, and the time of day is dropped.
QVariant quando(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }

// A column of a list: its heading, the dataset field it prints, where, and
// the pattern of an amount (empty: a text).
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    QString mascara;
};

// One list: heading (and its columns) before the rows, "Total do Item:"
// after them; an empty list prints one line of empty texts and zero amounts.
void lista(kit::report::DataSection& detalhe, MemoryDataset& ds, const QString& nome, const QString& titulo,
           const std::vector<Coluna>& colunas, const QString& mascaraTotal, std::function<double()> total)
{
    if (ds.rowCount() == 0) {
        // The filler row is built in the dataset's own field order. A field gets 0.0 only when
        // some column prints it with a pattern: for the materials taken out, QTDE and VALOR become
        // zero while DATA, NUMERO and PRODUTO stay null. Having this one row lets the list go
        // through the same heading, row and footer as a filled one.
        QVariantList vazia;
        for (const QString& f : ds.fields()) {
            bool valor = false;
            for (const Coluna& c : colunas)
                if (f == QLatin1String(c.campo) && !c.mascara.isEmpty()) valor = true;
            vazia << (valor ? QVariant(0.0) : QVariant());
        }
        ds.append(vazia);
    }
    kit::report::DataSection& s = detalhe.addSubDetail(&ds, 5);
    // The group key is a constant, so it never changes between rows and the whole list forms a
    // single group, with one closing total after the last row.
    kit::report::Group& g = s.addGroup([] { return QVariant(1); }, 13);
    Band& cab = g.header();
    cab.addLabel("lbTitulo" + nome, {0, 2, 150, 5}, titulo).font = kit::report::reportFont(9, true);
    for (const Coluna& c : colunas) {
        // Control names are made of the list's name and the field's, such as "lbRtVALOR", since
        // the lists share field names and would otherwise repeat them.
        auto& l = cab.addLabel(QStringLiteral("lb%1%2").arg(nome, c.campo), {c.x, 8, c.largura, 4}, c.titulo);
        // A pattern marks the column as an amount, so its heading is aligned right like the
        // figures below it.
        if (!c.mascara.isEmpty()) l.alignment = kDireita;
    }
    cab.addLine("ln" + nome, {0, 12.5, kLargura, 12.5});
    Band& linha = s.band();
    for (const Coluna& c : colunas) {
        auto& f = linha.addDataField(QStringLiteral("qr%1%2").arg(nome, c.campo), {c.x, 0.5, c.largura, 4}, &ds,
                                     c.campo, c.mascara);
        if (!c.mascara.isEmpty()) f.alignment = kDireita;
    }
    Band& rodape = g.addFooter(6);
    rodape.addLabel("lbTotal" + nome, {120, 1, 30, 4}, "Total do Item:");
    // The total ends at 150 + 40 = 190, the right edge of the page width. The last column of each
    // list also ends there (160 + 30, 166 + 24 or 162 + 28), which keeps the total under the
    // amounts; a new list should keep to this.
    rodape.addLabel("qrTotal" + nome, {150, 1, 40, 4}).alignment = kDireita;
    // Name, pattern and function are captured by value because the callback runs while the report
    // prints, long after lista() has returned. The label name must match the one added just above.
    rodape.beforePrint = [nome, mascaraTotal, total](Band& b, bool&) {
        b.label("qrTotal" + nome).text = formatFloat(mascaraTotal, total());
    };
}

}  // namespace

TF_Relobra1::TF_Relobra1(const reports::DadosObra& dados, QWidget* owner)
    : QObject(owner), dados_(dados), saidas_({"DATA", "NUMERO", "PRODUTO", "QTDE", "VALOR"}),
      compras_({"DATA", "NUMERO", "PRODUTO", "QTDE", "VALOR", "TOTAL"}),
      receber_({"DATA", "NOME", "VALOR", "PAGO", "DATA_PGTO", "SALDO"}),
      pagar_({"DATA", "NOME", "VALOR", "PAGO", "DATA_PGTO", "SALDO"}),
      colocacoes_({"DATA", "NOME", "QTDE", "VALOR"}), comissoes_({"DATA", "CLIENTE", "NOME", "VALOR"}),
      rt_({"DATA", "CLIENTE", "NOME", "VALOR"})
{
    // In all these loops the values go in by position, following the field names in the
    // initializer list, so a field added there needs its value at the same place here.
    for (const auto& s : dados_.saidas) saidas_.append({quando(s.data), s.nSaida, s.produto, s.qtde, s.valor});
    for (const auto& c : dados_.compras)
        compras_.append({quando(c.data), c.nEntrada, c.produto, c.qtde, c.valor, c.total});
    // Receivables and payables share one set of fields: NOME is the client here and the supplier
    // below, PAGO the amount received or paid, and SALDO what is still open.
    for (const auto& r : dados_.receber)
        receber_.append({quando(r.vencimento), r.cliente, r.valor, r.recebido, quando(r.recebimento), r.aReceber});
    for (const auto& p : dados_.pagar)
        pagar_.append({quando(p.vencimento), p.fornecedor, p.valor, p.pago, quando(p.pagamento), p.aPagar});
    // The generic fields are reused here too: NOME carries the description of the work and QTDE
    // its square metres.
    for (const auto& c : dados_.colocacoes) colocacoes_.append({quando(c.data), c.historico, c.metragem, c.valor});
    for (const auto& c : dados_.comissoes) comissoes_.append({quando(c.data), c.cliente, c.beneficiario, c.valor});
    for (const auto& c : dados_.rt) rt_.append({quando(c.data), c.cliente, c.beneficiario, c.valor});

    QuickRep1.title = QStringLiteral("Relatorio Analítico de Obra");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(20);
    cab.addLabel("lbRelatorio", {0, 0, 140, 5}, "RELATÓRIO ANALÍTICO DE OBRA").font = kit::report::reportFont(10, true);
    cab.addLabel("lbObra", {0, 7, 140, 4}, QStringLiteral("OBRA: %1 - %2").arg(dados_.codigo).arg(dados_.obra));
    cab.addLabel("lbCliente", {0, 12, 140, 4}, "CLIENTE: " + dados_.cliente);
    cab.addSystemData("sdPagina", {150, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 5, 40, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {150, 10, 40, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addLine("lnCabecalho", {0, 19, kLargura, 19});

    // An empty detail of no height serves only to hold the lists; they print in the order of the
    // lista() calls that follow.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(nullptr, 0);
    const QString compra = QStringLiteral("#######,0.00");
    // The total is passed as a function that reads dados_ when the footer prints. It refers to the
    // member copy, not to the constructor's argument, which may be gone by then.
    lista(detalhe, saidas_, "Saidas", "Relação de materiais retirados no almoxarifado",
          {{"Data", "DATA", 0, 20, {}},
           {"N. Saida", "NUMERO", 22, 18, {}},
           {"Produto", "PRODUTO", 42, 95, {}},
           {"Qtde", "QTDE", 138, 20, "########,0"},
           {"Valor", "VALOR", 160, 30, "########,0.00"}},
          "########,0.00", [this] { return dados_.totalSaidas; });
    lista(detalhe, compras_, "Compras", "Relação de materiais adquiridos para obra",
          {{"Data", "DATA", 0, 20, {}},
           {"N. Entrada", "NUMERO", 22, 18, {}},
           {"Produto", "PRODUTO", 42, 75, {}},
           {"Qtde", "QTDE", 118, 20, compra},
           {"Valor", "VALOR", 140, 24, compra},
           {"Total", "TOTAL", 166, 24, compra}},
          compra, [this] { return dados_.totalCompras; });
    lista(detalhe, receber_, "Receber", "Relação de Contas a Receber e Recebidas",
          {{"Dt. Venc.", "DATA", 0, 20, {}},
           {"Cliente", "NOME", 22, 70, {}},
           {"Valor", "VALOR", 93, 24, kValor},
           {"Vl. Rec.", "PAGO", 118, 24, kValor},
           {"Dt. Rec.", "DATA_PGTO", 145, 20, {}},
           {"A Receber", "SALDO", 166, 24, kValor}},
          kValor, [this] { return dados_.totalAReceber; });
    lista(detalhe, pagar_, "Pagar", "Relação de Contas a Pagar e Pagas",
          {{"Dt. Venc.", "DATA", 0, 20, {}},
           {"Fornecedor", "NOME", 22, 70, {}},
           {"Valor", "VALOR", 93, 24, kValor},
           {"Vl. Pago", "PAGO", 118, 24, kValor},
           {"Dt. Pgto", "DATA_PGTO", 145, 20, {}},
           {"A Pagar", "SALDO", 166, 24, kValor}},
          kValor, [this] { return dados_.totalAPagar; });
    lista(detalhe, colocacoes_, "Colocacoes", "Relação de Colocações",
          {{"Data", "DATA", 0, 20, {}},
           {"Historico", "NOME", 22, 110, {}},
           {"Qtde_L", "QTDE", 135, 25, kValor},
           {"Valor", "VALOR", 162, 28, kValor}},
          kValor, [this] { return dados_.totalColocacao; });
    lista(detalhe, comissoes_, "Comissoes", "Comissões de Vendedor",
          {{"Data", "DATA", 0, 20, {}},
           {"Cliente", "CLIENTE", 22, 80, {}},
           {"Vendedor", "NOME", 104, 55, {}},
           {"Valor", "VALOR", 160, 30, kValor}},
          kValor, [this] { return dados_.totalComissoes; });
    lista(detalhe, rt_, "Rt", "Demonstrativo de RT",
          {{"Data", "DATA", 0, 20, {}},
           {"Cliente", "CLIENTE", 22, 80, {}},
           {"Profissnal (RT)", "NOME", 104, 55, {}},
           {"Valor", "VALOR", 160, 30, kValor}},
          kValor, [this] { return dados_.totalRt; });

    // The result: quantities and material on the left, the sale and what it
    // bore on the right, each with its share of the order value.
    const QString r = QStringLiteral("#########,0.00");
    // Calculated once, here, and written into fixed labels; later changes to dados_ would not
    // reach the summary.
    const reports::ResultadoObra res = reports::resultadoDaObra(dados_);
    // Rows start at 4 and are 6 apart, so the last one, row 6, lies at 4 + 36 = 40 and ends at 44.
    // One more row would end exactly at 50; beyond that the band must grow.
    Band& resultado = QuickRep1.addSummary(50);
    resultado.addLine("lnResultado", {0, 1, kLargura, 1});
    // Both helpers work out the height from the row number in the same way, so equal numbers on
    // the left and right share a line. They capture local variables by reference and may only be
    // called inside this constructor.
    auto esquerda = [&](int i, const QString& texto, double valor, const QString& sinal) {
        const double y = 4 + 6 * i;
        resultado.addLabel(QStringLiteral("lbE%1").arg(i), {0, y, 35, 4}, texto);
        resultado.addLabel(QStringLiteral("qrE%1").arg(i), {35, y, 28, 4}, formatFloat(r, valor)).alignment = kDireita;
        if (!sinal.isEmpty()) resultado.addLabel(QStringLiteral("snE%1").arg(i), {65, y, 4, 4}, sinal);
    };
    // Here the sign comes before the amount in the argument list, unlike in esquerda. It is
    // printed text only: the figures arrive already calculated, and an empty sign adds no label.
    auto direita = [&](int i, const QString& texto, const QString& sinal, double valor, double pct) {
        const double y = 4 + 6 * i;
        resultado.addLabel(QStringLiteral("lbD%1").arg(i), {95, y, 30, 4}, texto);
        if (!sinal.isEmpty()) resultado.addLabel(QStringLiteral("snD%1").arg(i), {125, y, 4, 4}, sinal);
        resultado.addLabel(QStringLiteral("qrD%1").arg(i), {130, y, 28, 4}, formatFloat(r, valor)).alignment = kDireita;
        resultado.addLabel(QStringLiteral("pcD%1").arg(i), {160, y, 24, 4}, formatFloat(r, pct)).alignment = kDireita;
        resultado.addLabel(QStringLiteral("ptD%1").arg(i), {185, y, 4, 4}, "%");
    };
    esquerda(0, "Qtde M2 Vendido:", res.m2Vendido, "+");
    direita(0, "Total da Venda:", {}, res.venda, res.pVenda);
    esquerda(1, "Qtde M2 Compr.:", res.m2Comprado, "-");
    direita(1, "Despesas", "-", res.despesas, res.pDespesas);
    esquerda(2, "Diferença:", res.diferenca, "=");
    direita(2, "Comissões", "-", res.comissoes, res.pComissoes);
    esquerda(3, "Total de Material", res.totalMaterial, {});
    direita(3, "R T", "-", res.rt, res.pRt);
    direita(4, "Colocação:", "-", res.colocacao, res.pColocacao);
    direita(5, "Custo Fixo:", "-", res.custoFixo, res.pCustoFixo);
    direita(6, "Resultado:", "=", res.resultado, res.pResultado);
}
