/*
 * Lays out a print model by reworking the report that TF_impedido_c has built. The constructor
 * moves, retitles and adds labels once; what depends on the document is filled in by handlers
 * while the report runs. At report start the base loads rooms, lines and pictures, then inicio
 * replaces part of that and stores the postcode, the architect's telephones and its own picture
 * map. The band handlers titulo, linha and resumo read this state and count on running after the
 * base's handlers, whose texts and visibility they overwrite.
 */
#include "printouts/U_Impedido.h"

#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::text::formatFloat;
using printouts::unidades;

namespace {

constexpr double kLinha = 5.2;
// Rows start at 1 + row * 5.2, so six rows end at 1 + 31.2 = 32.2. Another row needs a larger
// factor here, or it falls outside the band.
constexpr double kAlturaTitulo = 1 + 6 * kLinha;

// Caption and value cells of the party block that this layout does not use.
const char* const kSemUso[] = {"Telefone", "Endereco", "Contato", "Email", "Obra", "Resp", "EmailObra", "Comp"};

}  // namespace

TF_Impedido::TF_Impedido(QWidget* owner, const sales::FonteDocumento& fonte) : TF_impedido_c(owner, fonte)
{
    // The base's handler is copied before it is replaced, and called first: inicio overwrites
    // lines and heights which that handler sets, so the reverse order would lose them.
    auto base = QuickRep1.beforePrint;
    QuickRep1.beforePrint = [this, base](kit::report::Report& r) {
        if (base) base(r);
        inicio();
    };

    // Party block: six rows, the work site's address with the client's
    // documents and phones, and the architect.
    Band& t = *QuickRep1.band(kit::report::BandType::Title);
    auto poe = [&](const char* nome, double x, int row) {
        const double y = 1 + row * kLinha;
        auto& lb = t.label(QStringLiteral("lb") + nome);
        auto& qr = t.label(QStringLiteral("qr") + nome);
        // The caption-to-value distance has to be read before either label moves; the value then
        // keeps it at the new place. Row 2, for instance, puts both tops at 1 + 2 * 5.2 = 11.4.
        const double dx = qr.rect.x() - lb.rect.x();
        lb.rect.moveTopLeft({x, y});
        qr.rect.moveTopLeft({x + dx, y});
    };
    poe("Nome", 0, 0);
    t.label("qrNome").rect.setWidth(100);
    t.addLabel("lbUsuario", {130, 1, 16, 4}, "Usuário:");
    t.addLabel("qrUsuario", {146, 1, 44, 4});
    poe("EndObra", 0, 1);
    t.label("qrEndObra").rect.setWidth(160);
    poe("Bairro", 0, 2);
    poe("Cidade", 70, 2);
    poe("Cep", 128, 2);
    poe("Uf", 165, 2);
    poe("Cpf", 0, 3);
    poe("Rg", 70, 3);
    poe("TelObra", 0, 4);
    poe("Celular", 70, 4);
    poe("Fax", 128, 4);
    // Row 5, the last one the title height has room for: 1 + 5 * 5.2 = 27.
    const double y = 1 + 5 * kLinha;
    t.addLabel("lbArquiteto", {0, y, 26, 4}, "Arquiteto:");
    t.addLabel("qrArquiteto", {26, y, 60, 4});
    t.addLabel("lbCelArquiteto", {90, y, 14, 4}, "Celular:");
    t.addLabel("qrCelArquiteto", {104, y, 30, 4});
    t.addLabel("lbTelArquiteto", {136, y, 16, 4}, "Telefone:");
    t.addLabel("qrTelArquiteto", {152, y, 38, 4});
    depois(t, [this](Band& b) { titulo(b); });

    // Page header: no typist; valid ten days from the printing.
    Band& cab = *QuickRep1.band(kit::report::BandType::PageHeader);
    depois(cab, [](Band& b) {
        b.label("lbDigitador").visible = false;
        b.label("lbValidade").text = "Validade..: " + kit::text::formatDate(QDate::currentDate().addDays(10));
    });

    // Room heading and line: description, picture, quantity, unit, unit
    // price, total.
    auto* detalhe = QuickRep1.detail();
    Band& sala = detalhe->band();
    Band& linhaBand = detalhe->subDetails()[0]->band();
    // Heading and line both take the quantity to the area column's left edge, so they stay
    // aligned. The area labels give up that place in the band handlers.
    const double xQtde = sala.label("lbM2").rect.x();
    sala.label("lbDescricao").rect.moveLeft(0);
    sala.label("lbQtde").rect.moveLeft(xQtde);
    sala.label("lbVlUnit").text = QStringLiteral("Vl. Unit.");
    linhaBand.label("qrDescricao").rect.moveLeft(0);
    linhaBand.label("qrQtde").rect.moveLeft(xQtde);
    depois(sala, [this](Band& b) {
        const auto& c = fonte_.dadosImpressao().caixas;
        // Hidden at each heading and not once in the constructor, because the base's heading
        // handler sets these three again for every room.
        for (const char* n : {"lbComp", "lbLarg", "lbM2"}) b.label(n).visible = false;
        b.label("lbVlTotal").visible = !c.valorUnitario;
        b.label("lbVlUnit").visible = !c.medidas;
    });
    depois(linhaBand, [this](Band& b) { linha(b); });

    // Summary: the added amount in the place of the tax, the delivery
    // lines, and three signatures.
    Band& r = *QuickRep1.band(kit::report::BandType::Summary);
    auto troca = [&](const char* a, const char* b) {
        // A copy, not a reference: the first label's rectangle is overwritten on the next line and
        // is still needed for the second.
        const QRectF ra = r.label(a).rect;
        r.label(a).rect = r.label(b).rect;
        r.label(b).rect = ra;
    };
    troca("lbIpi", "lbDesconto");
    troca("qrIpi", "qrDesconto");
    // The tax labels are reused for the surcharge; resumo puts the amount in qrIpi and decides
    // whether the pair shows.
    r.label("lbIpi").text = QStringLiteral("(+) Acréscimo:");
    r.label("lbTotal").text = QStringLiteral("Valor Total..............:");
    r.addLabel("lbDataEntrega", {0, 30, 30, 4}, "Data da Entrega:");
    r.addLabel("qrPrazo", {42, 30, 110, 4});
    // Three signature lines at height 72, each 60 wide with 5 between them: 0 to 60, 65 to 125,
    // 130 to 190. Texts above a line sit at 66, those below it at 73.
    r.get<kit::report::Line>("lnVendedor").line = {0, 72, 60, 72};
    r.label("qrVendedor").rect = {0, 66, 60, 4};
    r.label("lbComercial").rect = {0, 73, 60, 4};
    r.addLine("lnMedidor", {65, 72, 125, 72});
    r.addLabel("qrMedidor", {65, 66, 60, 4}).alignment = Qt::AlignHCenter | Qt::AlignTop;
    r.addLabel("lbMedidor", {65, 73, 60, 4}, "Medidor").alignment = Qt::AlignHCenter | Qt::AlignTop;
    r.get<kit::report::Line>("lnCliente").line = {130, 72, 190, 72};
    r.label("qrCliente").rect = {130, 73, 60, 4};
    depois(r, [this](Band& b) { resumo(b); });
}

