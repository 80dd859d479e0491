/*
 * Keeps occurrence bulletins: a window to enter one from a chosen sale, alter its text, delete it,
 * print it and look others up. lido_ holds the database row as last shown; altering and deleting
 * hand it to the write along with the bulletin's number, and both do nothing while it is empty.
 * modo is "1" while a new bulletin is typed and "2" while one is altered, and decides what Gravar
 * does. After a save releBoletim reads the row back and shows it through mostra, which refills
 * lido_. Reads and writes share IBTransaction1.
 */
#include "operations/U_Boletim.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Boletins.h"
#include "operations/U_Consbol.h"
#include "operations/U_Rboletim.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using kit::ui::named;
using kit::ui::namedText;

TF_Boletim* F_Boletim = nullptr;

TF_Boletim::TF_Boletim(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Boletim de Ocorrências"));
    data::liga(IBTransaction1, kit::db::EndAction::Rollback);

    auto* l1 = named<QLabel>("Label1", this, "Numero");
    Edit1 = namedText("Edit1", this, 11);
    // BitBtn3Click and BitBtn5Click read the bulletin's key back from this field, so it must hold
    // just what the code put there.
    Edit1->setReadOnly(true);
    auto* l2 = named<QLabel>("Label2", this, "Data............:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    auto* l3 = named<QLabel>("Label3", this, "Nº do Pedido:");
    Edit2 = namedText("Edit2", this, 11);
    auto* l4 = named<QLabel>("Label4", this, "Cliente.........:");
    Edit3 = namedText("Edit3", this, 11);
    Edit4 = namedText("Edit4", this, 60);
    auto* l5 = named<QLabel>("Label5", this, "Endereço:");
    Edit5 = namedText("Edit5", this, 130);
    auto* l6 = named<QLabel>("Label6", this, "Vendedor......:");
    Edit6 = namedText("Edit6", this, 30);
    auto* l7 = named<QLabel>("Label7", this, "Ocorrência na Obra:");
    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo2 = named<QPlainTextEdit>("Memo2", this);
    Memo2->hide();
    auto* l8 = named<QLabel>("Label8", this, "Profissional:");
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    auto* l9 = named<QLabel>("Label9", this, "Vistoriador:");
    ComboBox2 = named<QComboBox>("ComboBox2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Incluir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Alterar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Excluir");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Cancelar");
    BitBtn5 = named<QPushButton>("BitBtn5", this, "Gravar");
    BitBtn6 = named<QPushButton>("BitBtn6", this, "Imprimir");
    BitBtn7 = named<QPushButton>("BitBtn7", this, "Consulta");
    BitBtn8 = named<QPushButton>("BitBtn8", this, "Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(l1, Edit1), field(l2, MaskEdit1), stretch()}),
                  row({field(l3, Edit2), stretch()}),
                  row({field(l4, Edit3), grow(Edit4)}),
                  form({field(l5, Edit5), field(l6, Edit6)}),
                  l7,
                  grow(Memo1),
                  form({field(l8, ComboBox1), field(l9, ComboBox2)}),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8}),
              }));
    resize(640, 520);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    Memo1->setTabChangesFocus(true);

    kit::ui::onClick(BitBtn1, this, &TF_Boletim::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Boletim::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Boletim::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Boletim::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Boletim::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Boletim::BitBtn6Click);
    kit::ui::onClick(BitBtn7, this, &TF_Boletim::BitBtn7Click);
    kit::ui::onClick(BitBtn8, this, &TF_Boletim::BitBtn8Click);
}

TF_Boletim::~TF_Boletim() = default;

void TF_Boletim::FormShow()
{
    carregaListas();
    campos(false, false, false);
    // Every field, the date too, opens with an action.
    MaskEdit1->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7}) b->setEnabled(false);
    BitBtn1->setEnabled(true);
    BitBtn7->setEnabled(true);
    BitBtn1->setFocus();
}

void TF_Boletim::FormClose()
{
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Each entry shows NOME and carries CODIGO as its data, which BitBtn5Click saves and mostra
// searches by. Both lists read through one query, closed before its SQL changes.
void TF_Boletim::carregaListas()
{
    kit::db::Query q(&DM->IBDatabase1, &IBTransaction1);
    for (auto [combo, sql] : {std::pair{ComboBox1, "Select CODIGO, NOME from TERCERIZADO Order By NOME"},
                              std::pair{ComboBox2, "Select CODIGO, NOME from FUNCIONARIOS Order By NOME"}}) {
        combo->clear();
        q.close();
        q.setSql(QString::fromLatin1(sql));
        q.open();
        for (q.first(); !q.eof(); q.next()) combo->addItem(q.fieldByName("NOME").asString(), q.fieldByName("CODIGO").asInt());
        // Qt selects the first entry added to an empty combo box; without this reset BitBtn5Click
        // could not tell that nobody was chosen.
        combo->setCurrentIndex(-1);
    }
    q.close();
    IBTransaction1.commit();
}

// MaskEdit1 is in none of the three groups, so callers that lock or open the date do it
// themselves.
void TF_Boletim::campos(bool pedido, bool listas, bool ocorrencia)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Edit3, Edit4, Edit5, Edit6}) w->setEnabled(pedido);
    ComboBox1->setEnabled(listas);
    ComboBox2->setEnabled(listas);
    Memo1->setEnabled(ocorrencia);
}

