#include "printouts/U_Impedido_f.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QFontMetricsF>
#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;
using printouts::ligado;
using printouts::unidades;

namespace {

constexpr double kLargura = 190;
constexpr double kAlturaCabecalho = 32;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
const QString kMascara = QStringLiteral("#########,0.00");

}  // namespace

TF_Impedido_f::Conjunto TF_Impedido_f::posicaoConjunto(int fonte, double largura)
{
    // The rows are tried in order and the last one that holds wins, so with
    // font 10 a width from 474 to 545 still ends on the first row's place.
    struct Regra {
        int fonte;
        double de, ate;
        Conjunto c;
    };
    constexpr double inf = 1e18;
    static const Regra regras[] = {
        {8, 474, 946, {18, 31, 4}},   {8, 946.000001, inf, {30, 44, 8}}, {8, -inf, 473.999999, {2, 19, 4}},
        {10, 474, 893, {18, 31, 4}},  {10, 894, 1313, {34, 50, 8}},      {10, 1313.000001, inf, {56, 73, 12}},
        {10, -inf, 545.999999, {2, 19, 4}},
    };
    Conjunto c{2, 19, 4};
    for (const Regra& r : regras)
        if (r.fonte == fonte && largura >= r.de && largura <= r.ate) c = r.c;
    return c;
}

