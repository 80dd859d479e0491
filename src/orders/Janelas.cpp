/*
 * Connects the order windows to the rest of the program at startup. registraJanelas() registers
 * each window class under its name together with its F_ variable, then assigns the two reload
 * hooks that the quote windows call. Both hooks lead to recarregaDocumento() and differ only in
 * the document kind they pass.
 */
#include "orders/Janelas.h"

#include "data/Janelas.h"
#include "orders/CargaDocumento.h"
#include "orders/U_Consvenda.h"
#include "orders/U_Consped_rm.h"
#include "orders/U_Check.h"
#include "orders/U_Conspedd.h"
#include "orders/U_Consped.h"
#include "orders/U_Excluped_rm.h"
#include "orders/U_Excluped.h"
#include "orders/U_Pespro.h"
#include "orders/U_Corfun.h"
#include "orders/U_Vendas_rm.h"
#include "sales/U_Vendas.h"
#include "sales/U_Vendasd.h"

namespace orders {

// Has to run before a window is requested by name or a hook is called.
void registraJanelas()
{
    data::registraModal<TF_Conspedd>("TF_Conspedd", F_Conspedd);
    data::registraModal<TF_Consped>("TF_Consped", F_Consped);
    data::registraModal<TF_Consvenda>("TF_Consvenda", F_Consvenda);
    data::registraModal<TF_Consped_rm>("TF_Consped_rm", F_Consped_rm);
    data::registraModal<TF_Vendas_rm>("TF_Vendas_rm", F_Vendas_rm);
    data::registraModal<TF_Excluped_rm>("TF_Excluped_rm", F_Excluped_rm);
    data::registraModal<TF_Check>("TF_Check", F_Check);
    data::registraModal<TF_Excluped>("TF_Excluped", F_Excluped);
    data::registraModal<TF_Pespro>("TF_Pespro", F_Pespro);
    data::registraModal<TF_Corfun>("TF_Corfun", F_Corfun);
    // The quote windows read a document again as these searches load it.
    RecarregaDocumento = [](kit::db::Transaction& tr, int codigo, int usuario, sales::CarregadorDocumento& d) {
        recarregaDocumento(tr, codigo, usuario, d, sales::TipoDocumento::Chapas);
    };
    // The kind is fixed here because the hook's caller passes only a code: this one loads it as
    // Produtos, the one above as Chapas.
    RecarregaDocumentoDeProdutos = [](kit::db::Transaction& tr, int codigo, int usuario,
                                      sales::CarregadorDocumento& d) {
        recarregaDocumento(tr, codigo, usuario, d, sales::TipoDocumento::Produtos);
    };
}

}  // namespace orders