// Runs once per report, after the base's loading. One reading object serves the whole method, and
// the postcode and telephone lookups go through its transaction.
void TF_Impedido::inicio()
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    printouts::Leitura leitura;
    // Always the user's items, whatever variant box is ticked.
    if (variante() == 3 || variante() == 4) {
        linhas_.clear();
        for (const auto& it : leitura.itens(d.usuario))
            linhas_.append({it.codProduto, it.qtde, it.descricao, it.descricao1, QString(), it.um, it.un,
                            it.comprimento, it.largura, it.qtdeM2, it.totalVista, it.linha, it.ambiente});
    }
    // A map apart from the base's imagens_, which under variants 3 and 4 is filled from the print
    // lines' products instead of the items'. The count test keeps a product that occurs on several
    // lines from being read again.
    figuras_.clear();
    if (d.caixas.imagemPadrao)
        for (const auto& it : leitura.itens(d.usuario))
            if (!figuras_.count(it.codProduto)) figuras_.emplace(it.codProduto, leitura.imagemDoProduto(it.codProduto));

    // The client's postcode by the requester's number, and the architect's
    // telephones by the name the window shows.
    cepCliente_ = printouts::cepDoCliente(leitura.tr(), d.codigoSolicitante);
    const printouts::TelefonesArquiteto fones = printouts::telefonesDoArquiteto(leitura.tr(), fonte_.documento().cabecalho.arquiteto);
    celularArquiteto_ = fones.celular;
    telefoneArquiteto_ = fones.telefone;

    // One height, no short form; the picture row only with the standard
    // picture.
    QuickRep1.band(kit::report::BandType::Title)->setHeight(kAlturaTitulo);
    // Replaces the height the base chose, including its 140 for the enlarged picture, which this
    // model does not print.
    QuickRep1.detail()->subDetails()[0]->band().setHeight(unidades(d.caixas.imagemPadrao ? 40 : 20));
}

