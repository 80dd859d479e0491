/*
 * Builds the asset registry's window on the shared registry form: the constructor binds the edits
 * to Query1 and describes the table, and the overrides add what the date and the invoice number
 * need. The date sits in a picker that is bound to no column, so it is copied by hand: mostraData
 * brings it from the current row, and aoConfirmarGravacao writes it back when a save is confirmed.
 * Sorting, totals and printing work on the same Query1 as the edits, so they return at once while
 * a row is being edited.
 */
#include "finance/relatorios/U_Patrimonio.h"

#include "data/Operacao.h"
#include "finance/relatorios/U_Pespatri.h"
#include "finance/relatorios/U_Relpatri.h"
#include "kit/report/Preview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using kit::db::DatasetState;
using kit::ui::DBEdit;
using kit::ui::named;
using registro::Apaga;

TF_Patrimonio* F_Patrimonio = nullptr;

namespace patrimonio {
// Text of spaces alone counts as empty, but other text is returned untrimmed: " 12 " stays " 12 ".
QString numeroNf(const QString& digitado) { return digitado.trimmed().isEmpty() ? kNaoInformado : digitado; }
}  // namespace patrimonio

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;
const QString kMascaraTotal = QStringLiteral("#########,0.00");

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.posInclui = 71;
    d.posAltera = 72;
    d.posExclui = 73;
    d.guardaCampos = true;
    d.aoGravar = Apaga::ChaveEPrimeiro;
    d.teclas = kit::ui::Form::KeyMoves::EnterDownUp;
    return d;
}

}  // namespace

