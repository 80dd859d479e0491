/*
 * Runs the window where measurement orders are listed, included, altered, excluded and printed.
 * The list's current row drives everything: mostraOrdem copies it into the boxes and keeps its
 * code and values as read, which an alteration later hands over with the new ones. The mode text
 * is set by the button that opens the boxes and cleared by saving or cancelling; modoEdicao reads
 * it, so it has to be set first. Reads and writes share one transaction, and once a write has gone
 * through abreOrdens reads the list again, which refills the boxes.
 */
#include "operations/U_Medicao.h"

#include "data/Ligacao.h"
#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Medicao.h"
#include "operations/U_Medicao1.h"
#include "operations/U_Perfil.h"
#include "operations/U_Pesqclim.h"
#include "operations/U_Pesqmed.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using kit::ui::named;
using kit::ui::namedText;

TF_Medicao* F_Medicao = nullptr;

namespace medicao {

// Queries inside the caller's transaction. An order without a profile code is answered before any
// query is made, and a code with no product gives the same null image.
QImage figuraDoPerfil(kit::db::Transaction& tr, const QVariant& codigo)
{
    if (!codigo.isValid() || codigo.isNull()) return {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT IMAGEM FROM PRODUTOS WHERE CODIGO = :C"));
    q.setParam("C", codigo);
    q.open();
    if (q.isEmpty()) return {};
    return kit::image::decodeJpeg(q.fieldByName("IMAGEM").asBytes());
}

}  // namespace medicao

namespace {

// Each entry shows NOME and carries CODIGO as its item data, the pair escolhido reads back. Qt
// selects the first entry added to an empty box, so the selection is taken off at the end;
// otherwise the first employee would look chosen.
void enche(QComboBox* c, kit::db::Query& q)
{
    c->clear();
    for (q.first(); !q.eof(); q.next()) c->addItem(q.fieldByName("NOME").asString(), q.fieldByName("CODIGO").asInt());
    c->setCurrentIndex(-1);
}

// No selection gives no person at all, rather than a person with code 0 and an empty name.
std::optional<medicao::Pessoa> escolhido(const QComboBox* c)
{
    if (c->currentIndex() < 0) return std::nullopt;
    return medicao::Pessoa{c->currentData().toInt(), c->currentText()};
}

}  // namespace

TF_Medicao::TF_Medicao(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Agenda de Medição"));
    // The three queries share the transaction that the writes, the profile picture and the
    // printout also use.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Ordmed, &Qy_Medidor, &Qy_Vendedor});
    Qy_Medidor.setSql(QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '6' Order By NOME"));
    Qy_Vendedor.setSql(QStringLiteral("Select * from FUNCIONARIOS Where SETOR = '1' Order By NOME"));

    Ds_Ordmed = new kit::ui::DataSource(this, &Qy_Ordmed);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Ordmed);
    // Some values shown in the boxes, such as CELULAR, REFERENCIA and CODPER, have no column here.
    // mostraOrdem takes them from the query and not from the grid, so changing the columns does
    // not affect the boxes.
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"},
                         {"NOMCLI", "CLIENTE"},
                         {"DTMARC", "DT. AGENDADA"},
                         {"NOMVEN", "VENDEDOR"},
                         {"NOMEDI", "MEDIDOR"},
                         {"ENDERECO", "ENDEREÇO"},
                         {"BAIRRO", "BAIRRO"},
                         {"CIDADE", "CIDADE"},
                         {"FONE", "FONE"},
                         {"ORCPED", "ORÇ./PEDIDO"},
                         {"DTANOT", "DT. ANOTAÇÃO"},
                         {"DTMEDI", "DT. MEDIÇÃO"},
                         {"OBS", "OBS."},
                         {"MOTMED", "MOTIVO MEDIÇÃO"},
                         {"IE", "IMPRESSO"},
                         {"CODUSU", "CÓD. USUÁRIO"},
                         {"USUARIO", "USUÁRIO"},
                         {"CODMED", "CÓD. MEDIDOR"},
                         {"CODVEN", "CÓD. VENDEDOR"}});
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    // The grid moves its row on the key press, so by the release the query already stands on the
    // new row and the boxes follow the arrow keys.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    ordens_.vigia(DBGrid1);

    Edit1 = namedText("Edit1", this, 50);
    Edit2 = namedText("Edit2", this, 60);
    Edit3 = namedText("Edit3", this, 60);
    Edit4 = namedText("Edit4", this, 30);
    Edit5 = namedText("Edit5", this, 30);
    Edit6 = namedText("Edit6", this, 20);
    Edit7 = namedText("Edit7", this, 20);
    Edit8 = namedText("Edit8", this, 60);
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    ComboBox2 = named<QComboBox>("ComboBox2", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    // Stays hidden but is still filled with DTMEDI for the order shown and cleared for a new one.
    // Saving reads only the other two date boxes.
    MaskEdit3->setVisible(false);
    Edit9 = namedText("Edit9", this, 50);
    Edit10 = namedText("Edit10", this, 120);
    Edit11 = namedText("Edit11", this, 11);
    Edit12 = namedText("Edit12", this, 60);
    Image1 = named<QLabel>("Image1", this);
    Image1->setFixedSize(96, 72);
    // The picture is stretched to the fixed 96 by 72 whatever its own size, so its proportions are
    // not kept.
    Image1->setScaledContents(true);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Incluir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Excluir");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Alterar");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Cancelar");
    BitBtn5 = named<QPushButton>("BitBtn5", this, "Gravar");
    BitBtn6 = named<QPushButton>("BitBtn6", this, "Sair");
    BitBtn7 = named<QPushButton>("BitBtn7", this, "Imprimir");
    BitBtn8 = named<QPushButton>("BitBtn8", this, "&Pesquisar Endereço da Obra");
    BitBtn9 = named<QPushButton>("BitBtn9", this, "&Pesquisar Endereço do Cliente");
    // An auto-default button in a dialog is pressed by Enter. Turning that off leaves Enter free
    // to move between the fields, as the key preview below sets up.
    for (QPushButton* b : {SpeedButton1, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9})
        b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({
                  grow(DBGrid1, 2),
                  row({field("Cliente:", Edit1), buttons({BitBtn8, BitBtn9})}),
                  row({field("Endereço:", Edit2), field("Compl.", Edit3)}),
                  row({field("Bairro:", Edit4), field("Cidade:", Edit5), field("Telefone:", Edit6), field("Celular:", Edit7)}),
                  row({field("P. Ref.:", Edit8), field("Medidor:", ComboBox1), field("Vendedor:", ComboBox2)}),
                  row({field("Data  Anotação:", MaskEdit1), field("Data Marcada:", MaskEdit2), field("Obs.:", Edit9)}),
                  row({field("Motivo Medição", Edit10)}),
                  row({field("Perfil de Acabamento:", Edit11), grow(Edit12), SpeedButton1, Image1}),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn7, BitBtn6}),
              }));
    resize(860, 620);
    setKeyPreview(true);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(BitBtn1, this, &TF_Medicao::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Medicao::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Medicao::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Medicao::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Medicao::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Medicao::BitBtn6Click);
    kit::ui::onClick(BitBtn7, this, &TF_Medicao::BitBtn7Click);
    kit::ui::onClick(BitBtn8, this, &TF_Medicao::BitBtn8Click);
    kit::ui::onClick(BitBtn9, this, &TF_Medicao::BitBtn9Click);
    kit::ui::onClick(SpeedButton1, this, &TF_Medicao::SpeedButton1Click);
}

