#include "app/U_Agenda_IN.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Named.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::db::EndAction;
using kit::db::Query;

TF_Agenda_IN* F_Agenda_IN = nullptr;

using kit::ui::named;

namespace {

const QString kListaAgenda = QStringLiteral("Select * from Agenda_i Where Origem = :CODIGO or Destino = :CODIGO\nOrder By codigo");
// Without brackets on purpose: the read state narrows only the received
// messages; every sent message stays listed. "Lidas" are the readings
// confirmed with "Lida"; "Não Lidas" the received ones not confirmed yet
// (unread, or only clicked), which "Lida" then takes off the list. No
// message is ever marked "0", so a filter on it would list no received
// message at all.
const QString kListaLidas = QStringLiteral("Select * from Agenda_i Where Origem = :CODIGO or Destino = :CODIGO and LIDO = '1'");
const QString kListaNaoLidas = QStringLiteral(
    "Select * from Agenda_i Where Origem = :CODIGO or Destino = :CODIGO and (LIDO is null or LIDO <> '1')");
const QString kTodosUsuarios = QStringLiteral("Select * from Usuarios");
const QString kUmUsuario = QStringLiteral("Select * from Usuarios\nWhere CODIGO = :CODIGO");
const QString kNaoLocalizado = QStringLiteral("Usuario não localizado");
const QString kSemMensagem = QStringLiteral("Não há mensagem para alterar.");

// A post that fails leaves the dataset as it was before the edit, so the
// next click starts clean; the guard shows the server's message.
void postOrCancel(Query& q)
{
    try {
        q.post();
    } catch (...) {
        if (q.isEditing()) q.cancel();
        throw;
    }
}

}  // namespace

TF_Agenda_IN::TF_Agenda_IN(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Agenda_IN");
    setCaption("Agenda Interna");
    buildDatasets();
    buildControls();
}

TF_Agenda_IN::~TF_Agenda_IN()
{
    if (F_Agenda_IN == this) F_Agenda_IN = nullptr;
}

void TF_Agenda_IN::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, EndAction::Commit);

    Qy_Agenda.setDatabase(db);
    Qy_Agenda.setTransaction(&IBTransaction1);
    Qy_Agenda.setSql(kListaAgenda);
    // An alteration (the read mark, the answer time) writes only the columns
    // it changed: the sender may still be editing the message text.
    kit::db::TableStatements tabela;
    tabela.table = "AGENDA_I";
    tabela.columns = {"ORIGEM", "ORIGEM_NOM", "DESTINO", "DESTINO_NOM", "DATA", "HORA", "DATA_A", "HORA_A", "MENSAGEM", "LIDO"};
    Qy_Agenda.setTableStatements(tabela);
    Qy_Agenda.setGeneratorField("CODIGO", "GEN_AGENDA_I_ID");
    // No commit after each post: the messages sent and the read marks stay in
    // the window's transaction, which commits when the window is released.
    // Until then other workstations, and the main window's unread poll, do
    // not see them.

    Qy_Usuario.setDatabase(db);
    Qy_Usuario.setTransaction(&IBTransaction1);
    Qy_Usuario.setSql(kTodosUsuarios);
}

