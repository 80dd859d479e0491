/*
 * Keeps one process-wide table from class name to opening function: registration fills it, and
 * opening by name finds nothing until that has happened.
 */
#include "data/Janelas.h"

#include <QHash>

#include <algorithm>

namespace data {

namespace {

QHash<QString, AbreJanela>& registro()
{
    static QHash<QString, AbreJanela> r;
    return r;
}

}  // namespace

void registraJanela(const QString& classe, AbreJanela abre) { registro().insert(classe, std::move(abre)); }

bool abreJanela(const QString& classe, QWidget* owner)
{
    const auto it = registro().constFind(classe);
    // An empty function counts here as no window.
    if (it == registro().constEnd() || !*it) return false;
    // A copy: what the window does may register again meanwhile.
    const AbreJanela abre = *it;
    abre(owner);
    return true;
}

bool janelaRegistrada(const QString& classe) { return registro().contains(classe); }

QStringList janelasRegistradas()
{
    QStringList nomes = registro().keys();
    // QHash gives its keys in no fixed order.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

}  // namespace data
