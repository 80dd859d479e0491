#include "registries/Documentos.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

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

QString separadoresCPF(const QString& texto)
{
    const QString a = texto.mid(3, 1);
    const QString b = texto.mid(9, 1);
    QString t = texto;
    if (a != QLatin1String(".") && b != QLatin1String("-"))
        t = texto.mid(0, 3) + '.' + texto.mid(3, 3) + '.' + texto.mid(6, 3) + '-' + texto.mid(9, 2);
    else if (a != QLatin1String(".") && b == QLatin1String("-"))
        t = texto.mid(0, 3) + '.' + texto.mid(3, 3) + '.' + texto.mid(6, 3) + '-' + texto.mid(10, 2);
    if (t.startsWith(QLatin1String(".."))) t.clear();
    return t;
}

QString separadoresCNPJ(const QString& texto)
{
    const QString a = texto.mid(2, 1);
    const QString b = texto.mid(8, 1);
    QString t = texto;
    if (a != QLatin1String(".") && b != QLatin1String("/"))
        t = texto.mid(0, 2) + '.' + texto.mid(2, 3) + '.' + texto.mid(5, 3) + '/' + texto.mid(8, 4) + '-' + texto.mid(12, 2);
    else if (a != QLatin1String(".") && b == QLatin1String("/"))
        t = texto.mid(0, 2) + '.' + texto.mid(2, 3) + '.' + texto.mid(5, 3) + texto.mid(8, 5) + '-' + texto.mid(14, 2);
    if (t.startsWith(QLatin1String(".."))) t.clear();
    return t;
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

bool confereCPFDoCampo(kit::ui::DBEdit& campo)
{
    reescreve(campo, separadoresCPF(campo.text()));
    return refocaSeRecusado(campo, ValidaCPF(campo.text()));
}

}  // namespace

bool ConfereDocumentoNaSaida(kit::ui::DBEdit& campo, const QString& tipoPessoa, const QString& cnpjDigitoErrado)
{
    if (tipoPessoa == QLatin1String("1")) {
        if (campo.text().startsWith(QLatin1Char(' '))) return true;
        return confereCPFDoCampo(campo);
    }
    if (tipoPessoa == QLatin1String("2")) {
        if (campo.text().isEmpty()) return true;
        reescreve(campo, separadoresCNPJ(campo.text().toUpper()));
        return refocaSeRecusado(campo, ValidaCNPJ(campo.text(), cnpjDigitoErrado));
    }
    return true;
}

bool ConfereCPFNaSaida(kit::ui::DBEdit& campo)
{
    if (campo.text().isEmpty()) return true;
    return confereCPFDoCampo(campo);
}
