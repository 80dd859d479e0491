#include "printouts/U_Romaneio.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"
#include "printouts/U_Romaneiod.h"

#include <QWidget>

using kit::db::Query;
using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;
const QColor kSombra(0xE8, 0xE8, 0xE8);
const QString kNumero = QStringLiteral("#########,0.00");
const QStringList kCamposCliente = {"CLI_END_COB", "CLI_BAIRRO_COB", "CLI_CIDADE_COB", "CLI_CEP_COB",
                                    "CLI_UF_COB",  "CLI_CPF",        "CLI_RG",         "CLI_TELEFONE",
                                    "CLI_CELULAR", "CLI_FAX",        "CLI_REFERENCIA"};
const QString kLinhaData = QStringLiteral("_____/_____/________        ___________________________");

QString numero(double v) { return formatFloat(kNumero, v); }

}  // namespace

TF_Romaneio::TF_Romaneio(QWidget* owner, const sales::FonteDocumento& fonte)
    : QObject(owner),
      fonte_(fonte),
      salas_({"NOME"}),
      itens_({"AMBIENTE", "QTDE", "DESCRICAO", "DESCRICAO1", "UM", "LINHA", "COMPRIMENTO", "LARGURA"})
{
    QuickRep1.title = QStringLiteral("Romaneio");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.background = kSombra;
    cab.addLabel("lbEmpresa", {0, 1, 120, 7}).font = kit::report::reportFont(14, true);
    auto& titulo = cab.addLabel("lbTitulo", {0, 11, 120, 6}, "Romaneio de Entrega");
    titulo.font = kit::report::reportFont(12, true);
    titulo.font.setItalic(true);
    cab.addShape("shDocumento", {126, 0.5, 64, 24});
    cab.addLabel("lbTipo", {128, 1, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {128, 7.5, 60, 4});
    cab.addLabel("lbData", {128, 12, 12, 4}, "Data");
    cab.addLabel("qrData", {142, 12, 40, 4});
    cab.addLabel("lbDtImp", {128, 16, 14, 4}, "Dt.Imp.");
    cab.addSystemData("sdData", {142, 16, 40, 4}, SystemData::Kind::Date);
    cab.addLabel("lbHora", {128, 20, 14, 4}, "Hora:");
    cab.addSystemData("sdHora", {142, 20, 40, 4}, SystemData::Kind::Time);
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& cliente = QuickRep1.addTitle(46);
    cliente.background = kSombra;
    auto par = [&](const QString& nome, double x, double y, const QString& rotulo, double lw, double w) {
        cliente.addLabel("lb" + nome, {x, y, lw, 4}, rotulo);
        cliente.addLabel("qr" + nome, {x + lw, y, w, 4});
    };
    par("Nome", 0, 1, "Nome do Cliente:", 30, 160);
    par("Endereco", 0, 6, "Endereço..........:", 30, 160);
    par("Bairro", 0, 11, "Bairro...............:", 30, 60);
    par("Cidade", 92, 11, "Cidade:", 14, 50);
    par("Cep", 0, 16, "CEP:", 30, 30);
    par("Uf", 92, 16, "UF:", 14, 10);
    par("Cpf", 0, 21, "CPF/CNPJ.........:", 30, 50);
    par("Rg", 92, 21, "RG/Inscrição:", 24, 60);
    par("Telefone", 0, 26, "Telefone............:", 30, 30);
    par("Celular", 64, 26, "Celular:", 14, 30);
    par("Fax", 120, 26, "Fax:", 10, 30);
    par("Referencia", 0, 31, "Ponto de Referência:", 34, 150);
    cliente.addLine("lnArquiteto1", {0, 36, kLargura, 36});
    par("Arquiteto", 0, 37, "Arquiteto:", 20, 70);
    par("ArqCelular", 92, 37, "Celular:", 14, 30);
    par("ArqTelefone", 138, 37, "Telefone:", 16, 36);
    cliente.addLine("lnArquiteto2", {0, 42, kLargura, 42});
    cliente.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    auto& detalhe = QuickRep1.setDetail(&salas_, 12);
    Band& sala = detalhe.band();
    auto& nome = sala.addLabel("qrSala", {0, 1, kLargura, 5});
    nome.font = kit::report::reportFont(10, true);
    nome.font.setUnderline(true);
    int n = 0;
    for (const auto& [texto, x] : std::vector<std::pair<QString, double>>{
             {"Qtde.:", 0}, {"Descrição:", 22}, {"Und.:", 122}, {"Compri.:", 134}, {"Largura:", 156}})
        sala.addLabel(QStringLiteral("lbColuna%1").arg(n++), {x, 7, 20, 4}, texto).font =
            kit::report::reportFont(8, true);
    sala.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    itens_.setMaster(&salas_, "NOME", "AMBIENTE");
    Band& item = detalhe.addSubDetail(&itens_, 9.5).band();
    item.addLabel("qrQtde", {0, 0.5, 18, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addLabel("qrDescricao", {22, 0.5, 98, 4});
    item.addLabel("qrDescricao1", {22, 5, 98, 4});
    item.addLabel("qrUm", {122, 0.5, 10, 4});
    item.addLabel("qrComprimento", {132, 0.5, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addLabel("qrX", {149, 0.5, 4, 4});
    item.addLabel("qrLargura", {152, 0.5, 16, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    item.addShape("shMarca", {184, 0.5, 4, 4});
    item.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& fecho = QuickRep1.addSummary(78);
    fecho.addShape("shEntregas", {0, 1, kLargura, 52});
    for (int i = 0; i < 4; ++i) {
        const double y = 3 + i * 12.5;
        auto& rotulo = fecho.addLabel(QStringLiteral("lbEntrega%1").arg(i), {2, y, 60, 4},
                                      i < 3 ? QStringLiteral("Entrega Parcial") : QStringLiteral("Finalização da Entrega"));
        if (i == 3) rotulo.font = kit::report::reportFont(8, true);
        fecho.addLabel(QStringLiteral("lbLinhaEntrega%1").arg(i), {2, y + 4, 100, 4}, kLinhaData);
        fecho.addLabel(QStringLiteral("qrClienteEntrega%1").arg(i), {42, y + 8, 60, 4});
    }
    fecho.addLabel("lbObservacoes", {110, 3, 60, 4}, "Observações:").font = kit::report::reportFont(8, true);
    for (int i = 0; i < 4; ++i) {
        const double y = 13 + i * 8;
        fecho.addLine(QStringLiteral("lnObs%1").arg(i), {110, y, 188, y});
    }
    fecho.addLabel("lbMateriais", {110, 46, 78, 4}, "(   ) Suporte de Ferro                  (   ) Massa Plástica");
    fecho.addLine("lnVendedor", {5, 70, 85, 70});
    fecho.addLabel("qrVendedor", {5, 71, 80, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    fecho.addLine("lnEntregador", {105, 70, 185, 70});
    fecho.addLabel("lbEntregador", {105, 71, 80, 4}, "ENTREGADOR").alignment = Qt::AlignHCenter | Qt::AlignTop;
    fecho.beforePrint = [this](Band& b, bool& p) { QRBand5BeforePrint(b, p); };

    Band& rodape = QuickRep1.addPageFooter(6);
    rodape.background = kSombra;
    rodape.addLabel("qrRodape", {0, 1, kLargura, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    rodape.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Romaneio::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    kit::db::Transaction& tr = leitura.tr();

    // The rooms in the order the preparation added them.
    salas_.clear();
    Query q(tr.database(), &tr);
    q.setSql("select NOME from X_AMBIENTE where USUARIO = :USUARIO order by COD1");
    q.setParam("USUARIO", d.usuario);
    q.open();
    for (q.first(); !q.eof(); q.next()) salas_.append({q.fieldByName("NOME").asString()});

    itens_.clear();
    for (const sales::ItemTrabalho& i : printouts::itensDoRomaneio(leitura.itens(d.usuario)))
        itens_.append({i.ambiente, i.qtde, i.descricao, i.descricao1, i.um, i.linha, i.comprimento, i.largura});

    cliente_.clear();
    if (!d.cliente.numero.isEmpty()) {
        Query c(tr.database(), &tr);
        c.setSql("select " + kCamposCliente.join(", ") + " from CLIENTES where CLI_NUMERO = :N");
        c.setParam("N", d.cliente.numero);
        c.open();
        if (!c.eof())
            for (const QString& campo : kCamposCliente) cliente_[campo] = c.fieldByName(campo).asString();
    }

    const printouts::TelefonesArquiteto fones = printouts::telefonesDoArquiteto(tr, fonte_.documento().cabecalho.arquiteto);
    arquitetoCelular_ = fones.celular;
    arquitetoTelefone_ = fones.telefone;
}

void TF_Romaneio::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTipo").text = d.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    band.label("lbNumero").text = "Numero.: " + d.numero;
    band.label("qrData").text = d.dataTexto;
}

void TF_Romaneio::QRBand3BeforePrint(Band& band, bool&)
{
    const auto c = [this](const char* campo) {
        const auto it = cliente_.find(QString::fromLatin1(campo));
        return it == cliente_.end() ? QString() : it->second;
    };
    band.label("qrNome").text = fonte_.dadosImpressao().cliente.nome;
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
    // The architect's numbers only beside a name.
    band.label("qrArqCelular").text = arquiteto.isEmpty() ? QString() : arquitetoCelular_;
    band.label("qrArqTelefone").text = arquiteto.isEmpty() ? QString() : arquitetoTelefone_;
}

void TF_Romaneio::QRBand4BeforePrint(Band& band, bool&)
{
    band.label("qrSala").text = salas_.value("NOME").toString();
}

void TF_Romaneio::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const auto f = [&](const char* c) { return itens_.value(QString::fromLatin1(c)); };
    band.label("qrQtde").text = numero(f("QTDE").toDouble());
    band.label("qrDescricao").text = f("DESCRICAO").toString();
    band.label("qrDescricao1").text = f("DESCRICAO1").toString().left(40);
    band.label("qrUm").text = f("UM").toString();
    const bool chapa = f("LINHA").toString() <= QLatin1String("1");
    band.label("qrComprimento").text = chapa ? numero(f("COMPRIMENTO").toDouble()) : QString();
    band.label("qrX").text = chapa ? QStringLiteral("X") : QString();
    band.label("qrLargura").text = chapa ? numero(f("LARGURA").toDouble()) : QString();
}

void TF_Romaneio::QRBand5BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    for (int i = 0; i < 4; ++i) band.label(QStringLiteral("qrClienteEntrega%1").arg(i)).text = d.cliente.nome;
    band.label("qrVendedor").text = d.vendedor.nome;
}

void TF_Romaneio::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrRodape").text = printouts::enderecoDaEmpresa();
}
