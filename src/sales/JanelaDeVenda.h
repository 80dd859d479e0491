// What the two quote windows (slabs: TF_Vendasd; products and services:
// TF_Vendas) build alike: the document they hold, the two transactions and
// the user's work rows, the side bar (the user, the unread-message button,
// the dollar and euro rates, the e-mail button) with its message poll, the
// calculator, the header panels (the document kind, the party and the
// seller), the item grid, the command row, the pop-up menu, the model
// boxes of the print options, the summary printout and the reading of the
// items and the print snapshot. Each window builds what is its own around
// them, and calls the builders below where its controls are made, so that
// the tab order stays as it was.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "sales/CaixasOpcoes.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class TF_Calculadora;
namespace kit::ui {
struct GridColumn;
}

// Opens the internal-message window with the given owner. The message
// window belongs to the program's shell and opens by its class name; tests
// put their own step here.
extern std::function<void(QWidget* dono)> AbreAgendaInterna;

class JanelaDeVenda : public kit::ui::Form, public sales::FonteDocumento {
    Q_OBJECT
public:
    // The document. The controls of the header show it and write what is
    // typed or chosen in them back into it; every command reads it alone.
    sales::Documento doc;

    // --- Side bar --------------------------------------------------------------
    void Timer1Timer();            // unread messages
    void SpeedButton2Click();      // "Mensagem"
    void MensagemInterna1Click();  // "Mensagem Interna"
    void SpeedButton4Click();      // "Calculadora"
    void BitBtn18Click();          // e-mail to the client of the document
    void CadastrodeClientes1Click();   // "Cadastro de Clientes" (position 23)

    // --- Item grid ---------------------------------------------------------------
    virtual void DBGrid1CellClick() = 0;   // the row into the item fields
    void DBGrid1KeyUp();                   // the same while a loaded quote is altered
    virtual void DBGrid1KeyDown() = 0;     // F5 on the grid

    // --- Model boxes of the print options ----------------------------------------------
    void CheckBox13Click();   // "2"
    void CheckBox14Click();   // "3"
    void CheckBox16Click();   // "4"
    void CheckBox17Click();   // "5"
    void CheckBox28Click();   // "6"
    void CheckBox1Click();    // "Imagem Padrão"
    void CheckBox23Click();   // "Imagem Ampliada"
    class QCheckBox *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox16 = nullptr, *CheckBox17 = nullptr,
                    *CheckBox28 = nullptr, *CheckBox1 = nullptr, *CheckBox23 = nullptr;

    // Takes what the printouts read now.
    virtual void tiraDadosImpressao() = 0;

    // The key the work rows carry: this copy's own (data::Sessao::copia).
    int usuario() const;
    // The grid reads the user's work rows again, from the first.
    virtual void recarregaItens();
    // The list read again as this window reads it (not an override's), and
    // the rows it read given back as items: what is worked out from the
    // list (totals, commission) comes from the rows the grid shows, without
    // reading them a second time.
    std::vector<sales::ItemTrabalho> recarregaItensLidos();
    // The item list read again in `ordem`, first row current.
    void reabreItens(const QString& ordem);
    // The user's work rows, as the grid lists them.
    std::vector<sales::ItemTrabalho> itens() const override;
    // The document as the printouts read it: the model, and what a print
    // command took when it started.
    const sales::Documento& documento() const override { return doc; }
    const sales::DadosImpressao& dadosImpressao() const override { return impressao_; }

    // --- Datasets ---------------------------------------------------------------
    kit::db::Transaction Transtemp;   // work rows, committed after each change
    kit::db::Transaction Consulta;    // reading: registries, settings, messages, documents
    kit::db::Query tMovitemp;
    kit::ui::DataSource* Ds_Movitemp = nullptr;

    // --- Controls -----------------------------------------------------------------
    // The header panels.
    QFrame* Panel2 = nullptr;               // "Tipo de Documento"
    QRadioButton* RadioButton1 = nullptr;   // quote ("Orçamento" / "Reservado")
    QRadioButton* RadioButton2 = nullptr;   // order ("Pedido" / "Baixado")
    QPushButton* SpeedButton4 = nullptr;    // "Calculadora"
    QLineEdit* Edit1 = nullptr;             // "Documento:"
    QLineEdit* Edit5 = nullptr;             // the party's code
    QLineEdit* Edit2 = nullptr;             // the party's name
    QPushButton* SpeedButton1 = nullptr;    // the party search
    QComboBox* DBLookupComboBox1 = nullptr; // the seller
    QLabel* Label92 = nullptr;           // the user
    QPushButton* SpeedButton2 = nullptr; // "Mensagem", shown while messages wait unread
    QLabel* Label26 = nullptr;           // dollar rate
    QLabel* Label24 = nullptr;           // euro rate
    QPushButton* BitBtn18 = nullptr;     // e-mail
    QTimer* Timer1 = nullptr;
    QPointer<TF_Calculadora> calculadora;   // the built-in calculator, while open
    kit::ui::DBGrid* DBGrid1 = nullptr;     // the items: the user's work rows
    // The command row, made by each window.
    QPushButton* BitBtn1 = nullptr;   // "&Novo"
    QPushButton* BitBtn4 = nullptr;   // "Al&terar"
    QPushButton* BitBtn7 = nullptr;   // "&Cancelar"
    QPushButton* BitBtn2 = nullptr;   // "&Gravar"
    QPushButton* BitBtn5 = nullptr;   // "&Consultar"
    QPushButton* BitBtn6 = nullptr;   // "&Imprimir"
    QPushButton* BitBtn3 = nullptr;   // "&Sair"
    QLineEdit* MaskEdit1 = nullptr;   // "Data:"
    QMenu* PopupMenu1 = nullptr;
    QAction* MensagemInterna1 = nullptr;
    QAction* CadastrodeClientes1 = nullptr;

protected:
    // `nome`: the window's object name; the caption and Enter moving on are
    // the same for both. `semProgramaDeEmail`: what the e-mail button says
    // when no mail program opens (each window words it its own way).
    JanelaDeVenda(QWidget* owner, const QString& nome, const QString& semProgramaDeEmail);