TF_Medicao::~TF_Medicao() = default;

// The two boxes are filled before the list opens because mostraOrdem looks up the order's people
// by name in them; with empty boxes neither would be found. The fields are locked last.
void TF_Medicao::FormShow()
{
    Qy_Medidor.open();
    Qy_Vendedor.open();
    enche(ComboBox1, Qy_Medidor);
    enche(ComboBox2, Qy_Vendedor);
    abreOrdens(0);
    modoEdicao(false);
}

// The queries are closed before their transaction ends. Saving and excluding conclude their own
// writes, so the rollback only ends the reading.
void TF_Medicao::FormClose()
{
    for (kit::db::Query* q : {&Qy_Ordmed, &Qy_Medidor, &Qy_Vendedor}) q->close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// The lists have no blank entry, so Escape in a focused box is how the user takes back a chosen
// person. The key is accepted there and goes no further; with the focus elsewhere the event is
// left untouched.
void TF_Medicao::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) return;
    for (QComboBox* c : {ComboBox1, ComboBox2})
        if (c->hasFocus()) {
            c->setCurrentIndex(-1);
            e->accept();
        }
}

// Takes the CODIGO to land on, or 0 to stay where the list opens.
void TF_Medicao::abreOrdens(qint64 posicionaEm)
{
    // The newest page, on the last order or on the one just saved; an older
    // order saved takes the whole list, as the user scrolled up to it.
    ordens_.abre(QStringLiteral("ORDMED"), {}, QStringLiteral("CODIGO"), {}, true, true);
    // A successful locate has already moved the cursor, so the second, full read happens only for
    // an order outside the first page. If that page held orders 401 to 500, saving 450 would need
    // one read and saving 120 would need both.
    if (posicionaEm && !Qy_Ordmed.locate("CODIGO", posicionaEm)) {
        ordens_.abre(QStringLiteral("ORDMED"), {}, QStringLiteral("CODIGO"), {}, true);
        Qy_Ordmed.locate("CODIGO", posicionaEm);
    }
    // Comes after the positioning, so that the boxes and the values kept for an alteration are
    // taken from the same row.
    mostraOrdem();
}

