// The billing client of a sales document: the client chosen in the billing
// panel of a quote window, shown as six values, and confirmed into the
// document header's COD_COLO.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"

#include <QString>

namespace sales {

inline const QString kConfirmaCobranca = QStringLiteral("Confirma gravar este endereço de cobrança?");

// What the billing panel shows of a client.
struct ClienteCobranca {
    QString codigo = QStringLiteral("0");   // CLI_NUMERO ("0": none chosen)
    QString nome;
    QString endereco;     // the billing address line
    QString cep;
    QString telefone;
    QString cpf;          // CNPJ/CPF
};

// "<address>, Bairro: <district>, Cidade: <city>-<state>", the separators
// kept when a part is empty.
QString enderecoCobranca(const QString& endereco, const QString& bairro, const QString& cidade, const QString& uf);

// The billing values of the client row `q` stands on (a select of CLIENTES);
// an empty or closed query gives code "0" and empty values.
ClienteCobranca cobrancaDaLinha(kit::db::Query& q);

// Confirms the client whose code the panel shows as the document's billing
// client. A code that is no client number (nothing chosen, "0") stores
// nothing; returns whether the header changed.
bool confirmaCobranca(Cabecalho& cabecalho, const QString& codigoMostrado);

}  // namespace sales