TF_Patrimonio::TF_Patrimonio(QWidget* owner)
    : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Patrimonio");
    setCaption(QStringLiteral("Manutenção do Cadastro de Patrimônio"));

    Query1.setSql(QStringLiteral("select * from Patrimonio Order By Codigo"));
    Query1.declareField("DESCRICAO").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = QStringLiteral("PATRIMONIO");
    tabela.columns = QStringList{"DESCRICAO", "DATA", "VALOR_AQUISICAO", "VALOR_ATUAL", "NUMERO_NF"};
    tabela.alterable = QStringList{"CODIGO", "DESCRICAO", "DATA", "VALOR_AQUISICAO", "VALOR_ATUAL", "NUMERO_NF"};
    Query1.setTableStatements(tabela);
    // The code is not typed by the user: its edit is disabled below, and the value comes from this
    // generator.
    Query1.setGeneratorField("CODIGO", "GEN_PATRIMONIO_ID");

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit1->setEnabled(false);
    DBEdit2 = campo("DBEdit2", "DESCRICAO");
    DBEdit2->setMaxLength(40);
    DateTimePicker1 = named<kit::ui::MaskDateEdit>("DateTimePicker1", this);
    DBEdit5 = campo("DBEdit5", "NUMERO_NF");
    DBEdit5->setMaxLength(20);
    DBEdit4 = campo("DBEdit4", "VALOR_AQUISICAO");
    DBEdit6 = campo("DBEdit6", "VALOR_ATUAL");
    adicionaCampo(QStringLiteral("CÓDIGO"), DBEdit1, "Label1");
    adicionaCampo(QStringLiteral("DESCRIÇÃO"), DBEdit2, "Label2");
    adicionaCampo(QStringLiteral("DATA"), DateTimePicker1, "Label3");
    adicionaCampo(QStringLiteral("NÚMERO NOTA FISCAL"), DBEdit5, "Label5");
    adicionaCampo(QStringLiteral("VALOR AQUISIÇÃO"), DBEdit4, "Label4");
    adicionaCampo(QStringLiteral("VALOR ATUAL"), DBEdit6, "Label6");
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    // DBEdit1 is left out, so the loop below does not touch it; it was disabled separately above.
    camposGuardados = {DBEdit2, DateTimePicker1, DBEdit5, DBEdit4, DBEdit6};
    for (QWidget* w : camposGuardados) w->setEnabled(false);
    // setTabOrder puts its second widget right after its first, so the pairs form one chain. It
    // follows the order on the panel, where DBEdit5 comes before DBEdit4.
    setTabOrder(DBEdit2, DateTimePicker1);
    setTabOrder(DateTimePicker1, DBEdit5);
    setTabOrder(DBEdit5, DBEdit4);
    setTabOrder(DBEdit4, DBEdit6);

    bt_Alfabetica = named<QPushButton>("bt_Alfabetica", Painel1, "Ordem Alfabética");
    bt_Data = named<QPushButton>("bt_Data", Painel1, "Ordem de Data");
    bt_Codigo = named<QPushButton>("bt_Codigo", Painel1, "Ordem de Código");
    bt_Calcular = named<QPushButton>("bt_Calcular", Painel1, "Calcular");
    lb_Aquisicao = named<QLabel>("lb_Aquisicao", Painel1, "0,00");
    lb_Atual = named<QLabel>("lb_Atual", Painel1, "0,00");
    for (QPushButton* b : {bt_Alfabetica, bt_Data, bt_Codigo, bt_Calcular}) b->setAutoDefault(false);
    QGridLayout* g = gradePainel();
    // Read before the buttons are added, so it is the first row below the existing ones. With 7
    // rows, the first two buttons go in row 7; ++linha then moves the other two to row 8.
    int linha = g->rowCount();
    g->addWidget(bt_Alfabetica, linha, 0);
    g->addWidget(bt_Data, linha, 1);
    g->addWidget(bt_Codigo, ++linha, 0);
    g->addWidget(bt_Calcular, linha, 1);
    adicionaCampo(QStringLiteral("Vlr. Aquis.:"), lb_Aquisicao);
    adicionaCampo(QStringLiteral("Vlr. Atual:"), lb_Atual);

    bt_Impressao = named<QToolButton>("bt_Impressao", ToolBar1);
    bt_Impressao->setText(QStringLiteral("&Impressao"));
    // Places the print button right after the search button. If the toolbar's layout is not a
    // horizontal box, the cast gives null and the button is not inserted.
    if (auto* barra = qobject_cast<QHBoxLayout*>(ToolBar1->layout()))
        barra->insertWidget(barra->indexOf(bt_pesquisa) + 1, bt_Impressao);

    DBGrid1->setColumns({{"CODIGO", QStringLiteral("CÓDIGO")},
                         {"DESCRICAO", QStringLiteral("DESCRIÇÃO"), 220},
                         {"DATA", "DATA"},
                         {"VALOR_AQUISICAO", QStringLiteral("VALOR AQUISIÇÃO")},
                         {"VALOR_ATUAL", "VALOR ATUAL"},
                         {"NUMERO_NF", "NUMERO NF"}});

    // The picker follows the current asset, whatever moves the list.
    Query1.afterScroll = [this](kit::db::Query&) { mostraData(); };
    kit::ui::onClick(bt_Alfabetica, this, [this] { OrdemClick(QStringLiteral("DESCRICAO")); });
    kit::ui::onClick(bt_Data, this, [this] { OrdemClick(QStringLiteral("DATA")); });
    kit::ui::onClick(bt_Codigo, this, [this] { OrdemClick(QStringLiteral("CODIGO")); });
    kit::ui::onClick(bt_Calcular, this, &TF_Patrimonio::CalcularClick);
    kit::ui::onClick(bt_Impressao, this, &TF_Patrimonio::bt_ImpressaoClick);
    kit::ui::onExit(DBEdit5, this, &TF_Patrimonio::DBEdit5Exit);
}

TF_Patrimonio::~TF_Patrimonio()
{
    // Clears the global only if it points at this window, so destroying one instance does not drop
    // another's pointer.
    if (F_Patrimonio == this) F_Patrimonio = nullptr;
}

void TF_Patrimonio::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    // Fills the picker on opening even if no scroll has taken place.
    mostraData();
}

void TF_Patrimonio::mostraData()
{
    // A row being inserted gets its DATA only at the save; until then the picker alone holds the
    // date, and a scroll event must not overwrite it.
    if (Query1.state() == DatasetState::Insert) return;
    // A closed query, an empty list and a row without a date all end as an invalid QDate, which
    // the next line turns into today.
    const QDate d = Query1.active() && !Query1.isEmpty() ? Query1.fieldByName("DATA").value().toDate() : QDate();
    DateTimePicker1->setDate(d.isValid() ? d : kit::ui::today());
}