void TF_Impedido::titulo(Band& b)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    // The base's title handler turns Obra, Resp, EmailObra and Comp on again when the short form
    // is off, so they have to be hidden here at printing time.
    for (const char* n : kSemUso) {
        b.label(QStringLiteral("lb") + n).visible = false;
        b.label(QStringLiteral("qr") + n).visible = false;
    }
    // Shown even when the base's handler has just hidden them for the short form.
    for (const char* n : {"EndObra", "Bairro", "Cidade", "Cep", "Uf", "TelObra", "Celular", "Fax"}) {
        b.label(QStringLiteral("lb") + n).visible = true;
        b.label(QStringLiteral("qr") + n).visible = true;
    }
    b.label("qrUsuario").text = d.usuarioMovimento;
    b.label("qrCep").text = cepCliente_;
    const QString arquiteto = fonte_.documento().cabecalho.arquiteto;
    b.label("qrArquiteto").text = arquiteto;
    b.label("qrCelArquiteto").text = celularArquiteto_;
    b.label("qrTelArquiteto").text = telefoneArquiteto_;
    // With no architect named, whatever the telephone lookup returned for the empty name stays off
    // the paper.
    b.label("qrCelArquiteto").visible = !arquiteto.isEmpty();
    b.label("qrTelArquiteto").visible = !arquiteto.isEmpty();
}

// Rewrites the cells the base's line handler has filled from the same current record. That handler
// has already added the line's total to subTotalSala; adding it here too would count it twice.
void TF_Impedido::linha(Band& b)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    auto s = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toString(); };
    auto n = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toDouble(); };
    const QString um = s("UM");
    const double qtde = n("QTDE"), total = n("TOTAL_VISTA");

    auto& descricao = b.label("qrDescricao");
    // The second description leads: "Branco" and "Mesa" print as "Branco, Mesa". When it is empty,
    // "Mesa" stands alone without a comma.
    descricao.text = s("DESCRICAO1").isEmpty() ? s("DESCRICAO") : s("DESCRICAO1") + ", " + s("DESCRICAO");
    descricao.font = kit::report::reportFont(8);
    // Starting at 0, a width of 88 stops just short of the picture at 89.
    descricao.rect.setWidth(88);

    auto& figura = b.get<kit::report::Picture>("QRImage2");
    const auto img = figuras_.find(s("COD_PRODUTO"));
    printouts::carregaImagem(figura, img == figuras_.end() ? QByteArray() : img->second);
    figura.visible = c.imagemPadrao;
    // Set on each line because the base moves and enlarges the picture when imagemAmpliada is
    // ticked.
    figura.rect = {89, 0.5, 20, unidades(38)};

    for (const char* nome : {"qrComp", "qrLarg", "qrX", "qrM2"}) b.label(nome).visible = false;
    auto& q = b.label("qrQtde");
    q.text = formatFloat("######,0.00", qtde);
    // A line whose unit is "SE" prints without its quantity, even when the quantities box leaves
    // the column on.
    q.visible = !c.quantidades && um != QLatin1String("SE");
    auto& und = b.label("qrUnd");
    und.text = um;
    und.visible = !c.unidade;
    // Nothing divides by a zero quantity: the cell stays empty.
    auto& unit = b.label("qrVlUnit");
    // Plain total over quantity, without the base's variant rules: 150 over 4 gives 37.5, also on
    // a line sold by the metre.
    unit.text = qtde == 0 ? QString() : formatFloat("#######,0.00", total / qtde);
    unit.visible = true;
    auto& tot = b.label("qrVlTotal");
    tot.text = formatFloat("#########,0.00", total);
    // Tied to the same box as the lbVlTotal heading above, where the base uses totalPorItem;
    // change the two together.
    tot.visible = !c.valorUnitario;
}

void TF_Impedido::resumo(Band& b)
{
    const sales::DadosImpressao& d = fonte_.dadosImpressao();
    const auto& c = d.caixas;
    // This decides over the visibility the base gave the same labels at report start, so a
    // document with tax but no surcharge prints nothing in this row.
    const bool acrescimo = d.acrescimo > 0 && !c.valores;
    b.label("qrIpi").text = formatFloat("##########,0.00", d.acrescimo);
    b.label("lbIpi").visible = acrescimo;
    b.label("qrIpi").visible = acrescimo;
    b.get<kit::report::Memo>("qrNotas").visible = true;

    for (const char* n : {"lbPrevisao", "qrPrevisao", "qrCondPgto", "lbPeso", "lbEmailVend", "qrEmailVend",
                          "lbFoneVend", "qrFoneVend"})
        b.label(n).visible = false;
    b.label("lbDataEntrega").visible = d.diasEntrega >= 1;
    auto& prazo = b.label("qrPrazo");
    // A term of "30" prints as "PRAZO DE ENTREGA: 30 DIAS APÓS MEDIÇÃO". The sentence depends on
    // this text field, while the caption above depends on the number diasEntrega.
    prazo.text = "PRAZO DE ENTREGA: " + d.prazoEntrega + " DIAS APÓS MEDIÇÃO";
    prazo.visible = !d.prazoEntrega.isEmpty();
    // Without a phrase of its own the document closes with the company's SITE field from the
    // session.
    b.label("qrFrase").text = d.frase.isEmpty() ? data::sessao().campoEmpresa(QStringLiteral("SITE")) : d.frase;
    // The text over the "Medidor" signature line is taken from the header field modalidade.
    b.label("qrMedidor").text = fonte_.documento().cabecalho.modalidade;
}
