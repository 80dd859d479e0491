/*
 * Gives cash-book or payables rows an expense code picked in the chart grid above the list.
 * CheckBox1 decides, through tabela(), whether the ordering, search, period and "X" handlers work
 * on Qy_Caixa or Qy_Contasp; both stay open while the window is shown. Orderings, searches and
 * periods go through abreLista, which remembers the statement, so the same list can be run again
 * after a write or a conflict. Writes carry the values as listed, so that a change made elsewhere
 * is noticed instead of overwritten.
 */
#include "finance/contas/U_Corcentro.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;
using correcoes::Tabela;

TF_Corcentro* F_Corcentro = nullptr;

namespace {

// Runs a statement in a query that may already be open: it is closed before its text changes, and
// the parameters are set after setSql because they belong to the new text.
void abre(kit::db::Query& q, const correcoes::Consulta& c)
{
    q.close();
    q.setSql(c.sql);
    for (auto it = c.params.begin(); it != c.params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
}

}  // namespace

TF_Corcentro::TF_Corcentro(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Corcentro");
    setCaption(QStringLiteral("Correção do Centro de Custo"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Tabdes, &Qy_Caixa, &Qy_Contasp, &Qy_Amostra});
    Qy_Tabdes.setSql(QStringLiteral("Select * from TABDES Order By PLCON"));
    // These are the statements FormShow opens the two lists with until a handler replaces them
    // through abreLista.
    consultaCaixa_ = {QStringLiteral("Select * from CAIXA Order By PLCON"), {}};
    consultaContasp_ = {QStringLiteral("Select * from CONTASP"), {}};

    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Ordenar Por Código");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Ordenar Por Descrição");
    RadioButton1->setChecked(true);
    // Radio buttons under one parent exclude each other in Qt. Two groups keep the chart's order
    // and the list's order independent, so choosing one does not clear the other.
    auto* g1 = new QButtonGroup(this);
    g1->addButton(RadioButton1);
    g1->addButton(RadioButton2);
    Ds_Tabdes = new kit::ui::DataSource(this, &Qy_Tabdes);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Tabdes);
    DBGrid1->setColumns({{"PLCON", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO", 240}});
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "TABELA CONTASP");
    Button1 = named<QPushButton>("Button1", this, "Corrigir Titulos das Contas");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    // The period's dates show whole in their crowded row.
    for (kit::ui::MaskDateEdit* e : {MaskEdit1, MaskEdit2})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 10);
    Edit1 = named<QLineEdit>("Edit1", this);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "X");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Ordem Código");
    RadioButton4 = named<QRadioButton>("RadioButton4", this, "Ordem Historico");
    RadioButton5 = named<QRadioButton>("RadioButton5", this, "Ordem Historico1");
    auto* g2 = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5}) g2->addButton(r);
    Ds_Lista = new kit::ui::DataSource(this, &Qy_Caixa);
    DBGrid2 = new kit::ui::DBGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setDataSource(Ds_Lista);
    DBGrid2->setColumns({{"PLCON", "C. CUSTO"}, {"HIST", "HISTÓRICO", 200}, {"HIST1", "HISTÓRICO 1", 200},
                         {"DEBIT", "DÉBITO"}, {"CREDI", "CRÉDITO"}, {"DTLAN", "DATA"}, {"NUMD", "DOCUMENTO"},
                         {"PRED", "VENCIMENTO"}, {"PC", "PC"}, {"N_CHEQUE", "Nº CHEQUE"}, {"N_CONTA", "Nº CONTA"},
                         {"R_BANCO", "BANCO"}});
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Sair");
    // Without this, Enter in a dialog could press one of these buttons, while here Enter is meant
    // to move between the fields.
    for (QPushButton* b : {Button1, SpeedButton1, BitBtn1}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({RadioButton1, RadioButton2, stretch(), CheckBox1, Button1}),
                  grow(DBGrid1),
                  row({new QLabel(QStringLiteral("Período"), this), MaskEdit1, MaskEdit2,
                       field(QStringLiteral("Historico"), Edit1), SpeedButton1, stretch(), RadioButton3, RadioButton4,
                       RadioButton5}),
                  grow(DBGrid2, 2),
                  buttons({BitBtn1}),
              }));
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(RadioButton1, this, &TF_Corcentro::RadioButton1Click);
    kit::ui::onClick(RadioButton2, this, &TF_Corcentro::RadioButton2Click);
    kit::ui::onClick(CheckBox1, this, &TF_Corcentro::CheckBox1Click);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5}) kit::ui::onClick(r, this, &TF_Corcentro::OrdemClick);
    kit::ui::onChange(Edit1, this, &TF_Corcentro::Edit1Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Corcentro::MaskEdit2Exit);
    kit::ui::onClick(SpeedButton1, this, &TF_Corcentro::SpeedButton1Click);
    kit::ui::onClick(Button1, this, &TF_Corcentro::Button1Click);
    kit::ui::onClick(BitBtn1, this, [this] { close(); });
    // The title correction applies to the payables alone, and the window starts on the cash book;
    // CheckBox1Click enables the button.
    Button1->setEnabled(false);
}

