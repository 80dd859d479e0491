// Installation scheduling: marks an order's labour items as scheduled for
// the installer under the cursor of the installers' list (named beside the
// search from the moment the list shows), one item, the current one with
// its planned date, or all at once; a double click on a scheduled item
// unschedules it. Every action is committed when it ends. "Imprimir" prints
// the installation order of the scheduled items.
#pragma once

#include "operations/JanelaColocacao.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <functional>

namespace agencol {
inline const QString kPedidoNaoLocalizado = QStringLiteral("Não foi localizado nenhum pedido com este numero...");
inline const QString kSemColocacao = QStringLiteral("Não existe coloção para ser agendada...");
inline const QString kDataInvalida = QStringLiteral("Data Invalida");
}  // namespace agencol

class TF_Agencol : public colocacao::JanelaColocacao {
    Q_OBJECT
public:
    explicit TF_Agencol(QWidget* owner = nullptr);
    ~TF_Agencol() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();          // leaving "Nº DO PEDIDO"
    void MaskEdit1Exit();      // leaving "Data Prevista:"
    void DBGrid1DblClick();    // toggles the current item
    void BitBtn1Click();       // "&Confirma"
    void BitBtn2Click();       // "&Marcar Todos"
    void BitBtn3Click();       // "Imprimir"

    // --- Controls (the order, its items and the installers are the base's) ------
    // Qy_Itens holds the scheduled items alone while printing.
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data Prevista:"
    QLabel* Label3;                    // the client's name
    QLabel* Label5;                    // the installer under the list's cursor
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Marcar Todos"
    QPushButton* BitBtn3;              // "Imprimir"
    QPushButton* BitBtn4;              // "&Sair"

protected:
    void FormShow() override;

private:
    bool temItens();
    void abreItens(bool soAgendados, qint64 posicionaEm);
    // Runs a scheduling write in the window's operation, then shows the
    // items again on `item`.
    void agendaOuRele(qint64 item, const std::function<void(kit::db::Transaction&)>& grava);
    // The installer under the list's cursor: code (0 when the list is
    // empty or closed) and name.
    struct Colocador {
        int codigo = 0;
        QString nome;
    };
    Colocador colocador();
};

extern TF_Agencol* F_Agencol;