void TF_Boletim::botoes(bool editando)
{
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn6, BitBtn7}) b->setEnabled(!editando);
    BitBtn4->setEnabled(editando);
    BitBtn5->setEnabled(editando);
}

// Leaves the number, the date and lido_ alone; callers that need those emptied do it themselves.
void TF_Boletim::limpa()
{
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
    Memo1->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
}

void TF_Boletim::recebeVenda(const orders::VendaEscolhida& v)
{
    Edit2->setText(QString::number(v.pedido));
    MaskEdit1->setDate(v.data);
    Edit3->setText(v.codcli);
    Edit4->setText(v.cliente);
    if (v.endereco) Edit5->setText(v.endereco->left(Edit5->maxLength()));
    Edit6->setText(v.vendedor);
    Edit2->setFocus();
}

void TF_Boletim::BitBtn1Click()
{
    modo = QStringLiteral("1");
    campos(true, false, true);
    MaskEdit1->setEnabled(true);
    limpa();
    MaskEdit1->clear();
    botoes(true);
    kit::ui::runModal<TF_Consvenda>(this, F_Consvenda);
    // The order's fields are open while the sale is chosen and locked again afterwards; the date
    // stays open. If no order number came in, Edit2 is still empty from limpa() and BitBtn5Click
    // refuses to save.
    campos(false, true, true);
    Memo1->setFocus();
}

void TF_Boletim::BitBtn2Click()
{
    // Nothing to alter until a bulletin is shown.
    if (lido_.isEmpty()) return;
    modo = QStringLiteral("2");
    Memo1->setEnabled(true);
    Memo1->setFocus();
    botoes(true);
}

// Checks run from the text down to the date, and the first failure ends the method with its
// message before a transaction is touched. Past them, modo picks between altering the row read
// earlier and inserting a new one.
void TF_Boletim::BitBtn5Click()
{
    auto& prompts = kit::ui::prompts();
    if (Memo1->toPlainText().trimmed().isEmpty()) return prompts.message(boletins::kInformeOcorrencia);
    if (ComboBox1->currentIndex() < 0) return prompts.message(boletins::kInformeProfissional);
    if (ComboBox2->currentIndex() < 0) return prompts.message(boletins::kInformeVistoriador);
    bool okPedido = false, okCliente = false;
    boletins::Boletim b;
    b.pedido = Edit2->text().trimmed().toInt(&okPedido);
    // A blank client is allowed and saved as 0, while 12x is refused; the order number has no such
    // exception, so a blank one is refused.
    b.codcli = Edit3->text().trimmed().isEmpty() ? 0 : Edit3->text().trimmed().toInt(&okCliente);
    if (Edit3->text().trimmed().isEmpty()) okCliente = true;
    if (!okPedido) return prompts.message(QStringLiteral("'%1' não é um número de pedido válido").arg(Edit2->text()));
    if (!okCliente) return prompts.message(QStringLiteral("'%1' não é um código de cliente válido").arg(Edit3->text()));
    b.data = MaskEdit1->date();
    if (!b.data.isValid()) return prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
    // Outside an alteration the number is 0, even if Edit1 still shows an earlier bulletin; inclui
    // returns the new one.
    b.codigo = modo == QLatin1String("2") ? Edit1->text().toLongLong() : 0;
    b.cliente = Edit4->text();
    b.endereco = Edit5->text();
    b.vendedor = Edit6->text();
    b.ocorrencia = Memo1->toPlainText();
    b.codcol = ComboBox1->currentData().toInt();
    b.colocador = ComboBox1->currentText();
    b.codven = ComboBox2->currentData().toInt();
    b.vistoriador = ComboBox2->currentText();
    if (modo == QLatin1String("2")) {
        // Saved, or refused as changed or deleted elsewhere: the window shows
        // the bulletin as it is now.
        if (data::gravaOuRele(
                [&] {
                    data::Operacao op(IBTransaction1, {BitBtn4, BitBtn5, BitBtn8}, data::kErroGravacao);
                    boletins::altera(op.transacao(), b, lido_);
                    op.conclui();
                },
                [&] { releBoletim(b.codigo); }))
            releBoletim(b.codigo);
        return;
    }
    // Declared outside the block so that op is destroyed before releBoletim uses the same
    // transaction. If inclui or conclui throws, releBoletim is not reached.
    qint64 codigo = 0;
    {
        data::Operacao op(IBTransaction1, {BitBtn4, BitBtn5, BitBtn8}, data::kErroGravacao);
        codigo = boletins::inclui(op.transacao(), b);
        op.conclui();
    }
    releBoletim(codigo);
}

