// Installation scheduling: marks an order's labour items as scheduled for
// an installer the user chooses from the list, one item, the current one
// with its planned date, or all at once; a double click on a scheduled item
// unschedules it. Every action is committed when it ends. "Imprimir" prints
// the installation order of the scheduled items.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
}  // namespace kit::ui

namespace agencol {
inline const QString kPedidoNaoLocalizado = QStringLiteral("Não foi localizado nenhum pedido com este numero...");
inline const QString kSemColocacao = QStringLiteral("Não existe coloção para ser agendada...");
inline const QString kDataInvalida = QStringLiteral("Data Invalida");
inline const QString kNenhum = QStringLiteral("Nenhum registro encontrado!");
}  // namespace agencol

class TF_Agencol : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Agencol(QWidget* owner = nullptr);
    ~TF_Agencol() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();          // leaving "Nº DO PEDIDO"
    void MaskEdit1Exit();      // leaving "Data Prevista:"
    void DBGrid1DblClick();    // toggles the current item
    void DBGrid2CellClick();   // chooses the installer
    void Edit2Change();        // installer search
    void BitBtn1Click();       // "&Confirma"
    void BitBtn2Click();       // "&Marcar Todos"
    void BitBtn3Click();       // "Imprimir"
    void BitBtn4Click();       // "&Sair"

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;   // the order's header
    kit::db::Query Qy_Itens;       // its labour items (the scheduled ones while printing)
    kit::db::Query Qy_Terc;        // the installers

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                  // "Nº DO PEDIDO"
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data Prevista:"
    QLabel* Label3;                    // the client's name
    kit::ui::DBGrid* DBGrid1;          // the items
    QLineEdit* Edit2;                  // installer search
    kit::ui::DBGrid* DBGrid2;          // the installers
    QLabel* Label5;                    // the installer chosen
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Marcar Todos"
    QPushButton* BitBtn3;              // "Imprimir"
    QPushButton* BitBtn4;              // "&Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool temItens();
    void abreItens(bool soAgendados, qint64 posicionaEm);
    // The installer the user chose: code (0 none) and name.
    int codcol_ = 0;
    QString nomcol_;

    kit::ui::DataSource* Ds_Itens;
    kit::ui::DataSource* Ds_Terc;
};

extern TF_Agencol* F_Agencol;
