#include "printouts/U_Comparativo.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Seams.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using printouts::addCampo;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;
const QColor kCinza(0xC0, 0xC0, 0xC0);
const QColor kCinzaClaro(0xE8, 0xE8, 0xE8);
const QString kCaixa = QStringLiteral("|_________|");
const printouts::ColunasMedidas kColunas{80, QStringLiteral("Comp.:"), QStringLiteral("Larg.:"), QStringLiteral("M2"),
                                         QStringLiteral("M2")};

QString empresa(const char* coluna) { return data::sessao().campoEmpresa(QString::fromLatin1(coluna)); }

}  // namespace

bool TF_Comparativo::mostraLogo(const QString& tipoEmpresa, bool impressoraMatricial)
{
    return tipoEmpresa == QLatin1String("1") && !impressoraMatricial;
}

bool TF_Comparativo::linhaMedida(const QString& linha)
{
    bool ok = false;
    const int n = linha.trimmed().toInt(&ok);
    return !ok || n < 4;
}

TF_Comparativo::TF_Comparativo(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner),
      fonte_(fonte),
      tAmbiente({"NOME"}),
      tMovitemp({"QTDE", "DESCRICAO", "DESCRICAO1", "UM", "COMPRIMENTO", "LARGURA", "QTDE_M2", "LINHA", "AMBIENTE"})
{
    QuickRep1.title = QStringLiteral("Impressão de Pedidos/Orçamento");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    tMovitemp.setMaster(&tAmbiente, "NOME", "AMBIENTE");

    Band& cab = printouts::addCabecalhoFolha(QuickRep1, fonte_, {QStringLiteral("Planilha para Medição"), 30, true, true});
    cab.background = kCinzaClaro;
    printouts::depois(cab, [this](Band& b) { QRBand1BeforePrint(b); });

    Band& titulo = QuickRep1.addTitle(42);
    addCampo(titulo, "Nome", 0, 1, QStringLiteral("Nome do Cliente:"), 30, 160);
    addCampo(titulo, "Cpf", 0, 6, QStringLiteral("CPF/CNPJ.........:"), 30, 40);
    addCampo(titulo, "Rg", 72, 6, QStringLiteral("RG/Inscrição:"), 24, 30);
    addCampo(titulo, "Usuario", 128, 6, QStringLiteral("Usuário:"), 16, 46);
    addCampo(titulo, "Obra", 0, 11, QStringLiteral("Nome da Obra...:"), 30, 160);
    addCampo(titulo, "Endereco", 0, 16, QStringLiteral("Endereço..........:"), 30, 160);
    addCampo(titulo, "Bairro", 0, 21, QStringLiteral("Bairro...............:"), 30, 40);
    addCampo(titulo, "Cidade", 72, 21, QStringLiteral("Cidade:"), 14, 40);
    addCampo(titulo, "Uf", 128, 21, QStringLiteral("UF:"), 7, 10);
    addCampo(titulo, "Cep", 148, 21, QStringLiteral("CEP:"), 9, 33);
    addCampo(titulo, "Telefone", 0, 26, QStringLiteral("Telefone............:"), 30, 40);
    addCampo(titulo, "Celular", 72, 26, QStringLiteral("Celular:"), 14, 40);
    addCampo(titulo, "Fax", 128, 26, QStringLiteral("Fax:"), 9, 40);
    addCampo(titulo, "Contato", 0, 31, QStringLiteral("Contato:"), 30, 60);
    addCampo(titulo, "Engenheiro", 92, 31, QStringLiteral("Engenheiro:"), 20, 78);
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    auto& detalhe = QuickRep1.setDetail(&tAmbiente, 12);
    Band& sala = detalhe.band();
    printouts::addSalaComTitulos(sala, kColunas);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&tMovitemp, 12).band();
    printouts::addCelulasMedidas(linha, kColunas);
    auto& descricao = linha.label("qrDescricao");
    descricao.wordWrap = true;
    descricao.autoStretch = true;
    // The boxes the measurer fills in.
    for (const char* c : {"Qtde", "Comp", "X", "Larg", "M2"}) {
        const QString nome = QString::fromLatin1(c);
        linha.addLabel("cx" + nome, printouts::colunaMedidas(kColunas, nome), 6, nome == "X" ? nome : kCaixa);
    }
    linha.addDottedRule("lnLinha", 11.5, 0, kLargura);
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };
    // A room total has no place on a sheet for measuring: none is printed.

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.background = kCinza;
    rodape.addLabel("lbRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Comparativo::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    leitura.salas(d.usuario, tAmbiente);
    tMovitemp.clear();
    for (const auto& it : leitura.itens(d.usuario))
        if (linhaMedida(it.linha))
            tMovitemp.append({it.qtde, it.descricao, it.descricao1, it.um, it.comprimento, it.largura, it.qtdeM2,
                              it.linha, it.ambiente});
    tAmbiente.first();

    // The client's postcode, by the requester's number.
    cepCliente_ = printouts::cepDoCliente(leitura.tr(), d.codigoSolicitante);

    // The window's "Impressora Matricial" box: no grey fills on a dot-matrix printer.
    QuickRep1.band(kit::report::BandType::Title)->background =
        d.caixas.impressoraMatricial ? QColor(Qt::white) : kCinza;
}

