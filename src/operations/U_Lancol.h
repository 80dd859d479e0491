// Installation entries: what an installer installed of an order's labour
// items. Each entry is a credit on the installer's account and raises the
// item's installed quantity and value; a reversal takes them back. Both are
// written together and committed when the command ends. "Alterar" corrects
// an item's price and sold quantity (rights position 137). The quantity and
// value of an entry or reversal are derived from the item as the grid read
// it (what is left, a percentage of it, or a quantity typed at its price):
// they go only while the item still holds what they were derived from; one
// changed elsewhere since is refused naming it, nothing written, and the
// item read again with its figures derived again.
#pragma once

#include "operations/Colocacao.h"
#include "operations/JanelaColocacao.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <functional>
#include <optional>

namespace lancol {
inline const QString kConfirma = QStringLiteral("Confirma a gravação?");
inline const QString kConfirmaExtorno = QStringLiteral("Confirma o extorno?");
inline const QString kSemItens = QStringLiteral("Não existe coloção para ser lançada...");
inline const QString kSemDados = QStringLiteral("Não possui dados para serem impressos...");
inline const QString kNaoAutorizado = QStringLiteral("Usuario não autorizado");
inline constexpr int kPosicaoAlterar = 137;
}  // namespace lancol

class TF_Lancol : public colocacao::JanelaColocacao {
    Q_OBJECT
public:
    explicit TF_Lancol(QWidget* owner = nullptr);
    ~TF_Lancol() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();            // leaving "Nº DO PEDIDO": loads the order
    void DBGrid1CellClick();     // choosing an item (click or key released)
    void porcentagemClick(int porcento);
    void RealEdit2Exit();        // leaving "Metragem"
    void BitBtn1Click();         // "&Confirma"
    void BitBtn2Click();         // "&Extorno"
    void BitBtn3Click();         // "Imprimir"
    void BitBtn5Click();         // "Alterar"

    // --- Controls (the order, its items and the installers, "PESQUISA", are the base's)
    QLabel* Label2;                    // the client's name
    kit::ui::MaskDateEdit* MaskEdit1;  // "DATA"
    kit::ui::NumericEdit* RealEdit1;   // "VALOR", read only
    kit::ui::NumericEdit* RealEdit2;   // "Metragem"
    QRadioButton* RadioButton1;        // "25%"
    QRadioButton* RadioButton2;        // "50%"
    QRadioButton* RadioButton3;        // "75%"
    QRadioButton* RadioButton4;        // "100%"
    kit::ui::NumericEdit* RealEdit3;   // "Vlr."
    kit::ui::NumericEdit* RealEdit4;   // "Qtde"
    QPushButton* BitBtn5;              // "Alterar"
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Extorno"
    QPushButton* BitBtn3;              // "Imprimir"
    QPushButton* BitBtn4;              // "&Sair"

private:
    void abreItens(qint64 posicionaEm);
    void preencheDoItem();
    // After a write refused as changed elsewhere: the list read again on
    // `item` (or its current row) in the boxes, or empty boxes and the
    // commands off when the order has no item left.
    void releItem(qint64 item);
    void limpaPorcentagens();
    bool temItem();
    qint64 itemAtual();
    // The movement typed for the current item; none (with the message
    // shown) when the date cannot be read or no installer is listed.
    std::optional<colocacao::Movimento> movimento();
    // An entry or reversal through `grava`; an item changed or deleted
    // elsewhere meanwhile is read again, its figures derived again, and the
    // user told. Returns whether it went through.
    bool gravaMovimento(const colocacao::Movimento& m, const std::function<void(kit::db::Transaction&)>& grava);

    // How the figures now in "Metragem" and "VALOR" were derived.
    colocacao::Origem origem_ = colocacao::Origem::Restante;
};

extern TF_Lancol* F_Lancol;
