#include "sales/JanelaDeVenda.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Janelas.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "sales/Itens.h"
#include "sales/Transicoes.h"
#include "sales/U_Calculadora.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using kit::ui::named;

std::function<void(QWidget*)> AbreAgendaInterna = [](QWidget* dono) { data::abreJanela("TF_Agenda_IN", dono); };

JanelaDeVenda::JanelaDeVenda(QWidget* owner, const QString& semProgramaDeEmail)
    : kit::ui::Form(owner), semProgramaDeEmail_(semProgramaDeEmail)
{
    kit::db::Connection* db = &DM->IBDatabase1;
    for (kit::db::Transaction* t : {&Transtemp, &Consulta}) {
        t->setDatabase(db);
        t->setParams({"read_committed", "rec_version", "nowait"});
        t->setDefaultAction(kit::db::EndAction::Rollback);
    }
    tMovitemp.setDatabase(db);
    tMovitemp.setTransaction(&Transtemp);
    tMovitemp.setReadOnly(true);
}

void JanelaDeVenda::montaBarraLateral()
{
    Label92 = named<QLabel>("Label92", this);
    SpeedButton2 = named<QPushButton>("SpeedButton2", this, "Mensagem");
    SpeedButton2->setVisible(false);
    Label26 = named<QLabel>("Label26", this);
    Label24 = named<QLabel>("Label24", this);
    BitBtn18 = named<QPushButton>("BitBtn18", this, "@");
    BitBtn18->setToolTip("Enviar E-Mail");
    kit::ui::onClick(BitBtn18, this, &JanelaDeVenda::BitBtn18Click);
    kit::ui::onClick(SpeedButton2, this, &JanelaDeVenda::SpeedButton2Click);
}

void JanelaDeVenda::iniciaAvisoDeMensagens()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    kit::ui::onTimeout(Timer1, this, &JanelaDeVenda::Timer1Timer);
    Timer1->start();
}

void JanelaDeVenda::mostraUsuario()
{
    const data::Usuario& u = data::sessao().usuario;
    Label92->setText(u.codigo + " - " + u.nome);
}

int JanelaDeVenda::usuario() const { return data::sessao().usuario.numero; }

std::vector<sales::ItemTrabalho> JanelaDeVenda::itens() const
{
    return sales::itensDoUsuario(const_cast<kit::db::Transaction&>(Transtemp), usuario());
}

void JanelaDeVenda::Timer1Timer()
{
    SpeedButton2->setVisible(data::haMensagensNaoLidas(Consulta, data::sessao().usuario.codigo));
}

void JanelaDeVenda::SpeedButton2Click() { MensagemInterna1Click(); }

void JanelaDeVenda::MensagemInterna1Click()
{
    Timer1->stop();
    struct Religa {
        QTimer* t;
        ~Religa() { t->start(); }
    } religa{Timer1};
    if (AbreAgendaInterna) AbreAgendaInterna(this);
}

void JanelaDeVenda::SpeedButton4Click() { mostraCalculadora(this, calculadora); }

void JanelaDeVenda::BitBtn18Click()
{
    // Writes to the client's address as the client registry holds it.
    bool ok = false;
    const int codigo = doc.cabecalho.codcli.trimmed().toInt(&ok);
    const QStringList emails =
        ok ? data::primeiraColuna(Consulta, "select CLI_EMAIL from CLIENTES where CLI_NUMERO = :C", {{"C", codigo}})
           : QStringList();
    const QString email = emails.isEmpty() ? QString() : emails.first().trimmed();
    if (email.isEmpty()) {
        kit::ui::prompts().message("Cliente sem e-mail cadastrado.");
        return;
    }
    if (!kit::ui::launcher().openUrl("mailto:" + email)) kit::ui::prompts().message(semProgramaDeEmail_);
}

void JanelaDeVenda::recarregaItens()
{
    tMovitemp.close();
    tMovitemp.setSql(sales::sqlItensDoUsuario());
    tMovitemp.setParam("USUARIO", usuario());
    tMovitemp.open();
}

void JanelaDeVenda::esvaziaLista()
{
    {
        data::Operacao op(Transtemp, {BitBtn1}, data::kErroExclusao);
        sales::limpaItens(op.transacao(), usuario());
        op.conclui();
    }
    recarregaItens();
    DBGrid1->setEnabled(true);
    sales::listaEsvaziada(doc);
}

void JanelaDeVenda::FormClose()
{
    Timer1->stop();
    if (calculadora) calculadora->close();
    tMovitemp.close();
    Consulta.rollback();
}

void JanelaDeVenda::mostraSemDocumento()
{
    BitBtn6->setEnabled(false);
    BitBtn4->setEnabled(false);
    doc.cabecalho.data = kit::ui::today();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
}

void JanelaDeVenda::aguardaPrimeiroComando()
{
    tMovitemp.close();
    Timer1Timer();
}
