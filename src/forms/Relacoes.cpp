/*
 * Lets the user pick an order, runs a registry's select in that order and prints the rows as
 * blocks of caption and value lines. The print button rebuilds Query1 and calls the derived
 * window's imprime; the printout then walks the same query through the adapter LinhasDaRelacao.
 * Labels are laid out once, when the printout is constructed, and their texts are filled in before
 * a band prints. The two steps find the same label by a name made from its line and item indexes.
 */
#include "forms/Relacoes.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::report::Band;

namespace relacao {

// ---------------------------------------------------------------------------
// The choice window

JanelaRelacao::JanelaRelacao(QWidget* owner, const DesenhoJanela& desenho) : kit::ui::Form(owner), desenho_(desenho)
{
    setObjectName(desenho_.nome);
    setCaption(desenho_.legenda);

    data::liga(IBTransaction1, kit::db::EndAction::Commit, {&Query1});
    Query1.setReadOnly(true);
    // Only the list reads it, walking it forwards: the rows it has passed are
    // let go (every column of a whole registry would not fit), and a new
    // layout of the preview runs the statement again.
    Query1.setUnidirectional(true);
    Query1.setSql(desenho_.consulta);

    auto* root = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName("RadioGroup1");
    auto* opcoes = new QVBoxLayout(grupo);
    RadioButton1 = new QRadioButton(desenho_.rotuloCodigo, grupo);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(desenho_.rotuloNome, grupo);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setChecked(true);
    opcoes->addWidget(RadioButton1);
    opcoes->addWidget(RadioButton2);
    root->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton("Imprimir", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("Sair", this);
    BitBtn2->setObjectName("BitBtn2");
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    root->addLayout(botoes);

    kit::ui::onClick(BitBtn1, this, &JanelaRelacao::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &JanelaRelacao::BitBtn2Click);
}

JanelaRelacao::~JanelaRelacao() = default;

void JanelaRelacao::BitBtn1Click()
{
    // Read afresh on every print ("read_committed": what others committed
    // meanwhile is seen).
    Query1.close();
    // The statement is put together again from the select and the chosen order, so the text set at
    // construction serves only until the first print.
    Query1.clearSql();
    Query1.addSql(desenho_.selecao);
    Query1.addSql(RadioButton1->isChecked() ? desenho_.ordemCodigo : desenho_.ordemNome);
    Query1.open();
    imprime();
}

void JanelaRelacao::BitBtn2Click() { close(); }

// The query only reads, so a rollback loses nothing. The test is needed because ending an inactive
// transaction throws.
void JanelaRelacao::FormClose()
{
    Query1.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// ---------------------------------------------------------------------------
// The rows

void LinhasDaRelacao::first()
{
    q_.first();
    // An empty result is remembered here while eof_ still starts false, so the report enters its
    // loop once and prints a block without values.
    vazia_ = q_.eof();
    eof_ = false;
}

void LinhasDaRelacao::next()
{
    // On an empty result the first step already ends the list: first() left eof_ false and this
    // sets it, which makes exactly one row.
    if (vazia_) {
        eof_ = true;
        return;
    }
    q_.next();
    eof_ = q_.eof();
}

void LinhasDaRelacao::prior()
{
    if (vazia_) return;
    q_.prior();
    eof_ = false;
}

QVariant LinhasDaRelacao::value(const QString& field) const
{
    // The invalid value becomes an empty text in texto and a 0 in codigoNome.
    if (vazia_) return {};
    return q_.fieldByName(field).value();
}

// ---------------------------------------------------------------------------
// The list

namespace {

constexpr double kLargura = 190;   // A4 portrait less the 10 mm margins
constexpr double kLinha = 5;

QString nomeDoValor(int linha, int item) { return QStringLiteral("qr%1_%2").arg(linha).arg(item); }

}  // namespace

// The design is copied, but linhas_ keeps a reference to `consulta`, so the query must outlive the
// printout.
ImpressoRelacao::ImpressoRelacao(QWidget* owner, kit::db::Query& consulta, const DesenhoImpresso& desenho)
    : QObject(owner), desenho_(desenho), linhas_(consulta)
{
    using kit::report::SystemData;
    QuickRep1.title = desenho_.titulo;
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    constexpr Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
    Band& cabecalho = QuickRep1.addPageHeader(22);
    QFont grande = kit::report::reportFont(14, true);
    grande.setUnderline(desenho_.empresaSublinhada);
    cabecalho.addLabel("lbEmpresa", {0, 0, kLargura - 45, 8}).font = grande;
    cabecalho.addLabel("lbTitulo", {0, 10, 120, 6}, desenho_.titulo).font = kit::report::reportFont(11, true);
    // The right-hand column stacks downwards: with the page number the date sits at 4 mm and the
    // time at 8, without it at 0 and 4.
    double y = 0;
    if (desenho_.comPagina) {
        cabecalho.addSystemData("sdPagina", {kLargura - 40, y, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ").alignment =
            direita;
        y += 4;
    }
    cabecalho.addSystemData("sdData", {kLargura - 40, y, 40, 4}, SystemData::Kind::Date).alignment = direita;
    cabecalho.addSystemData("sdHora", {kLargura - 40, y + 4, 40, 4}, SystemData::Kind::Time).alignment = direita;
    cabecalho.addLine("lnCabecalho", {0, 20, kLargura, 20});
    cabecalho.beforePrint = [this](Band& b, bool& p) { PageHeaderBand1BeforePrint(b, p); };

    // Each line takes 5 mm and the block 3 more: two lines make a block of 13 mm, their texts
    // starting at 1 and 6 mm.
    const double altura = kLinha * static_cast<double>(desenho_.linhas.size()) + 3;
    Band& bloco = QuickRep1.setDetail(&linhas_, altura).band();
    for (size_t l = 0; l < desenho_.linhas.size(); ++l) {
        const double yl = 1 + kLinha * static_cast<double>(l);
        const auto& linha = desenho_.linhas[l];
        for (size_t i = 0; i < linha.size(); ++i) {
            const Campo& c = linha[i];
            // Only the first line of a block is bold, captions and values alike.
            const bool negrito = l == 0;
            bloco.addLabel(QStringLiteral("lb%1_%2").arg(l).arg(i), {c.x, yl, c.larguraRotulo, 4}, c.rotulo).font =
                kit::report::reportFont(8, negrito);
            // The value starts 1 mm after its caption ends: with x 0 and the default caption width
            // of 30 it begins at 31 mm.
            bloco.addLabel(nomeDoValor(static_cast<int>(l), static_cast<int>(i)),
                           {c.x + c.larguraRotulo + 1, yl, c.larguraValor, 4})
                .font = kit::report::reportFont(8, negrito);
        }
    }
    // Half a millimetre above the foot keeps the rule inside the band: 12.5 in a block of 13 mm.
    if (desenho_.regraNoPe) bloco.addLine("lnPe", {0, altura - 0.5, kLargura, altura - 0.5});
    bloco.beforePrint = [this](Band& b, bool& p) { DetailBand1BeforePrint(b, p); };
}

ImpressoRelacao::~ImpressoRelacao() = default;

void ImpressoRelacao::PageHeaderBand1BeforePrint(Band& band, bool&)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
}

// Null and invalid values print as nothing, and a date loses its time of day. Other types use
// QVariant's own text.
QString ImpressoRelacao::texto(const QString& coluna) const
{
    const QVariant v = linhas_.value(coluna);
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDateTime) return kit::text::formatDate(v.toDateTime().date());
    if (v.typeId() == QMetaType::QDate) return kit::text::formatDate(v.toDate());
    return v.toString();
}

QString ImpressoRelacao::codigoNome() const
{
    // The code as a whole number: an empty list reads "0 - ".
    return QString::number(linhas_.value(desenho_.colunaCodigo).toLongLong()) + " - " + texto(desenho_.colunaNome);
}

// The separators are fixed, so blank columns leave them standing: a row without values reads "-
// CEP:  - -".
QString ImpressoRelacao::endereco() const
{
    return texto(desenho_.colunaEndereco) + "-" + texto(desenho_.colunaBairro) + "  CEP: " + texto(desenho_.colunaCep) +
           " - " + texto(desenho_.colunaCidade) + "-" + texto(desenho_.colunaUf);
}

void ImpressoRelacao::DetailBand1BeforePrint(Band& band, bool&)
{
    for (size_t l = 0; l < desenho_.linhas.size(); ++l) {
        const auto& linha = desenho_.linhas[l];
        for (size_t i = 0; i < linha.size(); ++i) {
            const Campo& c = linha[i];
            QString t;
            switch (c.valor) {
            case Valor::CodigoNome: t = codigoNome(); break;
            case Valor::Endereco: t = endereco(); break;
            case Valor::Coluna: t = texto(c.coluna); break;
            }
            // Lowering comes after the value is composed, so in an address it also reaches the
            // "CEP:" between the columns.
            if (c.minusculas) t = t.toLower();
            band.label(nomeDoValor(static_cast<int>(l), static_cast<int>(i))).text = t;
        }
    }
}

}  // namespace relacao
