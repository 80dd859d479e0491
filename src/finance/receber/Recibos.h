// Numbered receipts (RECIBO): a statement that the company received an
// amount from a client, with the amount in words, tied to no receivable.
//
// A new receipt takes the highest stored number + 1 (1 for the first), so
// deleting the top receipts frees their numbers. The number is drawn in the
// insert itself, under the table's primary key: when another workstation
// took the same number at the same moment, the insert is tried again, a few
// times, with the next number; two workstations never share one.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace recibos {

inline const QString kCampoObrigatorio = QStringLiteral("Possui Campo Obrigatório Não Informado");
inline const QString kNadaAImprimir = QStringLiteral("Não há recibo à imprimir");
inline const QString kSemNumero =
    QStringLiteral("Não foi possível numerar o recibo: outras estações gravam recibos agora. Nada foi gravado. "
                   "Tente novamente.");
// Rights: include, delete, open and search.
inline constexpr int kPosicaoIncluir = 109;
inline constexpr int kPosicaoExcluir = 111;
inline constexpr int kPosicaoConsultar = 112;

// The two lines of the amount in words, 70 characters each, upper-cased in
// full; the cut falls at character 70 even inside a word, and what passes
// 140 characters is dropped. Zero: two empty lines.
struct Extenso {
    QString linha1, linha2;
    QString junto() const { return linha1 + linha2; }
};
Extenso porExtenso(double valor);
// The two lines of a stored text (VALORE): characters 1 to 70 and 71 to 140.
Extenso linhasDe(const QString& valore);

struct Recibo {
    QDate data;
    QString historico;
    QString valore;            // the word lines joined
    double valor = 0;
    QString emitente, cpfCnpj;
    int codcli = 0;
    QString cliente, endereco1, endereco2;
    QString usuario;
};

// Saves a new receipt; returns its number. Texts longer than their columns
// are cut, empty texts stored as null. Refuses (kCampoObrigatorio) a
// receipt without client name or amount.
int grava(kit::db::Transaction& tr, const Recibo& r);

// The columns of a receipt as the window shows it (data::linhaDe of its
// list), for its deletion.
inline const QStringList kColunasLidas = {"DATA",    "HISTORICO", "VALORE",    "VALOR",     "EMITENTE", "CPF_CNPJ",
                                          "CODCLI",  "CLIENTE",   "ENDERECO1", "ENDERECO2", "USUARIO"};

// Deletes receipt `numero` as the window showed it (`lida`, the columns of
// kColunasLidas as read). One gone already leaves nothing to do; one that
// differs from what was shown (its number taken again by a new receipt
// elsewhere) stays: kit::db::RowChangedElsewhere.
void exclui(kit::db::Transaction& tr, int numero, const QVariantMap& lida);

// The second line of the client's address: district, " - ", city, "-",
// state.
QString endereco2(const QString& bairro, const QString& cidade, const QString& uf);

}  // namespace recibos