void TF_Comparativo::QRBand1BeforePrint(Band& band)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const bool logo = mostraLogo(empresa("TIPO"), d.caixas.impressoraMatricial);
    auto& figura = band.get<kit::report::Picture>("QRImage1");
    printouts::carregaImagem(figura, logo ? data::sessao().bytesEmpresa(QStringLiteral("LOGO")) : QByteArray());
    figura.visible = logo;
    band.label("lbEmpresa").visible = !logo;
    // Ten days from the print day, the day the heading prints.
    band.label("lbValidade").text = "Validade..: " + kit::text::formatDate(kit::ui::today().addDays(10));
}

void TF_Comparativo::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    auto poe = [&](const char* nome, const QString& texto) { band.label(QStringLiteral("qr") + nome).text = texto; };
    poe("Nome", printouts::nomeDaParte(d));
    poe("Cpf", d.cliente.cpf);
    poe("Rg", d.cliente.rg);
    poe("Usuario", d.usuarioMovimento);
    poe("Obra", d.obra);
    poe("Endereco", d.endereco);
    poe("Bairro", d.bairro);
    poe("Cidade", d.cidade);
    poe("Uf", d.uf);
    poe("Cep", cepCliente_);
    poe("Telefone", d.telefone);
    poe("Celular", d.cliente.celular);
    poe("Fax", d.cliente.fax);
    poe("Contato", d.contato);
    poe("Engenheiro", d.engenheiro);
}

void TF_Comparativo::QRBand4BeforePrint(Band& band, bool&)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    band.label("qrSala").text = tAmbiente.value("NOME").toString();
    band.label("lbQtde").visible = !c.quantidades;
    band.label("lbUnd").visible = !c.unidade;
    for (const char* n : {"lbComp", "lbLarg", "lbM2"}) band.label(n).visible = !c.medidas;
}

void TF_Comparativo::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double m2 = tMovitemp.value("QTDE_M2").toDouble();
    band.label("qrQtde").text = formatFloat(QStringLiteral("######,0.00"), tMovitemp.value("QTDE").toDouble());
    band.label("qrDescricao").text =
        tMovitemp.value("DESCRICAO1").toString() + " - " + tMovitemp.value("DESCRICAO").toString();
    band.label("qrUnd").text = tMovitemp.value("UM").toString();
    band.label("qrComp").text = formatFloat(QStringLiteral("#######,0.000"), tMovitemp.value("COMPRIMENTO").toDouble());
    band.label("qrLarg").text = formatFloat(QStringLiteral("#######,0.000"), tMovitemp.value("LARGURA").toDouble());
    band.label("qrM2").text = m2 > 0 ? formatFloat(QStringLiteral("#########,0.000"), m2) : QString();
}

void TF_Comparativo::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("lbRodape").text = printouts::enderecoDaEmpresa();
}
