/*
 * Prints the sale summary of a document: its lines by group, then an analysis of cost, taxes,
 * result and financing. QuickRep1BeforePrint loads groups, lines, product data, settings and
 * exchange rates and clears the totals. As each line prints, QRSubDetail2BeforePrint passes it to
 * somaLinha, which adds it to the shared totals. The summary band then combines these with the
 * document's own totals through valores and apura. The calculation functions touch no database or
 * report, and a Janela value switches the layout and some figures between the product and slab
 * windows.
 */
#include "printouts/U_Resumo.h"

#include "data/Comandos.h"
#include "data/Rights.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"
#include "sales/Composicao.h"

#include <QWidget>

using kit::report::Band;
using printouts::addCampo;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace printouts {

// Adds one line to the running totals. The group code in l.linha decides which sums it feeds; a
// line with another code counts in valorLinhas alone.
void somaLinha(TotaisResumo& t, const LinhaResumo& l, const Custeio& c)
{
    t.valorLinhas += l.totalVista;
    // The tax base after the document discount: a line of 200.00 with a 10% discount gives 180.00.
    // The material and resale branches use it, while services and labour are taxed on the full
    // line value.
    const double base = l.totalVista - l.totalVista * c.descontoNaBase / 100;
    // Null when the product was not found. The line's value still counts then, but it brings no
    // cost, freight or tax.
    const ProdutoResumo* p = l.produto ? &*l.produto : nullptr;
    if (l.linha == QLatin1String("1")) {
        t.valorMaterial += l.totalVista;
        t.areaMaterial += l.qtdeM2;
        if (p) {
            // The origin tells the currency of the line's cost: "1" is taken as it stands, "2" is
            // multiplied by the dollar rate and "3" by the euro rate. A cost of 50 with origin "2"
            // and a rate of 5 becomes 250. Another origin gives a cost of 0.
            const double custo = p->origem == QLatin1String("1")   ? l.prCusto
                                 : p->origem == QLatin1String("2") ? l.prCusto * c.dolar
                                 : p->origem == QLatin1String("3") ? l.prCusto * c.euro
                                                                   : 0;
            // A nonzero rate on the line itself takes precedence over the product's perda.
            const double taxa = l.prIcmsD != 0 ? l.prIcmsD : p->perda;
            // The percentages apply to the converted cost, while polimento is an amount per square
            // metre. For 2 m2 at a cost of 100, IPI 10%, rate 5% and polimento 20, this adds 2 x
            // (100 + 10 + 5 + 20) = 270.
            t.custoMaterial += l.qtdeM2 * (custo + custo * p->ipi / 100 + custo * taxa / 100 + p->polimento);
            t.frete += l.qtdeM2 * l.prFrete;
            // A loss of 10% turns 2 m2 into 2.2 m2.
            t.areaComPerda += l.qtdeM2 + l.qtdeM2 * p->perda / 100;
            t.impostoMaterial += base * p->icmsD / 100;
        }
        // Raw material that adds up to nothing carries no cost and no
        // freight into the analysis.
        if (t.valorMaterial == 0) {
            // The test looks at the running total, not at this line: a line of zero value that
            // follows a priced one keeps its cost.
            t.custoMaterial = 0;
            t.frete = 0;
        }
    } else if (l.linha == QLatin1String("2")) {
        t.valorRevenda += l.totalVista;
        if (p) {
            t.impostoRevenda += base * p->icmsD / 100;
            if (l.qtde > 0) t.frete += l.qtde * l.prFrete;
            // Resale cost comes from the product record without currency conversion, not from the
            // line's prCusto as for material.
            t.custoRevenda += l.qtde * p->custo;
        }
    } else if (l.linha == QLatin1String("3")) {
        t.valorServicos += l.totalVista;
        if (p) {
            t.custoServicos += l.qtde * p->custo;
            t.impostoServicos += l.totalVista * p->icmsD / 100;
        }
    } else if (l.linha == QLatin1String("4")) {
        t.valorMaoDeObra += l.totalVista;
        if (p) {
            // Here perda is added to the unit cost as an amount; for material it is a percentage.
            t.custoMaoDeObra += l.qtde * (p->custo + p->perda);
            t.impostoMaoDeObra += l.totalVista * p->icmsD / 100;
        }
    }
}

std::optional<double> areaComPerda(const LinhaResumo& l)
{
    // Without a product the loss is unknown. The empty result lets the caller leave the column
    // blank instead of showing the bare area.
    if (!l.produto) return std::nullopt;
    return l.qtdeM2 + l.qtdeM2 * l.produto->perda / 100;
}

// Derives the figures of the analysis from the line totals and the document values. It changes
// neither argument, so it can be called again with the same result.
Apuracao apura(const TotaisResumo& t, const ValoresResumo& v)
{
    Apuracao a;
    const double s = v.totalGeral;
    a.impostos = t.impostoMaterial + t.impostoRevenda + t.impostoServicos + t.impostoMaoDeObra;
    // Taxes are part of this sum. The summary band subtracts them again to show cost and taxes on
    // separate rows.
    a.valorApurado = v.comissao + t.custoMaterial + t.frete + v.totalReserva + t.custoMaoDeObra + t.custoRevenda +
                     t.custoServicos + a.impostos;
    // The fixed cost is charged per square metre of raw material, on the area without loss.
    a.custoFixo = v.indiceCustoFixo * t.areaMaterial;
    // A sale of 1000 with 700 of assessed cost and 50 of fixed cost leaves 250, a gain of 25%.
    a.resultado = s - a.valorApurado - a.custoFixo;
    // A document worth nothing has no gain to show as a share of it.
    if (s != 0) a.ganho = a.resultado / s * 100;
    // A discount exactly at the limit is still allowed and stays black.
    a.descontoEmVermelho = v.descontoPercentual > v.limiteDesconto;
    // Each rate is a percentage of the whole sale, not of one instalment: a rate of 4 on 1000
    // gives 40.
    for (int k = 0; k < 6; ++k) a.parcelasFinanciamento[k] = v.taxas[k] * s / 100;
    // Months count from 1 and the array from 0. Outside 1 to 6 the optional stays empty, which the
    // summary band reads as no financing.
    if (v.meses >= 1 && v.meses <= 6) a.financiamento = a.parcelasFinanciamento[v.meses - 1];
    // A stored 15 gives "C/Desc de 15%". A missing value, zero, or 40 and above leaves the note
    // empty.
    if (v.percentualLinhas && *v.percentualLinhas != 0 && *v.percentualLinhas < 40)
        a.notaDesconto = "C/Desc de " + formatFloat("#####,0", *v.percentualLinhas) + "%";
    return a;
}

QString tituloDoGrupo(const QString& nome)
{
    if (nome == QLatin1String("1")) return QStringLiteral("MATERIA PRIMA");
    if (nome == QLatin1String("2")) return QStringLiteral("PRODUTOS DE REVENDA");
    if (nome == QLatin1String("3")) return QStringLiteral("SERVIÇOS");
    if (nome == QLatin1String("4")) return QStringLiteral("MÃO DE OBRA");
    // An unknown group code still prints its lines, under an empty heading.
    return {};
}

}  // namespace printouts

