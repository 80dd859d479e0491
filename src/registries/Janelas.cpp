/*
 * Registers the registry windows, the report choice windows and a few related ones, tying each
 * class to its name as text and to the global pointer its unit declares. A new window of this kind
 * needs its header included above and a call of its own below.
 */
#include "registries/Janelas.h"

#include "data/Janelas.h"
#include "registries/U_Ambientes.h"
#include "registries/U_Arquiteto.h"
#include "registries/U_Catalogo.h"
#include "registries/U_Clientes.h"
#include "registries/U_Comprodu.h"
#include "registries/U_Contatos.h"
#include "registries/U_Dolar.h"
#include "registries/U_Euro.h"
#include "registries/U_Fornecedores.h"
#include "registries/U_Funcionarios.h"
#include "registries/U_Grupos.h"
#include "registries/U_Imagem.h"
#include "registries/U_Marcas.h"
#include "registries/U_Mdireta1.h"
#include "registries/U_Pedreiro.h"
#include "registries/U_Pescliven.h"
#include "registries/U_Produto.h"
#include "registries/U_Relarquiteto.h"
#include "registries/U_Relcli.h"
#include "registries/U_Relcont.h"
#include "registries/U_Relfor.h"
#include "registries/U_Servico.h"
#include "registries/U_Solicitante.h"

namespace registries {

// Nothing here registers itself at program start: the entries exist once this function has been
// called. TF_Pesqamb and TF_Pesqarq are not in the list, since their registries open them directly
// with kit::ui::runModal.
void registraJanelas()
{
    // The type, the text and the pointer must name the same window. The compiler does not compare
    // the text with the type, so a misspelt name still builds. No call uses the result of another.
    data::registraModal<TF_Ambientes>("TF_Ambientes", F_Ambientes);
    data::registraModal<TF_Arquiteto>("TF_Arquiteto", F_Arquiteto);
    data::registraModal<TF_Catalogo>("TF_Catalogo", F_Catalogo);
    data::registraModal<TF_Clientes>("TF_Clientes", F_Clientes);
    data::registraModal<TF_Comprodu>("TF_Comprodu", F_Comprodu);
    data::registraModal<TF_Contatos>("TF_Contatos", F_Contatos);
    data::registraModal<TF_Dolar>("TF_Dolar", F_Dolar);
    data::registraModal<TF_Euro>("TF_Euro", F_Euro);
    data::registraModal<TF_Fornecedores>("TF_Fornecedores", F_Fornecedores);
    data::registraModal<TF_Funcionarios>("TF_Funcionarios", F_Funcionarios);
    data::registraModal<TF_Grupos>("TF_Grupos", F_Grupos);
    data::registraModal<TF_Imagem>("TF_Imagem", F_Imagem);
    data::registraModal<TF_Marcas>("TF_Marcas", F_Marcas);
    data::registraModal<TF_Mdireta1>("TF_Mdireta1", F_Mdireta1);
    data::registraModal<TF_Pedreiro>("TF_Pedreiro", F_Pedreiro);
    data::registraModal<TF_Pescliven>("TF_Pescliven", F_Pescliven);
    data::registraModal<TF_Produto>("TF_Produto", F_Produto);
    data::registraModal<TF_Relarquiteto>("TF_Relarquiteto", F_Relarquiteto);
    data::registraModal<TF_Relcli>("TF_Relcli", F_Relcli);
    data::registraModal<TF_Relcont>("TF_Relcont", F_Relcont);
    data::registraModal<TF_Relfor>("TF_Relfor", F_Relfor);
    data::registraModal<TF_Servico>("TF_Servico", F_Servico);
    data::registraModal<TF_Solicitante>("TF_Solicitante", F_Solicitante);
}

}  // namespace registries