// With the list closed or empty, every box is blanked and the kept code becomes 0, which is what
// stops BitBtn3Click from opening the fields.
void TF_Medicao::mostraOrdem()
{
    const bool tem = Qy_Ordmed.active() && !Qy_Ordmed.isEmpty();
    codigoMostrado_ = tem ? Qy_Ordmed.fieldByName("CODIGO").asInteger() : 0;
    // Taken together with the filling of the boxes, so an alteration is compared with what the
    // user saw and not with a later reading.
    lida_ = tem ? data::linhaDe(Qy_Ordmed, medicao::colunasMostradas()) : QVariantMap();
    auto col = [&](const char* c) { return tem ? Qy_Ordmed.fieldByName(c).asString() : QString(); };
    Edit1->setText(col("NOMCLI"));
    Edit2->setText(col("ENDERECO"));
    Edit4->setText(col("BAIRRO"));
    Edit5->setText(col("CIDADE"));
    Edit6->setText(col("FONE"));
    Edit3->setText(col("COMPLEMENTO"));
    Edit7->setText(col("CELULAR"));
    Edit8->setText(col("REFERENCIA"));
    Edit9->setText(col("OBS"));
    Edit10->setText(col("MOTMED"));
    Edit11->setText(col("CODPER"));
    Edit12->setText(col("PERFIL"));
    orcped = col("ORCPED");
    auto data = [&](const char* c) { return tem ? Qy_Ordmed.fieldByName(c).asDate() : QDate(); };
    MaskEdit1->setDate(data("DTANOT"));
    MaskEdit2->setDate(data("DTMARC"));
    MaskEdit3->setDate(data("DTMEDI"));
    // A null column gives an invalid date; these two boxes are then cleared outright instead of
    // relying on what setDate does with one.
    if (!data("DTANOT").isValid()) MaskEdit1->clear();
    if (!data("DTMARC").isValid()) MaskEdit2->clear();
    ComboBox1->setCurrentIndex(ComboBox1->findText(col("NOMEDI")));
    ComboBox2->setCurrentIndex(ComboBox2->findText(col("NOMVEN")));
    // An empty name would match an employee whose NOME is blank, so an order without a person is
    // forced back to no selection.
    if (col("NOMEDI").isEmpty()) ComboBox1->setCurrentIndex(-1);
    if (col("NOMVEN").isEmpty()) ComboBox2->setCurrentIndex(-1);
    // The order's row has the profile's code and name but not its picture, which is read from
    // PRODUTOS each time an order is shown.
    mostraPerfil(tem ? medicao::figuraDoPerfil(IBTransaction1, Qy_Ordmed.fieldByName("CODPER").value()) : QImage());
}

