/*
 * Lists issued cheques from Pred and clears, reverses, deletes or prints them. aplica turns the
 * period, state and account into consulta_, which is kept so that relista can run the same query
 * after a write or a refusal. Clearing and deletion take the current row, pass on the values the
 * list read along with its code, and write inside data::gravaOuRele. The applied period lives at
 * file scope, outside the window, and the account filter cannot work without one.
 */
#include "finance/cheques/U_Chequepre.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/contas/Listas.h"
#include "finance/cheques/JanelaCheques.h"
#include "finance/cheques/U_Chequepre1.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

using kit::ui::named;

TF_Chequepre* F_Chequepre = nullptr;

namespace {

// The period last applied, kept for the rest of the run: the account
// filter reuses it, also after the window is opened again.
QDate g_inicio, g_fim;

// Opens the query afresh: it is closed before its statement is replaced, and the values are bound
// by name once the statement that names them is in place.
void abre(kit::db::Query& q, const emitidos::Consulta& c)
{
    q.close();
    q.setSql(c.sql);
    for (auto it = c.params.begin(); it != c.params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
}

}  // namespace

TF_Chequepre::TF_Chequepre(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Chequepre");
    setCaption(QStringLiteral("Controle de Cheques Pré Datados - EMITIDOS"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas, &Qy_Pred});
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    // Until a filter is applied the list takes in all of Pred, with no values to bind. FormShow
    // runs whatever consulta_ holds, so the same window shown again returns with its last filter.
    consulta_ = {QStringLiteral("Select * from Pred"), {}};

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(10);
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Em Aberto");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Baixados");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Todos");
    // The group lets only one of the three be ticked, which estado() relies on: it tests two and
    // takes the remaining case as open.
    auto* g = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        g->addButton(r);
        kit::ui::onClick(r, this, &TF_Chequepre::EstadoClick);
    }
    RadioButton1->setChecked(true);
    DataSource1 = new kit::ui::DataSource(this, &Qy_Pred);
    DataSource1->setAutoEdit(false);
    DBNavigator1 = new kit::ui::DBNavigator(this);
    DBNavigator1->setObjectName("DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);
    // A separate button beside the navigator, so that a deletion goes through ExcluiClick, with
    // its question and the values the list read.
    DBNavigator1Delete = named<QToolButton>("DBNavigator1Delete", this);
    DBNavigator1Delete->setText(QStringLiteral("-"));
    DBNavigator1Delete->setToolTip(QStringLiteral("Excluir"));
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Baixar");
    BitBtn6 = named<QPushButton>("BitBtn6", this, "&Imprimir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn6, BitBtn3}) b->setAutoDefault(false);
    EvDBGrid3D1 = new kit::ui::DBGrid(this);
    EvDBGrid3D1->setObjectName("EvDBGrid3D1");
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    EvDBGrid3D1->setDataSource(DataSource1);
    EvDBGrid3D1->setColumns(cheques::colunas({"CODIGO", "CLIENTE", "BANCO", "N_BANCO", "AGENCIA", "CONTA", "EMITENTE",
                                              "DATA", "PRED", "DTVEN", "VALOR", "DOCUMENTO", "DESTINO", "INCREMENTE",
                                              "BAIXA", "DTBAIXA"}));

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("Período:"), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2),
                       field(QStringLiteral("Nº Doc.:"), Edit1), field(QStringLiteral("Conta Nº"), DBLookupComboBox1),
                       stretch()}),
                  row({RadioButton1, RadioButton2, RadioButton3, DBNavigator1, DBNavigator1Delete, stretch(),
                       field(QStringLiteral("Data da Baixa"), MaskEdit3), BitBtn1, BitBtn6, BitBtn3}),
                  grow(EvDBGrid3D1),
              }));
    QWidget* ordem[] = {MaskEdit1, MaskEdit2, Edit1, DBLookupComboBox1, RadioButton1, MaskEdit3, BitBtn1, BitBtn6, BitBtn3};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onExit(MaskEdit2, this, &TF_Chequepre::MaskEdit2Exit);
    kit::ui::onExit(DBLookupComboBox1, this, &TF_Chequepre::DBLookupComboBox1Exit);
    kit::ui::onExit(Edit1, this, &TF_Chequepre::Edit1Exit);
    kit::ui::onClick(BitBtn1, this, &TF_Chequepre::BitBtn1Click);
    kit::ui::onClick(DBNavigator1Delete, this, &TF_Chequepre::ExcluiClick);
    kit::ui::onClick(BitBtn6, this, &TF_Chequepre::BitBtn6Click);
    kit::ui::onClick(BitBtn3, this, &TF_Chequepre::BitBtn3Click);
    // Stays off until aplica or relista finds a cheque in the list; opening the list in FormShow
    // does not turn it on.
    BitBtn1->setEnabled(false);
}

TF_Chequepre::~TF_Chequepre()
{
    if (F_Chequepre == this) F_Chequepre = nullptr;
}

void TF_Chequepre::FormShow()
{
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    Qy_Contas.first();
    abre(Qy_Pred, consulta_);
    MaskEdit3->setDate(kit::ui::today());
    MaskEdit1->setFocus();
}

