#include "forms/Registro.h"

#include "data/Ligacao.h"
#include "data/Rights.h"
#include "data/Commit.h"
#include "data/Counters.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using kit::db::DatasetState;
using kit::db::EndAction;
using kit::db::Query;

namespace registro {

namespace {

QToolButton* botao(QWidget* parent, const char* name, const QString& text, int tag)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setProperty("tag", tag);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

QFrame* divisoria(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

Desenho Desenho::lista()
{
    Desenho d;
    d.leiaute = Leiaute::Lista;
    d.teclas = kit::ui::Form::KeyMoves::Enter;
    return d;
}

Desenho Desenho::ficha()
{
    Desenho d;
    d.leiaute = Leiaute::Ficha;
    d.fechaAoMostrar = true;
    d.fechaAoExcluir = true;
    d.fechaAoCancelar = true;
    d.teclas = kit::ui::Form::KeyMoves::EnterDownUp;
    return d;
}

ManutencaoCadastro::ManutencaoCadastro(QWidget* owner, const Desenho& desenho, QString& modoEdicao)
    : kit::ui::Form(owner), ModoEdicao(modoEdicao), desenho_(desenho)
{
    if (desenho_.recusa.isEmpty()) desenho_.recusa = rights::kNaoAutorizado;
    if (desenho_.erroExclusao.isEmpty()) desenho_.erroExclusao = data::kErroExclusao;

    // A row locked by another workstation fails at once instead of waiting.
    data::liga(IBTransaction1, EndAction::CommitRetaining, {&Query1});
    Query1.afterPost = [this](Query&) { Query1AfterPost(); };
    Query1.afterDelete = [this](Query&) { Query1AfterDelete(); };
    Query1.afterCancel = [this](Query&) { Query1AfterCancel(); };

    montaJanela();
    setKeyPreviewMoves(desenho_.teclas);
}

ManutencaoCadastro::~ManutencaoCadastro()
{
    // The query goes after this: its last state changes reach no handler.
    DataSource1->onStateChange = nullptr;
}

void ManutencaoCadastro::montaJanela()
{
    auto* root = new QVBoxLayout(this);
    montaCorpo(root);
    montaBarra(root);
    ligaHandlers();
}

void ManutencaoCadastro::montaCorpo(QVBoxLayout* root)
{
    auto* corpo = new QHBoxLayout;
    Painel1 = new QWidget(this);
    Painel1->setObjectName("Painel1");
    painelLayout_ = new QGridLayout(Painel1);
    painelLayout_->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(Painel1, 0, Qt::AlignTop);

    DataSource1 = new kit::ui::DataSource(this, &Query1);
    DataSource1->setObjectName("DataSource1");
    // Typing never starts editing: only include and alter do.
    DataSource1->setAutoEdit(false);

    DBGrid1 = nullptr;
    if (desenho_.leiaute == Leiaute::Lista) {
        DBGrid1 = new kit::ui::DBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setReadOnly(true);
        DBGrid1->setRowSelect(true);
        DBGrid1->setDataSource(DataSource1);
        corpo->addWidget(DBGrid1, 1);
    }
    root->addLayout(corpo, 1);
}

void ManutencaoCadastro::montaBarra(QVBoxLayout* root)
{
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFocusPolicy(Qt::StrongFocus);
    auto* barra = new QHBoxLayout(ToolBar1);
    barra->setContentsMargins(0, 0, 0, 0);
    bt_inclui = botao(ToolBar1, "bt_inclui", "&Incluir", TagInclui);
    bt_alterar = botao(ToolBar1, "bt_alterar", "&Alterar", TagAltera);
    bt_excluir = botao(ToolBar1, "bt_excluir", "&Excluir", TagExclui);
    bt_grava = botao(ToolBar1, "bt_grava", "&Grava", TagGrava);
    bt_cancela = botao(ToolBar1, "bt_cancela", "&Cancela", TagCancela);
    bt_pesquisa = botao(ToolBar1, "bt_pesquisa", "&Pesquisa", TagPesquisa);
    bt_sair = botao(ToolBar1, "bt_sair", "&Sair", TagSai);
    DBNavigator1 = new kit::ui::DBNavigator(ToolBar1);
    DBNavigator1->setObjectName("DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);

    barra->addWidget(bt_inclui);
    barra->addWidget(bt_alterar);
    barra->addWidget(bt_excluir);
    barra->addWidget(divisoria(ToolBar1));
    barra->addWidget(bt_grava);
    barra->addWidget(bt_cancela);
    QFrame* antesDaPesquisa = divisoria(ToolBar1);
    barra->addWidget(antesDaPesquisa);
    barra->addWidget(bt_pesquisa);
    barra->addWidget(divisoria(ToolBar1));
    barra->addWidget(bt_sair);
    QFrame* antesDoNavegador = divisoria(ToolBar1);
    barra->addWidget(antesDoNavegador);
    barra->addWidget(DBNavigator1);
    barra->addStretch();
    root->addWidget(ToolBar1);

    if (!desenho_.comPesquisa) {
        bt_pesquisa->setVisible(false);
        antesDaPesquisa->setVisible(false);
    }
    if (!desenho_.comNavegador) {
        DBNavigator1->setVisible(false);
        antesDoNavegador->setVisible(false);
    }

    bt_alterar->setEnabled(false);
    bt_excluir->setEnabled(false);
    bt_grava->setEnabled(false);
    bt_cancela->setEnabled(false);
}

void ManutencaoCadastro::ligaHandlers()
{
    using kit::ui::onClick;
    onClick(bt_inclui, this, &ManutencaoCadastro::bt_incluiClick);
    onClick(bt_alterar, this, &ManutencaoCadastro::bt_alterarClick);
    onClick(bt_excluir, this, &ManutencaoCadastro::bt_excluirClick);
    onClick(bt_grava, this, &ManutencaoCadastro::bt_gravaClick);
    onClick(bt_cancela, this, &ManutencaoCadastro::bt_cancelaClick);
    onClick(bt_pesquisa, this, &ManutencaoCadastro::bt_pesquisaClick);
    onClick(bt_sair, this, &ManutencaoCadastro::bt_sairClick);
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) { DBNavigator1Click(); };
    DataSource1->onStateChange = [this] {
        // The list and the navigation bar stand still while a row is being
        // edited: moving off the row would write it without the save's
        // question and steps.
        const bool editando = Query1.isEditing();
        DBNavigator1->setEnabled(!editando);
        if (DBGrid1) DBGrid1->setEnabled(!editando);
        DataSource1StateChange();
    };
}

QLabel* ManutencaoCadastro::adicionaCampo(const QString& rotulo, QWidget* campo, const QString& nomeRotulo)
{
    const int linha = painelLayout_->rowCount();
    auto* l = new QLabel(rotulo, Painel1);
    if (!nomeRotulo.isEmpty()) l->setObjectName(nomeRotulo);
    l->setBuddy(campo);
    campo->setParent(Painel1);
    painelLayout_->addWidget(l, linha, 0);
    painelLayout_->addWidget(campo, linha, 1);
    return l;
}

// ---------------------------------------------------------------------------
// Show and close

void ManutencaoCadastro::FormShow()
{
    centerOnScreen();
    if (!IBTransaction1.active()) IBTransaction1.start();
    Query1.open();
    if (desenho_.fechaAoMostrar) Query1.close();
    apaga(desenho_.aoMostrar);
    if (desenho_.leiaute == Leiaute::Lista) focaBarra();
}

void ManutencaoCadastro::FormClose()
{
    // A row still being edited is dropped with the query.
    Query1.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// ---------------------------------------------------------------------------
// Buttons

bool ManutencaoCadastro::liberado(int posicao) const
{
    if (posicao <= 0 || rights::PosicaoLiberada(posicao)) return true;
    kit::ui::prompts().message(desenho_.recusa);
    return false;
}

QVariantMap ManutencaoCadastro::linhaMostrada()
{
    QVariantMap r;
    const kit::db::TableStatements* t = Query1.tableStatements();
    if (!t || !Query1.active() || Query1.isEmpty()) return r;
    for (const QString& c : t->insertColumns() + t->alterable) {
        kit::db::Field* f = Query1.findField(c);
        if (f && f->index() >= 0) r.insert(f->name(), f->value());
    }
    return r;
}

void ManutencaoCadastro::abreSeFechada()
{
    if (!Query1.active()) Query1.open();
}

void ManutencaoCadastro::bt_incluiClick()
{
    if (!liberado(desenho_.posInclui)) return;
    ModoEdicao = QStringLiteral("1");
    abreSeFechada();
    Manutencao(TagInclui, Query1);
}

void ManutencaoCadastro::bt_alterarClick()
{
    if (!liberado(desenho_.posAltera)) return;
    ModoEdicao = QStringLiteral("2");
    abreSeFechada();
    Manutencao(TagAltera, Query1);
}

void ManutencaoCadastro::bt_excluirClick()
{
    // The blanking follows whatever the outcome: a refusal, a "No", a
    // delete carried out, or one the server refused; but a row shown again
    // because it changed elsewhere stays on show.
    struct AoFim {
        ManutencaoCadastro* f;
        ~AoFim()
        {
            if (!f->exclusaoPerdida_) f->apaga(f->desenho_.aoExcluir);
        }
    } aoFim{this};
    exclusaoPerdida_ = false;
    if (!liberado(desenho_.posExclui)) return;
    abreSeFechada();
    Manutencao(TagExclui, Query1);
}

void ManutencaoCadastro::bt_gravaClick()
{
    // A save that wrote nothing leaves the row it read again on show.
    if (Manutencao(TagGrava, Query1) && !gravacaoPerdida_) apaga(desenho_.aoGravar);
}

void ManutencaoCadastro::bt_cancelaClick()
{
    if (Manutencao(TagCancela, Query1)) apaga(desenho_.aoCancelar);
}

void ManutencaoCadastro::bt_pesquisaClick()
{
    abreSeFechada();
    const bool ficha = desenho_.leiaute == Leiaute::Ficha;
    if (ficha) {
        bt_inclui->setEnabled(false);
        habilitaAlteraExclui(false);
    }
    // Enabled again whether or not the dialog handed a row back.
    struct AoFim {
        ManutencaoCadastro* f;
        bool ficha;
        ~AoFim()
        {
            f->habilitaAlteraExclui(true);
            if (ficha) f->bt_inclui->setEnabled(!f->Query1.isEditing());
        }
    } aoFim{this, ficha};
    abrePesquisa();
    apaga(desenho_.aoPesquisar);
}

void ManutencaoCadastro::bt_sairClick() { Manutencao(TagSai, Query1); }

void ManutencaoCadastro::DBNavigator1Click() { apaga(desenho_.aoNavegar); }

// ---------------------------------------------------------------------------
// The maintenance routine

bool ManutencaoCadastro::Manutencao(int tag, Query& q)
{
    auto& prompts = kit::ui::prompts();
    const bool seguemEstado = desenho_.alteraExcluiSeguemEstado;
    const bool lista = desenho_.leiaute == Leiaute::Lista;
    switch (tag) {
    case TagInclui:
    case TagAltera:
        if (lista) focaBarra();
        if (tag == TagInclui) q.append();
        else q.edit();
        if (campoInicial && campoInicial->isEnabled()) campoInicial->setFocus();
        if (!seguemEstado) habilitaAlteraExclui(false);
        return true;

    case TagExclui: {
        if (!prompts.confirm(kConfirmaExclusao)) return false;
        const QVariant chave = q.active() && q.recNo() > 0 ? q.fieldByName(desenho_.chave).value() : QVariant();
        commitFalhou_ = false;
        try {
            q.del();
        } catch (const kit::db::RowChangedElsewhere&) {
            // Another workstation changed the row since it was read, or
            // deleted it: nothing was deleted here, and the dataset has read
            // the row again (or let it go). The user is told, and sees the
            // row as it stands now, to decide again; one gone meanwhile
            // leaves the window as a delete does.
            const bool ficou = q.active() && !q.isEmpty() && q.fieldByName(desenho_.chave).value() == chave;
            exclusaoPerdida_ = ficou;
            if (!ficou) {
                if (!seguemEstado) habilitaAlteraExclui(false);
                if (desenho_.fechaAoExcluir) q.close();
            }
            if (&q == &Query1 && q.active()) linhaRelida();
            prompts.errorBox(kit::db::kRowChangedElsewhere);
            if (lista) focaBarra();
            return true;
        }
        if (!seguemEstado) habilitaAlteraExclui(false);
        if (commitFalhou_) reabre(chave);
        else if (desenho_.fechaAoExcluir) q.close();
        if (lista) focaBarra();
        return true;
    }

    case TagGrava: {
        gravacaoPerdida_ = false;
        if (!prompts.confirm(kConfirmaGravacao)) return false;
        commitFalhou_ = false;
        bool sorteado = false;
        try {
            // Every new row of a counter window takes a code, also one that
            // "&Alterar" started on an empty table (which appends a row):
            // a new row without a code would be refused by the server.
            if (!desenho_.contador.isEmpty() && q.state() == DatasetState::Insert) {
                // The code is drawn on the server in the window's
                // transaction: it is committed with the row, and given back
                // if the row cannot be written.
                const int codigo = data::nextCounter(IBTransaction1, desenho_.contador);
                sorteado = true;
                q.fieldByName(desenho_.chave).setInteger(codigo);
            }
            aoConfirmarGravacao();
            q.post();
        } catch (const kit::db::RowChangedElsewhere&) {
            // Another workstation changed what this save would have
            // overwritten, or deleted the row: nothing was written, and the
            // dataset has left the edit and read the row again. The save
            // ends here as a save does, the user told why.
            gravacaoPerdida_ = true;
            linhaRelida();
            prompts.errorBox(kit::db::kRowChangedElsewhere);
            if (lista) focaBarra();
            return true;
        } catch (...) {
            if (sorteado) {
                try {
                    IBTransaction1.rollbackRetaining();
                } catch (...) {
                }
                if (q.isEditing()) q.fieldByName(desenho_.chave).clear();
            }
            throw;
        }
        if (commitFalhou_) reabre(q.fieldByName(desenho_.chave).value());
        // The row saved shows as stored (the dataset has read it again),
        // also in the controls the window fills itself: a change another
        // workstation made to a column this save left alone is seen, and
        // never carried back by the next save.
        if (&q == &Query1 && q.active()) linhaRelida();
        if (lista) focaBarra();
        return true;
    }

    case TagCancela:
        if (!prompts.confirm(kCancelaEdicao)) return false;
        q.cancel();
        if (desenho_.fechaAoCancelar) q.close();
        else if (lista) focaBarra();
        if (!seguemEstado) habilitaAlteraExclui(false);
        return true;

    case TagSai:
        close();
        return true;

    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// State and transaction steps

void ManutencaoCadastro::DataSource1StateChange()
{
    const bool editando = Query1.isEditing();
    bt_inclui->setEnabled(!editando);
    bt_pesquisa->setEnabled(!editando);
    bt_sair->setEnabled(!editando);
    bt_grava->setEnabled(editando);
    bt_cancela->setEnabled(editando);
    if (desenho_.guardaCampos)
        for (QWidget* w : camposGuardados) w->setEnabled(editando);
    if (desenho_.alteraExcluiSeguemEstado) habilitaAlteraExclui(!editando);
}

void ManutencaoCadastro::Query1AfterPost()
{
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) commitFalhou_ = true;
}

void ManutencaoCadastro::Query1AfterDelete()
{
    if (!data::commitRetainingOrWarn(IBTransaction1, desenho_.erroExclusao)) commitFalhou_ = true;
}

void ManutencaoCadastro::Query1AfterCancel()
{
    if (IBTransaction1.active()) IBTransaction1.rollbackRetaining();
}

void ManutencaoCadastro::linhaRelida()
{
    if (Query1.afterScroll) Query1.afterScroll(Query1);
}

void ManutencaoCadastro::reabre(const QVariant& chave)
{
    Query1.close();
    Query1.open();
    const bool achou = chave.isValid() && !chave.isNull() && Query1.locate(desenho_.chave, chave);
    if (!achou && desenho_.leiaute == Leiaute::Ficha) Query1.close();
}

// ---------------------------------------------------------------------------

void ManutencaoCadastro::habilitaAlteraExclui(bool on)
{
    bt_alterar->setEnabled(on);
    bt_excluir->setEnabled(on);
}

void ManutencaoCadastro::focaBarra() { ToolBar1->setFocus(Qt::OtherFocusReason); }

void ManutencaoCadastro::apaga(Apaga a)
{
    if (a == Apaga::Nada || Query1.isEditing()) return;
    if (campoChave) campoChave->setText({});
    if (a == Apaga::ChaveEPrimeiro && campoInicial) campoInicial->setText({});
}

}  // namespace registro
