/*
 * Turns a client row into the texts of the billing panel and, once confirmed, puts the code shown
 * there into the header in memory.
 */
#include "sales/Cobranca.h"

namespace sales {

QString enderecoCobranca(const QString& endereco, const QString& bairro, const QString& cidade, const QString& uf)
{
    return endereco + QStringLiteral(", Bairro: ") + bairro + QStringLiteral(", Cidade: ") + cidade +
           QStringLiteral("-") + uf;
}

ClienteCobranca cobrancaDaLinha(kit::db::Query& q)
{
    ClienteCobranca c;
    // Without a current row the defaults go back, and their code "0" is one that confirmaCobranca
    // refuses.
    if (!q.active() || q.isEmpty() || q.recNo() < 1) return c;
    auto f = [&q](const char* coluna) { return q.fieldByName(coluna).asString(); };
    c.codigo = QString::number(q.fieldByName("CLI_NUMERO").asInteger());
    c.nome = f("CLI_NOME");
    c.endereco = enderecoCobranca(f("CLI_END_COB"), f("CLI_BAIRRO_COB"), f("CLI_CIDADE_COB"), f("CLI_UF_COB"));
    c.cep = f("CLI_CEP_COB");
    c.telefone = f("CLI_TELEFONE");
    c.cpf = f("CLI_CPF");
    return c;
}

bool confirmaCobranca(Cabecalho& cabecalho, const QString& codigoMostrado)
{
    bool ok = false;
    // Blanks around the code are accepted; empty text fails the conversion, and zero or a negative
    // number is refused below.
    const int codigo = codigoMostrado.trimmed().toInt(&ok);
    if (!ok || codigo <= 0) return false;
    cabecalho.codColo = codigo;
    return true;
}

}  // namespace sales