TF_Corcentro::~TF_Corcentro()
{
    // Cleared only when it still points to this window, so destroying an older instance leaves a
    // newer one reachable.
    if (F_Corcentro == this) F_Corcentro = nullptr;
}

void TF_Corcentro::FormShow()
{
    Qy_Tabdes.open();
    // Both lists are opened whichever is shown, so that CheckBox1Click only has to switch the
    // grid. The remembered statements outlive FormClose: showing the same object again brings back
    // each list as last filtered or ordered.
    abre(Qy_Caixa, consultaCaixa_);
    abre(Qy_Contasp, consultaContasp_);
}

void TF_Corcentro::FormClose()
{
    for (kit::db::Query* q : {&Qy_Tabdes, &Qy_Caixa, &Qy_Contasp}) q->close();
    // Closing the queries comes first, since they read inside this transaction.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

Tabela TF_Corcentro::tabela() const { return CheckBox1->isChecked() ? Tabela::Contasp : Tabela::Caixa; }

kit::db::Query& TF_Corcentro::listaMostrada() { return tabela() == Tabela::Caixa ? Qy_Caixa : Qy_Contasp; }

// Takes the statement by value because a search may rewrite its text. Each call replaces the whole
// statement, so filters do not add up: picking an order after a search lists the table without the
// searched text.
void TF_Corcentro::abreLista(correcoes::Consulta c)
{
    // Only a text search has `busca` filled. Its SQL is settled before it is remembered, so a
    // later reread runs the very same text instead of sampling the table again.
    if (!c.busca.isEmpty())
        c.sql = pesquisa::comoLer(Qy_Amostra, c.sql, correcoes::nome(tabela()), c.busca, c.params.value("N"),
                                  QStringLiteral("CODIGO"));
    (tabela() == Tabela::Caixa ? consultaCaixa_ : consultaContasp_) = c;
    abre(listaMostrada(), c);
}

void TF_Corcentro::RadioButton1Click()
{
    abre(Qy_Tabdes, {QStringLiteral("Select * from TABDES Order By PLCON"), {}});
}

void TF_Corcentro::RadioButton2Click()
{
    abre(Qy_Tabdes, {QStringLiteral("Select * from TABDES Order By DESCRI"), {}});
}

void TF_Corcentro::CheckBox1Click()
{
    // No query runs here: the other list appears with the rows and the statement it already had.
    Ds_Lista->setDataSet(&listaMostrada());
    Button1->setEnabled(CheckBox1->isChecked());
}

void TF_Corcentro::OrdemClick()
{
    // With neither history order checked, the list falls back to the order by code; that includes
    // the case of no button checked at all.
    const correcoes::Ordem o = RadioButton4->isChecked()   ? correcoes::Ordem::Historico
                               : RadioButton5->isChecked() ? correcoes::Ordem::Historico1
                                                           : correcoes::Ordem::Codigo;
    abreLista(correcoes::lista(tabela(), o));
}

void TF_Corcentro::Edit1Change()
{
    // Runs at each change of the text, so the list follows the typing, and the message appears as
    // soon as a text finds nothing.
    abreLista(correcoes::porHistorico(tabela(), Edit1->text()));
    if (listaMostrada().isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Corcentro::MaskEdit2Exit()
{
    // The period is applied on leaving the second date, when both ends can be read.
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    abreLista(correcoes::porPeriodo(tabela(), p.de, p.ate));
}

void TF_Corcentro::SpeedButton1Click()
{
    kit::db::Query& lista = listaMostrada();
    // A row to change and an expense to give it are both needed; with either grid empty the click
    // does nothing.
    if (!lista.active() || lista.isEmpty()) return;
    if (!Qy_Tabdes.active() || Qy_Tabdes.isEmpty()) return;
    const qint64 codigo = lista.fieldByName("CODIGO").asInteger();
    // The row after this one as the list stands now: the change may move
    // this row elsewhere in the list's order.
    const int linha = lista.recNo();
    lista.next();
    // On the last row there is no next one, so the row itself is kept. With codes 10, 20 and 30
    // listed, standing on 20 gives 30, and standing on 30 gives 30 again.
    const qint64 seguinte = lista.eof() ? codigo : lista.fieldByName("CODIGO").asInteger();
    // The cursor must be back on the chosen row before its values are read below; otherwise the
    // next row's values would be compared with this row's code.
    lista.setRecNo(linha);
    // The row as the list shows it: only what differs is written.
    const QVariantMap lida = data::linhaDe(lista, correcoes::colunasAtribuidas(tabela()));
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {SpeedButton1, Button1}, data::kErroGravacao);
            // The expense is the chart's current row, its code and description taken together.
            correcoes::atribui(op.transacao(), tabela(), codigo, Qy_Tabdes.fieldByName("PLCON").asString(),
                               Qy_Tabdes.fieldByName("DESCRI").asString(), lida);
            op.conclui();
        },
        [&] {
            // Changed or deleted at another workstation: the list as it
            // stands now, on that row when it is still there.
            abre(lista, tabela() == Tabela::Caixa ? consultaCaixa_ : consultaContasp_);
            if (!lista.locate(QStringLiteral("CODIGO"), codigo)) lista.locate(QStringLiteral("CODIGO"), seguinte);
        });
    // After a conflict the second function has already read the list again and placed the cursor,
    // so nothing is left to do.
    if (!gravou) return;
    // The list shows what was written, standing on the next row.
    abre(lista, tabela() == Tabela::Caixa ? consultaCaixa_ : consultaContasp_);
    lista.locate(QStringLiteral("CODIGO"), seguinte);
}

