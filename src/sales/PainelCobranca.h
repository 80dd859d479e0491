// The billing-address panel of the quote windows ("Dados p/ Cobrança"):
// the six values of the billing client, the client search for billing
// (TF_Pescliven1) and the confirmation. Each window places the panel and
// says what a confirmed client does (aoConfirmar): the slab window keeps it
// in its header for the save, the product and service window writes it at
// once.
#pragma once

#include "sales/Cobranca.h"
#include "kit/ui/Declaracoes.h"

#include <QFrame>

#include <functional>

namespace sales {

inline const QString kSemClienteCobranca = QStringLiteral("É Obrigatório Informar o Cliente de Cobrança");

class PainelCobranca : public QFrame {
    Q_OBJECT
public:
    explicit PainelCobranca(QWidget* parent = nullptr);

    // The values shown, and emptied.
    void mostra(const ClienteCobranca& c);
    void limpa();
    // Shows the panel (hidden until then).
    void abre();

    // Runs for a confirmed client number; false: nothing was stored.
    std::function<bool(int codigo)> aoConfirmar;

    // --- Handlers ----------------------------------------------------------------
    void SpeedButton7Click();   // client search for billing
    void BitBtn27Click();       // "Con&firma": refused without a client, then asked
    void BitBtn26Click();       // "&Fechar"

    QLabel *Label78, *Label82, *Label79, *Label80, *Label81, *Label84;
    QPushButton *SpeedButton7, *BitBtn27, *BitBtn26;
};

}  // namespace sales
