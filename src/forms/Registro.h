// The registry window: one table kept by hand through one query, one row
// edited at a time and written at once, its rows found through a search
// dialog (Pesquisa.h).
//
// Every registry window of the system is this design with its own table,
// columns, rights positions and a few differences; a window derives from
// ManutencaoCadastro, describes itself in a Desenho, builds its edits into
// `Painel1` and sets `Query1`'s statement, update statements and key.
//
// The toolbar buttons go through one maintenance routine by their tag:
// 1 include, 2 alter, 3 delete (after "Confirma a exclusão?"), 4 save (after
// "Confirma a gravação?"), 5 cancel (after "Cancelar a edição?"), 7 close.
// After each post or delete the window's transaction is committed retaining
// its context; a cancel rolls back retaining; closing the window rolls back
// what is still open.
//
// Two layouts:
//  - list (Leiaute::Lista): a read-only grid of the whole table beside the
//    edits; the query stays open while the window is;
//  - single record (Leiaute::Ficha): no grid; the window opens empty and a
//    row is reached through the search dialog (or an include).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace registro {

// Questions and messages of every registry window.
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kConfirmaGravacao = QStringLiteral("Confirma a gravação?");
inline const QString kCancelaEdicao = QStringLiteral("Cancelar a edição?");

// The fixed tags of the toolbar buttons.
enum Tag : int {
    TagInclui = 1,
    TagAltera = 2,
    TagExclui = 3,
    TagGrava = 4,
    TagCancela = 5,
    TagPesquisa = 6,
    TagSai = 7,
};

enum class Leiaute { Lista, Ficha };

// Which of the two display edits (the key edit and the first data edit)
// a step blanks when it ends. Blanking changes only what the edits show
// while the window browses: a step never blanks a row that is still being
// edited (a save or cancel answered "No", a post that failed), since the
// row would then be shown without what it holds.
enum class Apaga { Nada, Chave, ChaveEPrimeiro };

struct Desenho {
    Leiaute leiaute = Leiaute::Lista;

    // Rights positions of include, alter and delete (0: no test), and the
    // words of a refusal.
    int posInclui = 0;
    int posAltera = 0;
    int posExclui = 0;
    QString recusa;   // empty: rights::kNaoAutorizado

    // The integer key column of the table.
    QString chave = QStringLiteral("CODIGO");
    // A counter column of CODIFICADOR the key of a new row is drawn from
    // (empty: the key comes from Query1's generator field).
    QString contador;

    // The edits in `camposGuardados` are enabled only while a row is being
    // edited.
    bool guardaCampos = false;
    // "&Alterar" and "&Excluir" enabled exactly while no row is being edited
    // (otherwise only the search enables them, and include, alter, delete
    // and cancel disable them).
    bool alteraExcluiSeguemEstado = false;
    // The search button and the navigation bar are shown.
    bool comPesquisa = true;
    bool comNavegador = true;

    // Whether show, delete (Yes) and cancel (Yes) leave the query closed,
    // so that the window is empty. Set by the layout; a window may differ.
    bool fechaAoMostrar = false;
    bool fechaAoExcluir = false;
    bool fechaAoCancelar = false;

    // Blanking at the end of each step (list layout).
    Apaga aoMostrar = Apaga::Nada;
    Apaga aoPesquisar = Apaga::Nada;
    Apaga aoGravar = Apaga::Nada;
    Apaga aoCancelar = Apaga::Nada;
    Apaga aoExcluir = Apaga::Nada;   // also after a refusal or a "No"
    Apaga aoNavegar = Apaga::Nada;

    // What a failed commit after a delete says.
    QString erroExclusao;   // empty: data::kErroExclusao

    // Keys that move the focus: Enter in list windows, Enter/Down/Up in
    // single-record ones (None: the form does not preview keys).
    kit::ui::Form::KeyMoves teclas = kit::ui::Form::KeyMoves::Enter;

    // The usual design of each layout.
    static Desenho lista();
    static Desenho ficha();
};

class ManutencaoCadastro : public kit::ui::Form {
    Q_OBJECT
public:
    // `modoEdicao` is the unit's ModoEdicao: it outlives the window.
    ManutencaoCadastro(QWidget* owner, const Desenho& desenho, QString& modoEdicao);
    ~ManutencaoCadastro() override;

    const Desenho& desenho() const { return desenho_; }

