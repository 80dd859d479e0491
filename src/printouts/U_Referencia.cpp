#include "printouts/U_Referencia.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;

const QStringList kColunasCliente = {"CLI_NOME",       "CLI_END_COB", "CLI_BAIRRO_COB", "CLI_CIDADE_COB",
                                     "CLI_CEP_COB",    "CLI_UF_COB",  "CLI_CPF",        "CLI_RG",
                                     "CLI_TELEFONE",   "CLI_CELULAR", "CLI_FAX",        "CLI_REFERENCIA"};

}  // namespace

double TF_Conferencia::totalDaLinha(double qtde, double comprimento, double largura)
{
    const double t = comprimento * largura * qtde;
    return t > 0 ? t : qtde;
}

TF_Conferencia::TF_Conferencia(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner),
      fonte_(fonte),
      tAmbiente({"NOME"}),
      tMovitemp({"QTDE", "DESCRICAO", "DESCRICAO1", "UM", "COMPRIMENTO", "LARGURA", "LINHA", "AMBIENTE"})
{
    QuickRep1.title = QStringLiteral("Relatório de Conferencia");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    tMovitemp.setMaster(&tAmbiente, "NOME", "AMBIENTE");

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addLabel("lbEmpresa", {0, 1, 120, 6}).font = kit::report::reportFont(11, true);
    cab.addLabel("lbTitulo", {0, 9, 120, 6}, QStringLiteral("Relatório de Conferência")).font =
        kit::report::reportFont(12, true);
    cab.addLabel("lbTipo", {128, 1, 62, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbData", {128, 8, 12, 4}, QStringLiteral("Data"));
    cab.addLabel("qrData", {140, 8, 50, 4});
    cab.addLabel("lbNumero", {128, 12, 62, 4});
    cab.addLabel("lbDtImp", {128, 16, 12, 4}, QStringLiteral("Dt.Imp."));
    cab.addSystemData("sdData", {140, 16, 22, 4}, SystemData::Kind::Date);
    cab.addLabel("lbHora", {163, 16, 10, 4}, QStringLiteral("Hora:"));
    cab.addSystemData("sdHora", {173, 16, 17, 4}, SystemData::Kind::Time);
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(38);
    auto par = [&](const QString& nome, double x, double y, const QString& rotulo, double wr, double wv) {
        titulo.addLabel("lb" + nome, {x, y, wr, 4}, rotulo);
        titulo.addLabel("qr" + nome, {x + wr, y, wv, 4});
    };
    par("Nome", 0, 1, QStringLiteral("Nome do Cliente:"), 30, 160);
    par("Endereco", 0, 6, QStringLiteral("Endereço..........:"), 30, 160);
    par("Bairro", 0, 11, QStringLiteral("Bairro...............:"), 30, 40);
    par("Cidade", 72, 11, QStringLiteral("Cidade:"), 14, 40);
    par("Cep", 128, 11, QStringLiteral("CEP:"), 9, 22);
    par("Uf", 170, 11, QStringLiteral("UF:"), 7, 13);
    par("Cpf", 0, 16, QStringLiteral("CPF/CNPJ.........:"), 30, 40);
    par("Rg", 72, 16, QStringLiteral("RG/Inscrição:"), 24, 40);
    par("Telefone", 0, 21, QStringLiteral("Telefone............:"), 30, 40);
    par("Celular", 72, 21, QStringLiteral("Celular:"), 14, 40);
    par("Fax", 128, 21, QStringLiteral("Fax:"), 9, 40);
    par("Referencia", 0, 26, QStringLiteral("Ponto de Referência:"), 34, 156);
    par("Arquiteto", 0, 31, QStringLiteral("Arquiteto:"), 30, 60);
    par("CelArq", 92, 31, QStringLiteral("Celular:"), 14, 30);
    par("TelArq", 140, 31, QStringLiteral("Telefone:"), 17, 33);
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    auto& detalhe = QuickRep1.setDetail(&tAmbiente, 12);
    Band& sala = detalhe.band();
    sala.addLabel("qrSala", {0, 1, kLargura, 5}).font = kit::report::reportFont(9, true);
    sala.addLabel("lbQtde", {0, 7, 18, 4}, QStringLiteral("Qtde.:")).alignment = kDir;
    sala.addLabel("lbDescricao", {20, 7, 90, 4}, QStringLiteral("Descrição:"));
    sala.addLabel("lbUnd", {112, 7, 10, 4}, QStringLiteral("Und.:"));
    sala.addLabel("lbComp", {123, 7, 18, 4}, QStringLiteral("Compri.:")).alignment = kDir;
    sala.addLabel("lbLarg", {145, 7, 18, 4}, QStringLiteral("Largura:")).alignment = kDir;
    sala.addLabel("lbTotal", {165, 7, 25, 4}, QStringLiteral("Total:")).alignment = kDir;
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& linha = detalhe.addSubDetail(&tMovitemp, 9).band();
    linha.addLabel("qrQtde", {0, 0.5, 18, 4}).alignment = kDir;
    linha.addLabel("qrDescricao", {20, 0.5, 90, 4});
    linha.addLabel("qrDescricao1", {20, 4.5, 90, 4});
    linha.addLabel("qrUnd", {112, 0.5, 10, 4});
    linha.addLabel("qrComp", {123, 0.5, 18, 4}).alignment = kDir;
    linha.addLabel("qrX", {141, 0.5, 4, 4}, QStringLiteral("X")).alignment = Qt::AlignHCenter | Qt::AlignTop;
    linha.addLabel("qrLarg", {145, 0.5, 18, 4}).alignment = kDir;
    linha.addLabel("qrTotal", {165, 0.5, 25, 4}).alignment = kDir;
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& resumo = QuickRep1.addSummary(4);
    resumo.addLine("lnFim", {0, 1, kLargura, 1});
}

void TF_Conferencia::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    tAmbiente.clear();
    for (const QString& s : leitura.salas(d.usuario)) tAmbiente.append({s});
    tMovitemp.clear();
    for (const auto& it : leitura.itens(d.usuario))
        tMovitemp.append({it.qtde, it.descricao, it.descricao1, it.um, it.comprimento, it.largura, it.linha, it.ambiente});
    tAmbiente.first();

    // The client's billing address, by the requester's number.
    cliente_.clear();
    bool ok = false;
    const int numero = d.codigoSolicitante.trimmed().toInt(&ok);
    if (ok) {
        kit::db::Query q(leitura.tr().database(), &leitura.tr());
        q.setSql(QStringLiteral("select %1 from CLIENTES where CLI_NUMERO = :N").arg(kColunasCliente.join(", ")));
        q.setParam("N", numero);
        q.open();
        if (!q.eof())
            for (const QString& c : kColunasCliente) cliente_[c] = q.fieldByName(c).asString();
    }
    // The architect's telephones, by the name the window shows.
    const printouts::TelefonesArquiteto fones = printouts::telefonesDoArquiteto(leitura.tr(), fonte_.documento().cabecalho.arquiteto);
    celularArquiteto_ = fones.celular;
    telefoneArquiteto_ = fones.telefone;
}

void TF_Conferencia::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("lbEmpresa").text = data::sessao().campoEmpresa(QStringLiteral("NOME"));
    band.label("lbTipo").text = d.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    band.label("qrData").text = d.dataTexto;
    band.label("lbNumero").text = "Numero.: " + d.numero;
}

