#include "registries/Documentos.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

#include <utility>
#include <vector>

namespace {

// The standard modulus-11 check digit of `valores` under `pesos`.
int digitoVerificador(const std::vector<int>& valores, const int* pesos)
{
    int soma = 0;
    for (size_t i = 0; i < valores.size(); ++i) soma += valores[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The working copy the length test counts: separators turned into blanks,
// blanks at both ends removed (blanks between the groups still count).
QString copiaDeTrabalho(const QString& texto, const QString& separadores)
{
    QString t = texto;
    for (QChar& c : t)
        if (separadores.contains(c)) c = QLatin1Char(' ');
    return t.trimmed();
}

// The characters of the number, taken from its masked form (separators where
// the mask puts them) or from a bare run of exactly `tamanho` characters.
// Empty when the text is neither.
QString caracteres(const QString& texto, const QString& mascara, int tamanho)
{
    const QString t = texto.trimmed();
    if (t.size() == mascara.size()) {
        QString r;
        for (int i = 0; i < t.size(); ++i) {
            const bool separador = mascara.at(i) != QLatin1Char('#');
            if (separador && t.at(i) != mascara.at(i)) return {};
            if (!separador) r += t.at(i);
        }
        return r;
    }
    if (t.size() == tamanho) {
        for (const QChar c : t)
            if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(' ')) return {};
        return t;
    }
    return {};
}

bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool letraMaiuscula(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Nothing but blanks and separators: no number given.
bool semNumero(const QString& texto)
{
    for (const QChar c : texto)
        if (!c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/')) return false;
    return true;
}

void recusa(const QString& mensagem) { kit::ui::prompts().error(mensagem, kTituloDocumento); }

}  // namespace

Conferencia confereCPF(const QString& texto)
{
    const QString trabalho = copiaDeTrabalho(texto, QStringLiteral(".-"));
    if (trabalho.isEmpty()) return Conferencia::Vazio;
    if (trabalho.size() < 11) return Conferencia::Curto;
    const QString c = caracteres(texto, QStringLiteral("###.###.###-##"), 11);
    if (c.isEmpty()) return Conferencia::Malformado;
    std::vector<int> v;
    for (const QChar ch : c) {
        if (!digito(ch)) return Conferencia::Malformado;
        v.push_back(ch.unicode() - '0');
    }
    static const int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::vector<int> base(v.begin(), v.begin() + 9);
    const int c1 = digitoVerificador(base, pesos1);
    base.push_back(c1);
    const int c2 = digitoVerificador(base, pesos2);
    return (v[9] == c1 && v[10] == c2) ? Conferencia::Valido : Conferencia::DigitoErrado;
}

Conferencia confereCNPJ(const QString& texto)
{
    const QString trabalho = copiaDeTrabalho(texto, QStringLiteral("./-"));
    if (trabalho.isEmpty()) return Conferencia::Vazio;
    if (trabalho.size() < 14) return Conferencia::Curto;
    const QString c = caracteres(texto.toUpper(), QStringLiteral("##.###.###/####-##"), 14);
    if (c.isEmpty()) return Conferencia::Malformado;
    std::vector<int> v;
    for (int i = 0; i < c.size(); ++i) {
        const QChar ch = c.at(i);
        // Letters only in the twelve positions before the check digits.
        if (!digito(ch) && !(i < 12 && letraMaiuscula(ch))) return Conferencia::Malformado;
        v.push_back(ch.unicode() - '0');
    }
    static const int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    std::vector<int> base(v.begin(), v.begin() + 12);
    const int c1 = digitoVerificador(base, pesos1);
    base.push_back(c1);
    const int c2 = digitoVerificador(base, pesos2);
    return (v[12] == c1 && v[13] == c2) ? Conferencia::Valido : Conferencia::DigitoErrado;
}

bool ValidaCPF(const QString& texto)
{
    const Conferencia r = confereCPF(texto);
    if (r == Conferencia::Vazio || r == Conferencia::Valido) return true;
    recusa(kCPFInvalido);
    return false;
}

bool ValidaCNPJ(const QString& texto, const QString& digitoErrado)
{
    const Conferencia r = confereCNPJ(texto);
    if (r == Conferencia::Vazio || r == Conferencia::Valido) return true;
    recusa(r == Conferencia::DigitoErrado ? digitoErrado : kCNPJInvalido);
    return false;
}

namespace {

// A number typed while the field had no mask: blanks around it removed, and
// when it holds no points, its characters put in their places with the
// separators (as far as they go: a short number stays short and is refused
// by the check). Its own separators count only where the bare forms have
// them (`posicoes`: how many characters come before each). A number longer
// than it can be is left as typed, never cut, so that the check refuses it.
QString comSeparadores(const QString& texto, int tamanho, const QString& separadores, const std::vector<int>& grupos,
                       const std::vector<std::pair<QChar, int>>& posicoes)
{
    const QString t = texto.trimmed();
    if (semNumero(t)) return {};
    if (t.contains(QLatin1Char('.'))) return t;
    QString caracteres;
    for (const QChar c : t) {
        if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
            bool noLugar = false;
            for (const auto& [sep, antes] : posicoes) noLugar = noLugar || (c == sep && caracteres.size() == antes);
            if (!noLugar) return t;
            continue;
        }
        if (c.isSpace()) return t;
        caracteres += c;
    }
    if (caracteres.size() > tamanho) return t;
    // Every separator is written, as the rewrite always did: "123456789"
    // becomes "123.456.789-".
    QString r;
    int de = 0;
    for (size_t g = 0; g < grupos.size(); ++g) {
        r += caracteres.mid(de, grupos[g]);
        de += grupos[g];
        if (g < static_cast<size_t>(separadores.size())) r += separadores.at(static_cast<qsizetype>(g));
    }
    return r;
}

}  // namespace

QString separadoresCPF(const QString& texto)
{
    return comSeparadores(texto, 11, QStringLiteral("..-"), {3, 3, 3, 2}, {{QLatin1Char('-'), 9}});
}

QString separadoresCNPJ(const QString& texto)
{
    return comSeparadores(texto, 14, QStringLiteral("../-"), {2, 3, 3, 4, 2},
                          {{QLatin1Char('/'), 8}, {QLatin1Char('-'), 12}});
}

namespace {

// Puts the rewritten text into the field so that it is what gets stored.
void reescreve(kit::ui::DBEdit& campo, const QString& texto)
{
    if (texto == campo.text()) return;
    campo.setText(texto);
    campo.setModified(true);
    campo.updateRecord();
}

bool refocaSeRecusado(kit::ui::DBEdit& campo, bool aceito)
{
    if (!aceito && campo.isEnabled()) campo.setFocus(Qt::OtherFocusReason);
    return aceito;
}

// A field with no number is left alone, except that blanks typed without a
// mask are not kept as a number: the field is emptied.
bool semNumeroNoCampo(kit::ui::DBEdit& campo)
{
    if (!semNumero(campo.text())) return false;
    if (campo.inputMask().isEmpty() && !campo.text().isEmpty()) reescreve(campo, QString());
    return true;
}

bool confereCPFDoCampo(kit::ui::DBEdit& campo)
{
    if (semNumeroNoCampo(campo)) return true;
    // A masked field already holds the separators where they belong.
    if (campo.inputMask().isEmpty()) reescreve(campo, separadoresCPF(campo.text()));
    return refocaSeRecusado(campo, ValidaCPF(campo.text()));
}

}  // namespace

bool ConfereDocumentoNaSaida(kit::ui::DBEdit& campo, const QString& tipoPessoa, const QString& cnpjDigitoErrado)
{
    if (tipoPessoa == QLatin1String("1")) return confereCPFDoCampo(campo);
    if (tipoPessoa == QLatin1String("2")) {
        if (semNumeroNoCampo(campo)) return true;
        if (campo.inputMask().isEmpty()) reescreve(campo, separadoresCNPJ(campo.text().toUpper()));
        return refocaSeRecusado(campo, ValidaCNPJ(campo.text(), cnpjDigitoErrado));
    }
    return true;
}

bool ConfereCPFNaSaida(kit::ui::DBEdit& campo) { return confereCPFDoCampo(campo); }

QString ConfereTipoNaSaida(kit::ui::DBEdit& tipo, bool editando)
{
    if (!editando) return {};
    const QString t = tipo.text();
    if (t == QLatin1String("1") || t == QLatin1String("2")) return t;
    kit::ui::prompts().message(kCodificacaoErrada);
    tipo.setFocus(Qt::OtherFocusReason);
    return {};
}

bool MascaraDoTipo(kit::ui::DBEdit& campo, QString& atual, const QString& tipo)
{
    QString mascara;
    if (tipo == QLatin1String("1")) mascara = kMascaraCPF;
    else if (tipo == QLatin1String("2")) mascara = kMascaraCNPJ;
    else return false;
    if (mascara == atual) return true;
    atual = mascara;
    campo.setEditMask(mascara);
    return true;
}