    // The side bar's controls, made where the window's tab order wants them.
    void montaBarraLateral();
    // "Tipo de Documento" with its two kinds (the first ticked, both
    // disabled) and the calculator.
    void montaTipoDeDocumento(const QString& primeiro, const QString& segundo);
    // "Documento:", "Data:", the party's code, name (up to `tamanhoNome`) and
    // search, and the seller list; all disabled.
    void montaParte(int tamanhoNome);
    // What is typed or chosen in the party, the seller and the kind goes
    // into the document's header.
    void ligaParte();
    // "A Vista" and "A Prazo" (made not auto-exclusive): one kind of sale,
    // or none, into the document's header.
    void ligaTipoDeVenda(QRadioButton* aVista, QRadioButton* aPrazo);
    // The item grid on the user's work rows, read-only, with these columns.
    void montaGrade(const std::vector<kit::ui::GridColumn>& colunas);
    // The command row: "&Novo" to "&Sair", those without a document disabled.
    void montaComandos();
    // The pop-up menu, opened by the window's context menu.
    void montaMenu();
    // An entry of the pop-up menu with its object name.
    QAction* entrada(const char* nome, const QString& texto, bool visivel = true);
    // "Mensagem Interna" and "Cadastro de Clientes" to their handlers.
    void ligaMenu();
    // The model boxes, "2" to "Imagem Ampliada", in `pai`.
    void montaCaixasDeModelo(QWidget* pai);
    // A model box clicked: its rule, as the window applies it.
    virtual void mudaCaixa(sales::Caixa caixa, bool marcada) = 0;
    // These small buttons take no focus (Enter never clicks one by chance),
    // and Tab and Enter walk `ordem`.
    void ordemDoTeclado(std::initializer_list<QPushButton*> semFoco, const QList<QWidget*>& ordem);
    // The start of showing: the user on the side bar, no item counted and no
    // commission or reserve total.
    void comecaExibicao();
    // The rates on the side bar.
    void mostraCotacoes(double dolar, double euro);
    // The print options the settings' switch string `controle` sets, and the
    // summary only for a user with position 107.
    void leOpcoesDoControle(const QString& controle);
    // F5 on the grid runs DBGrid1KeyDown; Escape in a field is the window's
    // (escapaNoCampo, true when it took the key).
    void FormKeyDown(QKeyEvent* e) override;
    virtual bool escapaNoCampo(QWidget* campo) = 0;
    // The fields of the header where Escape takes the architect off.
    bool campoDoCabecalho(QWidget* campo) const;
    // The sale summary, complete ("1", position 107) or simple ("2"), of the
    // document on screen: `lembrado` keeps the style for the windows opened
    // later; `impresso` is the printout's class.
    void imprimeResumo(const QString& tipo, QString& lembrado, const QString& impresso);
    // The print work rows, each in a transaction of its own.
    void compoeResumo();
    void compoeSalas(bool comLinhas);
    // The unread-message poll, from creation to release.
    void iniciaAvisoDeMensagens();
    // The user shown on the side bar.
    void mostraUsuario();
    // Shown without a document: nothing to print or alter yet, today's date.
    void mostraSemDocumento();
    // The end of showing: the grid stays closed until the first command of
    // the document's life, and the unread messages are looked at once.
    void aguardaPrimeiroComando();
    // The user's work rows and plan rows deleted, in one transaction;
    // `comando` is disabled meanwhile.
    void limpaLista(QWidget* comando);
    // "&Novo" begins with the user's work list emptied and the grid on it.
    void esvaziaLista();
    // The window closed: the poll and the calculator stop, the reading
    // ends. The work rows stay: the next "&Novo", "&Consultar" or
    // "&Cancelar" clears them.
    void FormClose() override;

    sales::DadosImpressao impressao_;   // taken when a print command starts

    // A 1-based position of a switch string; a string too short reads as not
    // set there.
    static QChar posicao(const QString& s, int pos) { return s.size() >= pos ? s.at(pos - 1) : QChar(); }

private:
    void abreItens(const QString& sql);
    QString semProgramaDeEmail_;
};