void TF_Agenda_IN::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    top->addWidget(named<QLabel>("Label1", this, "Usuário:"), 0, 0);
    Label2 = named<QLabel>("Label2", this);
    top->addWidget(Label2, 0, 1, 1, 3);
    top->addWidget(named<QLabel>("Label3", this, "Data"), 1, 0);
    Label4 = named<QLabel>("Label4", this);
    top->addWidget(Label4, 1, 1);
    top->addWidget(named<QLabel>("Label5", this, "Horas:"), 1, 2);
    Label6 = named<QLabel>("Label6", this);
    top->addWidget(Label6, 1, 3);
    top->addWidget(named<QLabel>("Label7", this, "Para:"), 2, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setEnabled(false);
    top->addWidget(Edit1, 2, 1);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    SpeedButton1->setEnabled(false);
    top->addWidget(SpeedButton1, 2, 2);
    Label8 = named<QLabel>("Label8", this);
    top->addWidget(Label8, 2, 3);
    top->addWidget(named<QLabel>("Label9", this, "Texto:"), 3, 0, Qt::AlignTop);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    top->addWidget(Memo1, 3, 1, 1, 3);
    root->addLayout(top);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Agenda);
    DataSource1->setObjectName("DataSource1");
    EvDBGrid3D1 = new kit::ui::DBGrid(this);
    EvDBGrid3D1->setObjectName("EvDBGrid3D1");
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    kit::ui::GridColumn lido("LIDO", "LIDO");
    lido.alignment = Qt::AlignCenter;
    lido.color = Qt::red;
    lido.bold = true;
    EvDBGrid3D1->setColumns({{"ORIGEM_NOM", "ORIGEM"}, {"DESTINO_NOM", "DESTINO"}, {"DATA", "DATA"}, {"HORA", "HORA"}, lido});
    EvDBGrid3D1->setDataSource(DataSource1);
    root->addWidget(EvDBGrid3D1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* p1 = new QVBoxLayout(Panel1);
    DataSource2 = new kit::ui::DataSource(this, &Qy_Usuario);
    DataSource2->setObjectName("DataSource2");
    EvDBGrid3D2 = new kit::ui::DBGrid(Panel1);
    EvDBGrid3D2->setObjectName("EvDBGrid3D2");
    EvDBGrid3D2->setReadOnly(true);
    EvDBGrid3D2->setColumns({{"CODIGO", "CÓDIGO"}, {"NOME", "NOME"}});
    EvDBGrid3D2->setDataSource(DataSource2);
    p1->addWidget(EvDBGrid3D2);
    Panel1->setVisible(false);
    root->addWidget(Panel1);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Incluir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Alterar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Lida");
    BitBtn5 = named<QPushButton>("BitBtn5", this, "Enviar");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Sair");
    RadioButton1 = new QRadioButton("Lidas", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Não Lidas", this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setChecked(true);
    // Changing a message, confirming its reading and the read filter are
    // offered only where the workstation shows every control.
    for (QWidget* oculto : {static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(RadioButton1),
                            static_cast<QWidget*>(RadioButton2)})
        oculto->setVisible(data::sessao().controlesCompletos);
    BitBtn5->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(BitBtn5), static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    root->addLayout(buttons);

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Agenda_IN::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Agenda_IN::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Agenda_IN::BitBtn3Click);
    onClick(BitBtn4, this, &TF_Agenda_IN::BitBtn4Click);
    onClick(BitBtn5, this, &TF_Agenda_IN::BitBtn5Click);
    onClick(SpeedButton1, this, &TF_Agenda_IN::SpeedButton1Click);
    onClick(RadioButton1, this, &TF_Agenda_IN::RadioButton1Click);
    onClick(RadioButton2, this, &TF_Agenda_IN::RadioButton2Click);
    kit::ui::onExit(Edit1, this, &TF_Agenda_IN::Edit1Exit);
    kit::ui::onExit(EvDBGrid3D2, this, &TF_Agenda_IN::EvDBGrid3D2Exit);
    EvDBGrid3D1->onCellClick = [this](const QString&) { EvDBGrid3D1CellClick(); };
    EvDBGrid3D1->onKeyUp = [this](QKeyEvent*) { EvDBGrid3D1KeyUp(); };
    EvDBGrid3D2->onDblClick = [this] { EvDBGrid3D2DblClick(); };
}

QString TF_Agenda_IN::codigoUsuario() const { return data::sessao().usuario.codigo; }

void TF_Agenda_IN::FormShow()
{
    Qy_Usuario.open();
    Qy_Agenda.close();
    Qy_Agenda.setSql(kListaAgenda);
    Qy_Agenda.setParam("CODIGO", codigoUsuario());
    Qy_Agenda.open();
    Qy_Agenda.last();   // the newest message
    Label2->setText(data::sessao().usuario.nome);
    mostraMensagem();
    BitBtn1->setFocus();
}

void TF_Agenda_IN::FormClose()
{
    Qy_Usuario.close();
    Qy_Agenda.close();
}

