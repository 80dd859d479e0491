/*
 * Runs the window where cheques are filtered, given a destination, written off or restored, and
 * printed. Each filter goes through lista, which remembers its query in `consulta_`, so that
 * relista can repeat it after a change and return to a cheque. Every scroll of the list calls
 * mostraDestino, which fills "Destino:" and notes the cheque and text shown; Edit1Exit compares
 * against that note before writing. Reads and writes share IBTransaction1, and each write has its
 * own data::Operacao.
 */
#include "finance/U_Destch.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "finance/U_Relche.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/report/Preview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Destch* F_Destch = nullptr;

TF_Destch::TF_Destch(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Destch");
    setCaption(QStringLiteral("Destinação e Baixa de Cheques"));
    kit::db::Connection* db = &DM->IBDatabase1;
    IBTransaction1.setDatabase(db);
    IBTransaction1.setParams({"read_committed", "rec_version", "nowait"});
    IBTransaction1.setDefaultAction(kit::db::EndAction::Rollback);
    Qy_Cheques.setDatabase(db);
    Qy_Cheques.setTransaction(&IBTransaction1);
    Qy_Cheques.setReadOnly(true);
    // Until a filter is used, the list holds every cheque.
    consulta_ = {QStringLiteral("Select * from Cheques Order By Data"), {}};

    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Vencimento");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Data de Lançamento");
    RadioButton1->setChecked(true);
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    // The limit is applied while typing, so a longer destination never reaches the update.
    Edit1->setMaxLength(cheques::kTamanhoDestino);
    Edit1->setMinimumWidth(260);
    Edit2 = named<QLineEdit>("Edit2", this);
    Button1 = named<QPushButton>("Button1", this, "OK");
    Edit3 = named<QLineEdit>("Edit3", this);
    // The dates and the drawer's name show whole beside the other filters.
    const QFontMetrics fm(Edit3->font());
    // The casts give the braced list a single element type; without them the loop would not
    // compile if the date fields are of a derived class.
    for (QLineEdit* e : {static_cast<QLineEdit*>(MaskEdit1), static_cast<QLineEdit*>(MaskEdit2),
                         static_cast<QLineEdit*>(MaskEdit3)})
        e->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 10);
    Edit3->setMinimumWidth(fm.horizontalAdvance(QString(12, QLatin1Char('N'))) + 10);
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Baixa");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Imprimir");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Sair");
    for (QPushButton* b : {Button1, BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    DataSource1 = new kit::ui::DataSource(this, &Qy_Cheques);
    DataSource1->setAutoEdit(false);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns({{"PRED", "BX", 30},
                         {"DOCUMENTO", "CHEQUE"},
                         {"DTVEN", "DTVEN"},
                         {"VALOR", "VALOR"},
                         {"EMITENTE", "EMITENTE"},
                         {"DESTINO", "DESTINO"}});

    using namespace kit::ui::layout;
    set(this, column({
                  row({RadioButton1, RadioButton2, stretch(), field(QStringLiteral("Data da Baixa:"), MaskEdit3)}),
                  row({field(QStringLiteral("Período:"), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2),
                       field(QStringLiteral("Nº Cheque:"), Edit2), Button1, field(QStringLiteral("Emitente"), Edit3)}),
                  row({field(QStringLiteral("Destino:"), Edit1), BitBtn2, BitBtn3, BitBtn1, stretch()}),
                  grow(DBGrid1),
              }));
    // This is the working order, not the order on screen: period, destination and write-off come
    // first, then the write-off date, the searches and printing. The loop links neighbours,
    // starting at 1 because each step needs a predecessor.
    QWidget* ordem[] = {MaskEdit1, MaskEdit2, Edit1, BitBtn2, MaskEdit3, Edit2, Button1, Edit3, BitBtn3, BitBtn1};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    // "Destino:" follows the current cheque, whatever moves the list.
    Qy_Cheques.afterScroll = [this](kit::db::Query&) { mostraDestino(); };
    // The radio buttons have no handler of their own. Changing the choice of date shows in the
    // list only the next time MaskEdit2 is left.
    kit::ui::onExit(MaskEdit2, this, &TF_Destch::MaskEdit2Exit);
    kit::ui::onClick(Button1, this, &TF_Destch::Button1Click);
    kit::ui::onChange(Edit3, this, &TF_Destch::Edit3Change);
    kit::ui::onExit(Edit1, this, &TF_Destch::Edit1Exit);
    kit::ui::onClick(BitBtn2, this, &TF_Destch::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Destch::BitBtn3Click);
    kit::ui::onClick(BitBtn1, this, &TF_Destch::BitBtn1Click);
}

TF_Destch::~TF_Destch()
{
    if (F_Destch == this) F_Destch = nullptr;
}

void TF_Destch::FormShow()
{
    placeAt(120, 139);
    const QDate hoje = kit::ui::today();
    MaskEdit1->setDate(hoje);
    MaskEdit2->setDate(hoje);
    MaskEdit3->setDate(hoje);
    lista(consulta_);
    MaskEdit1->setFocus();
}

void TF_Destch::FormClose()
{
    Qy_Cheques.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// `c` may be `consulta_` itself, as when FormShow calls this, so the assignment has to tolerate
// self-assignment.
void TF_Destch::lista(const cheques::Consulta& c)
{
    consulta_ = c;
    cheques::abre(Qy_Cheques, c);
}

// Used after a write: the same filter runs again, and the list returns to the cheque with this key
// if the filter still yields it.
void TF_Destch::relista(qint64 codigo)
{
    cheques::abre(Qy_Cheques, consulta_);
    Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
}

void TF_Destch::mostraDestino()
{
    // A code of 0 stands for "no cheque shown" and stops Edit1Exit from writing.
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) {
        destinoDe_ = 0;
        destinoMostrado_.clear();
    } else {
        destinoDe_ = Qy_Cheques.fieldByName("CODIGO").asInteger();
        destinoMostrado_ = Qy_Cheques.fieldByName("DESTINO").asString();
    }
    // Replaces whatever is in the field, so text typed but not yet written is lost when the list
    // scrolls.
    Edit1->setText(destinoMostrado_);
}

void TF_Destch::MaskEdit2Exit()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    if (RadioButton2->isChecked())
        lista(cheques::periodo(cheques::DataDe::Lancamento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DATA")));
    else
        lista(cheques::periodo(cheques::DataDe::Vencimento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DTVEN")));
}

// Searches by number alone, without regard to the period, and the result stays the current list
// until another filter replaces it.
void TF_Destch::Button1Click()
{
    lista(cheques::porNumero(Edit2->text()));
    if (Qy_Cheques.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

// Runs a query at every change of the text, within the period in the date fields. The message
// therefore appears at the first letter that leaves no match.
void TF_Destch::Edit3Change()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    lista(cheques::porEmitente(p.de, p.ate, Edit3->text()));
    if (Qy_Cheques.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Destch::Edit1Exit()
{
    // Written only when typed for the cheque it was shown with.
    const QString texto = Edit1->text();
    // If "A" was shown, leaving the field with "A" writes nothing and leaving it with "B" updates
    // the cheque. An empty field is ignored too, so a destination cannot be erased this way.
    if (texto.isEmpty() || destinoDe_ == 0 || texto == destinoMostrado_) return;
    // Copied because reopening the list runs mostraDestino, which changes `destinoDe_`.
    const qint64 codigo = destinoDe_;
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        cheques::destina(op.transacao(), codigo, texto);
        op.conclui();
    }
    // The list goes back to the row it stands on now, which need not be the cheque just written;
    // that one is used only when the list is empty.
    const qint64 atual = Qy_Cheques.isEmpty() ? codigo : Qy_Cheques.fieldByName("CODIGO").asInteger();
    relista(atual);
}

void TF_Destch::BitBtn2Click()
{
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
    const qint64 codigo = Qy_Cheques.fieldByName("CODIGO").asInteger();
    const bool baixado = cheques::baixado(Qy_Cheques.fieldByName("PRED").value());
    // Undoing needs a confirmation but no date, while a write-off needs a valid date and asks
    // nothing. Both checks come before the operation starts, so refusing or correcting the date
    // leaves the database untouched.
    if (baixado) {
        if (!kit::ui::prompts().confirmOkCancel(cheques::kConfirmaExtorno)) return;
    } else if (!MaskEdit3->date().isValid()) {
        kit::ui::prompts().message(cheques::kDataBaixaInvalida);
        MaskEdit3->setFocus();
        return;
    }
    {
        data::Operacao op(IBTransaction1, {BitBtn2}, data::kErroGravacao);
        if (baixado) cheques::estornaBaixa(op.transacao(), codigo);
        else cheques::baixa(op.transacao(), codigo, MaskEdit3->date());
        op.conclui();
    }
    // The filter runs again so that the row shows its new state, and the cursor returns to the
    // same cheque.
    relista(codigo);
}

void TF_Destch::BitBtn3Click()
{
    if (!Qy_Cheques.active()) return;
    // The report is given the window's own query, so printing can move the list. The key is saved
    // first, with 0 for an empty list, and the row is found again once the report object is gone.
    const qint64 atual = Qy_Cheques.isEmpty() ? 0 : Qy_Cheques.fieldByName("CODIGO").asInteger();
    {
        TF_Relche relatorio(Qy_Cheques, this);
        kit::report::PreviewOptions po;
        po.caption = relatorio.QuickRep1.title;
        relatorio.QuickRep1.preview(po);
    }
    if (atual) Qy_Cheques.locate(QStringLiteral("CODIGO"), atual);
}

void TF_Destch::BitBtn1Click() { close(); }