using namespace printouts;

namespace {

constexpr double kLargura = 190;
const QString kValor = QStringLiteral("############,0.00");
const QString kFinanc = QStringLiteral("##########,0.00");
// The order matters: QuickRep1BeforePrint appends values by position, and QRSubDetail2BeforePrint
// reads them back by these names.
const QStringList kCamposLinha = {"LINHA", "COD_PRODUTO", "N_FABRICANTE", "DESCRICAO", "UM", "QTDE",
                                  "QTDE_M2", "TOTAL_VISTA", "PR_CUSTO", "PR_FRETE", "PR_ICMS_D"};

constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
// Name, left edge, width and alignment. The group captions and the line labels both take their
// place from this table, so a column moved here moves in both.
const kit::report::Column kColunas[] = {
    {"Codigo", 0, 24},        {"Descricao", 25, 85},    {"Qtde", 111, 16, kDir}, {"UM", 128, 8},
    {"M2", 137, 16, kDir},    {"M2P", 154, 16, kDir},   {"Valor", 170, 20, kDir},
};
const kit::report::Column& col(const char* n) { return kit::report::columnNamed(kColunas, n); }

// The three columns of the analysis: caption and value side by side.
constexpr double kColunaX[3] = {0, 64, 128};
constexpr double kLinhaY0 = 12, kPasso = 4.5;

QString valor(double v) { return formatFloat(kValor, v); }

}  // namespace

