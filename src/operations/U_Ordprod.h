// "Manutenção da Ordem de Produção": the open sale orders and their items;
// the user marks items with the quantity and size of this batch, reverses
// a mark with a double click and turns the marked items into a numbered
// production order. The order panel ("Visualizar") follows the sale's
// production orders: forecast, sending to production and to delivery, the
// workshop sheet, the measurer, the installation scheduling and deletions.
// The list panel (the state buttons) lists every production order of one
// state and prints the list. The open orders open on their newest page and
// the older ones are read when the user reaches the top.
//
// Every mark, reversal, observation, generation, forecast, sending,
// measurer and deletion is one operation over the window's transaction,
// committed when it ends (operations/Producao.h).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "operations/Producao.h"
#include "kit/ui/Declaracoes.h"
#include "operations/U_Relordprod.h"
#include "orders/ListaRecente.h"

#include <QString>

#include <optional>

namespace ordprod {
inline const QString kConfirmaGravacao = QStringLiteral("Confirma a gravação?");
inline const QString kConfirmaExtorno = QStringLiteral("Confirma extorno?");
inline const QString kSelecione = QStringLiteral("É Necessario Ter Pelo Menos um Item Selecionado...");
inline const QString kSemOrdem = QStringLiteral("Não possui ordem de produção");
inline const QString kSemEnvio = QStringLiteral("Não foi informado a data de envio para produção");
inline const QString kConfirmaMedidor = QStringLiteral("Confirma este medidor?");
inline const QString kEnviadoEntrega = QStringLiteral("Foi enviado para entrega com sucesso");
inline const QString kSemColocacao = QStringLiteral("Não existe coloção para ser agendada...");
inline const QString kNaoAutorizado = QStringLiteral("Usuario não autorizado à excluir esta ordem de serviço");
inline const QString kExcluiItem = QStringLiteral("Confirma a exclusão deste item da ordem de serviço?");
inline const QString kExcluiOrdem = QStringLiteral("Confirma a exclusão desta ordem de serviço?");
inline const QString kListaVazia = QStringLiteral("Não possui registros a serem impressos");
inline const QString kDataInvalida = QStringLiteral("Data Invalida");
// Rights position of the deletions.
inline constexpr int kDireitoExclusao = 124;
}  // namespace ordprod