    // --- Handlers -----------------------------------------------------------
    // Each does its preliminaries (rights test, ModoEdicao, opening the
    // query) and runs Manutencao with its tag; a window that differs
    // overrides them and calls these for the common part.
    virtual void bt_incluiClick();
    virtual void bt_alterarClick();
    virtual void bt_excluirClick();
    virtual void bt_gravaClick();
    virtual void bt_cancelaClick();
    virtual void bt_pesquisaClick();
    virtual void bt_sairClick();
    virtual void DataSource1StateChange();
    virtual void DBNavigator1Click();
    virtual void Query1AfterPost();
    virtual void Query1AfterDelete();
    virtual void Query1AfterCancel();

    // The maintenance routine: runs the step of `tag` on `q`. Returns true
    // when the step was carried out (false on a "No", and for tags outside
    // 1 to 5 and 7, which do nothing). A save that found its row changed or
    // deleted at another workstation since it was read is carried out too,
    // as far as it goes: nothing was written, the user is told, the edit is
    // over and the row shows as it stands now (see linhaRelida). So is a
    // delete of a row changed or deleted there since it was read: nothing
    // is deleted, the user is told, and the row shows as it stands now (or,
    // gone, the window is left as a delete leaves it).
    bool Manutencao(int tag, kit::db::Query& q);

    // Rights test of a position: true when 0 or granted; otherwise shows
    // the refusal and returns false.
    bool liberado(int posicao) const;

    // The current row of Query1 as it was read, over the columns of its
    // table (those its table statements write): what a window that deletes
    // through a domain function hands it, so that a row changed elsewhere
    // since is not deleted. Empty with no row.
    QVariantMap linhaMostrada();

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    // "read_committed", "rec_version", "nowait"; commit retaining when the
    // window goes while it is still active.
    kit::db::Transaction IBTransaction1;
    kit::db::Query Query1;

    // "1" while a row is being included, "2" while one is being altered.
    QString& ModoEdicao;

    // --- Controls -------------------------------------------------------------
    kit::ui::DataSource* DataSource1;   // no automatic editing
    QWidget* Painel1;                   // the window's edits
    kit::ui::DBGrid* DBGrid1;           // list layout only, else null
    QWidget* ToolBar1;
    QToolButton* bt_inclui;
    QToolButton* bt_alterar;
    QToolButton* bt_excluir;
    QToolButton* bt_grava;
    QToolButton* bt_cancela;
    QToolButton* bt_pesquisa;
    QToolButton* bt_sair;
    kit::ui::DBNavigator* DBNavigator1;

protected:
    void FormShow() override;
    void FormClose() override;

    // Opens the window's search dialog (modally, with this window as owner).
    virtual void abrePesquisa() {}
    // Runs on a confirmed save just before the row is posted (after the
    // counter step): what a window writes into the row on saving.
    virtual void aoConfirmarGravacao() {}
    // After a save: Query1 holds the row as the database has it now (or,
    // when another workstation deleted it, the next one), and the edits
    // bound to its columns show it. That is the row as stored after a save
    // that wrote (another workstation's change to other columns merged
    // in), and the row as it stands after one that wrote nothing because
    // another workstation changed or deleted it since it was read. A
    // window shows it in the controls it fills itself, so that they never
    // carry old values into the next save. The default runs Query1's
    // afterScroll, which such controls follow.
    virtual void linhaRelida();
    // Whether the last save found its row changed elsewhere and wrote
    // nothing (the blanking a save does is then left out).
    bool gravacaoPerdida() const { return gravacaoPerdida_; }

    // --- For the window's construction ------------------------------------------
    // Adds a caption and a control as the next row of `Painel1`; returns
    // the caption.
    QLabel* adicionaCampo(const QString& rotulo, QWidget* campo, const QString& nomeRotulo = {});
    QGridLayout* gradePainel() const { return painelLayout_; }
    // The key edit and the first data edit: the edits blanking acts on; the
    // first one also gets the focus on include and alter.
    kit::ui::DBEdit* campoChave = nullptr;
    kit::ui::DBEdit* campoInicial = nullptr;
    // The edits enabled only while editing, when the design guards them.
    std::vector<QWidget*> camposGuardados;

    void habilitaAlteraExclui(bool on);
    void focaBarra();
    void apaga(Apaga a);
    void abreSeFechada();

private:
    // The window, built in three steps: the panel of edits (and the list in
    // the list layout), the tool bar, the handlers.
    void montaJanela();
    void montaCorpo(QVBoxLayout* root);
    void montaBarra(QVBoxLayout* root);
    void ligaHandlers();
    // After a commit that failed: the query shows again what the database
    // holds, on the row of `chave` when it is still there.
    void reabre(const QVariant& chave);

    Desenho desenho_;
    QGridLayout* painelLayout_ = nullptr;
    bool commitFalhou_ = false;
    bool gravacaoPerdida_ = false;
    bool exclusaoPerdida_ = false;   // the last delete found its row changed elsewhere, and showed it again
};

}  // namespace registro
