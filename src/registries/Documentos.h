// Tax numbers of the registries: the CPF of a natural person and the CNPJ of
// a company, their edit masks, their check digits, and the check that the
// client, employee, supplier and architect registries run when the focus
// leaves their tax-number field.
//
// A number is stored as its masked edit shows it, separators included:
// "123.456.789-09", "11.222.333/0001-81". CNPJs issued from July 2026 on may
// carry upper-case letters in their first twelve positions
// ("12.ABC.345/01DE-35"); each character counts as its ASCII code minus 48,
// so digits keep their value, and the two check digits stay digits.
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QString>

// Input masks of the tax-number edits. "_" marks a position not typed yet;
// the separators stay in the text. The CNPJ mask takes letters or digits in
// the first twelve positions and turns typed letters to upper case.
inline const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");
inline const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");

// Refusals, each in a box titled kTituloDocumento with the error icon.
inline const QString kTituloDocumento = QStringLiteral("Atenção!");
inline const QString kCPFInvalido = QStringLiteral("CPF Inválido !");
inline const QString kCNPJInvalido = QStringLiteral("CNPJ Inválido !");
// A CNPJ whose check digits are wrong, in the client and architect registries
// (the supplier registry says kCNPJInvalido).
inline const QString kCGCInvalido = QStringLiteral("CGC Inválido !");

// What a check finds in a number, without showing anything.
enum class Conferencia {
    Vazio,          // nothing but blanks and separators: a number not given
    Valido,
    Curto,          // fewer characters than the number has
    Malformado,     // a character that has no place in the number, or out of place
    DigitoErrado,   // well formed, but the check digits do not match
};

// Takes the masked form or the bare characters ("12345678909").
Conferencia confereCPF(const QString& texto);
// Takes the masked form or the bare characters; letters in any case.
Conferencia confereCNPJ(const QString& texto);

// The checks as the registries call them: true for a valid or empty number;
// otherwise the refusal is shown and the answer is false. A CNPJ too short or
// malformed is refused with kCNPJInvalido, one with wrong check digits with
// `digitoErrado`.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto, const QString& digitoErrado = kCGCInvalido);

// A number typed while the field had no mask gets its separators back
// (characters only, or with only the last separator, or a CNPJ with its
// slash and hyphen but no points), blanks around it removed first. A text
// longer than the number is left as typed, never cut, and so is one with
// points or separators out of place: the check refuses them. Text with no
// number in it comes out empty.
QString separadoresCPF(const QString& texto);
QString separadoresCNPJ(const QString& texto);

// The exit check of a registry's tax-number field. `tipoPessoa` is the text
// of the window's type field: "1" checks a CPF, "2" a CNPJ, anything else
// nothing. A field with no number in it (empty, or an untouched mask) is
// not checked; blanks typed without a mask are emptied, not kept. A field
// without a mask first gets its text rewritten by separadoresCPF or
// separadoresCNPJ (a CNPJ's letters in upper case); a refused number stays
// in the field, which gets the focus back if it is enabled. Returns false
// on a refusal.
bool ConfereDocumentoNaSaida(kit::ui::DBEdit& campo, const QString& tipoPessoa,
                             const QString& cnpjDigitoErrado = kCGCInvalido);
// The exit check of a registry's person-type field: while a row is being
// edited (the field takes no typing otherwise, and holding the focus in it
// would keep the user from ever leaving it) the type is "1" or "2"; any
// other text is refused with kCodificacaoErrada and the field gets the
// focus back. Returns the accepted type; empty when nothing was checked or
// the type was refused.
inline const QString kCodificacaoErrada = QStringLiteral("Codificação Errada...");
QString ConfereTipoNaSaida(kit::ui::DBEdit& tipo, bool editando);
// Puts the mask of person type `tipo` ("1" the CPF's, "2" the CNPJ's) on
// `campo`, whose mask is `atual`; setting a mask shows the field again, so
// only a change is set. False, and nothing changed, for any other type.
bool MascaraDoTipo(kit::ui::DBEdit& campo, QString& atual, const QString& tipo);
// The employee registry's exit check: only CPFs, the same way.
bool ConfereCPFNaSaida(kit::ui::DBEdit& campo);
