/*
 * Prints a sheet of rules for carrying out an order: client block, numbered clauses, then a date
 * line and two signature lines. The constructor only lays out the bands and hooks up the handlers;
 * the data is read when printing starts. QuickRep1BeforePrint then fills corpo_ with one row per
 * line of text and fetches the billing address, and the band handlers copy those rows and the
 * document's details into labels. It therefore has to run before the bands print. janela_ selects
 * between the fuller Produtos layout and a reduced one.
 */
#include "printouts/U_Normas.h"

#include "forms/Impresso.h"
#include "printouts/Moldura.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
// Right edge shared by the rules, the clause text and the signature block. The header's right-hand
// column is placed to end there too: 130 + 60 = 190, and 166 + 24 = 190 for the page number.
constexpr double kLargura = 190;
}

// Fallback used when the database yields no text. Each list entry becomes one detail row, so
// adjacent literals with no comma between them form a single clause, and a stray comma would split
// it into two rows. A default QString gives a blank spacer row, and leading spaces indent the
// sub-clauses.
const QStringList TF_Normas::kTextoPadrao = {
    QStringLiteral("Normas para execução do pedido"),
    QString(),
    QString(),
    QStringLiteral("1- Valores retirados através de medidas informadas nos projetos, estão sujeitos a variações, neste "
                   "caso ficam valendo os valores unitários dos produtos e serviços da empresa."),
    QString(),
    QStringLiteral("2- O prazo de entrega constante no pedido passa vigorar a partir dos itens abaixo:"),
    QStringLiteral("  2.1- O contratante ter a definição dos detalhes de acabamentos de sua obra;"),
    QStringLiteral("  2.2- Ter entregue na empresa, materiais indispensáveis para realização dos serviços, como cubas e "
                   "torneiras. "),
    QStringLiteral("  2.3- Liberação da obra para efetuar medidas, para corte das peças."),
    QStringLiteral("  2.4- Não é de responsabilidade desta empresa promover quebra, regularização de alvenaria ou "
                   "retirada de peças já instaladas na obra desde que sejam contratados determinados serviços. "
                   "Quaisquer destes serviços, caso necessitem ser executados, serão cobrados a parte deste pedido."),
    QStringLiteral("  2.5- As medidas para corte de pias ou lavatórios que serão instaladas sob módulos planejados, "
                   "somente poderão ser feitas após a instalação dos mesmos."),
    QString(),
    QStringLiteral("3- Quando da contratação de instalação dos materiais constantes deste pedido, fica a empresa "
                   "autorizada pelo cliente a contratar e demitir terceirizados para a realização da prestação do "
                   "serviço, repassando à mesma remuneração já inclusa, para administração dos mesmos. A mão de obra "
                   "de instalação refere-se apenas aos produtos fornecidos pela empresa, os quais constam neste "
                   "pedido. Ficando, portanto a mesma isenta da responsabilidade de realizar a instalação hidráulica "
                   "da obra e outros acessórios, tais como sifão, torneiras, porta toalhas e furos em louças."),
    QString(),
    QStringLiteral("4- Quando a mão de obra de instalação não for contratada desta empresa, a mesma fica desobrigada de "
                   "executar recortes, furos, calafetação, encaixes e quaisquer outros serviços na obra que "
                   "correspondam à colocação do material."),
    QString(),
    QStringLiteral("5- Quando necessitar rebaixar as peças por necessidade da obra, ou seja, a estrutura existente não "
                   "permitir manter a espessura original do material, o custo deste serviço adicional, será cobrado a "
                   "parte do pedido ora convencionado."),
    QString(),
    QStringLiteral("6- É obrigação do contratante ou responsável da obra, apresentar projetos que informem a respeito "
                   "da passagem de canos de água, tubulações elétricas, vigas ou pilares de concreto que "
                   "impossibilitem ou atrapalhem a realização dos serviços."),
    QString(),
    QStringLiteral("7- Após a colocação a responsabilidade pela segurança das peças, como riscos, manchas de tintas, "
                   "produtos abrasivos, ferrugem e ainda, peças quebradas é do contratante ou responsável pela obra."),
    QString(),
    QStringLiteral("8- Materiais básicos de construção como areia, cimento e parafusos, serão fornecidos pelo cliente. "
                   "Outros como suportes de ferro, impermeabilizantes, argamassa e massa plástica são opcionais, "
                   "podendo ser vendidos por esta empresa ficando a critério do contratante."),
    QString(),
    QStringLiteral("9- Quando da entrega dos materiais na obra o contratante ou pessoa responsável, deve conferir o "
                   "material entregue e assinar o romaneio de entrega."),
    QStringLiteral("A responsabilidade pela segurança, perda, roubo ou danos no material, como riscos, quebra ou "
                   "descolamento de acabamento após a entrega é de responsabilidade do cliente."),
    QString(),
    QStringLiteral("10- O Contratante deve indicar o nome da pessoa responsável pelo recebimento do material "
                   "conferência e assinatura do mesmo. Caso não indique um nome específico, fica valendo a assinatura "
                   "da pessoa que receber o material na obra."),
    QString(),
    QStringLiteral("11- O prazo de garantia obedece as normas do Código do Consumidor, conforme Art. 26."),
    QStringLiteral(" "),
    QStringLiteral("12- Mármores e granitos são produtos naturais sujeitos a veios e variações na tonalidade, não sendo "
                   "esta empresa responsável pela ocorrência destes fatores."),
};