void TF_Agenda_IN::mostraMensagem()
{
    if (!Qy_Agenda.active() || Qy_Agenda.isEmpty()) {
        Label4->clear();
        Label6->clear();
        Memo1->clear();
        return;
    }
    Label4->setText(kit::text::formatDate(Qy_Agenda.fieldByName("DATA").asDate()));
    Label6->setText(Qy_Agenda.fieldByName("HORA").asString());
    Memo1->setPlainText(Qy_Agenda.fieldByName("MENSAGEM").asString());
}

void TF_Agenda_IN::abreUsuario(const QString& codigo)
{
    Qy_Usuario.close();
    Qy_Usuario.setSql(kUmUsuario);
    Qy_Usuario.setParam("CODIGO", codigo);
    Qy_Usuario.open();
}

void TF_Agenda_IN::abreAgendaFiltrada(bool lidas)
{
    Qy_Agenda.close();
    Qy_Agenda.setSql(lidas ? kListaLidas : kListaNaoLidas);
    Qy_Agenda.setParam("CODIGO", codigoUsuario());
    Qy_Agenda.open();
}

void TF_Agenda_IN::BitBtn1Click()
{
    Modo = "1";
    const QDateTime now = kit::ui::now();
    Label4->setText(kit::text::formatDate(now.date()));
    Label6->setText(kit::text::formatTime(now.time()));
    SpeedButton1->setEnabled(true);
    Edit1->setEnabled(true);
    Memo1->clear();
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn5->setEnabled(true);
}

void TF_Agenda_IN::BitBtn2Click()
{
    if (!Qy_Agenda.active() || Qy_Agenda.isEmpty()) {
        kit::ui::prompts().message(kSemMensagem);
        return;
    }
    // The message changed is the one shown now, whatever the list does
    // until "Enviar".
    Alterada = Qy_Agenda.fieldByName("CODIGO").asInt();
    Modo = "2";
    SpeedButton1->setEnabled(true);
    Edit1->setEnabled(true);
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn5->setEnabled(true);
}

void TF_Agenda_IN::SpeedButton1Click()
{
    Panel1->setVisible(true);
    EvDBGrid3D2->setFocus();
    Qy_Usuario.close();
    Qy_Usuario.setSql(kTodosUsuarios);
    Qy_Usuario.open();
}

void TF_Agenda_IN::EvDBGrid3D2DblClick() { escolheUsuario(); }

void TF_Agenda_IN::EvDBGrid3D2Exit() { escolheUsuario(); }

void TF_Agenda_IN::escolheUsuario()
{
    // Hiding the panel moves the focus out of its grid, which comes back here.
    if (Panel1->isHidden()) return;
    Panel1->setVisible(false);
    if (Qy_Usuario.active() && !Qy_Usuario.isEmpty()) Edit1->setText(Qy_Usuario.fieldByName("CODIGO").asString());
    Edit1->setFocus();
}

void TF_Agenda_IN::Edit1Exit()
{
    const QString codigo = Edit1->text();
    if (codigo.isEmpty()) return;
    abreUsuario(codigo);
    Label8->setText(Qy_Usuario.isEmpty() ? QString() : Qy_Usuario.fieldByName("NOME").asString());
    if (Modo == "1") return;
    if (Qy_Usuario.isEmpty()) {
        kit::ui::prompts().message(kNaoLocalizado);
        Edit1->setFocus();
        return;
    }
    abreAgendaFiltrada(false);
    if (Modo == "2") {
        // The list follows the filter, but the message being changed stays
        // on screen as the user is typing it.
        Qy_Agenda.locate("CODIGO", Alterada);
        return;
    }
    mostraMensagem();
}

bool TF_Agenda_IN::vaiParaAlterada()
{
    if (Qy_Agenda.active() && !Qy_Agenda.isEmpty() && Qy_Agenda.fieldByName("CODIGO").asInt() == Alterada) return true;
    if (Qy_Agenda.active() && Qy_Agenda.locate("CODIGO", Alterada)) return true;
    // Filtered out of the list: every message of the user holds it.
    Qy_Agenda.close();
    Qy_Agenda.setSql(kListaAgenda);
    Qy_Agenda.setParam("CODIGO", codigoUsuario());
    Qy_Agenda.open();
    return Qy_Agenda.locate("CODIGO", Alterada);
}