// A null image clears the label, so the picture of the order shown before does not stay beside the
// next one.
void TF_Medicao::mostraPerfil(const QImage& f)
{
    figura = f;
    if (f.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(f));
}

// A name that is not in the list gives index -1, which leaves no seller selected.
void TF_Medicao::escolheVendedor(const QString& nome) { ComboBox2->setCurrentIndex(ComboBox2->findText(nome)); }

// The grid is disabled while editing: a click on another row would run mostraOrdem, overwrite what
// was typed and change which order an alteration saves to.
void TF_Medicao::modoEdicao(bool edita)
{
    DBGrid1->setEnabled(!edita);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, ComboBox1,
                                                      ComboBox2, MaskEdit1, MaskEdit2, Edit9, Edit10, SpeedButton1, BitBtn8,
                                                      BitBtn9})
        w->setEnabled(edita);
    // The profile can be typed only when altering. When including, it comes from the picker, which
    // can still fill these boxes while they are disabled.
    Edit11->setEnabled(edita && modo == QLatin1String("2"));
    Edit12->setEnabled(edita && modo == QLatin1String("2"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn7}) b->setEnabled(!edita);
    BitBtn4->setEnabled(edita);
    BitBtn5->setEnabled(edita);
    if (edita) Edit1->setFocus();
}

void TF_Medicao::DBGrid1CellClick() { mostraOrdem(); }

void TF_Medicao::BitBtn1Click()
{
    modo = QStringLiteral("1");
    // Cleared so that the new order is not tied to the sale of the one shown before, unless the
    // job-site lookup sets it again.
    orcped.clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12}) e->clear();
    MaskEdit1->setDate(kit::ui::today());
    // Only the note date has a default, today; the scheduled date starts empty and BitBtn5Click
    // will not save until it is filled in.
    MaskEdit2->clear();
    MaskEdit3->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    mostraPerfil({});
    modoEdicao(true);
}

// The boxes already hold the current order, so they only have to be unlocked.
void TF_Medicao::BitBtn3Click()
{
    if (!codigoMostrado_) return;
    modo = QStringLiteral("2");
    modoEdicao(true);
}

// The grid was disabled during the edit and its row has not moved, so showing the current row
// again is enough to drop what was typed.
void TF_Medicao::BitBtn4Click()
{
    modo.clear();
    modoEdicao(false);
    mostraOrdem();
}

