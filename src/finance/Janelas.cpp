/*
 * Makes the finance windows known by class name, so that code elsewhere can open one without
 * including its header. Each registration ties together the window's class, its name as text and
 * the global pointer for that class. The full headers are needed because the registering template
 * is instantiated with each class. The code keeps no state of its own; whatever is registered is
 * held behind data/Janelas.h.
 */
#include "finance/Janelas.h"

#include "data/Janelas.h"
#include "finance/contas/U_Altlanc.h"
#include "finance/cheques/U_Cadcheq.h"
#include "finance/contas/U_Conta.h"
#include "finance/contas/U_Disponibilidade.h"
#include "finance/contas/U_Lancre.h"
#include "finance/contas/U_Landeb.h"
#include "finance/contas/U_Pgarqui.h"
#include "finance/contas/U_Pgvende.h"
#include "finance/contas/U_PlconD.h"
#include "finance/contas/U_PlconR.h"
#include "finance/receber/U_fpgto.h"
#include "finance/receber/U_Recebimento.h"
#include "finance/contas/U_Pginstal.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "finance/pagar/U_Relctap.h"
#include "finance/cheques/U_Cheques.h"
#include "finance/receber/U_Lanrec.h"
#include "finance/receber/U_Recibos.h"
#include "finance/receber/U_Rsitvenda.h"
#include "finance/relatorios/U_Extcon.h"
#include "finance/relatorios/U_Situacao.h"
#include "finance/receber/U_Ctarec.h"
#include "finance/contas/U_Trasnfere.h"
#include "finance/contas/U_Corconta.h"
#include "finance/contas/U_Corcentro.h"
#include "finance/cheques/U_Destch.h"
#include "finance/cheques/U_Baixach.h"
#include "finance/cheques/U_Consch.h"
#include "finance/contas/U_Relan.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/relatorios/U_Patrimonio.h"
#include "finance/relatorios/U_Pespatri.h"

namespace finance {

// A further window needs both its include above and a line here. If only the line is forgotten the
// build still succeeds, and the name is simply not registered by this function.
void registraJanelas()
{
    // The text repeats the class name by hand, and the compiler cannot compare it with the
    // template argument. When a class is renamed, the text and the callers that open the window by
    // it have to change together.
    data::registraModal<TF_Altlanc>("TF_Altlanc", F_Altlanc);
    data::registraModal<TF_Cadcheq>("TF_Cadcheq", F_Cadcheq);
    data::registraModal<TF_Conta>("TF_Conta", F_Conta);
    data::registraModal<TF_Disponibilidade>("TF_Disponibilidade", F_Disponibilidade);
    data::registraModal<TF_Fpgto>("TF_Fpgto", F_Fpgto);
    data::registraModal<TF_Lancre>("TF_Lancre", F_Lancre);
    data::registraModal<TF_Landeb>("TF_Landeb", F_Landeb);
    data::registraModal<TF_Pgarqui>("TF_Pgarqui", F_Pgarqui);
    data::registraModal<TF_Pgvende>("TF_Pgvende", F_Pgvende);
    data::registraModal<TF_PlconD>("TF_PlconD", F_PlconD);
    data::registraModal<TF_PlconR>("TF_PlconR", F_PlconR);
    data::registraModal<TF_Recebimento>("TF_Recebimento", F_Recebimento);
    data::registraModal<TF_Pginstal>("TF_Pginstal", F_Pginstal);
    data::registraModal<TF_ContasP>("TF_ContasP", F_ContasP);
    data::registraModal<TF_Bpagar>("TF_Bpagar", F_Bpagar);
    data::registraModal<TF_Relctap>("TF_Relctap", F_Relctap);
    data::registraModal<TF_Cheques>("TF_Cheques", F_Cheques);
    data::registraModal<TF_Lanrec>("TF_Lanrec", F_Lanrec);
    data::registraModal<TF_Recibos>("TF_Recibos", F_Recibos);
    data::registraModal<TF_Rsitvenda>("TF_Rsitvenda", F_Rsitvenda);
    data::registraModal<TF_Extcon>("TF_Extcon", F_Extcon);
    data::registraModal<TF_Situacao>("TF_Situacao", F_Situacao);
    data::registraModal<TF_Ctarec>("TF_Ctarec", F_Ctarec);
    // The include for this window is spelled U_Trasnfere.h, while the class, the text and the
    // pointer say Transfere, so a search for one spelling misses the other.
    data::registraModal<TF_Transfere>("TF_Transfere", F_Transfere);
    data::registraModal<TF_Corconta>("TF_Corconta", F_Corconta);
    data::registraModal<TF_Corcentro>("TF_Corcentro", F_Corcentro);
    data::registraModal<TF_Destch>("TF_Destch", F_Destch);
    data::registraModal<TF_Baixach>("TF_Baixach", F_Baixach);
    data::registraModal<TF_Consch>("TF_Consch", F_Consch);
    data::registraModal<TF_Relan>("TF_Relan", F_Relan);
    data::registraModal<TF_Chequepre>("TF_Chequepre", F_Chequepre);
    data::registraModal<TF_Patrimonio>("TF_Patrimonio", F_Patrimonio);
    data::registraModal<TF_Pespatri>("TF_Pespatri", F_Pespatri);
}

}  // namespace finance