// Copies the row to the fields and keeps it in lido_. An empty row shows 0 for order and client,
// no date and no list choice, and leaves lido_ empty, so Alterar and Excluir then do nothing.
void TF_Boletim::mostra(qint64 codigo, const QVariantMap& linha)
{
    lido_ = linha;
    const bool vazio = linha.isEmpty();
    auto campo = [&](const char* c) { return linha.value(c).toString(); };
    Edit2->setText(vazio ? QStringLiteral("0") : campo("PEDIDO"));
    MaskEdit1->setDate(vazio ? QDate() : linha.value("DATA").toDate());
    Edit3->setText(vazio ? QStringLiteral("0") : campo("CODCLI"));
    Edit4->setText(campo("CLIENTE"));
    Edit5->setText(campo("ENDERECO"));
    Edit6->setText(campo("VENDEDOR"));
    Memo1->setPlainText(campo("OCORRENCIA"));
    // The lists stand on the bulletin's installer and inspector: by code,
    // since the name kept on the bulletin may be cut short.
    auto posiciona = [&](QComboBox* lista, const char* codigo, const char* nome) {
        // With CODCOL 7 the entry whose data is 7 is chosen, wherever the list places it. If the
        // code is null or not listed, the kept name is tried, which must match in full; failing
        // that nothing is selected. The codigo here is the lambda's column name, not the
        // bulletin's number.
        int i = vazio || linha.value(codigo).isNull() ? -1 : lista->findData(linha.value(codigo).toInt());
        if (i < 0 && !vazio) i = lista->findText(campo(nome));
        lista->setCurrentIndex(i);
    };
    posiciona(ComboBox1, "CODCOL", "COLOCADOR");
    posiciona(ComboBox2, "CODVEN", "VISTORIADOR");
    Edit1->setText(QString::number(codigo));
}

// Leaves editing and shows the bulletin as the database has it. A row no longer there resets the
// window as Cancelar does.
void TF_Boletim::releBoletim(qint64 codigo)
{
    modo.clear();
    const QVariantMap linha =
        data::leLinha(IBTransaction1, QStringLiteral("BOLETIM"), {{"CODIGO", codigo}}, boletins::colunas());
    if (IBTransaction1.active()) IBTransaction1.commit();
    if (linha.isEmpty()) {
        BitBtn4Click();
        // BitBtn4Click leaves Edit1 alone, so the number of the vanished bulletin is cleared here.
        Edit1->clear();
        return;
    }
    mostra(codigo, linha);
    botoes(false);
    campos(false, false, false);
    MaskEdit1->setEnabled(false);
}

void TF_Boletim::BitBtn3Click()
{
    // Nothing to delete until a bulletin is shown.
    if (lido_.isEmpty()) return;
    if (!kit::ui::prompts().confirm(boletim::kConfirmaExclusao)) return;
    // The bulletin goes as the window shows it; changed elsewhere since, it
    // is told and shown as it stands now.
    const qint64 codigo = Edit1->text().toLongLong();
    // False means the delete was refused and releBoletim has already shown the current state,
    // which the clearing below would wipe.
    if (!data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn3, BitBtn8}, data::kErroExclusao);
                boletins::exclui(op.transacao(), codigo, lido_);
                op.conclui();
            },
            [&] { releBoletim(codigo); }))
        return;
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
    Memo1->clear();
    // With lido_ empty, Alterar and Excluir ignore clicks until another bulletin is shown, though
    // this method leaves their buttons as they were.
    lido_.clear();
}

// Also called by releBoletim when the row is gone. Cancelling an alteration empties the window and
// does not bring the saved text back; of the action buttons Incluir and Consulta are then on, as
// after FormShow.
void TF_Boletim::BitBtn4Click()
{
    limpa();
    lido_.clear();
    MaskEdit1->clear();
    campos(false, false, false);
    MaskEdit1->setEnabled(false);
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}) b->setEnabled(false);
    BitBtn1->setEnabled(true);
    BitBtn7->setEnabled(true);
    modo.clear();
}

void TF_Boletim::BitBtn6Click() { kit::report::runPreview(this, F_Rboletim); }

void TF_Boletim::BitBtn7Click()
{
    kit::ui::runModal<TF_Consbol>(this, F_Consbol);
    // The buttons come on whether or not a bulletin was picked; Alterar and Excluir test lido_
    // themselves.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn6}) b->setEnabled(true);
}

void TF_Boletim::BitBtn8Click() { close(); }
