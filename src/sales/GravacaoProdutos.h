// Saving the product and service window's document: a quote or an order of
// stone by area, resale products, services and labour.
//
// One call is one unit inside the caller's transaction, which commits once:
// the figures recomputed into the user's work rows (sales/RecalculoProdutos.h),
// the quote family's number, the contract number, the header, the items and,
// for a document that becomes an order, its receivables and commission rows
// (sales/Recebiveis.h) are written together or, when anything refuses or
// fails, none of them. Every statement binds its values. Nothing here
// commits or touches a widget.
//
// This window sells stone by area: the save reserves and sells no numbered
// slab, posts no stock and changes no CHAPA row.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "sales/RecalculoProdutos.h"

#include <QString>

#include <functional>
#include <optional>

namespace sales {

inline const QString kConfirmaGravacao = QStringLiteral("Confirma a Gravação?");
inline const QString kFormaDePagamentoDoPedido =
    QStringLiteral("É obrigatório informar a forma de pagamento, se é a Vista ou a Prazo");
inline const QString kEnderecoDaObraIncompleto = QStringLiteral("O endereço da obra esta incompleto, verifique...");
inline const QString kAtualizandoBanco =
    QStringLiteral("Atualizando o Banco, NÃO INTERROMPA, isto pode demorar alguns minutos.");
inline const QString kConcluindo = QStringLiteral("Aguarde, Concluindo...");
inline const QString kProcessando = QStringLiteral("Processando...");

// The client's tax number is a placeholder where an order or a credit sale
// needs the real one; the window leaves editing on it.
class CadastroIncompleto : public data::Recusa {
public:
    CadastroIncompleto();
};

// The tax numbers a client is registered with until the real one is known.
bool cpfProvisorio(const QString& cpf);

// What refuses the save before it is confirmed, in this order.
enum class RecusaPrevia {
    Nenhuma,
    CadastroIncompleto,     // an order or credit sale for a client with a placeholder tax number
    FormaDePagamento,       // an order with neither "A Vista" nor "A Prazo"
    EnderecoDaObra,         // an order whose work site lacks street, district, city, state or phone
};

// `cpf`: the CLI_CPF of the client of the document's code, none when the
// registry has no such client (the check of the tax number is then left to
// the save). `controle`: PARAM.CONTROLE (character 30 "V": no work site
// needed).
RecusaPrevia recusaAntesDeConfirmar(const Documento& d, const std::optional<QString>& cpf, const QString& controle);

// The message of a refusal (empty for Nenhuma).
QString mensagemDaRecusa(RecusaPrevia r);

struct ResultadoGravacaoProdutos {
    int codigo = 0;            // the document's CODIGO
    int contrato = 0;          // the contract number drawn, 0 when none
    Familia familia;           // written by a new document
    ResultadoProdutos totais;  // the figures the document was saved with
    qint64 versao = 0;         // the header's change stamp as this save leaves it
    QByteArray recebiveis;     // the receivables' stamp as this save leaves them
    QByteArray itens;          // the items' stamp as this save leaves them
    MarcasDosItens marcas;     // and their marks
};

// What the save reads of the window besides the document model.
struct ExtrasGravacao {
    double terceirizado = 0;   // the hidden labour field: 0 writes "Não Terceirizado"
    // Called once per row in each pass over the work rows (the progress gauge).
    std::function<void()> avanca;
};

// The passes over the work rows the progress gauge counts, per row.
inline constexpr int kPassosPorLinha = 7;

// Saves the document `d` in its mode (sales::Modo):
// - Novo: a new header (CODIGO from GEN_MOVIMENTO_ID) in its quote family
//   and every work row as an item (I_VENDAS from GEN_MOVIMENTO1_ID);
// - Alteracao: the stored quote, only while it still is the quote it was
//   when loaded or last saved here, its change stamp d.cabecalho.versao
//   (otherwise kDocumentoAlterado: saved, turned into an order or deleted at
//   another workstation since, or an item of it changed, added or removed
//   there: d.cabecalho.itens), header rewritten and items replaced by
//   the work rows; a row loaded from the stored items keeps its key, its
//   production and installation marks and its measured quantities. Saved
//   as an order ("Pedido" chosen) it takes a contract number unless
//   `somenteEndereco` is "1", drawn as the save's last write;
// - Pagamento: only the order's payment kind and form, and its receivables
//   replaced by those of the document's plan.
// Whenever the document becomes an order here, and in Pagamento, the
// receivables of the order are written from the document's plan, the
// down payment, the seller and architect chosen and the commission and R.T.
// recomputed here.
//
// Refuses (data::Recusa): kClienteNaoLocalizado for a client code not in
// CLIENTES, CadastroIncompleto for an order on credit to a client with the
// tax number "000.000.000-00", kNadaAGravar without work rows, an architect
// percentage of 100 or more (reserve built into the items), and what the
// receivables refuse. The caller's rollback then leaves everything as it was.
ResultadoGravacaoProdutos gravaDocumentoDeProdutos(kit::db::Transaction& tr, const Documento& d, const Contexto& c,
                                                  const ExtrasGravacao& extras = {});

// The settings the recomputation reads, from the settings row PARAM.
ParametrosProdutos parametrosDeProdutos(kit::db::Transaction& tr);

// The figures the save would store for document `d` as it stands, user
// `usuario`'s work rows its items: the save's own recomputation, nothing
// written. The window shows its commission while the document is typed.
ResultadoProdutos previaDeProdutos(kit::db::Transaction& tr, const Documento& d, int usuario);
// The same over the work rows `itens` already read.
ResultadoProdutos previaDeProdutos(kit::db::Transaction& tr, const Documento& d, const std::vector<ItemTrabalho>& itens);

}  // namespace sales