class TF_Ordprod : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Ordprod(QWidget* owner = nullptr);
    ~TF_Ordprod() override;

    // --- Handlers: orders and marking ------------------------------------------
    void RadioButtonClick();       // "Cliente", "Número", "Data"
    void Edit1Change();            // "Cliente:" search
    void Edit2Change();            // "Número:" search
    void MaskEdit2Exit();          // leaving "Até"
    void DBGrid1CellClick();       // selecting an order
    void DBGrid2CellClick();       // selecting an item
    void DBGrid2DblClick();        // reversing a mark
    void QtdeExit(kit::ui::NumericEdit* campo);   // leaving "Qtde.:", "Comp.:", "Larg.:": a value out of range refused
    void BitBtn1Click();           // "Confirma"
    void BitBtn2Click();           // "Gerar Ord. Prod."
    void BitBtn15Click();          // "Ok" beside "Obs.:"
    void BitBtn4Click();           // "&Sair"

    // --- Handlers: the order panel ----------------------------------------------
    void BitBtn3Click();           // "Visualizar"
    void DBGrid3CellClick();       // moving among the production orders
    void DBGrid3DblClick();        // deleting a whole production order
    void DBGrid4DblClick();        // deleting a production item
    void BitBtn5Click();           // "Gravar" (measurer)
    void BitBtn6Click();           // "Enviar P/ Produção"
    void BitBtn7Click();           // "Enviar para entrega"
    void BitBtn8Click();           // "Previsão da Dt. Entrega"
    void BitBtn9Click();           // "Imprimir"
    void BitBtn10Click();          // "Agendar Colocação"
    void BitBtn11Click();          // "Sair" of the panel
    void BitBtn12Click();          // "&Desenho": the drawings of the production order's sale

    // --- Handlers: the list panel -------------------------------------------------
    void EstadoClick();            // one of the state buttons
    void DBGrid5CellClick();
    void CheckBox2Click();         // "Por Periodo de:"
    void MaskEdit7Exit();          // leaving the second date
    void BitBtn13Click();          // "Imprimir" of the list
    void BitBtn14Click();          // "Sair" of the list

    // --- Datasets, read by the printouts' openers -------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;    // the listed sale orders
    kit::db::Query Qy_Movimento1;   // the current order's items (types below "4")
    kit::db::Query Qy_Movpro;       // production orders
    kit::db::Query Qy_Movpro1;      // production items of the current production order
    kit::db::Query Qy_Funciona1;    // measurers

    // --- Controls -------------------------------------------------------------------
    QRadioButton* RadioButton1;         // "Cliente"
    QRadioButton* RadioButton2;         // "Número"
    QRadioButton* RadioButton3;         // "Data"
    QLineEdit* Edit1;                   // "Cliente:"
    QLineEdit* Edit2;                   // "Número:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    kit::ui::DBGrid* DBGrid1;           // orders
    QLabel* Label_Arquiteto;
    QLabel* Label_FoneArq;
    QLabel* Label_CelArq;
    QLabel* Label_Cliente;
    QLabel* Label_FoneCli;
    QLabel* Label_CelCli;
    kit::ui::DBGrid* DBGrid2;           // items
    kit::ui::MaskDateEdit* MaskEdit3;   // "Data:"
    kit::ui::NumericEdit* RealEdit1;    // "Qtde.:"
    kit::ui::NumericEdit* RealEdit2;    // "Comp.:"
    kit::ui::NumericEdit* RealEdit3;    // "Larg.:"
    QLineEdit* Edit3;                   // "Obs.:"
    QPushButton* BitBtn15;              // "Ok"
    QPushButton* BitBtn1;               // "Confirma"
    QPushButton* BitBtn2;               // "Gerar Ord. Prod."
    QPushButton* BitBtn3;               // "Visualizar"
    QPushButton* BitBtn4;               // "&Sair"
    QRadioButton* RadioButton4;         // "Andamento"
    QRadioButton* RadioButton5;         // "Encerrado"
    QRadioButton* RadioButton6;         // "Todos"
    QRadioButton* RadioButton7;         // "Não Encaminhado"
    QRadioButton* RadioButton8;         // "Somente Selecionado"

    QWidget* Panel1;                    // the order panel
    QComboBox* ComboBox1;               // "Medidor"
    QPushButton* BitBtn5;               // "Gravar"
    kit::ui::DBGrid* DBGrid3;           // the sale's production orders
    kit::ui::DBGrid* DBGrid4;           // their items
    kit::ui::MaskDateEdit* MaskEdit4;   // production date
    QPushButton* BitBtn6;               // "Enviar P/ Produção"
    QPushButton* BitBtn7;               // "Enviar para entrega"
    kit::ui::MaskDateEdit* MaskEdit5;   // forecast
    QPushButton* BitBtn8;               // "Previsão da Dt. Entrega"
    QPushButton* BitBtn9;               // "Imprimir"
    QPushButton* BitBtn10;              // "Agendar Colocação"
    QPushButton* BitBtn11;              // "Sair"
    QPushButton* BitBtn12;              // "&Desenho" (shown with every control)
    QCheckBox* CheckBox1;               // "Imprimir Qtde." (shown with every control)

    QWidget* Panel2;                    // the list panel
    kit::ui::DBGrid* DBGrid5;
    kit::ui::DBGrid* DBGrid6;
    QCheckBox* CheckBox2;               // "Por Periodo de:"
    kit::ui::MaskDateEdit* MaskEdit6;
    kit::ui::MaskDateEdit* MaskEdit7;
    QPushButton* BitBtn13;              // "Imprimir"
    QPushButton* BitBtn14;              // "Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    kit::ui::NumericEdit* campoDoLote(producao::Campo campo) const;
    bool temOrdem() { return Qy_Movimento.active() && !Qy_Movimento.isEmpty(); }
    bool temItem() { return Qy_Movimento1.active() && !Qy_Movimento1.isEmpty(); }
    bool temProducao() { return Qy_Movpro.active() && !Qy_Movpro.isEmpty(); }
    int venda() { return Qy_Movimento.fieldByName("CODIGO").asInt(); }
    // The sale orders meeting `condicoes` in `ordem`; with `recentes`, the
    // newest page only, standing on the last order.
    void abreOrdens(const QStringList& condicoes, const QString& ordem, const QVariantMap& params, bool recentes);
    void selecionaOrdem();
    void abreItens(qint64 posicionaEm);
    void preparaCampos();
    // The production orders of the current sale, in its batches' order.
    relordprod::Selecao daVenda();
    // Opens the production-order list on `selecao` and stands on
    // `posicionaEm` or the last order; with `recentes`, reads the newest
    // page only (the order then ends in CODIGO), and an order older than it
    // is found in the whole list; then reads the items of the order it stands
    // on in `ordemDosItens`.
    void abreProducao(const relordprod::Selecao& selecao, qint64 posicionaEm, bool recentes = false,
                      const QString& ordemDosItens = QStringLiteral("SEQUENCIA"));
    void abreItensProducao(const QString& ordem);
    void estadoBotoes();
    void mostraOrdemProducao();
    // The measurer proposed for the current production order, in "Medidor".
    void mostraMedidor();
    void releMedidor();
    // The measurers of the production order and its sale as read when the
    // measurer was proposed: what "gravar medidor" and the print write
    // from. Read now when the cursor stands on another order.
    producao::Medidores medidoresMostrados();
    std::optional<producao::Medidores> medidores_;
    void recarregaProducao();
    QString sqlEstado() const;
    QRadioButton* estadoMarcado() const;

    orders::ListaRecente ordens_{Qy_Movimento, this};
    orders::ListaRecente producao_{Qy_Movpro, this};
    // What the production-order list was opened on (the printout lists it),
    // and whether on its newest page.
    relordprod::Selecao listaProducao_;
    bool producaoRecente_ = false;
    kit::ui::DataSource* Ds_Movimento;
    kit::ui::DataSource* Ds_Movimento1;
    kit::ui::DataSource* Ds_Movpro;
    kit::ui::DataSource* Ds_Movpro1;
    // What reloads the production list after a change: the order panel's
    // sale or the list panel's state.
    bool listaPorEstado_ = false;
};

extern TF_Ordprod* F_Ordprod;