void TF_Corcentro::Button1Click()
{
    // The loop below reads Qy_Contasp, which is the list on screen only while the box is checked.
    if (tabela() != Tabela::Contasp) return;
    // Every title as the list shows it: a title another workstation
    // changed since is never rewritten unseen.
    QList<correcoes::TituloLido> titulos;
    const QStringList colunas = correcoes::colunasAtribuidas(Tabela::Contasp);
    // Walks the whole payables list as last filtered, so a search or period also limits which
    // titles are corrected. Each code travels with the values read from its own row.
    for (Qy_Contasp.first(); !Qy_Contasp.eof(); Qy_Contasp.next())
        titulos.append({Qy_Contasp.fieldByName("CODIGO").asInteger(), data::linhaDe(Qy_Contasp, colunas)});
    // The list as stored, what was written or what refused it.
    const auto rele = [this] { abre(Qy_Contasp, consultaContasp_); };
    // One operation: a title changed elsewhere refuses the whole
    // correction, and the list read again shows it as stored.
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {SpeedButton1, Button1}, data::kErroGravacao);
            // All the titles go in one call before conclui, so they are committed together.
            correcoes::corrigeTitulos(op.transacao(), titulos);
            op.conclui();
        },
        rele);
    // A refusal has already run `rele`; this call covers the successful case, where the grid still
    // shows the old histories.
    if (gravou) rele();
}
