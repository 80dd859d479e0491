/*
 * Lays out a one-page contract and fills in the few parts that vary. The title band holds the
 * number, the value and the two parties, while the clauses, the place and date and the signature
 * lines are page items at fixed places on the sheet. The constructor sets up everything that stays
 * the same; QuickRep1BeforePrint then writes the place and date, and QRBand1BeforePrint writes the
 * contract's number, value and contracting party. Company details come from the session, document
 * figures from fonte_, which is held by reference and must outlive the form.
 */
#include "printouts/U_Contserv.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;

namespace {

constexpr double kLargura = 190;

// Indexed from zero, so month 3 is read as kMeses[2], "Março". The texts are UTF-8 and need
// fromUtf8 to keep the cedilla.
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

QString empresa(const char* coluna) { return data::sessao().campoEmpresa(QString::fromLatin1(coluna)); }

}  // namespace

// Writes a date out in Portuguese words, using its own month table so that the result does not
// depend on the system's locale. An invalid date gives an empty string.
QString DataPorExtenso(const QDate& data)
{
    // An invalid QDate reports month 0, which would index kMeses at -1 below.
    if (!data.isValid()) return {};
    // The year is padded to four digits, so year 987 comes out as "0987"; the day is left
    // unpadded.
    return QString::number(data.day()) + " de " + QString::fromUtf8(kMeses[data.month() - 1]) + " de " +
           QString::number(data.year()).rightJustified(4, QLatin1Char('0'));
}

// Returns the contract text as one list entry for each heading or clause, in printing order. The
// list is built on the first call and shared afterwards, which is why a reference can be returned.
// Clause numbers are typed into the texts, so adding or removing a clause means renumbering the
// ones after it by hand.
const QStringList& TF_Contserv::corpoDoContrato()
{
    static const QStringList corpo = {
        QStringLiteral("DO OBJETO"),
        QStringLiteral("1. O CONTRATADO prestará à CONTRATANTE o serviço de colocação dos mármores e granitos do pedido acima, "
                       "na obra indicada pela CONTRATANTE, conforme projeto, medidas e acabamentos do pedido."),
        QStringLiteral("2. O material a ser colocado é fornecido pela CONTRATANTE e entregue na obra; cabe ao CONTRATADO "
                       "conferi-lo no recebimento e apontar por escrito qualquer peça danificada ou faltante."),
        QStringLiteral("3. Não fazem parte deste contrato serviços de alvenaria, hidráulica, elétrica ou pintura, nem outros "
                       "serviços não descritos no pedido."),
        QStringLiteral("DO PRAZO"),
        QStringLiteral("4. O serviço será iniciado na data combinada entre as partes e concluído no prazo acertado com o "
                       "cliente da CONTRATANTE."),
        QStringLiteral("5. Atrasos causados pela obra, pelo cliente ou por força maior serão comunicados de imediato à "
                       "CONTRATANTE e estenderão o prazo pelo tempo do impedimento."),
        QStringLiteral("DO PREÇO E DO PAGAMENTO"),
        QStringLiteral("6. Pelo serviço a CONTRATANTE pagará ao CONTRATADO o valor deste contrato, no qual estão incluídos "
                       "mão de obra, ferramentas, transporte pessoal e encargos do CONTRATADO."),
        QStringLiteral("7. O pagamento será feito somente após a conclusão integral do serviço e o aceite do cliente ou do "
                       "responsável pela obra, registrado no controle de colocação."),
        QStringLiteral("8. Serviços adicionais só serão pagos quando autorizados previamente e por escrito pela CONTRATANTE."),
        QStringLiteral("DAS OBRIGAÇÕES DO CONTRATADO"),
        QStringLiteral("9. Executar o serviço com boa técnica, observando as recomendações de assentamento de mármores e "
                       "granitos e as normas de segurança do trabalho."),
        QStringLiteral("10. Zelar pelo material, pela obra e pelos bens do cliente, respondendo pelos danos que causar."),
        QStringLiteral("11. Fornecer e usar os equipamentos de proteção individual necessários ao serviço."),
        QStringLiteral("12. Manter o local de trabalho limpo e retirar as sobras e os entulhos do serviço ao terminá-lo."),
        QStringLiteral("DAS OBRIGAÇÕES DA CONTRATANTE"),
        QStringLiteral("13. Entregar o material na obra e informar ao CONTRATADO o endereço, o contato e as condições do local."),
        QStringLiteral("14. Efetuar o pagamento na forma e nas condições deste contrato."),
        QStringLiteral("DA GARANTIA E DA RESCISÃO"),
        QStringLiteral("15. O CONTRATADO garante o serviço executado por 90 (noventa) dias a contar da conclusão, refazendo "
                       "sem custo o que apresentar defeito de colocação."),
        QStringLiteral("16. O descumprimento de qualquer cláusula permite à parte prejudicada rescindir este contrato, "
                       "pagando-se apenas o serviço já executado e aceito."),
        QStringLiteral("DISPOSIÇÕES GERAIS"),
        QStringLiteral("17. Este contrato não gera vínculo empregatício entre as partes; o CONTRATADO presta o serviço com "
                       "autonomia e responde por seus próprios encargos."),
        QStringLiteral("18. Fica eleito o foro da comarca da sede da CONTRATANTE para dirimir questões deste contrato."),
        QStringLiteral("E, por estarem assim justos e contratados, as partes assinam o presente em duas vias de igual teor, "
                       "na presença de duas testemunhas."),
    };
    return corpo;
}

