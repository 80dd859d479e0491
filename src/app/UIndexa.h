// The local work-table rebuild: builds the secondary indexes of the six local
// work tables again from their rows, table by table, showing the step and
// the file in the status bar and the progress in the bar. "&Iniciar" runs at
// most once per opening. A table that is missing is passed over; a table
// that another program holds stops the run with its indexes as they were.
#pragma once

#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <array>

inline const QString kIndexaConcluido = QStringLiteral("Operação Concluida com Sucesso");

class TFrmIndexa : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TFrmIndexa(QWidget* owner = nullptr);
    ~TFrmIndexa() override;

    // --- Handlers -----------------------------------------------------------
    void SpeedButton1Click();   // "&Iniciar": the rebuild
    void SpeedButton2Click();   // "&Sair"

    // --- Controls -------------------------------------------------------------
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QLabel* Label1;
    QStatusBar* StatusBar1;
    // The two panels of the status bar: the step and the file.
    std::array<QLabel*, 2> Panels{};
    QProgressBar* ProgressBar1;

private:
    void passo(int numero, const QString& arquivoDb, int de, int ate);
};

extern TFrmIndexa* FrmIndexa;
