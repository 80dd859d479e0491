// "Mala Direta": the current user's list of addressees in the work table
// X_CARTA, taken from the clients, architects, suppliers or contacts, row by
// row (a double-click in the registry's grid; a double-click in the list
// takes a row out) or by birthday ("Processar": the clients and architects
// born in a range of days of one month). "Imprimir" previews the list as
// address labels two across (TfrmEtiqueta) or as a birthday list
// (TfrmEtiqueta1); both are handed `tCarta`.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class TF_Mdireta1 : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Mdireta1(QWidget* owner = nullptr);
    ~TF_Mdireta1() override;

    // The registries a list is taken from, in the order of their buttons.
    enum Cadastro { Clientes, Arquitetos, Fornecedores, Contatos, Nenhum };
    Cadastro cadastro() const { return cadastro_; }

    // --- Handlers -----------------------------------------------------------
    void RadioButtonClick(Cadastro c);   // choosing a registry
    void GradeCadastroDblClick();        // pick the row under the cursor
    void DBGrid5DblClick();              // take the list's row out
    void BitBtn3Click();                 // "Processar"
    void BitBtn1Click();                 // "Imprimir"
    void BitBtn2Click();                 // "Sair"
    void tCartaAfterPost();
    void tCartaAfterDelete();

    // Rows picked by hand since the registry was chosen.
    int ContaEtiquetas = 0;

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query tCarta;                 // the user's rows of X_CARTA
    kit::db::Table tCliente;               // CLIENTES
    kit::db::Table tArquiteto;             // ARQUITETO
    kit::db::Table tPedreiros;             // FORNECEDORES
    kit::db::Table tFuncionarios;          // CONTATOS

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // "Clientes"
    QRadioButton* RadioButton2;   // "Arquitetos"
    QRadioButton* RadioButton3;   // "Fornecedores"
    QRadioButton* RadioButton4;   // "Contatos"
    QLineEdit* Edit8;             // first day
    QLineEdit* Edit9;             // last day
    QLineEdit* Edit7;             // month
    QPushButton* BitBtn3;         // "Processar"
    QRadioButton* RadioButton5;   // "Etiquetas"
    QRadioButton* RadioButton6;   // "Relatório" (chosen at opening)
    QPushButton* BitBtn1;         // "Imprimir"
    QPushButton* BitBtn2;         // "Sair"
    QProgressBar* ProgressBar1;
    kit::ui::DBGrid* DBGrid1;     // clients
    kit::ui::DBGrid* DBGrid2;     // architects
    kit::ui::DBGrid* DBGrid3;     // suppliers
    kit::ui::DBGrid* DBGrid4;     // contacts
    kit::ui::DBGrid* DBGrid5;     // the list
    QLabel* Label12;              // the count beside "Etiquetas a Imprimir"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    int usuario() const;
    kit::db::Table* fonte(Cadastro c);
    kit::ui::DBGrid* grade(Cadastro c) const;
    // Appends and posts one row of tCarta from the row `origem` (the
    // registry `c`'s grid, or the birthday pass) stands on.
    void adiciona(Cadastro c, kit::db::Query& origem);
    // Whether the birth date `nascimento` falls in the typed range.
    bool aniversario(const QDateTime& nascimento) const;
    // Shows tCarta as the database holds it after a failed commit.
    void reabreLista();
    void mostraContagem(int n);

    Cadastro cadastro_ = Nenhum;
    kit::ui::DataSource* Ds_Carta;
    kit::ui::DataSource* Ds_Fonte[4];
    bool emLote_ = false;      // "Processar" commits once, at its end
    bool commitFalhou_ = false;
};

extern TF_Mdireta1* F_Mdireta1;
