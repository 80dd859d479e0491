// What the two quote windows (slabs: TF_Vendasd; products and services:
// TF_Vendas) build alike: the document they hold, the two transactions and
// the user's work rows, the side bar (the user, the unread-message button,
// the dollar and euro rates, the e-mail button) with its message poll, the
// calculator and the reading of the items and the print snapshot. Each
// window builds its own header, items and commands around it, and calls
// the builders below where its controls are made, so that the tab order
// stays as it was.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class TF_Calculadora;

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

    // The user's code as the work rows carry it.
    int usuario() const;
    // The grid reads the user's work rows again, from the first.
    virtual void recarregaItens();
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
    // `semProgramaDeEmail`: what the e-mail button says when no mail program
    // opens (each window words it its own way).
    JanelaDeVenda(QWidget* owner, const QString& semProgramaDeEmail);

    // The side bar's controls, made where the window's tab order wants them.
    void montaBarraLateral();
    // The unread-message poll, from creation to release.
    void iniciaAvisoDeMensagens();
    // The user shown on the side bar.
    void mostraUsuario();
    // Shown without a document: nothing to print or alter yet, today's date.
    void mostraSemDocumento();
    // The end of showing: the grid stays closed until the first command of
    // the document's life, and the unread messages are looked at once.
    void aguardaPrimeiroComando();
    // "&Novo" begins with the user's work list emptied and the grid on it.
    void esvaziaLista();
    // The window closed: the poll and the calculator stop, the reading
    // ends. The work rows stay: the next "&Novo", "&Consultar" or
    // "&Cancelar" clears them.
    void FormClose() override;

    sales::DadosImpressao impressao_;   // taken when a print command starts

private:
    QString semProgramaDeEmail_;
};