void TF_Medicao::BitBtn5Click()
{
    // Both dates are required. The first one that is not valid is named and given the focus, and
    // the save stops with the fields still open.
    for (const auto& [campo, rotulo] : {std::pair{MaskEdit1, medicao::kDataAnotacao}, std::pair{MaskEdit2, medicao::kDataMarcada}})
        if (!campo->date().isValid()) {
            kit::ui::prompts().message(medicao::dataInvalida(rotulo));
            campo->setFocus();
            return;
        }
    medicao::Ordem o;
    o.orcped = orcped;
    o.nomcli = Edit1->text();
    o.endereco = Edit2->text();
    o.complemento = Edit3->text();
    o.bairro = Edit4->text();
    o.cidade = Edit5->text();
    o.fone = Edit6->text();
    o.celular = Edit7->text();
    o.referencia = Edit8->text();
    o.medidor = escolhido(ComboBox1);
    o.vendedor = escolhido(ComboBox2);
    o.dtanot = MaskEdit1->date();
    o.dtmarc = MaskEdit2->date();
    o.obs = Edit9->text();
    o.motmed = Edit10->text();
    bool ok = false;
    const int perfil = Edit11->text().trimmed().toInt(&ok);
    // The code counts only if the whole text is a number: " 120 " is trimmed to 120, while an
    // empty box or "12A" leaves codper as Ordem starts it.
    if (ok) o.codper = perfil;
    o.perfil = Edit12->text();
    const auto& u = data::sessao().usuario;
    if (modo == QLatin1String("2")) {
        // Held for the whole save, since reading the list again makes mostraOrdem replace
        // codigoMostrado_.
        const qint64 codigo = codigoMostrado_;
        // Saved, or refused as changed elsewhere: the window shows the order
        // as it is now (or the list without it).
        const auto releOrdem = [&] {
            modo.clear();
            modoEdicao(false);
            abreOrdens(codigo);
        };
        // The function passed second serves a refused write and the call under the condition
        // serves one that went through, so the list is read again once in either case.
        if (data::gravaOuRele(
                [&] {
                    data::Operacao op(IBTransaction1, {BitBtn4, BitBtn5}, data::kErroGravacao);
                    medicao::altera(op.transacao(), codigo, o, lida_, u.codigo, u.nome);
                    op.conclui();
                },
                releOrdem))
            releOrdem();
        return;
    }
    qint64 codigo = 0;
    {
        data::Operacao op(IBTransaction1, {BitBtn4, BitBtn5}, data::kErroGravacao);
        codigo = medicao::inclui(op.transacao(), o, u.codigo, u.nome);
        op.conclui();
    }
    modo.clear();
    modoEdicao(false);
    abreOrdens(codigo);
}

void TF_Medicao::BitBtn2Click()
{
    if (!Qy_Ordmed.active() || Qy_Ordmed.isEmpty()) return;
    if (!kit::ui::prompts().confirm(medicao::kConfirmaExclusao)) return;
    // The order goes as the list shows it; changed elsewhere since, it is
    // told and shown as it stands now.
    const qint64 codigo = Qy_Ordmed.fieldByName("CODIGO").asInteger();
    const QVariantMap lida = data::linhaDe(Qy_Ordmed, medicao::colunasMostradas());
    if (!data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn3}, data::kErroGravacao);
                medicao::exclui(op.transacao(), codigo, lida);
                op.conclui();
            },
            [&] { abreOrdens(codigo); }))
        return;
    // Opens with 0 because the excluded code can no longer be located, and looking for it would
    // read the whole list for nothing.
    abreOrdens(0);
}

void TF_Medicao::BitBtn6Click() { close(); }

// Prints what fichas reads for the current order, not the text in the boxes. The button is off
// during an edit, so no unsaved typing is pending.
void TF_Medicao::BitBtn7Click()
{
    if (!Qy_Ordmed.active() || Qy_Ordmed.isEmpty()) return;
    impmed::imprimeUma(this, impmed::fichas(IBTransaction1, {Qy_Ordmed.fieldByName("CODIGO").asInteger()}).front());
}

void TF_Medicao::BitBtn8Click() { kit::ui::runModal<TF_Pesqmed>(this, F_Pesqmed); }

void TF_Medicao::BitBtn9Click() { kit::ui::runModal<TF_Pesqclim>(this, F_Pesqclim); }

// The picker hands its choice back through this function. The code goes in as text and is turned
// into a number only when the order is saved.
void TF_Medicao::SpeedButton1Click()
{
    kit::ui::runModal<TF_Perfil>(this, F_Perfil, [this](const QString& codigo, const QString& descricao, const QImage& figura) {
        Edit11->setText(codigo);
        Edit12->setText(descricao);
        mostraPerfil(figura);
    });
}
