// The installer statement: one installer's account over a period, with the
// balance brought forward, each movement with its running balance and the
// final balance; optionally one sale's movements only. The rows are
// gathered here and handed to the printout as report data.
#pragma once

#include "kit/ui/Form.h"
#include "operations/Colocacao.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

namespace relcolo {
inline const QString kColocadorNaoEncontrado = QStringLiteral("Colocador não cadastrado...");
inline constexpr int kTamanhoObs = 150;
}  // namespace relcolo

class TF_Relcolo : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relcolo(QWidget* owner = nullptr);
    ~TF_Relcolo() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();             // leaving the installer code
    void SpeedButton1Click();     // the installer search
    // The installer search's hand-back: the installer's code and name, and
    // the cursor into the code.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);
    void BitBtn1Click();          // "&Imprimir"
    void BitBtn2Click();          // "&Sair"

    // --- Controls -------------------------------------------------------------
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QLineEdit* Edit1;                   // "Colocador:" code
    QToolButton* SpeedButton1;          // the search
    QLabel* Label4;                     // the installer's name
    QLineEdit* Edit2;                   // "N. Pedido:"
    QPlainTextEdit* Memo1;              // the note printed at the end
    QPushButton* BitBtn1;               // "&Imprimir"
    QPushButton* BitBtn2;               // "&Sair"

    // What the printout prints: the statement gathered by the last
    // "&Imprimir" (the balance brought forward in `anterior`).
    colocacao::Extrato extrato;

protected:
    void FormShow() override;
};

extern TF_Relcolo* F_Relcolo;
