#include "printouts/U_Check_L.h"

#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using printouts::addCampo;
using kit::report::SystemData;

namespace {

constexpr double kLargura = 190;
constexpr double kAlturaPergunta = 4.3;
constexpr double kAlturaSecao = 6;
constexpr double kXResposta = 150;
const QColor kSombra(0xE8, 0xE8, 0xE8);
const QString kResposta = QStringLiteral("(  ) Sim   (  ) Não");

}  // namespace

const std::vector<std::pair<QString, QStringList>>& TF_Check_L::secoes()
{
    static const std::vector<std::pair<QString, QStringList>> s = {
        {"ESCADAS:",
         {"Degraus estão nivelados", "Espelhos estão nívelados", "Rejunte bem feito",
          "Encontros das meia esquadrias estão bem feitos", "Pingadeiras estão com medidas padronizadas",
          "Boas Condições de higiene, limpeza e organização"}},
        {"PIAS, LAVATÓRIOS E BANCADAS",
         {"Perfeitamente niveladas", "Frontões fixados", "A altura esta de acordo com a que foi estabelecida.",
          "Rejunte bem feito", "Fixação da pai bem feita",
          "A quantidade dos suportes de fixação obedecem ao estabelecido",
          "Boas condições de higiene, limpeza e organização"}},
        {"PISOS E FACHADAS",
         {"Alinhamento das juntas obedecem aos critérios de qualidade",
          "Nivelamento e queda de água de acordo com estabelecidos",
          "Os rejuntamentos estão uniformes e bem acabados", "Boas condições de higiene, limpeza e organização"}},
        {"PEITORIS",
         {"Junta das peças estão devidamente nivelados",
          "O grau de declividade obedecem aos critérios estabelecidos",
          "Os rejuntamentos estão uniformes e bem acabados", "Boas condições de higiene, limpeza e organização"}},
        {"BANHEIRO, PISO BOX, PISO CIRCULAÇÃO, SOLEIRA, BITHS E RODAPÉ",
         {"Perfeitamente nivelados", "Frontões fixados",
          "A altura estade acordo com a que foi estabelecida em projeto", "Rejunte bem feito",
          "Fixação da banheira de acordo com projeto", "A quantidadede suportes de fixação obedecem  ao estabelecido",
          "Boas condições gerais de higiene, limpeza e organização"}},
        {"DANOS",
         {"Danos no piso", "Danos elétricos", "Danos hidráulicos", "Danos pessoais",
          "Cumpriu os horários determinados"}},
    };
    return s;
}

TF_Check_L::TF_Check_L(QWidget* owner, const sales::FonteDocumento& fonte) : QObject(owner), fonte_(fonte)
{
    QuickRep1.title = QStringLiteral("Check List");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(30);
    cab.background = kSombra;
    cab.addLabel("lbEmpresa", {0, 1, 120, 7}).font = kit::report::reportFont(14, true);
    cab.addLabel("lbTitulo", {0, 10, 120, 5}, "Check List - Qualidade de Colocação").font =
        kit::report::reportFont(10, true);
    cab.addShape("shDocumento", {126, 0.5, 64, 22}).fill = QColor(0xD0, 0xD0, 0xD0);
    cab.addLabel("lbTipo", {128, 1, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {128, 7.5, 60, 4});
    cab.addLabel("lbData", {128, 12, 12, 4}, "Data");
    cab.addLabel("qrData", {140, 12, 40, 4});
    cab.addLabel("lbDtImp", {128, 17, 12, 4}, "Dt.Imp.");
    cab.addSystemData("sdData", {140, 17, 40, 4}, SystemData::Kind::Date);
    cab.addLabel("lbInicio", {0, 24, 45, 4}, "Data Prevista de Início:").font = kit::report::reportFont(8, true);
    // Left blank: the manager writes the start date on the sheet.
    cab.addLabel("qrInicio", {45, 24, 40, 4});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(33);
    titulo.background = kSombra;
    addCampo(titulo, "Nome", 0, 1, "Nome do Cliente:", 30, 160);
    addCampo(titulo, "Telefone", 0, 6, "Telefone............:", 30, 30);
    addCampo(titulo, "Celular", 64, 6, "Celular:", 14, 30);
    addCampo(titulo, "Fax", 112, 6, "Fax:", 8, 30);
    addCampo(titulo, "Endereco", 0, 11, "Endereço...........:", 30, 160);
    titulo.addLine("lnProf1", {0, 15.5, kLargura, 15.5});
    addCampo(titulo, "Profissional", 0, 16.5, "Profissional", 30, 160);
    titulo.addLine("lnProf2", {0, 21, kLargura, 21});
    titulo.addLabel("lbColocador", {0, 23, 20, 4}, "Colocador:");
    titulo.addLabel("lbLinhaColocador", {20, 23, 110, 4},
                    "|_________________________________________________________|");
    titulo.addLabel("lbTermino", {135, 23, 55, 4}, "Término: ____/____/________");
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // The questions: fixed content, one detail pass.
    double y = 1;
    for (const auto& s : secoes()) y += kAlturaSecao + s.second.size() * kAlturaPergunta;
    Band& corpo = QuickRep1.setDetail(nullptr, y + 1).band();
    y = 1;
    int n = 0;
    for (const auto& [secao, perguntas] : secoes()) {
        corpo.addLabel(QStringLiteral("lbSecao%1").arg(n), {0, y + 1, kLargura, 4.5}, secao).font =
            kit::report::reportFont(9, true);
        y += kAlturaSecao;
        for (const QString& pergunta : perguntas) {
            const QString texto = "* " + pergunta;
            auto& l = corpo.addLabel(QStringLiteral("lbPergunta%1").arg(n), {2, y, kXResposta - 4, 4}, texto);
            const double fim = 2 + kit::report::textWidth(l.font, texto) + 1;
            corpo.addDottedRule(QStringLiteral("lnPontos%1").arg(n), y + 3.2, fim, kXResposta - 2);
            corpo.addLabel(QStringLiteral("lbResposta%1").arg(n), {kXResposta, y, 40, 4}, kResposta);
            y += kAlturaPergunta;
            ++n;
        }
    }

    Band& fecho = QuickRep1.addSummary(28);
    fecho.addLabel("lbObservacao", {0, 1, kLargura, 4.5}, "OBSERVAÇÃO DO GERENTE DE COLOCAÇÃO E QUALIDADE:").font =
        kit::report::reportFont(9, true);
    fecho.addLine("lnObs1", {0, 11, kLargura, 11});
    fecho.addLine("lnObs2", {0, 17, kLargura, 17});
    fecho.addLabel("lbGerente", {0, 22, kLargura, 4.5},
                   "GERENTE DE OBRAS______________________________________             _______/______/_________")
        .font = kit::report::reportFont(9, true);
}

void TF_Check_L::QRBand1BeforePrint(Band& band, bool&)
{
    printouts::preencheCabecalhoFolha(band, fonte_.dadosImpressao());
}

void TF_Check_L::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    band.label("qrNome").text = d.nome;
    // The slab window knows the client only by number and name: its sheet
    // leaves the contact lines for the installer to fill in.
    const bool contato = d.janela == sales::JanelaDocumento::Produtos;
    band.label("qrTelefone").text = contato ? d.cliente.telefone : QString();
    band.label("qrCelular").text = contato ? d.cliente.celular : QString();
    band.label("qrFax").text = contato ? d.cliente.fax : QString();
    band.label("qrEndereco").text = contato ? d.cliente.endereco : QString();
    band.label("qrProfissional").text = fonte_.documento().cabecalho.arquiteto;
}
