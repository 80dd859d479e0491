/*
 * Appends entries to a text file whose path is worked out anew for each one, so a changed setting
 * counts from the next entry. One mutex guards both the path setting and the writing.
 */
#include "data/Registro.h"

#include "data/U_DM.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <mutex>

namespace data {

namespace {

std::mutex& trava()
{
    static std::mutex m;
    return m;
}

QString& caminhoDefinido()
{
    static QString c;
    return c;
}

}  // namespace

QString caminhoDoLog()
{
    std::lock_guard<std::mutex> g(trava());
    if (!caminhoDefinido().isEmpty()) return caminhoDefinido();
    const QString pasta = DM ? DM->exeDir() : QCoreApplication::applicationDirPath();
    return QDir(pasta).filePath(kArquivoDeLog);
}

QString defineCaminhoDoLog(const QString& caminho)
{
    std::lock_guard<std::mutex> g(trava());
    QString anterior = caminhoDefinido();
    caminhoDefinido() = caminho;
    return anterior;
}

void registra(const QString& oQue, const QString& detalhe)
{
    // Fetched before the lock below: caminhoDoLog() takes the same mutex, which is not recursive.
    const QString caminho = caminhoDoLog();
    QString texto = detalhe;
    // The pair goes first; replacing line feeds alone would leave the carriage returns in the
    // entry.
    texto.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString linha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                          QStringLiteral("  ") + oQue + QStringLiteral(": ") + texto + QLatin1Char('\n');
    std::lock_guard<std::mutex> g(trava());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    f.write(linha.toUtf8());
}

}  // namespace data
