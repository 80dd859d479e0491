/*
 * Collects the terms of a sale: a cash form picked in one small panel, or a down payment, form and
 * instalment plan in a larger one. Handlers copy what was typed into the shared document and ask
 * rule functions for a refusal text, empty meaning accepted. Inside the panel the plan is replaced
 * only through mudaPlano, which writes the rows to the database first, then updates the document
 * and redraws the grid; its callers set the total afterwards. Saving is disabled when the
 * instalment panel opens and enabled again when its terms are confirmed.
 */
#include "sales/PainelPagamento.h"

#include "data/Operacao.h"
#include "data/Rights.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/Liberacao.h"
#include "sales/PainelSenha.h"
#include "sales/Parcelas.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace sales {

namespace {

const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");

// Each entry shows the description and carries the code as its item data, which posiciona searches
// and formaEscolhida returns.
void mostraFormas(QComboBox* c, const std::vector<FormaPgto>& formas)
{
    c->clear();
    for (const FormaPgto& f : formas) c->addItem(f.descricao, f.codigo);
    // Qt selects the first entry added to an empty list; without this reset that form would look
    // chosen and formaEscolhida would return it.
    c->setCurrentIndex(-1);
}

// A code that is not in the list gives -1 from findData, so it shows as no selection, just as an
// empty code does.
void posiciona(QComboBox* c, const QString& codigo)
{
    c->setCurrentIndex(codigo.isEmpty() ? -1 : c->findData(codigo));
}

QString formaEscolhida(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

QString valorTexto(double v) { return kit::text::formatFloat("########,0.00", v); }

}  // namespace

std::vector<FormaPgto> formasDePagamento(kit::db::Transaction& tr, bool aVista)
{
    kit::db::Query q(tr.database(), &tr);
    // The two lists are disjoint, and a row whose PLCON holds something other than 'X' or null
    // appears in neither.
    q.setSql(aVista ? "select CODIGO, DESCRI from TABDESH where PLCON = 'X' order by DESCRI"
                    : "select CODIGO, DESCRI from TABDESH where PLCON is null order by DESCRI");
    q.open();
    std::vector<FormaPgto> formas;
    // Both texts are trimmed because posiciona needs an exact match: a code padded with blanks
    // would not be found for the one the document holds.
    for (q.first(); !q.eof(); q.next())
        formas.push_back({q.fieldByName("CODIGO").asString().trimmed(), q.fieldByName("DESCRI").asString().trimmed()});
    q.close();
    return formas;
}

// The refusal comes first, so the user is asked to confirm only a redo that may start; the
// document is untouched until iniciaRefazer. The payment is looked up in the database only when
// the header is marked baixado, since && stops at the first false.
bool comecaRefazer(Documento& d, kit::db::Transaction& tr)
{
    kit::ui::Prompts& p = kit::ui::prompts();
    const QString recusa = recusaDoRefazer(d, rights::atende(rights::posOuMaster(128)),
                                           d.cabecalho.baixado && possuiPagamento(tr, d.cabecalho.codigo));
    if (!recusa.isEmpty()) {
        p.message(recusa);
        return false;
    }
    if (!p.confirm(kConfirmaRefazer)) return false;
    iniciaRefazer(d);
    return true;
}

// ---------------------------------------------------------------------------

PainelFormaAVista::PainelFormaAVista(Documento& doc, QWidget* parent) : QFrame(parent), doc_(doc)
{
    setObjectName("Panel17");
    setFrameShape(QFrame::Panel);
    ComboBox3 = kit::ui::named<QComboBox>("ComboBox3", this);
    Button3 = kit::ui::named<QPushButton>("Button3", this, "OK");
    using namespace kit::ui::layout;
    set(this, row({field("Forma  Pgto.:", ComboBox3), Button3}));
    kit::ui::onClick(Button3, this, &PainelFormaAVista::Button3Click);
    hide();
}

// The qualification is needed: inside the class the bare name finds this member, which hides the
// function of the namespace. `formas` must be filled before the call.
void PainelFormaAVista::mostraFormas() { sales::mostraFormas(ComboBox3, formas); }

// Opens on the form the document already has; without one nothing is selected, and "OK" then has
// no effect until the user picks a form.
void PainelFormaAVista::abre()
{
    posiciona(ComboBox3, doc_.cabecalho.tipoPagamento);
    show();
    ComboBox3->setFocus();
}

// With no form selected the panel stays open and neither the document nor the save button changes.
// A chosen form is stored before saving is enabled, so the save finds it in the header.
void PainelFormaAVista::Button3Click()
{
    const QString forma = formaEscolhida(ComboBox3);
    if (forma.isEmpty()) return;
    doc_.cabecalho.tipoPagamento = forma;
    hide();
    if (gravar) gravar->setEnabled(true);
}

// ---------------------------------------------------------------------------

PainelPagamento::PainelPagamento(Documento& doc, kit::db::Transaction& tr, int usuario, QWidget* parent)
    : QFrame(parent), doc_(doc), tr_(tr), usuario_(usuario)
{
    setObjectName("Panel4");
    setFrameShape(QFrame::Panel);
    RealEdit15 = kit::ui::named<kit::ui::NumericEdit>("RealEdit15", this);
    RealEdit15->setDecimals(2);
    ComboBox1 = kit::ui::named<QComboBox>("ComboBox1", this);
    ComboBox1->addItems({"Dinheiro", "Cheque", "Cartão"});
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    RealEdit14 = kit::ui::named<kit::ui::NumericEdit>("RealEdit14", this);
    RealEdit14->setDecimals(0);
    MaskEdit2 = kit::ui::named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn8 = kit::ui::named<QPushButton>("BitBtn8", this, "Gerar");
    BitBtn8->setEnabled(false);
    BitBtn10 = kit::ui::named<QPushButton>("BitBtn10", this, "Confirmar");
    BitBtn9 = kit::ui::named<QPushButton>("BitBtn9", this, "Abortar");
    EvDBGrid3D1 = kit::ui::named<QTableWidget>("EvDBGrid3D1", this);
    EvDBGrid3D1->setColumnCount(3);
    EvDBGrid3D1->setHorizontalHeaderLabels({"Nº", "Vcto", "Valor"});
    EvDBGrid3D1->verticalHeader()->hide();
    // Mouse events of a table arrive at its viewport, not at the table itself, so a filter on the
    // table would miss the double-click.
    EvDBGrid3D1->viewport()->installEventFilter(this);
    Label46 = kit::ui::named<QLabel>("Label46", this);
    ComboBox2 = kit::ui::named<QComboBox>("ComboBox2", this);
    Sbt1 = kit::ui::named<QPushButton>("Sbt1", this);
    Sbt1->setToolTip("Travar Edição de Parcelas");
    Sbt1->setEnabled(false);
    Panel11 = new PainelSenha("Panel11", "Edit9", this);
    // Belongs to the surrounding widget and not to this panel: Qt does not show a child of a
    // hidden widget, and the cash form is asked while this panel is hidden.
    Panel17 = new PainelFormaAVista(doc, parent);

    // The plan beside the terms, so that the panel takes no more height than
    // the totals beside it. The plan shows its columns whole and four rows
    // at least; more scroll.
    {
        QHeaderView* h = EvDBGrid3D1->horizontalHeader();
        const QFontMetrics fm = EvDBGrid3D1->fontMetrics();
        // Spare width for each column: two average characters plus the focus margin on both sides,
        // so that the widest sample text is not cut.
        const int folga = 2 * fm.averageCharWidth() + 2 * EvDBGrid3D1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        const int larguras[] = {fm.horizontalAdvance("999") + folga, fm.horizontalAdvance("99/99/9999") + folga,
                                fm.horizontalAdvance("9.999.999,99") + folga};
        int soma = 0;
        for (int c = 0; c < 3; ++c) {
            // The heading may be wider than the sample text, so the larger of the two wins.
            const int largura = std::max(larguras[c], h->sectionSizeHint(c));
            EvDBGrid3D1->setColumnWidth(c, largura);
            soma += largura;
        }
        h->setStretchLastSection(true);
        QHeaderView* v = EvDBGrid3D1->verticalHeader();
        v->setDefaultSectionSize(fm.height() + 6);
        // Fixed rows keep the height that the four-row minimum below is computed from.
        v->setSectionResizeMode(QHeaderView::Fixed);
        const int quadro = 2 * EvDBGrid3D1->frameWidth();
        // Columns, vertical scroll bar and frame are all counted, which is what allows the
        // horizontal scroll bar to be switched off below.
        EvDBGrid3D1->setMinimumWidth(soma + EvDBGrid3D1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + quadro);
        EvDBGrid3D1->setMinimumHeight(h->sizeHint().height() + 4 * v->defaultSectionSize() + quadro);
        EvDBGrid3D1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    using namespace kit::ui::layout;
    set(this, row({column({form({field("Entrada:", RealEdit15), field("Forma  Pgto.:", ComboBox1),
                                 field("Nº de Parcelas:", RealEdit14), field("Vcto 1º Parc.", MaskEdit2)}),
                           row({BitBtn8, BitBtn10, BitBtn9}), row({field("F.Pgto:", ComboBox2), Sbt1}), stretch()}),
                   column({grow(EvDBGrid3D1), row({field("Total das Parcelas:", Label46), stretch()}), Panel11})}));

    kit::ui::onExit(RealEdit15, this, &PainelPagamento::RealEdit15Exit);
    kit::ui::onExit(ComboBox1, this, &PainelPagamento::ComboBox1Exit);
    kit::ui::onExit(RealEdit14, this, &PainelPagamento::RealEdit14Exit);
    kit::ui::onExit(MaskEdit2, this, &PainelPagamento::MaskEdit2Exit);
    kit::ui::onClick(BitBtn8, this, &PainelPagamento::BitBtn8Click);
    kit::ui::onClick(BitBtn9, this, &PainelPagamento::BitBtn9Click);
    kit::ui::onClick(BitBtn10, this, &PainelPagamento::BitBtn10Click);
    kit::ui::onClick(Sbt1, this, &PainelPagamento::Sbt1Click);
    // The text handed over is ignored because Edit9Exit reads the field itself.
    Panel11->aoSair = [this](const QString&) { Edit9Exit(); };
    // The signal also fires when the program writes a cell. mostrando_ separates the two cases;
    // without it, drawing the plan would be taken for an edit and store a half-filled grid.
    connect(EvDBGrid3D1, &QTableWidget::itemChanged, this, [this] {
        if (!mostrando_) kit::ui::guard([this] { gradeEditada(); });
    });
    travaGrade();
    Label46->setText(valorTexto(0));
    hide();
}

// The double-click is only observed here and still goes on to the grid, which needs it to open a
// cell once editing is released.
bool PainelPagamento::eventFilter(QObject* o, QEvent* e)
{
    if (o == EvDBGrid3D1->viewport() && e->type() == QEvent::MouseButtonDblClick)
        kit::ui::guard([this] { EvDBGrid3D1DblClick(); });
    return QFrame::eventFilter(o, e);
}

// Leaves both lists with nothing selected; the document's form is selected later, when abre or
// Button1Click shows the panel.
void PainelPagamento::carregaFormas(kit::db::Transaction& tr)
{
    Panel17->formas = formasDePagamento(tr, true);
    Panel17->mostraFormas();
    formasAPrazo_ = formasDePagamento(tr, false);
    mostraFormas(ComboBox2, formasAPrazo_);
}

void PainelPagamento::habilitaGravar(bool sim)
{
    if (gravar) gravar->setEnabled(sim);
}

// The kind of sale is stored even outside an edit, but the form is asked only during one. When
// altering a document, saving is enabled at once; in another mode it waits for the "OK" of the
// cash panel.
void PainelPagamento::RadioButton3Click()
{
    doc_.cabecalho.tipoVenda = kVendaAVista;
    if (!emEdicao()) return;
    // Handed over at each click because the window gives the button after this panel, and with it
    // Panel17, has been built.
    Panel17->gravar = gravar;
    Panel17->abre();
    if (parcelas) parcelas->setEnabled(false);
    if (doc_.estado.modo == Modo::Alteracao) habilitaGravar(true);
}

// Saving stays off from here until BitBtn10Click has accepted a plan and a credit form.
void PainelPagamento::RadioButton4Click()
{
    doc_.cabecalho.tipoVenda = kVendaAPrazo;
    if (!doc_.cabecalho.baixado) return;
    Panel17->hide();
    habilitaGravar(false);
    if (parcelas) {
        parcelas->setEnabled(true);
        parcelas->setFocus();
    }
}

// Opens the panel on what the document holds, reading nothing from the database. Outside an edit
// the same button reads "Fechar", and BitBtn10Click then closes without confirming.
void PainelPagamento::Button1Click()
{
    habilitaGravar(false);
    BitBtn10->setText(emEdicao() ? "Confirmar" : "Fechar");
    show();
    raise();
    posiciona(ComboBox2, doc_.cabecalho.tipoVenda == kVendaAPrazo ? doc_.cabecalho.tipoPagamento : QString());
    RealEdit15->setValue(doc_.totais.entrada);
    recarregaPlano();
    Label46->setText(valorTexto(doc_.totais.totalParcelas));
    RealEdit15->setFocus();
}

// A down payment needs its means: 100.00 opens the list and moves the focus there, while 0 clears
// and closes it so that no earlier choice remains. The list is enabled before it gets the focus
// because a disabled widget cannot take it.
void PainelPagamento::RealEdit15Exit()
{
    doc_.totais.entrada = RealEdit15->value();
    if (doc_.totais.entrada > 0) {
        ComboBox1->setEnabled(true);
        ComboBox1->setFocus();
    } else {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEnabled(false);
    }
}

// A refusal brings the focus back, so the user stays on the list until the rule accepts the choice
// for this down payment.
void PainelPagamento::ComboBox1Exit()
{
    const QString r = saidaFormaDaEntrada(doc_.totais.entrada, ComboBox1->currentIndex() < 0 ? QString()
                                                                                             : ComboBox1->currentText());
    if (r.isEmpty()) return;
    kit::ui::prompts().message(r);
    ComboBox1->setFocus();
}

// A valid count only enables "Gerar"; the present plan stays until a new one is generated. Any
// other count discards the plan, its stored rows and its total.
void PainelPagamento::RealEdit14Exit()
{
    const double n = RealEdit14->value();
    // The upper bound leaves room for a fraction, which the cast in BitBtn8Click drops:
    // kMaximoParcelas + 0.4 still gives kMaximoParcelas instalments, while 0.5 is refused.
    if (n >= 1 && n < kMaximoParcelas + 1) {
        BitBtn8->setEnabled(true);
        return;
    }
    mudaPlano({});
    doc_.totais.totalParcelas = 0;
    Label46->setText(valorTexto(0));
    BitBtn8->setEnabled(false);
}

// BitBtn8Click repeats this test before generating and also demands a valid date.
void PainelPagamento::MaskEdit2Exit()
{
    if (vencimentoAceito(MaskEdit2->date(), kit::ui::today(), doc_.estado.pagamentoRefeito == QLatin1String("1")))
        return;
    kit::ui::prompts().message(kVencimentoInvalido);
    MaskEdit2->setFocus();
}

void PainelPagamento::BitBtn8Click()
{
    PedidoPlano p;
    p.totalGeral = doc_.totais.totalGeral;
    p.entrada = RealEdit15->value();
    // The range was checked by RealEdit14Exit, which enables this button only for an accepted
    // count.
    p.quantidade = static_cast<int>(RealEdit14->value());
    p.primeiroVencimento = MaskEdit2->date();
    p.hoje = kit::ui::today();
    p.jurosDia = jurosDia;
    p.diasSemJuros = diasSemJuros;
    // An empty, partial or past first due date changes nothing, the old plan included.
    if (!p.primeiroVencimento.isValid() ||
        !vencimentoAceito(p.primeiroVencimento, p.hoje, doc_.estado.pagamentoRefeito == QLatin1String("1"))) {
        kit::ui::prompts().message(kVencimentoInvalido);
        MaskEdit2->setFocus();
        return;
    }
    doc_.totais.entrada = p.entrada;
    const Plano plano = geraPlano(p);   // refuses before anything is written
    mudaPlano(plano.parcelas, {BitBtn8});
    // Set after mudaPlano, which does not touch the totals; if the write throws, the old total
    // stays with the old plan.
    doc_.totais.totalParcelas = plano.total;
    Label46->setText(valorTexto(plano.total));
    ComboBox2->setFocus();
}

// The callback runs while the document still holds the plan; only then are the rows, the total and
// the edit release taken back.
void PainelPagamento::BitBtn9Click()
{
    if (aoAbortar) aoAbortar();
    mudaPlano({});
    doc_.totais.totalParcelas = 0;
    Label46->setText(valorTexto(0));
    travaGrade();
    hide();
}

void PainelPagamento::EvDBGrid3D1DblClick()
{
    if (cancelar && cancelar->isEnabled()) Panel11->pede();
}

// A missing lookup function counts as a password not found. The text is read before the panel
// closes, and a refusal leaves the grid's edit state as it was.
void PainelPagamento::Edit9Exit()
{
    const Senha s = consultaSenha ? consultaSenha(Panel11->campo->text()) : Senha::NaoLocalizada;
    Panel11->fecha();
    if (!liberaGradeDeParcelas(s)) return kit::ui::prompts().message(kUsuarioNaoLocalizado);
    EvDBGrid3D1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    Sbt1->setEnabled(true);
    EvDBGrid3D1->setFocus();
}

// No separate flag exists: the grid's edit triggers are the state, set by Edit9Exit and removed by
// travaGrade. Changing them elsewhere would change this answer too.
bool PainelPagamento::planoLiberado() const
{
    return EvDBGrid3D1->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void PainelPagamento::travaGrade()
{
    EvDBGrid3D1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sbt1->setEnabled(false);
}

void PainelPagamento::Sbt1Click() { travaGrade(); }

// During an edit, a refusal leaves the panel open and the header untouched. Once accepted, the
// form is stored and the grid locked before saving is enabled, so the plan cannot be edited behind
// a confirmed sale without a new release.
void PainelPagamento::BitBtn10Click()
{
    if (emEdicao()) {
        const QString r = confirmaParcelas(!doc_.parcelas.empty(), formaEscolhida(ComboBox2));
        if (!r.isEmpty()) return kit::ui::prompts().message(r);
        doc_.cabecalho.tipoPagamento = formaEscolhida(ComboBox2);
        travaGrade();
        habilitaGravar(true);
        if (aoConfirmar) aoConfirmar();
        hide();
        return;
    }
    hide();
    travaGrade();
}

void PainelPagamento::recarregaPlano() { mostraPlano(); }

// Sorting comes first so that table, document and grid share one order. The totals are the
// caller's task, as a generated, an edited and an emptied plan obtain them differently.
void PainelPagamento::mudaPlano(std::vector<Parcela> plano, std::initializer_list<QWidget*> controles)
{
    plano = emOrdemDeNumero(std::move(plano));
    data::Operacao op(tr_, controles, kErroGravacao);
    // The grid may hold an edit the plan did not take.
    op.aoFalhar([this] { mostraPlano(); });
    gravaPlano(op.transacao(), usuario_, plano);
    op.conclui();
    // Moved only after the write has concluded: an exception before this line leaves the document
    // with its former plan.
    doc_.parcelas = std::move(plano);
    mostraPlano();
}

void PainelPagamento::mostraPlano()
{
    // The cells are rewritten in place: an edit of the grid shows the plan
    // again from inside the grid's own change signal.
    mostrando_ = true;
    // Surplus rows are dropped with their cells. An edit in the grid keeps the row count, so the
    // cell being edited survives the redraw.
    EvDBGrid3D1->setRowCount(static_cast<int>(doc_.parcelas.size()));
    auto poe = [this](int linha, int coluna, const QString& texto, Qt::Alignment alinhamento) {
        // Existing cells are reused because setItem deletes the item it replaces, which could be
        // the one whose change is still being signalled.
        QTableWidgetItem* c = EvDBGrid3D1->item(linha, coluna);
        if (!c) {
            c = new QTableWidgetItem;
            c->setTextAlignment(alinhamento | Qt::AlignVCenter);
            EvDBGrid3D1->setItem(linha, coluna, c);
        }
        c->setText(texto);
    };
    for (int i = 0; i < static_cast<int>(doc_.parcelas.size()); ++i) {
        const Parcela& x = doc_.parcelas[i];
        poe(i, 0, x.parcela, Qt::AlignLeft);
        poe(i, 1, x.vencimento.toString("dd/MM/yyyy"), Qt::AlignLeft);
        poe(i, 2, valorTexto(x.valor), Qt::AlignRight);
    }
    mostrando_ = false;
}

// Rebuilds the whole plan from the cells, not just the edited row, and stores it only if each row
// passes. On a refusal the grid is restored before the message appears.
void PainelPagamento::gradeEditada()
{
    // Every row as the grid shows it now; a text that is no number, date or
    // amount is refused and the stored plan shown again.
    std::vector<Parcela> plano;
    for (int i = 0; i < EvDBGrid3D1->rowCount(); ++i) {
        // A cell without an item reads as empty text, which the number check below refuses.
        auto texto = [&](int c) { return EvDBGrid3D1->item(i, c) ? EvDBGrid3D1->item(i, c)->text().trimmed() : QString(); };
        Parcela x;
        bool ok = false;
        const int numero = texto(0).toInt(&ok);
        if (!ok || !quantidadeDeParcelasValida(numero)) {
            mostraPlano();
            return kit::ui::prompts().message(kMesesInvalidos);
        }
        // Written back from the parsed number, so "02" is stored as "2".
        x.parcela = QString::number(numero);
        x.vencimento = kit::text::parseDate(texto(1));
        if (!x.vencimento.isValid()) {
            mostraPlano();
            return kit::ui::prompts().message(kVencimentoInvalido);
        }
        x.valor = kit::text::numericFieldValue(texto(2), &ok);
        if (!ok || x.valor < 0) {
            mostraPlano();
            return kit::ui::prompts().message(kRecusaValorDaParcela);
        }
        // Stored with the two decimals the grid shows: 33.333 becomes 33.33, and the total adds up
        // to what is seen. Zero is accepted, a negative amount is not.
        x.valor = kit::text::roundTo(x.valor, 2);
        plano.push_back(x);
    }
    mudaPlano(std::move(plano));
    // The total follows the rows as edited.
    doc_.totais.totalParcelas = totalDoPlano(doc_.parcelas);
    Label46->setText(valorTexto(doc_.totais.totalParcelas));
}

}  // namespace sales