TF_Resumo::TF_Resumo(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Resumo(owner, fonte, Janela::Produtos)
{
}

TF_Resumo::TF_Resumo(QWidget* owner, const sales::FonteDocumento& fonte, Janela janela)
    : QObject(owner), fonte_(fonte), janela_(janela), grupos_({"NOME"}), linhas_(kCamposLinha)
{
    // Only the layout is built here; data is read when the report starts.
    monta();
}

void TF_Resumo::monta()
{
    QuickRep1.title = QStringLiteral("Resumo da Venda");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    const bool chapas = janela_ == Janela::Chapas;

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 120, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbResumo", {0, 8, 120, 6}, "RESUMO DA VENDA").font = kit::report::reportFont(11, true);
    cab.addLabel("lbTipo", {130, 0, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {130, 7, 60, 4});
    cab.addLabel("lbData", {130, 12, 13, 4}, "Data");
    cab.addLabel("qrData", {143, 12, 25, 4});
    cab.addLabel("lbDtImp", {130, 17, 13, 4}, "Dt.Imp.");
    cab.addSystemData("sdData", {143, 17, 25, 4}, SystemData::Kind::Date);
    cab.addLine("lnCab", {0, 23, kLargura, 23});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(12);
    addCampo(titulo, "Nome", 0, 1, "Nome do Cliente:", 30, 160);
    addCampo(titulo, "Telefone", 0, 6, "Telefone............:", 30, 30);
    addCampo(titulo, "Celular", 62, 6, "Celular:", 14, 30);
    addCampo(titulo, "Fax", 108, 6, "Fax:", 8, 30);
    titulo.addLabel("lbProfis", {148, 6, 20, 4}, "Profissional");
    titulo.addLabel("qrProfissional", {168, 6, 22, 4});
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    auto& detalhe = QuickRep1.setDetail(&grupos_, 11);
    Band& grupo = detalhe.band();
    grupo.addLabel("lbGrupo", {0, 0.5, 100, 5}).font = kit::report::reportFont(9, true);
    grupo.addLabel("lbCodigo", col("Codigo"), 6, chapas ? "Código" : "Código Fab.");
    grupo.addLabel("lbDescricao", col("Descricao"), 6, "Descrição");
    grupo.addLabel("lbQtde", col("Qtde"), 6, "Qtde");
    grupo.addLabel("lbM2", col("M2"), 6, "M2");
    grupo.addLabel("lbM2P", col("M2P"), 6, "M2+P");
    grupo.addLabel("lbValor", col("Valor"), 6, "Valor");
    grupo.addLine("lnGrupo", {0, 10.5, kLargura, 10.5});
    grupo.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    // Each group prints the lines whose LINHA equals its NOME. A line whose LINHA matches no group
    // is not printed, and so never reaches the totals.
    linhas_.setMaster(&grupos_, "NOME", "LINHA");
    Band& linha = detalhe.addSubDetail(&linhas_, 4.5).band();
    for (const char* c : {"Codigo", "Descricao", "Qtde", "UM", "M2", "M2P", "Valor"})
        linha.addLabel(QStringLiteral("qr") + c, col(c), 0.2);
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    // Eleven rows of 4.5 below the start at 12, plus 20 for the financing grid, make a height of
    // 81.5. A twelfth row needs changes here, in the name table and in yGrade.
    Band& resumo = QuickRep1.addSummary(kLinhaY0 + 11 * kPasso + 20);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    auto titulo3 = [&](const char* nome, int coluna, const char* texto) {
        resumo.addLabel(nome, {kColunaX[coluna], 3, 62, 5}, texto).font = kit::report::reportFont(9, true);
    };
    titulo3("lbColVenda", 0, "RESUMO DA VENDA");
    resumo.addLabel("lbNotaDesc", {kColunaX[0], 7.5, 62, 4});
    titulo3("lbColCusto", 1, "APURAÇÃO DE CUSTO");
    titulo3("lbColResultado", 2, "APURAÇÃO DE RESULTADOS");
    // One caption and one value per row of each column; the names are
    // those the summary band fills.
    const char* linhasColuna[3][11] = {
        {"VlrMateria", "VlrRevenda", "VlrServicos", "VlrMaoObra", "SubTotal", "VlrDesconto", "VlrVenda",
         "CFinanc", "TotalFinanc", "ComissaoVend", "ReservaVend"},
        {"CustoMateria", "CustoFrete", "CustoReserva", "CustoComissao", "CustoMaoObra", "CustoRevenda",
         "CustoServicos", "ImpMateria", "ImpRevenda", "ValorApurado", nullptr},
        {"ResVenda", "ResCusto", "ResImpostos", "ResCustoFixo", "Resultado", "AreaMateria", "AreaPerda", "Ganho",
         nullptr, nullptr, nullptr},
    };
    // A null name ends a column early. Each name yields a caption "lb..." and a value "qr...", and
    // a renamed entry must be renamed in QRBand2BeforePrint too.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 11 && linhasColuna[c][i]; ++i) {
            const double y = kLinhaY0 + i * kPasso;
            resumo.addLabel(QStringLiteral("lb") + linhasColuna[c][i], {kColunaX[c], y, 36, 4});
            resumo.addLabel(QStringLiteral("qr") + linhasColuna[c][i], {kColunaX[c] + 36, y, 26, 4}).alignment = kDir;
        }
    const double yGrade = kLinhaY0 + 11 * kPasso + 2;
    resumo.addLine("lnGrade", {0, yGrade, kLargura, yGrade});
    for (int k = 0; k < 6; ++k) {
        // Six cells share the width of 190, about 31.7 each, which leaves room for a 12 wide
        // caption and a 19 wide value.
        const double x = k * (kLargura / 6);
        resumo.addLabel(QStringLiteral("lbMes%1").arg(k + 1), {x, yGrade + 1, 12, 4},
                        QStringLiteral("%1 Mes:").arg(k + 1, 2, 10, QLatin1Char('0')));
        resumo.addLabel(QStringLiteral("qrMes%1").arg(k + 1), {x + 12, yGrade + 1, 19, 4}).alignment = kDir;
        resumo.addLabel(QStringLiteral("qrTotMes%1").arg(k + 1), {x + 12, yGrade + 6, 19, 4}).alignment = kDir;
    }
    resumo.addLabel("lbTotalGrade", {0, yGrade + 6, 12, 4}, "Total:");
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

ValoresResumo TF_Resumo::valores() const
{
    const sales::Totais& t = fonte_.documento().totais;
    // Starts from what was read at report start (discount limit, fixed cost index, rates, line
    // percentage) and overlays the document's current totals.
    ValoresResumo v = lidos_;
    v.totalGeral = t.totalGeral;
    v.desconto = t.desconto;
    v.descontoPercentual = t.descontoPercentual;
    v.comissao = t.comissao;
    v.totalReserva = t.totalReserva;
    v.frete = t.frete;
    v.meses = t.mesesFinanciamento;
    return v;
}

void TF_Resumo::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const bool direito = rights::PosicaoLiberada(107);
    // The analysis prints only for a user who holds this right, and not when the document's option
    // is "2". Both are checked again at every run.
    QuickRep1.addSummary(0).enabled = direito && fonte_.documento().opcoes.tipoResumo != QLatin1String("2");
    // The line handler only ever adds, so a second run would double the figures without this.
    totais = {};

    printouts::Leitura leitura;
    kit::db::Transaction& tr = leitura.tr();
    grupos_.clear();
    for (const QString& g : sales::leSalas(tr, d.usuario)) grupos_.append({g});
    linhas_.clear();
    produtos_.clear();
    // One query serves all products; it is closed and reopened with a new code each time.
    kit::db::Query produto(tr.database(), &tr);
    produto.setSql("select ORIGEM, CUSTO, FRETE, PERDA, IPI, ICMS_D, POLIMENTO from PRODUTOS where CODIGO = :C");
    for (const auto& l : sales::leLinhas(tr, sales::Tabela::Resumo, d.usuario)) {
        linhas_.append({l.linha, l.codProduto, l.nFabricante, l.descricao, l.um, l.qtde, l.qtdeM2, l.totalVista,
                        l.prCusto, l.prFrete, l.prIcmsD});
        // A product that appears on several lines is looked up once.
        if (produtos_.count(l.codProduto)) continue;
        // The entry is created empty before the lookup. A code that cannot be converted or has no
        // record thus stays in the map as known to be missing and is not queried again.
        std::optional<ProdutoResumo>& p = produtos_[l.codProduto];
        const std::optional<int> codigo = sales::codigoDeProduto(l.codProduto);
        if (!codigo) continue;
        produto.close();
        produto.setParam("C", *codigo);
        produto.open();
        if (produto.eof()) continue;
        auto f = [&](const char* c) { return produto.fieldByName(c).asDouble(); };
        // The values are positional and must follow the member order of ProdutoResumo.
        p = ProdutoResumo{produto.fieldByName("ORIGEM").asString(), f("CUSTO"), f("FRETE"), f("PERDA"), f("IPI"),
                          f("ICMS_D"), f("POLIMENTO")};
    }

    // The settings, rates and financing percentages as they stand now.
    lidos_ = {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select LIMITE_C5, INDICE_COLOCACAO from PARAM");
    q.open();
    // If the table is empty, the defaults set just above remain.
    if (!q.eof()) {
        lidos_.limiteDesconto = q.fieldByName("LIMITE_C5").asDouble();
        lidos_.indiceCustoFixo = q.fieldByName("INDICE_COLOCACAO").asDouble();
    }
    q.close();
    q.setSql("select I1, I2, I3, I4, I5, I6 from TAB_FINANCA order by CODIGO");
    q.open();
    // Only the first row by CODIGO supplies the six rates.
    if (!q.eof())
        for (int k = 0; k < 6; ++k) lidos_.taxas[k] = q.fieldByName(QStringLiteral("I%1").arg(k + 1)).asDouble();
    q.close();
    const int codigo = fonte_.documento().cabecalho.codigo;
    // Without a positive document number there is no stored row to read; the percentage stays
    // empty and no discount note appears.
    if (codigo > 0) {
        // The two windows keep their documents in different tables, so the same number may mean
        // another document in the other one.
        q.setSql(janela_ == Janela::Chapas ? "select MAODEOBRAS from MOVIMENTO where CODIGO = :C"
                                           : "select MAODEOBRAS from MOVIMENTO_C where CODIGO = :C");
        q.setParam("C", codigo);
        q.open();
        // A null column leaves the optional empty instead of storing 0.
        if (!q.eof() && !q.fieldByName("MAODEOBRAS").isNull())
            lidos_.percentualLinhas = q.fieldByName("MAODEOBRAS").asDouble();
        q.close();
    }
    kit::db::Query cotacao(tr.database(), &tr);
    cotacao.setSql("select * from DOLAR order by DATA");
    cotacao.open();
    custeio_.dolar = data::ultimaCotacao(cotacao);
    cotacao.close();
    cotacao.setSql("select * from EURO order by DATA");
    cotacao.open();
    custeio_.euro = data::ultimaCotacao(cotacao);
    // For the slab window taxes are computed on the undiscounted line value; for the product
    // window the document's discount percentage is taken off first.
    custeio_.descontoNaBase = janela_ == Janela::Chapas ? 0 : fonte_.documento().totais.descontoPercentual;
}

void TF_Resumo::QRBand1BeforePrint(Band& band, bool&)
{
    printouts::preencheCabecalhoFolha(band, fonte_.dadosImpressao());
}

void TF_Resumo::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("qrNome").text = d.nome;
    // The slab window prints the client's name but leaves the telephones and the professional
    // blank.
    const bool chapas = janela_ == Janela::Chapas;
    band.label("qrTelefone").text = chapas ? QString() : d.cliente.telefone;
    band.label("qrCelular").text = chapas ? QString() : d.cliente.celular;
    band.label("qrFax").text = chapas ? QString() : d.cliente.fax;
    band.label("qrProfissional").text = chapas ? QString() : fonte_.documento().cabecalho.arquiteto;
}

void TF_Resumo::QRBand4BeforePrint(Band& band, bool&)
{
    const QString nome = grupos_.value("NOME").toString();
    band.label("lbGrupo").text = janela_ == Janela::Chapas ? QString() : tituloDoGrupo(nome);
    // Compared as text: an empty group name and "1" show the two area captions, "2" to "4" hide
    // them. The line handler applies the same rule to its values.
    const bool areas = nome <= QLatin1String("1");
    band.label("lbM2").visible = areas;
    band.label("lbM2P").visible = areas;
}

void TF_Resumo::QRSubDetail2BeforePrint(Band& band, bool&)
{
    auto s = [&](const char* c) { return linhas_.value(QString::fromLatin1(c)).toString(); };
    auto f = [&](const char* c) { return linhas_.value(QString::fromLatin1(c)).toDouble(); };
    // The line is rebuilt from the current record, because somaLinha and areaComPerda work on this
    // structure and not on the dataset.
    LinhaResumo l;
    l.linha = s("LINHA");
    l.qtde = f("QTDE");
    l.qtdeM2 = f("QTDE_M2");
    l.totalVista = f("TOTAL_VISTA");
    l.prCusto = f("PR_CUSTO");
    l.prFrete = f("PR_FRETE");
    l.prIcmsD = f("PR_ICMS_D");
    // find does not add entries to the map. A product recorded as missing leaves l.produto empty,
    // just as an absent key does.
    if (auto it = produtos_.find(s("COD_PRODUTO")); it != produtos_.end()) l.produto = it->second;

    band.label("qrCodigo").text = janela_ == Janela::Chapas ? s("COD_PRODUTO") : s("N_FABRICANTE");
    band.label("qrDescricao").text = s("DESCRICAO");
    band.label("qrQtde").text = kit::text::plainNumber(l.qtde);
    band.label("qrUM").text = l.linha == QLatin1String("1") ? QString() : s("UM");
    band.label("qrValor").text = valor(l.totalVista);
    const bool areas = l.linha.isEmpty() || l.linha == QLatin1String("1");
    band.label("qrM2").text = areas ? kit::text::plainNumber(l.qtdeM2) : QString();
    const std::optional<double> perda = areaComPerda(l);
    band.label("qrM2P").text = areas && perda ? kit::text::plainNumber(*perda) : QString();
    // The totals grow as lines print, so this must run exactly once per line and before the
    // summary band.
    somaLinha(totais, l, custeio_);
}

void TF_Resumo::QRBand2BeforePrint(Band& band, bool&)
{
    const bool chapas = janela_ == Janela::Chapas;
    const ValoresResumo v = valores();
    const Apuracao a = apura(totais, v);
    const double s = v.totalGeral;
    const QString comissao = valor(v.comissao);
    const QString reserva = formatFloat("#########,0.00", v.totalReserva);
    // Fills a caption and its value together; the name must be one of those monta created.
    auto poe = [&](const char* nome, const QString& legenda, const QString& texto) {
        band.label(QStringLiteral("lb") + nome).text = legenda;
        band.label(QStringLiteral("qr") + nome).text = texto;
    };
    band.label("lbNotaDesc").text = a.notaDesconto;
    poe("VlrMateria", "Valor Matéria Prima", valor(totais.valorMaterial));
    poe("VlrRevenda", "Vlr. Prod. Revenda", valor(totais.valorRevenda));
    poe("VlrServicos", "Valor Serviços", valor(totais.valorServicos));
    poe("VlrMaoObra", "Valor Mão de Obra", valor(totais.valorMaoDeObra));
    poe("SubTotal", "Sub Total", valor(totais.valorLinhas));
    poe("VlrDesconto", "Valor Desconto", valor(v.desconto));
    band.label("qrVlrDesconto").color = a.descontoEmVermelho ? QColor(Qt::red) : QColor(Qt::black);
    poe("VlrVenda", "Valor da Venda", valor(s));
    // The slab window reuses the two financing rows for freight. This is the freight entered on
    // the document, not the line freight gathered in totais.frete.
    if (chapas) {
        poe("CFinanc", "Frete", valor(v.frete));
        poe("TotalFinanc", "Total Com Frete", valor(s + v.frete));
    } else {
        const QString meses = v.meses > 0 ? kit::text::plainNumber(v.meses) + " M" : QString();
        poe("CFinanc", "C. Financ.: " + meses, valor(a.financiamento.value_or(0)));
        // With no financing the total shows 0 rather than the sale value. For 3 months at a rate
        // of 4 on a sale of 1000, the rows show 40 and 1040.
        poe("TotalFinanc", "Total c/ Financ.", valor(a.financiamento ? s + *a.financiamento : 0));
    }
    poe("ComissaoVend", "Comissão Vendedor", comissao);
    poe("ReservaVend", "Reserva Técnica", reserva);

    poe("CustoMateria", "Matéria Prima com Perdas", valor(totais.custoMaterial));
    poe("CustoFrete", "Frete", valor(totais.frete));
    poe("CustoReserva", "Reserva Técnica", reserva);
    poe("CustoComissao", "Comissão do Vendedor", comissao);
    poe("CustoMaoObra", "Valor Mão de Obra", valor(totais.custoMaoDeObra));
    poe("CustoRevenda", "Custo Prod. Rev.", valor(totais.custoRevenda));
    poe("CustoServicos", "Serviços", valor(totais.custoServicos));
    poe("ImpMateria", "Impostos - Mat. Prima", valor(totais.impostoMaterial));
    poe("ImpRevenda", "Impostos - Prd. Rev.", valor(totais.impostoRevenda));
    poe("ValorApurado", "Valor Apurado:", valor(a.valorApurado));

    poe("ResVenda", "Valor da Venda", valor(s));
    // Taxes are taken out because the next row shows them separately. An assessed value of 700
    // with 120 of taxes prints as 580 and 120.
    poe("ResCusto", "- Custo Apurado", valor(a.valorApurado - a.impostos));
    poe("ResImpostos", "- Impostos", valor(a.impostos));
    poe("ResCustoFixo", "Custo Fixo", valor(a.custoFixo));
    poe("Resultado", "Resultado:", valor(a.resultado));
    poe("AreaMateria", "Materia Prima: (m2)", valor(totais.areaMaterial));
    poe("AreaPerda", "Mat. Prima + Perda: (m2)", valor(totais.areaComPerda));
    // A sale of zero has no gain percentage, so the field is blank rather than 0.
    poe("Ganho", "Apuração do Ganho %", a.ganho ? valor(*a.ganho) : QString());

    // The slab window's summary leaves these rows out; their amounts still
    // count in the analysis.
    for (const char* nome : {"VlrRevenda", "VlrServicos", "VlrMaoObra", "CustoMaoObra", "CustoRevenda",
                             "CustoServicos", "ImpRevenda", "Ganho"}) {
        band.label(QStringLiteral("lb") + nome).visible = !chapas;
        band.label(QStringLiteral("qr") + nome).visible = !chapas;
    }
    // The grid shows all six terms whatever term the document uses: the charge above and the sale
    // plus that charge below.
    for (int k = 0; k < 6; ++k) {
        band.label(QStringLiteral("qrMes%1").arg(k + 1)).text = formatFloat(kFinanc, a.parcelasFinanciamento[k]);
        band.label(QStringLiteral("qrTotMes%1").arg(k + 1)).text =
            formatFloat(kFinanc, s + a.parcelasFinanciamento[k]);
    }
}