bool TF_Agenda_IN::localizaDestinatario()
{
    const QString codigo = Edit1->text();
    if (codigo.trimmed().isEmpty()) return false;
    // A pick or a lookup leaves the user list on the recipient's row; a code
    // typed afterwards is looked up again.
    if (Qy_Usuario.active() && !Qy_Usuario.isEmpty() && Qy_Usuario.fieldByName("CODIGO").asString() == codigo) return true;
    abreUsuario(codigo);
    Label8->setText(Qy_Usuario.isEmpty() ? QString() : Qy_Usuario.fieldByName("NOME").asString());
    return !Qy_Usuario.isEmpty();
}

void TF_Agenda_IN::BitBtn5Click()
{
    // A message always reaches a user who exists: with no recipient found
    // nothing is stored and the message stays on screen to be addressed.
    if (!localizaDestinatario()) {
        kit::ui::prompts().message(kNaoLocalizado);
        Edit1->setFocus();
        throw kit::ui::Abort();
    }
    if (Modo == "1") {
        Qy_Agenda.append();
    } else {
        if (!vaiParaAlterada()) {
            kit::ui::prompts().message(kSemMensagem);
            throw kit::ui::Abort();
        }
        Qy_Agenda.edit();
    }
    try {
        Qy_Agenda.fieldByName("ORIGEM").setString(codigoUsuario());
        Qy_Agenda.fieldByName("ORIGEM_NOM").setString(data::sessao().usuario.nome);
        Qy_Agenda.fieldByName("DESTINO").setString(Qy_Usuario.fieldByName("CODIGO").asString());
        Qy_Agenda.fieldByName("DESTINO_NOM").setString(Qy_Usuario.fieldByName("NOME").asString());
        const QDate data = kit::text::parseDate(Label4->text());
        if (data.isValid())
            Qy_Agenda.fieldByName("DATA").setDate(data);
        else
            Qy_Agenda.fieldByName("DATA").clear();
        Qy_Agenda.fieldByName("HORA").setString(Label6->text().left(5));   // hours and minutes
        Qy_Agenda.fieldByName("MENSAGEM").setString(Memo1->toPlainText());
    } catch (...) {
        Qy_Agenda.cancel();
        throw;
    }
    postOrCancel(Qy_Agenda);

    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    BitBtn5->setEnabled(false);
    SpeedButton1->setEnabled(false);
    Edit1->setEnabled(false);
}

void TF_Agenda_IN::marcaLida(const QString& lido)
{
    if (!Qy_Agenda.active() || Qy_Agenda.isEmpty()) return;
    // Only the recipient reads a message: the sender's own copy in the list
    // is never marked, or the recipient would lose the notice.
    if (Qy_Agenda.fieldByName("DESTINO").asString() != codigoUsuario()) return;
    Qy_Agenda.edit();
    Qy_Agenda.fieldByName("LIDO").setString(lido);
    postOrCancel(Qy_Agenda);
}

void TF_Agenda_IN::EvDBGrid3D1CellClick()
{
    marcaLida("X");
    mostraMensagem();
}

void TF_Agenda_IN::EvDBGrid3D1KeyUp() { mostraMensagem(); }

void TF_Agenda_IN::BitBtn3Click()
{
    if (!kit::ui::prompts().confirm("Confirma a Leitura da Mensagem?")) return;
    marcaLida("1");
    Label8->setText(Qy_Usuario.active() && !Qy_Usuario.isEmpty() ? Qy_Usuario.fieldByName("NOME").asString() : QString());
    if (Qy_Usuario.active() && !Qy_Usuario.isEmpty()) {
        abreAgendaFiltrada(RadioButton1->isChecked());
        mostraMensagem();
    }
}

void TF_Agenda_IN::RadioButton1Click()
{
    if (!RadioButton1->isChecked() || !Qy_Usuario.active() || Qy_Usuario.isEmpty()) return;
    abreAgendaFiltrada(true);
    mostraMensagem();
}

void TF_Agenda_IN::RadioButton2Click()
{
    if (!RadioButton2->isChecked() || !Qy_Usuario.active() || Qy_Usuario.isEmpty()) return;
    abreAgendaFiltrada(false);
    mostraMensagem();
}

void TF_Agenda_IN::BitBtn4Click() { close(); }