TF_Contserv::TF_Contserv(QWidget* owner, const sales::FonteDocumento& fonte) : QObject(owner), fonte_(fonte)
{
    QuickRep1.title = QStringLiteral("Contrato com Prestador de Serviço");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    // Items in this band are placed from the band's own corner, unlike the page items further
    // down. Making the band taller moves nothing on the page, so the body's top at 56 would have
    // to be adjusted as well.
    Band& titulo = QuickRep1.addTitle(44);
    titulo.addLabel("lbTitulo", {0, 0, kLargura, 6},
                    QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇOS  DE COLOCACAO DE MARMORES E GRANITOS"))
        .font = kit::report::reportFont(10, true);
    titulo.addLabel("lbContrato", {0, 8, 30, 4}, QStringLiteral("Nº do Contrato:"));
    titulo.addLabel("qrContrato", {30, 8, 40, 4});
    titulo.addLabel("lbValor", {100, 8, 32, 4}, QStringLiteral("Valor do Contrato:"));
    titulo.addLabel("qrValor", {132, 8, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    titulo.addLabel("lbContratante", {0, 14, 28, 4}, QStringLiteral("CONTRATANTE:"));
    auto& parte = titulo.addLabel("qrContratante", {28, 14, kLargura - 28, 8});
    // The party's description joins name, CNPJ and full address into one string, which needs to
    // wrap within its 8 mm of height.
    parte.wordWrap = true;
    titulo.addLabel("lbContratado", {0, 24, 28, 4}, QStringLiteral("CONTRATADO:"));
    // Three writing lines at 28, 33 and 38 mm, which still fit inside the 44 mm band.
    for (int i = 0; i < 3; ++i) titulo.addLine(QStringLiteral("lnContratado%1").arg(i), {28, 28.0 + 5 * i, kLargura, 28.0 + 5 * i});
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // The body, the place and date and the signatures sit on the page itself.
    // Page items are placed on the whole sheet, margins included.
    Band& pagina = QuickRep1.pageItems();
    // Page items do not start at the margin by themselves, so each x below adds the left margin to
    // line up with the title band.
    const double e = QuickRep1.page().margins.left();
    // The memo runs from 56 to 226 mm and the place and date follow at 230. Longer clauses have to
    // fit this box at the small font set below, because the items under it do not move.
    auto& corpo = pagina.addMemo("QRRichText1", {e, 56, kLargura, 170}, corpoDoContrato());
    corpo.wordWrap = true;
    corpo.font = kit::report::reportFont(7);
    pagina.addLabel("qrLocalData", {e, 230, kLargura, 4});
    // The signatures form two columns of 85 mm with a 20 mm gap: the second starts at 105 and ends
    // at 190, the full width.
    pagina.addLine("lnContratante", {e, 248, e + 85, 248});
    pagina.addLabel("lbAssContratante", {e, 249, 85, 4}, QStringLiteral("CONTRATANTE")).alignment = Qt::AlignHCenter | Qt::AlignTop;
    pagina.addLine("lnContratada", {e + 105, 248, e + kLargura, 248});
    pagina.addLabel("lbAssContratada", {e + 105, 249, 85, 4}, QStringLiteral("CONTRATADA")).alignment = Qt::AlignHCenter | Qt::AlignTop;
    pagina.addLine("lnTestemunha1", {e, 266, e + 85, 266});
    pagina.addLabel("lbTestemunha1", {e, 267, 85, 4}, QStringLiteral("TESTEMUNHA")).alignment = Qt::AlignHCenter | Qt::AlignTop;
    pagina.addLine("lnTestemunha2", {e + 105, 266, e + kLargura, 266});
    pagina.addLabel("lbTestemunha2", {e + 105, 267, 85, 4}, QStringLiteral("TESTEMUNHA")).alignment = Qt::AlignHCenter | Qt::AlignTop;
}

// Fills the place and date once for the report. The label belongs to the page and not to the title
// band, so it is looked up through the report. The date is the day of printing, not the date of
// the document.
void TF_Contserv::QuickRep1BeforePrint()
{
    QuickRep1.item<kit::report::Label>("qrLocalData").text =
        empresa("CIDADE") + "-" + empresa("ESTADO") + ", " + DataPorExtenso(QDate::currentDate());
}

void TF_Contserv::QRBand1BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const double indice = data::sessao().parametros.value(QStringLiteral("INDICE_COLOCACAO")).toDouble();
    band.label("qrContrato").text = d.numero;
    // The contract value is a percentage of the document's outsourced total: a total of 2000 with
    // an index of 60 gives 1200. TF_Conven works out its installation amount the same way, so both
    // formulas must change together or the two papers will disagree.
    band.label("qrValor").text =
        kit::text::formatFloat("##########,0.00", fonte_.documento().totais.terceirizado * indice / 100);
    // Labels and commas are fixed text, so an empty company field leaves its caption in the
    // sentence.
    band.label("qrContratante").text = empresa("NOME") + ", " + "CNPJ: " + empresa("CNPJ") + ", " + "Situada à " +
                                       empresa("ENDERECO") + ", " + " Bairro: " + empresa("BAIRRO") + ", " + "Cidade: " +
                                       empresa("CIDADE") + "-" + empresa("ESTADO");
}
