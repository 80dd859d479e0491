#include "finance/pagar/Pagamentos.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "finance/cheques/MovimentoCheques.h"
#include "finance/contas/Lancamentos.h"
#include "kit/text/Text.h"

#include <QDateTime>

namespace pagamentos {

namespace {

// The supplier code of a title as the journal holds it: a whole number, or
// 0 when the title's code is not one (its name still goes with it).
int codigoDoFornecedor(const QString& codfor)
{
    bool ok = false;
    const int n = codfor.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString texto(kit::db::Query& q, const char* coluna) { return q.fieldByName(coluna).asString(); }

// The change of the title, over the title as the window showed it: every
// column read but the mark for several titles, which a payment or reversal
// of the one title neither writes nor posts from (another workstation's
// mark stays, and its payment of several finds the title paid).
lancamentos::Alteracao doTitulo(const Titulo& t)
{
    lancamentos::Alteracao a;
    a.tabela = QStringLiteral("CONTASP");
    a.codigo = t.codigo;
    for (const auto& c : t.estado)
        if (c.first != QLatin1String("BX")) a.exige.push_back(c);
    a.descricao = QStringLiteral("o título %1").arg(t.codigo);
    a.linhaMostrada = true;
    return a;
}

// "o cheque 000123 de JOAO DA SILVA": the number and the issuer the user
// knows it by, each left out when the cheque has none; with neither, its
// amount.
QString nomeDoCheque(const ChequeRecebido& c)
{
    QString nome = QStringLiteral("o cheque");
    if (!c.documento.isEmpty()) nome += QLatin1Char(' ') + c.documento;
    if (!c.emitente.isEmpty()) nome += QStringLiteral(" de ") + c.emitente;
    if (c.documento.isEmpty() && c.emitente.isEmpty()) nome += QStringLiteral(" de R$ ") + kit::text::money(c.valor);
    return nome;
}

// The passing on of a received cheque, over the cheque as the panel showed
// it: every column it read (its key aside), and still marked for this
// payment, so that nothing another workstation wrote to it since (a
// destination, a write-off, a corrected amount) is overwritten unseen.
lancamentos::Alteracao doCheque(const ChequeRecebido& c, const QString& nomfor)
{
    lancamentos::Alteracao a;
    a.tabela = QStringLiteral("CHEQUES");
    a.codigo = c.codigo;
    a.valores = {{QStringLiteral("PRED"), QStringLiteral("1")},
                 {QStringLiteral("DESTINO"), (QStringLiteral("Pgto de ") + nomfor).left(cheques::kTamanhoDestino)}};
    for (auto it = c.lida.begin(); it != c.lida.end(); ++it)
        if (it.key() != QLatin1String("CODIGO") && it.key() != QLatin1String("PRED"))
            a.exige.emplace_back(it.key(), it.value());
    a.exige.emplace_back(QStringLiteral("PRED"), QStringLiteral("X"));
    a.descricao = nomeDoCheque(c);
    a.recusa = chequeAlterado(c);
    return a;
}

}  // namespace

ChequeRecebido chequeRecebido(const QVariantMap& lida)
{
    ChequeRecebido c;
    c.codigo = lida.value(QStringLiteral("CODIGO")).toLongLong();
    c.documento = lida.value(QStringLiteral("DOCUMENTO")).toString().trimmed();
    c.emitente = lida.value(QStringLiteral("EMITENTE")).toString().trimmed();
    c.valor = lida.value(QStringLiteral("VALOR")).toDouble();
    c.lida = lida;
    return c;
}

QString chequeAlterado(const ChequeRecebido& c)
{
    QString nome = nomeDoCheque(c);
    nome[0] = nome[0].toUpper();
    // Named by its number or issuer, the amount follows apart.
    if (!c.documento.isEmpty() || !c.emitente.isEmpty())
        nome += QStringLiteral(", de R$ %1,").arg(kit::text::money(c.valor));
    return nome + QStringLiteral(" foi alterado ou excluído em outra estação. Nada foi gravado.");
}

Titulo le(kit::db::Query& q)
{
    Titulo t;
    t.codigo = q.fieldByName("CODIGO").asInteger();
    t.codfor = texto(q, "CODFOR");
    t.nomfor = texto(q, "NOMFOR");
    t.hist = texto(q, "HIST");
    t.hist1 = texto(q, "HIST1");
    t.plcon = texto(q, "PLCON");
    t.numd = texto(q, "NUMD");
    t.conta = texto(q, "CONTA");
    t.debit = q.fieldByName("DEBIT").asDouble();
    t.credi = q.fieldByName("CREDI").asDouble();
    for (const QString& c : kColunasLidas) t.estado.emplace_back(c, q.fieldByName(c).value());
    return t;
}

void paga(kit::db::Transaction& tr, const Titulo& t, const QString& conta, double valor, const QDate& data,
          const QString& cheque, const std::vector<ChequeRecebido>& chequesRecebidos)
{
    lancamentos::validaValor(valor);
    lancamentos::Lancamento l = lancamentos::pagamentoDeTitulo(conta, valor, data, codigoDoFornecedor(t.codfor), t.nomfor,
                                                               t.hist, t.hist1, t.plcon, cheque);
    // The cash book and the journal keep the title's document; the cheque
    // has its own column.
    l.numd = t.numd;
    lancamentos::Alteracao a = doTitulo(t);
    // Settled once what was paid reaches the amount due: the statement
    // finds the title as read, so the sum is known here to the cent.
    const qint64 pago = lancamentos::centavos(t.credi) + lancamentos::centavos(valor);
    a.valores = {{QStringLiteral("DTPAG"), QDateTime(data, QTime())},
                 {QStringLiteral("CONTA"), conta},
                 {QStringLiteral("PC"), pago >= lancamentos::centavos(t.debit) ? QStringLiteral("1") : QStringLiteral("0")}};
    a.somas = {{QStringLiteral("CREDI"), static_cast<double>(lancamentos::centavos(valor)) / 100.0}};
    l.documentos.push_back(a);
    for (const ChequeRecebido& c : chequesRecebidos) l.documentos.push_back(doCheque(c, t.nomfor));
    lancamentos::lanca(tr, l);
}

void estorna(kit::db::Transaction& tr, const Titulo& t, const QString& conta, double valor, const QDate& data,
             const QString& cheque)
{
    if (lancamentos::centavos(valor) <= 0) data::recusa(kEstornoZero);
    if (lancamentos::centavos(valor) > lancamentos::centavos(t.credi)) data::recusa(kEstornoAcima);
    // The supplier goes with the journal row only when the title names one.
    lancamentos::Lancamento l = lancamentos::estornoDePagamento(
        conta, valor, data, t.nomfor.isEmpty() ? 0 : codigoDoFornecedor(t.codfor), t.nomfor, t.plcon, cheque);
    l.numd = t.numd;
    lancamentos::Alteracao a = doTitulo(t);
    a.valores = {{QStringLiteral("DTPAG"), QVariant()}, {QStringLiteral("PC"), QStringLiteral("0")}};
    a.somas = {{QStringLiteral("CREDI"), -static_cast<double>(lancamentos::centavos(valor)) / 100.0}};
    l.documentos.push_back(a);
    lancamentos::lanca(tr, l);
}

void pagaVarios(kit::db::Transaction& tr, const std::vector<Titulo>& titulos, const QString& conta, const QDate& data,
                const QString& cheque)
{
    if (titulos.empty()) return;
    const QString hist1 = QStringLiteral("Ref.pgto.vários títulos - Conta: %1 - ch.: %2").arg(conta, cheque);
    std::vector<lancamentos::Titulo> lista;
    for (const Titulo& t : titulos) {
        // Paid in full below: one with a payment would be paid twice.
        if (lancamentos::centavos(t.credi) != 0) data::recusa(kVariosComPagamento.arg(t.codigo));
        lancamentos::Titulo ti;
        ti.valor = t.debit;
        ti.nomfor = t.nomfor;
        ti.codfor = codigoDoFornecedor(t.codfor);
        ti.hist = t.nomfor.isEmpty() ? t.hist : t.nomfor;
        ti.hist1 = t.nomfor.isEmpty() ? hist1 : t.nomfor;
        ti.plcon = t.plcon;
        lancamentos::Alteracao a = doTitulo(t);
        a.valores = {{QStringLiteral("DTPAG"), QDateTime(data, QTime())},
                     {QStringLiteral("PC"), QStringLiteral("1")},
                     {QStringLiteral("HIST1"), hist1},
                     {QStringLiteral("CONTA"), conta},
                     {QStringLiteral("CREDI"), t.debit},
                     {QStringLiteral("NUMD"), cheque.isEmpty() ? QVariant() : QVariant(cheque)},
                     {QStringLiteral("BX"), QVariant()}};
        // And still marked.
        a.exige.push_back({QStringLiteral("BX"), QStringLiteral("X")});
        ti.documentos.push_back(a);
        lista.push_back(ti);
    }
    lancamentos::Lancamento pagamento;
    pagamento.conta = conta;
    pagamento.lado = lancamentos::Lado::Debito;
    pagamento.data = data;
    pagamento.hist = pagamento.hist1 = lancamentos::kHistVariosTitulos;
    pagamento.plcon = titulos.front().plcon;
    pagamento.numd = pagamento.nCheque = cheque;
    pagamento.diario = lancamentos::Diario::Landeb;
    lancamentos::lancaVarios(tr, pagamento, lista);
}

}  // namespace pagamentos

namespace pagamentos {

void registraChequePre(kit::db::Transaction& tr, const Titulo& t, const QString& conta, const QDate& data,
                       const ChequePre& c)
{
    const int n = data::executa(
        tr,
        QStringLiteral("INSERT INTO PRED (CODIGO, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, DATA, DTVEN, VALOR, DOCUMENTO, "
                       "BAIXA) SELECT GEN_ID(GEN_PRED_ID, 1), BANCO, DESCRI, AGENCIA, CONTA, :E, :D, :V, :VALOR, :DOC, '0' "
                       "FROM CONTAS WHERE CONTA = :C"),
        {{"E", t.nomfor.isEmpty() ? QVariant() : QVariant(t.nomfor.left(50))},
         {"D", QDateTime(data, QTime())},
         {"V", QDateTime(c.vencimento, QTime())},
         {"VALOR", c.valor},
         {"DOC", c.numero.isEmpty() ? QVariant() : QVariant(c.numero)},
         {"C", conta}});
    if (n != 1) data::recusa(lancamentos::kContaInexistente);
}

}  // namespace pagamentos