// Callers that name no window get the Produtos layout.
TF_Normas::TF_Normas(QWidget* owner, const sales::FonteDocumento& fonte) : TF_Normas(owner, fonte, Janela::Produtos) {}

// corpo_ has the single column TEXTO. The append in QuickRep1BeforePrint and the lookup in
// QRBand1BeforePrint both depend on that name and on there being just one column.
TF_Normas::TF_Normas(QWidget* owner, const sales::FonteDocumento& fonte, Janela janela)
    : QObject(owner), fonte_(fonte), janela_(janela), corpo_({"TEXTO"})
{
    QuickRep1.title = QStringLiteral("Normas para execução do pedido");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // The lambdas capture this, so the report must not print after this object is gone.
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };
    const bool produtos = janela_ == Janela::Produtos;

    Band& cab = QuickRep1.addPageHeader(26);
    // Only Produtos gets the larger company name and the heading beneath it; otherwise lbNormas is
    // never created, so code shared by both layouts must not assume that label exists.
    cab.addLabel("lbEmpresa", {0, 1, 120, 7}).font = kit::report::reportFont(produtos ? 14 : 11, true);
    if (produtos)
        cab.addLabel("lbNormas", {0, 10, 120, 5}, "NORMAS PARA EXECUÇÃO DO PEDIDO").font =
            kit::report::reportFont(10, true);
    cab.addLabel("lbTipo", {130, 0, 60, 6}).font = kit::report::reportFont(12, true);
    cab.addLabel("lbNumero", {130, 6.5, 60, 4});
    cab.addLabel("lbData", {130, 11, 12, 4}, "Data");
    cab.addLabel("qrData", {142, 11, 40, 4});
    // The date value runs from 142 to 166, exactly where the page number starts; widening either
    // one makes them overlap.
    printouts::addCarimbo(cab, "lbDtImp", "Dt.Imp.", {130, 15.5, 12, 4}, "sdData", SystemData::Kind::Date, 142, 24);
    cab.addSystemData("sdPagina", {166, 15.5, 24, 4}, SystemData::Kind::PageNumber, "Pag.:");
    cab.addLine("lnCab", {0, 25, kLargura, 25});
    // Handler numbers don't follow page order: 4 fills the page header, 3 the title, 1 each text
    // row and 2 the summary.
    cab.beforePrint = [this](Band& b, bool& p) { QRBand4BeforePrint(b, p); };

    Band& titulo = QuickRep1.addTitle(23);
    // The captions are added for both layouts, so outside Produtos some print with an empty value
    // beside them.
    printouts::addCampos(titulo, {
        {"Nome", 0, 1, "Nome do Cliente:", 30, 160}, {"Telefone", 0, 6, "Telefone............:", 30, 30},
        {"Celular", 64, 6, "Celular:", 14, 30}, {"Endereco", 0, 11, "Endereço...........:", 30, 160},
        {"Profissional", 0, 16, "Profissional", 30, 160},
    });
    titulo.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };

    // The body, one band per stored line: a long text runs on over as many
    // pages as it needs.
    Band& linha = QuickRep1.setDetail(&corpo_, 3.2).band();
    auto& texto = linha.addLabel("qrTexto", {0, 0, kLargura, 3.2});
    texto.font = kit::report::reportFont(7);
    // Wrapping and stretching work together: a clause wider than the band breaks into lines, and
    // the label grows beyond its initial 3.2 height to hold them.
    texto.wordWrap = true;
    texto.autoStretch = true;
    linha.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& fim = QuickRep1.addSummary(32);
    fim.addLabel("lbDataAss", {0, 4, 80, 4}, "Data:  _____/_____/_________");
    fim.addLine("lnCliente", {0, 24, 85, 24});
    fim.addLabel("qrCliente", {0, 25, 85, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    // Mirrors the client's line: 0 to 85 and 105 to 190 give two equal widths with a gap of 20.
    fim.addLine("lnVendedor", {105, 24, kLargura, 24});
    fim.addLabel("qrVendedor", {105, 25, 85, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    fim.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Normas::QuickRep1BeforePrint()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // Declared before the query, so the query is destroyed first, while its transaction still
    // exists.
    printouts::Leitura leitura;
    kit::db::Transaction& tr = leitura.tr();
    kit::db::Query q(tr.database(), &tr);
    // Only the first row is read, so the order by decides which text is printed: the one with the
    // lowest CODIGO.
    q.setSql("select NORMAS from TEXTOS order by CODIGO");
    q.open();
    QString normas = q.eof() ? QString() : q.fieldByName("NORMAS").asString();
    q.close();
    // Emptied on each run; otherwise printing again would append the clauses a second time.
    corpo_.clear();
    QStringList linhas = kTextoPadrao;
    if (!normas.isEmpty()) {
        // Without this, text stored with CRLF would keep a carriage return at the end of each row
        // after the split. "A\r\nB\r\n" becomes three rows: A, B and a blank one, since the split
        // keeps empty parts.
        normas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        linhas = normas.split(QLatin1Char('\n'));
    }
    for (const QString& l : linhas) corpo_.append({l});

    // Cleared first so that a skipped query or a client not found leaves the address blank instead
    // of keeping the one from an earlier run.
    enderecoCobranca_.clear();
    // The address is shown only in the Produtos layout, so the other case skips the lookup, as
    // does a client without a number.
    if (janela_ == Janela::Produtos && !d.cliente.numero.isEmpty()) {
        q.setSql("select CLI_END_COB from CLIENTES where CLI_NUMERO = :N");
        q.setParam("N", d.cliente.numero);
        q.open();
        if (!q.eof()) enderecoCobranca_ = q.fieldByName("CLI_END_COB").asString();
    }
}

void TF_Normas::QRBand4BeforePrint(Band& band, bool&)
{
    printouts::preencheCabecalhoFolha(band, fonte_.dadosImpressao());
}

void TF_Normas::QRBand3BeforePrint(Band& band, bool&)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const bool produtos = janela_ == Janela::Produtos;
    // Keys are the names given to addCampos with "qr" in front; renaming a field means changing
    // both places. Name and professional are filled in both layouts, while phone, mobile and
    // address are blanked outside Produtos.
    impresso::preenche(band, {
        {"qrNome", d.nome},
        {"qrTelefone", produtos ? d.cliente.telefone : QString()},
        {"qrCelular", produtos ? d.cliente.celular : QString()},
        {"qrEndereco", produtos ? enderecoCobranca_ : QString()},
        {"qrProfissional", fonte_.documento().cabecalho.arquiteto},
    });
}

void TF_Normas::QRBand1BeforePrint(Band& band, bool&)
{
    // Runs once per detail row and takes the text from the dataset's current row.
    band.label("qrTexto").text = corpo_.value("TEXTO").toString();
}

void TF_Normas::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrCliente").text = fonte_.dadosImpressao().nome;
    band.label("qrVendedor").text = fonte_.documento().cabecalho.vendedor;
}