void TF_Chequepre::FormClose()
{
    Qy_Contas.close();
    Qy_Pred.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

emitidos::Estado TF_Chequepre::estado() const
{
    if (RadioButton2->isChecked()) return emitidos::Estado::Baixados;
    if (RadioButton3->isChecked()) return emitidos::Estado::Todos;
    return emitidos::Estado::EmAberto;
}

// Builds the list from the kept period, not from the date fields, and with the state ticked at
// this moment. nullopt sets no account condition, so the callers decide whether an account filter
// survives.
void TF_Chequepre::aplica(const std::optional<QString>& conta)
{
    consulta_ = emitidos::lista(g_inicio, g_fim, estado(), conta);
    abre(Qy_Pred, consulta_);
    // With both states listed, the last row becomes the current one; the other lists stay where
    // opening puts them.
    if (estado() == emitidos::Estado::Todos) Qy_Pred.last();
    BitBtn1->setEnabled(!Qy_Pred.isEmpty());
}

void TF_Chequepre::MaskEdit2Exit()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    // Stored before aplica runs, since aplica takes the period from here. Passing no account then
    // drops any account filter in force.
    g_inicio = p.de;
    g_fim = p.ate;
    aplica(std::nullopt);
}

// A new state goes through the date fields again, so dates typed since then count as well, and an
// account filter is dropped.
void TF_Chequepre::EstadoClick() { MaskEdit2Exit(); }

void TF_Chequepre::DBLookupComboBox1Exit()
{
    if (DBLookupComboBox1->currentIndex() < 0) return;
    // The account narrows the period last applied, which may come from an earlier opening of the
    // window in the same run. Dates typed but not yet applied do not count.
    if (!g_inicio.isValid() || !g_fim.isValid()) data::recusa(emitidos::kInformePeriodo);
    // The filter goes by the data stored with the item, not by the text shown for it.
    aplica(DBLookupComboBox1->currentData().toString());
}

// Moves to the document within the loaded list without querying again, so a number outside the
// current filter is reported as not found even when Pred holds it.
void TF_Chequepre::Edit1Exit()
{
    if (!Qy_Pred.active() || Edit1->text().isEmpty()) return;
    if (!Qy_Pred.locate(QStringLiteral("DOCUMENTO"), Edit1->text()))
        kit::ui::prompts().message(emitidos::kNaoEncontrado);
}

// Runs the last filter again and goes back to the cheque; 0 means there is none to go back to. A
// cheque may no longer fit the filter, as after a clearing in a list of open ones; the button then
// follows whatever rows are left.
void TF_Chequepre::relista(qint64 codigo)
{
    abre(Qy_Pred, consulta_);
    if (codigo) Qy_Pred.locate(QStringLiteral("CODIGO"), codigo);
    BitBtn1->setEnabled(!Qy_Pred.isEmpty());
}

void TF_Chequepre::BitBtn1Click()
{
    if (!Qy_Pred.active() || Qy_Pred.isEmpty()) return;
    const qint64 codigo = Qy_Pred.fieldByName("CODIGO").asInteger();
    // The clearing as the list shows it: written over only as such.
    const QVariantMap lida = data::linhaDe(Qy_Pred, emitidos::kColunasBaixa);
    // Clearing or reversing is decided from lida, the same values handed to the write, so the
    // question asked and the change made rest on one reading.
    const bool aberto = emitidos::emAberto(lida.value(QStringLiteral("BAIXA")));
    // Only a clearing needs the date, and it is checked before the question is put; a reversal
    // goes ahead with MaskEdit3 empty.
    if (aberto && !MaskEdit3->date().isValid()) {
        kit::ui::prompts().message(emitidos::kDataBaixaInvalida);
        MaskEdit3->setFocus();
        return;
    }
    if (!kit::ui::prompts().confirm(aberto ? emitidos::kConfirmaBaixa : emitidos::kConfirmaExtorno)) return;
    // Cleared or reversed at another workstation since: told, and shown as
    // it now stands. Done here, shown as stored, for the next act on it.
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
            if (aberto) emitidos::baixa(op.transacao(), codigo, MaskEdit3->date(), lida);
            else emitidos::estorna(op.transacao(), codigo, lida);
            op.conclui();
        },
        [&] { relista(codigo); });
    if (gravou) relista(codigo);
}

void TF_Chequepre::ExcluiClick()
{
    if (!Qy_Pred.active() || Qy_Pred.isEmpty()) return;
    if (!kit::ui::prompts().confirmOkCancel(emitidos::kConfirmaExclusao)) return;
    const qint64 codigo = Qy_Pred.fieldByName("CODIGO").asInteger();
    // Noted before the deletion, because reopening the list loses the position.
    const int linha = Qy_Pred.recNo();
    // The cheque goes as the list shows it; changed elsewhere since, it is
    // told and shown as it stands now.
    const QVariantMap lido = data::linhaDe(Qy_Pred, emitidos::kColunasLidas);
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {DBNavigator1Delete}, data::kErroExclusao);
            emitidos::exclui(op.transacao(), codigo, lido);
            op.conclui();
        },
        [&] { relista(codigo); });
    if (!excluiu) return;
    relista(0);
    // Keeps the selection near the deleted row: deleting row 2 of 5 selects row 2 again, now the
    // cheque that followed, while deleting row 5 gives min(5, 4) and selects the new last row. An
    // empty list has no row to select.
    if (!Qy_Pred.isEmpty()) Qy_Pred.setRecNo(std::min(linha, Qy_Pred.recordCount()));
}

void TF_Chequepre::BitBtn6Click()
{
    if (!Qy_Pred.active() || Qy_Pred.isEmpty()) {
        kit::ui::prompts().message(emitidos::kSemRegistros);
        return;
    }
    const qint64 atual = Qy_Pred.fieldByName("CODIGO").asInteger();
    {
        // The report works on the window's own query and can move its current row. The inner block
        // ends the report first; the code noted above then brings the selection back.
        TF_Chequepre1 relatorio(Qy_Pred, MaskEdit1->text(), MaskEdit2->text(), this);
        relatorio.QuickRep1.preview();
    }
    Qy_Pred.locate(QStringLiteral("CODIGO"), atual);
}

void TF_Chequepre::BitBtn3Click() { close(); }