void TF_Patrimonio::bt_incluiClick()
{
    registro::ManutencaoCadastro::bt_incluiClick();
    // mostraData skips inserts, so without this the picker would keep the previous asset's date.
    // The state is tested because the base call may return without having started an insert.
    if (Query1.state() == DatasetState::Insert) DateTimePicker1->setDate(kit::ui::today());
}

void TF_Patrimonio::aoConfirmarGravacao()
{
    const QDate d = DateTimePicker1->date();
    if (!d.isValid()) data::recusa(patrimonio::kDataInvalida);
    // Brings the text on screen into the field first, so that numeroNf also works on a number
    // typed in an edit that has not lost the focus.
    DBEdit5->updateRecord();
    kit::db::Field& nf = Query1.fieldByName("NUMERO_NF");
    nf.setValue(patrimonio::numeroNf(nf.asString()));
    Query1.fieldByName("DATA").setValue(d);
}

void TF_Patrimonio::bt_gravaClick()
{
    registro::ManutencaoCadastro::bt_gravaClick();
    // A row still being edited means the save did not go through, and the mode must then stay.
    // Once it has, the mode is cleared here, since its value outlives the window.
    if (!Query1.isEditing()) ModoEdicao.clear();
}

void TF_Patrimonio::bt_cancelaClick()
{
    registro::ManutencaoCadastro::bt_cancelaClick();
    if (!Query1.isEditing()) {
        ModoEdicao.clear();
        // The picker is not bound to the row, so cancelling does not undo a date chosen in it; it
        // is reloaded from the current asset.
        mostraData();
    }
}

void TF_Patrimonio::DBEdit5Exit()
{
    // While the list is only being browsed, a blank invoice number is left as it is.
    if (!Query1.isEditing() || !DBEdit5->text().trimmed().isEmpty()) return;
    DBEdit5->setText(patrimonio::kNaoInformado);
    DBEdit5->updateRecord();
}

void TF_Patrimonio::OrdemClick(const QString& ordem)
{
    if (Query1.isEditing()) return;
    Query1.close();
    // A column name cannot be a bound parameter, so it is put into the text as given: pass only a
    // column of PATRIMONIO, as the three sort buttons do.
    Query1.setSql(QStringLiteral("SELECT * FROM PATRIMONIO ORDER BY %1 ").arg(ordem));
    Query1.open();
    apaga(Apaga::ChaveEPrimeiro);
}

void TF_Patrimonio::CalcularClick()
{
    if (Query1.isEditing() || !Query1.active()) return;
    double aquisicao = 0, valorAtual = 0;
    // Walks the query the window shows, so the current row moves and ends past the last one; the
    // guard above keeps this from happening in the middle of an edit.
    for (Query1.first(); !Query1.eof(); Query1.next()) {
        aquisicao += Query1.fieldByName("VALOR_AQUISICAO").asDouble();
        valorAtual += Query1.fieldByName("VALOR_ATUAL").asDouble();
    }
    lb_Aquisicao->setText(kit::text::formatFloat(kMascaraTotal, aquisicao));
    lb_Atual->setText(kit::text::formatFloat(kMascaraTotal, valorAtual));
    apaga(Apaga::ChaveEPrimeiro);
}

void TF_Patrimonio::bt_ImpressaoClick()
{
    if (Query1.isEditing()) return;
    abreSeFechada();
    // The query must be open before the current code is read. Zero marks an empty list, for which
    // there is no row to go back to.
    const qint64 atual = Query1.isEmpty() ? 0 : Query1.fieldByName("CODIGO").asInteger();
    {
        // The report reads through Query1 itself and moves its current row. It is destroyed at the
        // end of this block, before the list is put back on the remembered asset.
        TF_Relpatri relatorio(Query1, this);
        relatorio.QuickRep1.preview();
    }
    if (atual) Query1.locate(QStringLiteral("CODIGO"), atual);
    habilitaAlteraExclui(true);
}

void TF_Patrimonio::abrePesquisa() { kit::ui::runModal<TF_Pespatri>(this, F_Pespatri); }
