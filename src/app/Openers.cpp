/*
 * Holds the table behind the main window's menu entries, tool buttons and pop-up entries, runs its
 * rows and starts the database backup. Small builder functions make the rows, the group functions
 * list them menu by menu, and linhas() joins the groups once into a table that the lookups share.
 * The main window binds its controls from tabela(); on a click it looks the row up again by
 * handler and passes it to executa, which tests the right, sets the mode strings and opens the
 * window. The mode strings are globals, so a guard object restores them when the opening ends.
 */
#include "app/Openers.h"

#include "app/U_Abertura.h"
#include "app/U_Agenda_IN.h"
#include "data/Janelas.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Seams.h"

#include <QTimer>

#include <algorithm>

namespace openers {

using rights::posOuMaster;
using rights::pos;
using rights::sem;
using rights::soMaster;

// The conversion to QWidget* needs the full class of the main window, which the header only
// declares by name, so the body has to be here.
QWidget* dono(TF_Abertura& principal) { return &principal; }

namespace {

// The eight caller-mode strings.
const std::vector<QString*>& todosOsModos()
{
    // The list holds the addresses of the globals, not their values. ModosDaAbertura saves and
    // restores by position in this list, so its order must not change at run time, and a string
    // that a row sets but that is absent here would keep its value after the opening.
    static const std::vector<QString*> modos{&OrigemPesqFun,  &OrigemPesqPro,    &ConsultaProdutos, &OrigemRecibo,
                                             &TipoBaixaPagar, &OrigemPesqCliRec, &OrigemPesqFor,    &OrigemPesqVen};
    return modos;
}

// The message window from the indicator button: the unread-message poll
// would only find the same rows again while the window is open, so it
// pauses until the window has closed.
void abreAgendaComPollPausado(TF_Abertura& principal)
{
    principal.Timer3->stop();
    // The restart sits in a destructor so that it also happens when the window ends by an
    // exception; a plain start() after runModal would be skipped then, and the indicator would
    // stop following new messages.
    struct Religa {
        QTimer* timer;
        ~Religa() { timer->start(); }
    } religa{principal.Timer3};
    // The class is used directly here instead of through data::abreJanela, with F_Agenda_IN as the
    // instance pointer. The call returns only after the window has closed, which is what keeps the
    // timer stopped until then.
    kit::ui::runModal<TF_Agenda_IN>(&principal, F_Agenda_IN);
}

// Builds one row; whatever has no parameter here (visivel, separadorAntes, recusa, rotulo) keeps
// the default of Abridor until one of the wrappers below changes it. A bare {} in the place of
// janela gives an empty name, so without an abre the row only tests its right.
Abridor linha(QStringList menu, QString handler, rights::Exigencia direito, QString janela, std::vector<Modo> modos = {},
              Abre abre = {})
{
    Abridor a;
    a.menu = std::move(menu);
    a.handler = std::move(handler);
    a.direito = direito;
    a.janela = std::move(janela);
    a.modos = std::move(modos);
    a.abre = std::move(abre);
    return a;
}

// Takes the row by value and returns the changed copy, so the wrappers can be nested around linha.
// The flag shows nothing by itself: buildControls must already have made a shown menu entry,
// because ligaAbridores asserts that the menu entries it has to create are not marked visible.
Abridor mostrada(Abridor a)
{
    a.visivel = true;
    return a;
}

// Has an effect only on an entry that ligaAbridores creates itself; the separator is added just
// before that entry, and is shown or hidden along with it.
Abridor separado(Abridor a)
{
    a.separadorAntes = true;
    return a;
}

// The label is read only for a row with an empty menu path and no control of its name. Without it
// ligaAbridores would show the bare control name as the text.
Abridor noPopup(Abridor a, const QString& rotulo)
{
    a.rotulo = rotulo;
    return a;
}

// Replaces the default refusal text, which executa shows when the rights test fails.
Abridor recusando(Abridor a, const QString& recusa)
{
    a.recusa = recusa;
    return a;
}

// The entries the main window shows.
std::vector<Abridor> mostradas()
{
    // A handler must end in "Click", since controle() cuts five characters to find the control:
    // "sp1Click" gives "sp1". It must also be unique, as the lookup stops at the first match. Two
    // controls that open the same window therefore need two rows, as the menu entry and
    // SpeedButton9 do for TF_Vendasd. Their pair {&ConsultaProdutos, ""} empties that string for
    // the opening instead of leaving whatever it held.
    return {
        mostrada(linha({"Rotina Diária", "Cadastro de Cavaletes"}, "CadastrodeCavaletes1Click", sem(), "TF_Marcas", {})),
        mostrada(linha({"Rotina Diária", "Transferência/Correção de Cavalete"}, "LanamentodeCompras1Click", posOuMaster(42),
                       "TF_Corcava", {})),
        mostrada(linha({"Rotina Diária", "Compra/Entrada de Chapas"}, "PedidodeComprasChapas1Click", posOuMaster(174), "TF_Entradad",
                       {{&OrigemPesqPro, "3"}})),
        mostrada(linha({"Rotina Diária", "Saida de Chapas"}, "GerarNotaFiscalContribuinte1Click", posOuMaster(175), "TF_Vendasd",
                       {{&OrigemPesqPro, "1"}, {&ConsultaProdutos, ""}})),
        mostrada(linha({"Relatórios", "Movimento de Saidas"}, "VendasporPerodo1Click", posOuMaster(176), "TF_Relven")),
        mostrada(linha({"Relatórios", "Relação de Chapas"}, "RelaodeChapas1Click", posOuMaster(177), "TF_Relestoqued", {})),
        mostrada(linha({"Utilitários", "Parametros do Sistema"}, "ParametrosdoSistema1Click", soMaster(), "TF_Parametro", {})),
        mostrada(linha({}, "SpeedButton6Click", posOuMaster(173), "TF_Solicitante", {})),
        mostrada(linha({}, "SpeedButton9Click", posOuMaster(175), "TF_Vendasd", {{&OrigemPesqPro, "1"}, {&ConsultaProdutos, ""}})),
        mostrada(linha({}, "BitBtn1Click", sem(), "TF_Agenda_IN", {})),
        // Shown while unread messages exist.
        mostrada(linha({}, "SpeedButton7Click", sem(), "TF_Agenda_IN", {}, abreAgendaComPollPausado)),
        mostrada(linha({}, "sp1Click", sem(), "TF_Sql", {})),
    };
}

// From here on the entries the main window declares hidden, menu by menu:
// the "Cadastros" menu.
std::vector<Abridor> cadastros()
{
    // The first step of a path must equal a menu title set in buildControls. Middle steps are
    // sub-menus, matched by text and created on first use: {"Cadastros", "Grupos", "Marcas"}
    // creates "Grupos", and the later "Produtos" row finds it again. A different spelling would
    // create a second sub-menu. Entries appear in the order of the rows.
    return {
        linha({"Cadastros", "Cadastros Pessoais", "Clientes"}, "ManutenodeRuas1Click", pos(23), "TF_Clientes", {{&OrigemPesqFun, "2"}}),
        linha({"Cadastros", "Grupos", "Marcas"}, "Marcas1Click", pos(36), "TF_Marcas", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Funcionários"}, "Funcionarios1Click", pos(24), "TF_Funcionarios", {{&OrigemPesqFun, "1"}}),
        linha({"Cadastros", "Cadastros Pessoais", "Fornecedores"}, "Fornecedores1Click", pos(25), "TF_Fornecedores", {{&OrigemPesqFor, "1"}}),
        linha({"Cadastros", "Inclusão de Imagens"}, "InclusodeImagens1Click", pos(44), "TF_Imagem", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Arquiteto"}, "Arquiteto1Click", pos(48), "TF_Arquiteto", {}),
        linha({"Cadastros", "Grupos", "Produtos"}, "Produtos1Click", pos(26), "TF_Grupos", {}),
        linha({"Cadastros", "Grupos", "Serviços"}, "Servios1Click", pos(27), "TF_Servico", {}),
        linha({"Cadastros", "Modalidades de Marketing"}, "Ambientes1Click", pos(32), "TF_Ambientes", {}),
        linha({"Cadastros", "Produtos e Serviços"}, "ProdutoseServios1Click", pos(40), "TF_Produto", {}),
        linha({"Cadastros", "Cotação do Dolar"}, "CotaodoDolar1Click", pos(89), "TF_Dolar", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Mestre de Obras/Predreiros"}, "MestredeObrasPredreiros1Click", pos(94), "TF_Pedreiro", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Contatos"}, "ContatosExternos1Click", pos(98), "TF_Contatos", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Colocadores"}, "ERCEIROS1Click", pos(108), "TF_Terceiros", {}),
        linha({"Cadastros", "Cadastros Pessoais", "Funcionários da Produção"}, "FuncionriosdaProduo1Click", pos(113), "TF_Comprodu", {}),
    };
}

// The "Rotina Diária" menu.
std::vector<Abridor> rotinaDiaria()
{
    // Rows with {} for the window and no abre, such as "N.F.", make abreAlgo() false;
    // mostraMenusCompletos keeps those hidden even when it shows the rest.
    return {
        linha({"Rotina Diária", "Mala Direta e Marketing"}, "MalaDireta1Click", pos(70), "TF_Mdireta1", {}),
        linha({"Rotina Diária", "Controle de Entrega e Colocação"}, "LanamentodaDatadeEntrega1Click", pos(79), {}),
        linha({"Rotina Diária", "Lançamento de Comissão Pós Venda"}, "ConfirmaodareadeProduo1Click", pos(106), {}),
        linha({"Rotina Diária", "Emissão de Recibos"}, "EmissodeRecibos1Click", pos(112), "TF_Recibos", {{&OrigemRecibo, "2"}}),
        linha({"Rotina Diária", "Lançamento de Colocação"}, "LanamentodePagamentodeColocador1Click", pos(117), "TF_Lancol"),
        linha({"Rotina Diária", "Ordem de Serviço Interna"}, "OrdemdeServioInterna1Click", pos(118), {}),
        linha({"Rotina Diária", "Agenda de Medição"}, "AgendadeMedio1Click", pos(119), "TF_Medicao"),
        linha({"Rotina Diária", "Relação da Ordem de Medição"}, "RelaodaOrdemdeMedio1Click", pos(122), "TF_Impmed"),
        // Opens the production order window TF_Ordprod when the settings' ENTREGA
        // is "0" (the settings row), and the delivery order window TF_Vendas_rm
        // otherwise.
        linha({"Rotina Diária", "Ordem de Produção(Serviço)"}, "OrdemdeProduoServio1Click", pos(120), "TF_Ordprod", {},
              [](TF_Abertura& principal) {
                  // The setting is looked up at each click, not when the table is built, because
                  // the table exists before the main window has read the settings row. Any value
                  // other than "0", an empty one included, selects TF_Vendas_rm.
                  const bool producao = data::sessao().parametro("ENTREGA") == QLatin1String("0");
                  // The window name given in the row itself plays no part in this opening, since
                  // executa prefers an abre over janela.
                  data::abreJanela(producao ? QStringLiteral("TF_Ordprod") : QStringLiteral("TF_Vendas_rm"), dono(principal));
              }),
        linha({"Rotina Diária", "Ordem de Entrega"}, "OrdemdeEntrega1Click", pos(121), "TF_Vendas_rm"),
        linha({"Rotina Diária", "Ordem de Colocação"}, "AgendadeColocao1Click", pos(119), "TF_Agencol"),
        linha({"Rotina Diária", "N.F."}, "NF1Click", pos(127), {}),
    };
}

// The "Relatórios" menu.
std::vector<Abridor> relatorios()
{
    // The last row closes the menu and is the one with a separator. ligaAbridores recognises it by
    // its control name and keeps both the entry and the separator, which the login hides for a
    // user who is not master. Renaming the handler or dropping separado would leave those two
    // pointers unset, though later code uses them without a test.
    return {
        linha({"Relatórios", "Tabela de Colocação"}, "CadastrodeAcabamento1Click", pos(28), {}),
        linha({"Relatórios", "Tabela de Preços"}, "ControledeNF1Click", pos(57), "TF_Precos", {}),
        linha({"Relatórios", "Análise Gráfica", "Analítico Vendedor"}, "ComissosVendas1Click", pos(59), "TF_Relcomi"),
        linha({"Relatórios", "Análise Gráfica", "Analítico Arquiteto"}, "MovimentoPorAquiteto1Click", pos(75), "TF_Relarqui"),
        linha({"Relatórios", "Análise Gráfica", "Vendas Por Grupo"}, "MovimentaodeVendas1Click", pos(99), "TF_Relvenda"),
        linha({"Relatórios", "Controle de Entregas"}, "RelatriodeControledeEntregas1Click", pos(78), {}),
        linha({"Relatórios", "Extrato de RT- Arquitetos"}, "ExtratodeArquiteto1Click", pos(83), "TF_Relexarqu"),
        linha({"Relatórios", "Extrato de Vendedor"}, "ExtratodeVendedor1Click", pos(82), "TF_Relextraven", {{&OrigemPesqVen, "1"}}),
        linha({"Relatórios", "Análise do Estoque"}, "SituaodoEstoque1Click", pos(88), "TF_Relestoque", {}),
        linha({"Relatórios", "Cadastros Pessoais", "Clientes"}, "Clientes1Click", pos(102), "TF_Relcli", {}),
        linha({"Relatórios", "Cadastros Pessoais", "Arquitetos"}, "Arquitetos1Click", pos(104), "TF_Relarquiteto", {{&OrigemPesqFun, "2"}}),
        linha({"Relatórios", "Cadastros Pessoais", "Fornecedores"}, "Fornecedores2Click", pos(103), "TF_Relfor", {}),
        linha({"Relatórios", "Análise Gráfica", "Detalhamento Geral de Vendas"}, "MovimentodeVendasporProdutos1Click", pos(99), "TF_Relvenp"),
        linha({"Relatórios", "Cadastros Pessoais", "Contatos"}, "Contatos1Click", pos(105), "TF_Relcont", {}),
        linha({"Relatórios", "Comissão da Área de Produção"}, "RelatriodeComissodareadeProduo1Click", pos(106), {}),
        linha({"Relatórios", "Cadastros Pessoais", "Tercerizados"}, "ercerizados1Click", pos(108), "TF_Relter", {}),
        linha({"Relatórios", "Extrato de Colocador"}, "ControledeColocao1Click", pos(117), "TF_Relcolo"),
        linha({"Relatórios", "Relatório de Produção por Medidor"}, "RelatriodeProduoporMedidor1Click", sem(), "TF_Relmed", {{&OrigemPesqVen, "2"}}),
        linha({"Relatórios", "Analítico de Obra"}, "AnalticodeObra1Click", pos(126), "TF_Relobra"),
        linha({"Relatórios", "Análise Gráfica", "Estatística de Marketing"}, "EstatsticadeMarketing1Click", pos(99), "TF_Relvendam"),
        linha({"Relatórios", "Análise Gráfica", "Analise de Produção"}, "AnalisedeProduo1Click", pos(99), "TF_Relprodu"),
        separado(linha({"Relatórios", "Relatório de Entrada (Contábil)"}, "RelatriodeSaidaContbil1Click", pos(126), "TF_Relsai")),
    };
}

// The "Financeiro" menu.
std::vector<Abridor> financeiro()
{
    // Paths may be deeper than three steps: "Por Cliente" lies under "Relatórios do Financeiro"
    // and then "Contas a Receber e Recebidas", so two nested sub-menus are walked or created.
    // Sub-menus are searched only inside their parent, so "Cadastros" here is not the top-level
    // menu of that name.
    return {
        linha({"Financeiro", "Cadastros", "Plano de Contas", "Receita"}, "Receita1Click", pos(65), "TF_PlconR"),
        linha({"Financeiro", "Cadastros", "Plano de Contas", "Despesa"}, "Despesa1Click", pos(65), "TF_PlconD"),
        linha({"Financeiro", "Cadastros", "Contas Correntes"}, "ContasCorrentes1Click", pos(66), "TF_Conta"),
        linha({"Financeiro", "Lançamentos", "Crédito"}, "LanamentosdeCrdito1Click", pos(115), "TF_Lancre"),
        linha({"Financeiro", "Lançamentos", "Contas a Pagar"}, "LanamentosdeContasaPagar1Click", pos(2), "TF_ContasP", {{&OrigemPesqFor, "2"}}),
        linha({"Financeiro", "Pagamentos"}, "BaixadeContasaPagar1Click", pos(3), "TF_Bpagar", {{&TipoBaixaPagar, "2"}}),
        linha({"Financeiro", "Relatórios do Financeiro", "Contas a Pagar e Pagas"}, "ContasaPagarePagas1Click", pos(4), "TF_Relctap"),
        linha({"Financeiro", "Relatórios do Financeiro", "Extratos de Contas Correntes"}, "ExtratosdeContasCorrentes1Click", pos(67), "TF_Extcon"),
        linha({"Financeiro", "Recebimento"}, "Recebimento1Click", pos(68), "TF_Recebimento", {{&OrigemRecibo, "1"}, {&OrigemPesqCliRec, "1"}}),
        linha({"Financeiro", "Patrimônio"}, "Patrimonio1Click", pos(74), "TF_Patrimonio"),
        linha({"Financeiro", "Lançamentos", "Pagamento de Vendedor"}, "PagamentodeComisso1Click", pos(80), "TF_Pgvende"),
        linha({"Financeiro", "Lançamentos", "Pagamento de RT - Arquitetos"}, "PagamentodeArquiteto1Click", pos(81), "TF_Pgarqui"),
        linha({"Financeiro", "Lançamentos", "Débito"}, "LanamentosdeDbito1Click", pos(84), "TF_Landeb"),
        linha({"Financeiro", "Lançamentos", "Transferências"}, "ransferncias1Click", pos(86), "TF_Transfere"),
        linha({"Financeiro", "Relatórios do Financeiro", "Saldo das Contas"}, "SaldodasContas1Click", pos(100), "TF_Disponibilidade"),
        linha({"Financeiro", "Controle de Cheques Recebidos", "Entrada"}, "Entrada1Click", pos(101), "TF_Cadcheq"),
        linha({"Financeiro", "Controle de Cheques Recebidos", "Destino/Baixa"}, "Destino1Click", pos(101), "TF_Destch"),
        linha({"Financeiro", "Controle de Cheques Recebidos", "Baixa"}, "Baixa1Click", pos(101), "TF_Baixach"),
        linha({"Financeiro", "Controle de Cheques Recebidos", "Consulta"}, "Consulta1Click", pos(101), "TF_Consch"),
        linha({"Financeiro", "Relatórios do Financeiro", "Contas a Receber e Recebidas", "Por Cliente"}, "PorCliente1Click", pos(69), "TF_Ctarec"),
        linha({"Financeiro", "Relatórios do Financeiro", "Contas a Receber e Recebidas", "Por Vendedor"}, "PorVendedor1Click", pos(69), "TF_Rsitvenda"),
        // Sets its mode string for an opening that opens nothing, so it
        // leaves the strings as they were.
        linha({"Financeiro", "Lançamentos", "Débitos Para o Cliente"}, "LanamentodeDbitosParaoCliente1Click", pos(84), {}, {{&OrigemPesqCliRec, "2"}}),
        linha({"Financeiro", "Lançamentos", "Contas a Receber"}, "ContasaReceber1Click", pos(116), "TF_Lanrec"),
        linha({"Financeiro", "Controle de Cheques Pré - Emitidos"}, "ControledeChequesPrEmitidos1Click", pos(3), "TF_Chequepre"),
        linha({"Financeiro", "Lançamentos", "Pagamento de Mão de Obra"}, "PagamentodeModeObra1Click", pos(81), "TF_Pginstal"),
        linha({"Financeiro", "Cadastros", "Formas de Pagamentos"}, "FormasdePagamentos1Click", pos(65), "TF_Fpgto"),
        linha({"Financeiro", "Relatórios do Financeiro", "Relação de Débito e Crédito"}, "RelaodeDbitoeCrdito1Click", pos(133), "TF_Relan"),
    };
}

// The "Utilitários", "Manutenção do Sistema" and "Cadastro de Usuários" menus.
std::vector<Abridor> utilitariosEUsuarios()
{
    // One group serves three top-level menus, since the first path step alone decides where an
    // entry goes. "Gerar Backup" has no window but has an abre, so it still counts as a row that
    // opens something. TF_Dolar is also opened from the "Cadastros" menu; the row here differs in
    // its refusal text.
    return {
        linha({"Utilitários", "Manutenção do Estoque"}, "ManutenoeAcertodeEstoque1Click", pos(85), "TF_Estoque", {}),
        linha({"Utilitários", "Parametro de Codificações"}, "ParametrodeCodificaes1Click", pos(95), "TF_Codificacao", {}),
        linha({"Utilitários", "Agenda Interna"}, "AgendaInterna1Click", sem(), "TF_Agenda_IN", {}),
        linha({"Utilitários", "Exclusão de Orçamento/Pedidos"}, "ExclusodeOramentoPedidos1Click", soMaster(), "TF_Excluped"),
        linha({"Utilitários", "Boletim de Ocorrência"}, "BoletimdeOcorrncia1Click", pos(96), "TF_Boletim"),
        linha({"Utilitários", "Gerar Backup"}, "GerarBackup1Click", sem(), {}, {}, [](TF_Abertura&) { geraBackup(); }),
        linha({"Utilitários", "Catálogos"}, "Catlogos2Click", sem(), "TF_Catalogo", {}),
        linha({"Utilitários", "Correção de Saldos"}, "CorreodeSaldos2Click", pos(97), "TF_Corconta"),
        linha({"Utilitários", "SQL"}, "CorreodoArquivodeProduo1Click", sem(), "TF_Sql", {}),
        linha({"Utilitários", "Correção de Vendedor no Arquivo de Movimento"}, "CorreodeVendedornoArquivodeMovimento1Click", pos(97), "TF_Corfun"),
        linha({"Utilitários", "QG"}, "QG1Click", sem(), "TF_Retalho", {}),
        linha({"Utilitários", "Editor de Contratos (formato RTF)"}, "ContratodeVenda1Click", pos(113), {}),
        // Does nothing at all.
        linha({"Utilitários", "Amoxarifado"}, "Amoxarifado1Click", sem(), {}),
        linha({"Utilitários", "Correção do Centro de Custo"}, "CorreodoCentrodeCusto1Click", pos(77), "TF_Corcentro"),
        recusando(linha({"Utilitários", "Atualização de Moeda", "Dolar"}, "Dolar1Click", pos(89), "TF_Dolar", {}),
                  rights::kNaoAtuorizado),
        recusando(linha({"Utilitários", "Atualização de Moeda", "Euro"}, "Euro1Click", pos(89), "TF_Euro", {}),
                  rights::kNaoAtuorizado),
        linha({"Utilitários", "Dados da Empresa"}, "DadosdaEmpresa1Click", soMaster(), "TF_Empresa", {}),
        linha({"Utilitários", "Impressão de Eitquetas Mod. 1"}, "ImpressodeEitquetasMod11Click", sem(), "TF_Impetio", {}),
        linha({"Manutenção do Sistema", "Reconstrução de Arquivos Temporários"}, "ReconstruodeArquivosTemporrios1Click", sem(), "TFrmIndexa", {}),
        linha({"Cadastro de Usuários", "Manutenção do Cadastro de Usuários"}, "ManutenodoCadastrodeUsurios1Click", sem(), "TF_Usuario", {}),
        recusando(linha({"Cadastro de Usuários", "Informar ALIAS para acesso remoto"}, "InformarALIASparaacessoremoto1Click", soMaster(),
                        "TF_Remoto", {}),
                  rights::kAcessoNegado),
    };
}

// The tool buttons and the pop-up entries.
std::vector<Abridor> botoesEPopup()
{
    // buildControls makes these five buttons hidden and disabled; ligaAbridores finds them by name
    // and only binds the click. The last two rows have neither a path nor a control, which is what
    // turns them into pop-up entries.
    return {
        linha({}, "SpeedButton1Click", pos(52), "TF_Vendas", {{&OrigemPesqPro, "1"}, {&ConsultaProdutos, ""}}),
        linha({}, "SpeedButton3Click", pos(23), "TF_Clientes", {{&OrigemPesqFun, "2"}}),
        linha({}, "SpeedButton2Click", pos(125), "TF_Pespro", {{&ConsultaProdutos, "1"}, {&OrigemPesqPro, "2"}}),
        linha({}, "SpeedButton5Click", pos(48), "TF_Arquiteto", {}),
        linha({}, "SpeedButton8Click", pos(121), "TF_Vendas_rm"),
        // Opening routines no menu entry or button is bound to: each is a
        // hidden entry of the pop-up menu, named after the window it opens.
        noPopup(linha({}, "ExclusaodeOrdemdeEntrega1Click", posOuMaster(130), "TF_Excluped_rm"), "Exclusão de Ordem de Produção"),
        noPopup(linha({}, "ControledeEntrega1Click", sem(), "TF_Check"), "Controle de Entrega"),
    };
}

// Every row, in the groups' order: the shown entries first.
std::vector<Abridor>& linhas()
{
    // Built on the first call and kept until the program ends. It is not const, because
    // substituiAbertura changes rows in place, but no row is added or removed afterwards, so
    // pointers returned by abridor stay valid.
    static std::vector<Abridor> t = [] {
        std::vector<Abridor> todas;
        // The order of this list is the order of the table, and so the order in which
        // ligaAbridores creates menu entries. A new group function has no effect until it is named
        // here. The rows can be moved because each group returns a temporary vector.
        for (auto grupo : {mostradas, cadastros, rotinaDiaria, relatorios, financeiro, utilitariosEUsuarios, botoesEPopup})
            for (Abridor& a : grupo()) todas.push_back(std::move(a));
        return todas;
    }();
    return t;
}

}  // namespace

// A read-only view of the one table, not a copy: a replacement made through substituiAbertura
// shows here at once.
const std::vector<Abridor>& tabela() { return linhas(); }

// Compares the whole handler name, case included, and returns a pointer into the table that the
// caller must not delete.
const Abridor* abridor(const QString& handler)
{
    for (const Abridor& a : linhas())
        if (a.handler == handler) return &a;
    return nullptr;
}

// Changes only abre; the row's right, mode strings and window name stay in force, so a replacement
// still runs behind the same rights test.
Abre substituiAbertura(const QString& handler, Abre abre)
{
    for (Abridor& a : linhas())
        if (a.handler == handler) {
            // After the swap the parameter holds the previous function, which is returned so that
            // the caller can hand it back later. For "Marcas1Click" that is an empty Abre, and
            // putting it back makes executa open TF_Marcas by name again.
            std::swap(a.abre, abre);
            return abre;
        }
    // An unknown handler changes nothing and gives the same empty result as a row that had no
    // abre.
    return {};
}

ModosDaAbertura::ModosDaAbertura(const std::vector<Modo>& modos)
{
    // All the strings are saved, not just those in modos, because the opened window may change
    // others. This must come before the assignments below, or the new values would be saved as the
    // old ones.
    for (QString* m : todosOsModos()) salvos_.push_back(*m);
    // Each variavel must point to a live string; nothing tests for null. If a row named the same
    // string twice, the later value would hold.
    for (const Modo& m : modos) *m.variavel = m.valor;
}

ModosDaAbertura::~ModosDaAbertura()
{
    const auto& todos = todosOsModos();
    // Position i in salvos_ belongs to position i in the list. With OrigemPesqPro empty before,
    // the "Saida de Chapas" row sets "1" and this line empties it again, whatever the window wrote
    // there meanwhile. Nested openings unwind in reverse order, so an inner one gives the outer
    // one its values back.
    for (size_t i = 0; i < todos.size(); ++i) *todos[i] = salvos_[i];
}

bool executa(const Abridor& a, TF_Abertura& principal)
{
    // Tested before any mode string is touched, so a refusal leaves the globals as they were and
    // needs no clean-up.
    if (!rights::atende(a.direito)) {
        kit::ui::prompts().message(a.recusa);
        return false;
    }
    // Must stay a named local: a temporary would restore the strings at the end of this statement,
    // before the window opens. As it is, they hold through the whole modal opening and are
    // restored on return or on an exception.
    ModosDaAbertura modos(a.modos);
    // A copy: what the row opens may change the table meanwhile.
    const Abre abre = a.abre;
    // A row's own abre wins over its window name. With neither, nothing opens and the strings are
    // simply set and put back.
    if (abre) abre(principal);
    else if (!a.janela.isEmpty()) data::abreJanela(a.janela, dono(principal));
    // True means only that the right was granted; a row that opens nothing returns it too.
    return true;
}

// --- Backup -------------------------------------------------------------------------

namespace {

// Sets an environment variable for as long as it lives, then puts back what
// was there: the started program inherits it, and nothing of it stays in
// this process.
class VariavelDeAmbiente {
public:
    // The old state is read in the initializers, which run before the body overwrites it. tinha_
    // is needed beside antes_ because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing.
    VariavelDeAmbiente(const char* nome, const QByteArray& valor)
        : nome_(nome), tinha_(qEnvironmentVariableIsSet(nome)), antes_(qgetenv(nome))
    {
        qputenv(nome_, valor);
    }
    ~VariavelDeAmbiente()
    {
        // A variable that existed gets its old value back, even an empty one; one that did not
        // exist is removed instead of being left empty.
        if (tinha_) qputenv(nome_, antes_);
        else qunsetenv(nome_);
    }
    // A copy would put the old value back a second time, at the end of its own life, so copying is
    // ruled out.
    VariavelDeAmbiente(const VariavelDeAmbiente&) = delete;
    VariavelDeAmbiente& operator=(const VariavelDeAmbiente&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* nome_;
    bool tinha_;
    QByteArray antes_;
};

}  // namespace

// Only builds the command and starts nothing; the time comes in as a parameter, so the same input
// gives the same arguments.
ComandoBackup comandoBackup(const QString& database, const QDateTime& momento)
{
    // "host:path" names a server (a single letter before the colon is a
    // drive): the backup then runs on the server through its service
    // manager, so that the file lands beside the database there.
    const int doisPontos = database.indexOf(':');
    // "C:\dados\loja.fdb" has its colon at position 1 and "/dados/loja.fdb" has none (-1), so both
    // are local; "srv:/dados/loja.fdb" has it at 3 and is remote.
    const bool remoto = doisPontos > 1;
    const QString caminho = databaseFilePart(database);
    // Both separators are looked for, as the path may be in Windows or Unix form, and the later
    // one wins. With neither, barra is -1: pasta becomes empty and nome the whole path.
    const int barra = std::max(caminho.lastIndexOf('/'), caminho.lastIndexOf('\\'));
    const QString pasta = caminho.left(barra + 1);
    const QString nome = caminho.mid(barra + 1);
    const int ponto = nome.lastIndexOf('.');
    // Only the last extension is cut, so "loja.2.fdb" gives "loja.2". A name whose only dot comes
    // first, such as ".fdb", is kept whole, or the base would be empty.
    const QString base = ponto > 0 ? nome.left(ponto) : nome;

    ComandoBackup c;
    // With the folder "/dados/", the base "loja" and 5 March 2024 at 14:07:09 this gives
    // "/dados/loja_20240305_140709.fbk".
    c.arquivo = pasta + base + "_" + momento.toString("yyyyMMdd_HHmmss") + ".fbk";
    c.args << "-b" << "-user" << "SYSDBA";
    // For "srv:/dados/loja.fdb" this adds "-se" and "srv:service_mgr". The two paths that follow
    // are then read on the server, so they must not carry the host prefix.
    if (remoto) c.args << "-se" << database.left(doisPontos) + ":service_mgr";
    // gbak takes these two by position, the database first and the backup file second. Each is one
    // list element, so a space in a path does not split it.
    c.args << caminho << c.arquivo;
    return c;
}

// Needs DM to exist, as both the database name and the password come from its connection.
void geraBackup()
{
    const ComandoBackup c = comandoBackup(DM->IBDatabase1.databaseName(), kit::ui::now());
    // Must be a named object declared before the start: the new program gets its copy of the
    // environment when it is started, so putting the old value back when this function returns
    // does not affect it.
    const VariavelDeAmbiente senha("ISC_PASSWORD", DM->IBDatabase1.param("Password").toLocal8Bit());
    // The result tells only whether the program could be started; how the backup itself ended is
    // not looked at here.
    if (!kit::ui::launcher().start(kProgramaBackup, c.args)) kit::ui::prompts().message(kSemProgramaBackup);
}

}  // namespace openers
