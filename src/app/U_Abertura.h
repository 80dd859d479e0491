// The main window: company banner and logo, the password field, the menus
// and tool buttons, the status bar, the unread-message indicator, and the
// records every other window reads while the program runs (current user,
// settings, company).
#pragma once

#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <memory>
#include <vector>

namespace kit::ui {
class Label3D;
}

// The version the title and the status bar show.
inline const QString kVersao = QStringLiteral("[Versão 1.8.005 - 28/04/2023]");
inline const QString kTituloBase = QStringLiteral("SISTEMA ZUV_DEPOSITO - ");
// Typed instead of a password, it shows and enables only the user-registry
// menu, where the first user of a new database is created; it logs nobody in.
inline const QString kCodigoSetup = QStringLiteral("KW4627");

// The caller-mode strings live with the session (data/Sessao.h).

class TF_Abertura : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Abertura(QWidget* owner = nullptr);
    ~TF_Abertura() override;

    // The 24 per-user work tables whose rows without a user go at start-up,
    // spelled as they go into the statements.
    static const QStringList& purgedWorkTables();
    // The work tables the program fills, keyed by the copy that wrote them
    // (data::Sessao::copia, a number in USUARIO): the rows of a copy that
    // has ended go at start-up too.
    static const QStringList& workTablesByCopy();

    // --- Handlers -----------------------------------------------------------
    void FormActivate();
    void BitBtn2Click();    // "&Data e Hora OK"
    void BitBtn3Click();    // "&Fechar e Corrigir"
    void SpeedButton4Click();   // "&Sair"
    void Sair1Click();      // menu "Sair"
    void Edit2Exit();       // the password field's exit: the login
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Qy_AberturaAfterPost();
    void Qy_QuegalAfterPost();
    void WorkTableAfterDelete();

    // Feature openers (the rows of openers::tabela()). The shown entries and
    // buttons have a handler each; every other row runs through
    // executaAbridor with its handler's name.
    void CadastrodeCavaletes1Click();        // "Cadastro de Cavaletes"
    void LanamentodeCompras1Click();         // "Transferência/Correção de Cavalete"
    void PedidodeComprasChapas1Click();      // "Compra/Entrada de Chapas"
    void GerarNotaFiscalContribuinte1Click();   // "Saida de Chapas"
    void VendasporPerodo1Click();            // "Movimento de Saidas"
    void RelaodeChapas1Click();              // "Relação de Chapas"
    void ParametrosdoSistema1Click();        // "Parametros do Sistema"
    void SpeedButton6Click();                // "&Solicitante"
    void SpeedButton9Click();                // "&Saida de Chapas"
    void BitBtn1Click();                     // "Mensagem"
    void SpeedButton7Click();                // "Mensagem" beside the indicator
    void sp1Click();                         // pop-up "SQL"
    void AgendaInterna1Click();              // "Agenda Interna" (hidden)
    void GerarBackup1Click();                // "Gerar Backup" (hidden)
    // Runs the opener row of `handler` ("ManutenodeRuas1Click").
    void executaAbridor(const QString& handler);

    // Whether a user logged in during this run.
    bool loggedIn() const { return loggedIn_; }
    const QString& versao() const { return versao_; }

    // --- Datasets (all on DM->IBDatabase1) -----------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Transaction IB_Abertura;
    kit::db::Query Qy_Usuario;
    kit::db::Query Qy_Abertura;
    kit::db::Query Qy_Quegal;
    kit::db::Table tEmpresa;
    kit::db::Query Qy_Param;
    kit::db::Query Qy_Agenda;
    kit::db::Query Qy_Agenda1;
    // The work-table queries of the start-up purge, by table.
    std::vector<std::unique_ptr<kit::db::Query>> workTableQueries;

    // Persistent fields read by the other windows.
    kit::db::Field* Qy_UsuarioCODIGO;
    kit::db::Field* Qy_UsuarioNOME;
    kit::db::Field* Qy_UsuarioSENHA;
    kit::db::Field* Qy_UsuarioLIBERA;
    kit::db::Field* Qy_UsuarioMASTER;
    kit::db::Field* Qy_UsuarioALIAS_REMOTO;
    kit::db::Field* Qy_AberturaALIAS_REMOTO;

    // --- Controls -------------------------------------------------------------
    QMenuBar* MainMenu1;
    QMenu* Cadastros;
    QMenu* RotinaDiaria1;
    QMenu* Relatorios1;
    QMenu* Financeiro1;
    QMenu* Utilitarios1;
    QMenu* Eventuais1;
    QMenu* CadastrodeUsurios1;
    QAction* CadastrodeCavaletes1;
    QAction* LanamentodeCompras1;
    QAction* PedidodeComprasChapas1;
    QAction* GerarNotaFiscalContribuinte1;
    QAction* VendasporPerodo1;
    QAction* RelaodeChapas1;
    QAction* SeparadorEntradaContabil = nullptr;
    QAction* RelatriodeSaidaContbil1 = nullptr;
    QAction* ParametrosdoSistema1;
    QAction* Sair1;
    QMenu* PopupMenu1;
    QAction* sp1;

    QFrame* Panel1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton5;
    QPushButton* SpeedButton8;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton9;
    QPushButton* SpeedButton4;
    QPushButton* BitBtn1;

    QFrame* Panel6;
    QLabel* Image1;
    kit::ui::Label3D* EvLabel3D1;
    QPushButton* SpeedButton7;
    QFrame* Panel5;
    QLabel* Image2;

    QFrame* Panel4;
    QLineEdit* Edit2;
    QLineEdit* Edit1;
    QLabel* LabelUsuario;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QFrame* Panel2;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    QStatusBar* StatusBar1;
    std::vector<QLabel*> statusPanels;   // panels 0 to 4
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;
    QTimer* Timer4;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildControls();
    void buildDatasets();
    void purgeWorkTables();
    void purgeEndedCopies();
    // Puts the in-use flag of the current row of Qy_Abertura, the logged
    // user's, to `valor` ("2" at the login, "1" at the exit).
    void marcaUso(const QString& valor);
    // Declares the hidden entries of the opener table in their menus and
    // connects every opener's control to its row; shows them all when the
    // workstation asks for the complete menus (line 3 of CONFIG.INI).
    void ligaAbridores();
    void mostraMenusCompletos();
    // Whether the session is this window's (a newer main window takes it).
    bool daSessao() const;

    QString versao_;
    bool loggedIn_ = false;
};

extern TF_Abertura* F_Abertura;