TF_Impedido_f::TF_Impedido_f(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner), fonte_(fonte), salas_({"NOME"}), linhas_({"DESCRICAO", "HIST_MOD3", "TOTAL_VISTA", "AMBIENTE"})
{
    QuickRep1.title = QStringLiteral("Impressão de Pedidos/Orçamento");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    linhas_.setMaster(&salas_, "NOME", "AMBIENTE");

    // Title: the party name and the work site.
    Band& titulo = QuickRep1.addTitle(unidades(120));
    auto par = [&](const QString& nome, double x, double y, const QString& rotulo, double w) {
        titulo.addLabel("lb" + nome, {x, y, 26, 4}, rotulo);
        titulo.addLabel("qr" + nome, {x + 26, y, w, 4});
    };
    const double r = 5.2;
    par("Nome", 0, 1, "Nome do Cliente:", 160);
    par("Contato", 0, 1 + r, "A/C de................:", 160);
    par("Obra", 0, 1 + 2 * r, "Nome da Obra...:", 160);
    par("EndObra", 0, 1 + 3 * r, "Endereço..........:", 160);
    par("Bairro", 0, 1 + 4 * r, "Bairro...............:", 40);
    par("Cidade", 70, 1 + 4 * r, "Cidade:", 30);
    par("Cep", 128, 1 + 4 * r, "CEP:", 15);
    par("Uf", 165, 1 + 4 * r, "UF:", 5);
    // Kept for the layout's dollar variant, which this depot never prints.
    titulo.addLabel("lbDolar", {150, 1 + 5 * r, 40, 4}, "Valores em Dolar").visible = false;
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    Band& cab = QuickRep1.addPageHeader(kAlturaCabecalho);
    printouts::addCabecalhoEmpresa(cab, 0, 5);
    cab.addLabel("lbVendedor", {128, 0, 62, 4});
    cab.addShape("shDocumento", {126, 4.5, 64, 27});
    cab.addLabel("lbTipo", {128, 5, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {128, 11.5, 60, 4});
    cab.addLabel("lbValidade", {128, 15.5, 60, 4});
    cab.addLabel("lbData", {128, 19.5, 12, 4}, "Data");
    cab.addLabel("qrData", {140, 19.5, 22, 4});
    cab.addSystemData("sdHora", {163, 19.5, 26, 4}, SystemData::Kind::Time, "Hora: ");
    cab.addLabel("lbDtImp", {128, 23.5, 12, 4}, "Dt.Imp.");
    cab.addSystemData("sdData", {140, 23.5, 22, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdPagina", {163, 23.5, 26, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    auto& detalhe = QuickRep1.setDetail(&salas_, 8);
    Band& sala = detalhe.band();
    sala.addLabel("qrSala", {0, 1, kLargura, 5}).font = kit::report::reportFont(9, true);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&linhas_, unidades(16)).band();
    auto& descricao = linha.addLabel("qrDescricao", {0, 0.5, 160, 4});
    descricao.wordWrap = true;
    descricao.autoStretch = true;
    linha.addLabel("qrValor", {162, 0.5, 28, 4}).alignment = kDir;
    // Variant "4": the value set under the text.
    auto& medida = linha.addLabel("qrMedida", {0, 0, 10, 4});
    medida.autoSize = true;
    medida.visible = false;
    linha.addLabel("lbConjunto", {120, 0, 22, 4}, "Vlr. do Conj.:").visible = false;
    linha.addLine("lnConjunto", {120, 0, kLargura, 0}).visible = false;
    auto& espaco = linha.addLabel("qrEspaco", {0, 4.5, 4, 4});
    espaco.wordWrap = true;
    espaco.autoStretch = true;
    espaco.visible = false;
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& total = detalhe.addSubDetail(nullptr, 6).band();
    total.addLabel("lbTotalSala", {110, 1, 50, 4}, "Total do Ambiente.:");
    total.addLabel("qrTotalSala", {160, 1, 30, 4}).alignment = kDir;
    total.beforePrint = [this](Band& b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(90);
    resumo.addMemo("qrNotas", {0, 2, 125, 26});
    const std::pair<const char*, const char*> totais[] = {{"SubTotal", "Sub-Total"},
                                                          {"Desconto", "(-)Desconto...............:"},
                                                          {"Ipi", "(+)IPI.........................:"},
                                                          {"Total", "Valor Total...........R$:"}};
    double y = 2;
    for (const auto& [n, t] : totais) {
        resumo.addLabel(QStringLiteral("lb") + n, {130, y, 35, 4}, t);
        resumo.addLabel(QStringLiteral("qr") + n, {165, y, 25, 4}).alignment = kDir;
        y += 5;
    }
    resumo.addShape("shTotal", {129, 16.5, 61, 5}).fill = QColor(0xE0, 0xE0, 0xE0);
    resumo.addLabel("lbPrevisao", {0, 30, 40, 4}, "Previsão de entrega:");
    resumo.addLabel("qrPrevisao", {0, 34, 40, 4});
    resumo.addLabel("qrCondPgto", {42, 30, 110, 4});
    resumo.addShape("shObs", {0, 39.5, kLargura, 15});
    resumo.addMemo("qrObs", {1, 40, kLargura - 2, 14}).wordWrap = true;
    resumo.addLabel("qrFrase", {0, 56, kLargura, 4});
    resumo.addLine("lnVendedor", {0, 72, 80, 72});
    resumo.addLabel("qrVendedor", {0, 66, 80, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    resumo.addLabel("lbComercial", {0, 73, 80, 4}, "Departamento Comercial").alignment = Qt::AlignHCenter | Qt::AlignTop;
    resumo.addLabel("lbEmailVend", {0, 78, 12, 4}, "E-Mail:");
    resumo.addLabel("qrEmailVend", {12, 78, 68, 4});
    resumo.addLabel("lbFoneVend", {0, 82, 12, 4}, "Fone:");
    resumo.addLabel("qrFoneVend", {12, 82, 68, 4});
    resumo.addLine("lnCliente", {110, 72, kLargura, 72});
    resumo.addLabel("qrCliente", {110, 73, 80, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.addLabel("lbRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Impedido_f::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    totalSala = 0;
    printouts::Leitura leitura;
    salas_.clear();
    for (const QString& s : leitura.salas(d.usuario)) salas_.append({s});
    // Always the print lines: the whole text of each line, room by room.
    linhas_.clear();
    for (const auto& l : leitura.linhasImpressao(d.usuario))
        linhas_.append({l.descricao, l.histMod3, l.totalVista, l.ambiente});
    salas_.first();

    QuickRep1.item<kit::report::Label>("lbIpi").visible = d.ipi > 0;
    QuickRep1.item<kit::report::Label>("qrIpi").visible = d.ipi > 0;
    const double altura = d.caixas.imagemAmpliada ? 140 : d.caixas.imagemPadrao ? 40 : 16;
    QuickRep1.detail()->subDetails()[0]->band().setHeight(unidades(altura));
}

void TF_Impedido_f::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    auto poe = [&](const char* nome, const QString& texto) { band.label(QStringLiteral("qr") + nome).text = texto; };
    poe("Nome", printouts::nomeDaParte(d));
    poe("Contato", d.contato);
    poe("Obra", d.obra);
    poe("EndObra", d.endereco);
    poe("Bairro", d.bairro);
    poe("Cidade", d.cidade);
    poe("Cep", d.cep);
    poe("Uf", d.uf);
}

void TF_Impedido_f::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::preencheCabecalhoEmpresa(band, d, kAlturaCabecalho);
    band.label("lbVendedor").text = "Vendedor: " + d.vendedor.nome;
    band.label("lbTipo").text = d.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    band.label("lbNumero").text = "Numero.: " + d.numero;
    band.label("lbValidade").text = "Validade..: " + printouts::validade(d);
    band.label("qrData").text = d.dataTexto;
}

void TF_Impedido_f::QRBand4BeforePrint(Band& band, bool&)
{
    totalSala = 0;
    band.label("qrSala").text = salas_.value("NOME").toString();
}

void TF_Impedido_f::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    const QString hist = linhas_.value("HIST_MOD3").toString();
    const double total = linhas_.value("TOTAL_VISTA").toDouble();
    const int tamanho = ligado(d.controle, 17) ? 10 : 8;

    auto& descricao = band.label("qrDescricao");
    int tamanhoTexto = tamanho;
    if (linhas_.value("DESCRICAO").toString().startsWith(QLatin1Char('.'))) {
        descricao.text = (c.fonteServico6 ? QStringLiteral("     ") : QStringLiteral(" ")) + hist.mid(2, 60);
        if (!c.fonteServico6) tamanhoTexto = 8;
        descricao.font = kit::report::reportFont(tamanhoTexto);
    } else {
        descricao.text = hist;
        descricao.font = kit::report::reportFont(tamanho);
    }

    auto& valor = band.label("qrValor");
    valor.text = formatFloat(kMascara, total);
    valor.visible = !c.imagemPadrao;
    valor.font = kit::report::reportFont(tamanho);
    totalSala += total;

    auto& rotulo = band.label("lbConjunto");
    auto& traco = band.get<kit::report::Line>("lnConjunto");
    auto& espaco = band.label("qrEspaco");
    const bool conjunto = c.variante4 && total > 0;
    rotulo.visible = traco.visible = espaco.visible = conjunto;
    valor.rect = {162, 0.5, 28, 4};
    if (!conjunto) {
        espaco.text.clear();
        return;
    }
    // The width the text would take on one line, in screen units, tells how
    // many lines it wraps to and so how far down the set value goes.
    auto& medida = band.label("qrMedida");
    medida.text = descricao.text;
    medida.font = descricao.font;
    const double largura = QFontMetricsF(descricao.font).horizontalAdvance(descricao.text);
    const Conjunto pos = posicaoConjunto(tamanhoTexto, largura);
    rotulo.rect.moveTop(unidades(pos.topoValor));
    valor.rect = {162, unidades(pos.topoValor), 28, 4};
    traco.line = QLineF(120, unidades(pos.topoTraco), kLargura, unidades(pos.topoTraco));
    espaco.text = QString(pos.brancos, QLatin1Char(' '));
}

void TF_Impedido_f::QRSubDetail2BeforePrint(Band& band, bool&)
{
    const bool valores = fonte_.dadosImpressao().caixas.valores;
    band.label("qrTotalSala").text = formatFloat(kMascara, totalSala);
    band.label("qrTotalSala").visible = !valores;
    band.label("lbTotalSala").visible = !valores;
}

void TF_Impedido_f::QRBand5BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    band.label("qrSubTotal").text = formatFloat(kMascara, d.totalVendas);
    band.label("qrDesconto").text = formatFloat(kMascara, d.desconto);
    band.label("qrIpi").text = formatFloat(kMascara, d.ipi);
    band.label("qrTotal").text = formatFloat(kMascara, d.totalGeral);
    for (const char* n : {"SubTotal", "Total", "Desconto"}) {
        band.label(QStringLiteral("lb") + n).visible = !c.valores;
        band.label(QStringLiteral("qr") + n).visible = !c.valores;
    }
    band.get<kit::report::Shape>("shTotal").visible = !c.valores;

    auto& notas = band.get<kit::report::Memo>("qrNotas");
    notas.setLines(printouts::textoNotas(d));
    notas.visible = !c.texto;
    band.label("qrPrevisao").text = d.prazoEntrega + " Dias Úteis";
    band.label("qrCondPgto").text = d.textoCondPgto;
    band.get<kit::report::Memo>("qrObs").text = d.obs.left(500);
    band.label("qrFrase").text = d.frase;
    band.label("qrVendedor").text = d.vendedor.nome;
    band.label("qrEmailVend").text = d.vendedor.email;
    band.label("qrFoneVend").text = d.vendedor.celular;
    band.label("qrCliente").text = printouts::nomeDaParte(d);
}

void TF_Impedido_f::QRBand2BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    auto& rodape = band.label("lbRodape");
    rodape.visible = !printouts::papelTimbrado(d);
    rodape.text = printouts::linhaRodape(d);
}