void TF_Conferencia::QRBand3BeforePrint(Band& band, bool&)
{
    auto c = [&](const char* coluna) {
        const auto it = cliente_.find(QString::fromLatin1(coluna));
        return it == cliente_.end() ? QString() : it->second;
    };
    band.label("qrNome").text = c("CLI_NOME");
    band.label("qrEndereco").text = c("CLI_END_COB");
    band.label("qrBairro").text = c("CLI_BAIRRO_COB");
    band.label("qrCidade").text = c("CLI_CIDADE_COB");
    band.label("qrCep").text = c("CLI_CEP_COB");
    band.label("qrUf").text = c("CLI_UF_COB");
    band.label("qrCpf").text = c("CLI_CPF");
    band.label("qrRg").text = c("CLI_RG");
    band.label("qrTelefone").text = c("CLI_TELEFONE");
    band.label("qrCelular").text = c("CLI_CELULAR");
    band.label("qrFax").text = c("CLI_FAX");
    band.label("qrReferencia").text = c("CLI_REFERENCIA");
    const QString arquiteto = fonte_.documento().cabecalho.arquiteto;
    band.label("qrArquiteto").text = arquiteto;
    band.label("qrCelArq").text = arquiteto.isEmpty() ? QString() : celularArquiteto_;
    band.label("qrTelArq").text = arquiteto.isEmpty() ? QString() : telefoneArquiteto_;
}

void TF_Conferencia::QRBand4BeforePrint(Band& band, bool&)
{
    band.label("qrSala").text = tAmbiente.value("NOME").toString();
}

void TF_Conferencia::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double qtde = tMovitemp.value("QTDE").toDouble();
    const double comp = tMovitemp.value("COMPRIMENTO").toDouble();
    const double larg = tMovitemp.value("LARGURA").toDouble();
    band.label("qrQtde").text = formatFloat(QStringLiteral("######,0.00"), qtde);
    band.label("qrDescricao").text = tMovitemp.value("DESCRICAO").toString();
    band.label("qrDescricao1").text = tMovitemp.value("DESCRICAO1").toString().left(40);
    band.label("qrUnd").text = tMovitemp.value("UM").toString();
    band.label("qrComp").text = formatFloat(QStringLiteral("#######,0.00"), comp);
    band.label("qrLarg").text = formatFloat(QStringLiteral("#######,0.00"), larg);
    band.label("qrTotal").text = formatFloat(QStringLiteral("#####,0.00"), totalDaLinha(qtde, comp, larg));
    // Measures belong to raw material (or a line without a product line).
    const bool medidas = tMovitemp.value("LINHA").toString() <= QLatin1String("1");
    for (const char* n : {"qrComp", "qrX", "qrLarg"}) band.label(n).visible = medidas;
}
