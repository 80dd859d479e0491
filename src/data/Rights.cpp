/*
 * Answers what a user may do from a string holding one letter per numbered position, and describes
 * the check boxes that edit it. The session functions require a login, then read a letter or the
 * master flag; atende() combines the two for a stated requirement. A constant table gives each
 * position its box, place and master behaviour, and the grid rows refer to it by number. Boxes and
 * string convert both ways by the same numbers, so renumbering a position changes what existing
 * strings mean.
 */
#include "data/Rights.h"

#include "data/Sessao.h"

#include <iterator>

namespace rights {

// Positions count from 1 and the string from 0: position 3 of "SNS" reads index 2 and gives true,
// position 2 gives false. Only a capital "S" counts; a small "s" or a blank is the same as "N"
// here.
bool posicaoLiberada(const QString& libera, int posicao)
{
    // Outside the string (or before its start) there is no "S" to find.
    if (posicao < 1 || posicao > libera.size()) return false;
    return libera.at(posicao - 1) == QLatin1Char('S');
}

namespace {

// Before a login the main window's user records stand on whatever row came
// first: that is nobody's rights, so only a logged-in session grants.
bool haUsuario() { return data::sessao().logado; }

}  // namespace

// True means just that the letter is "S". At a position whose "S" restricts, such as 135, that is
// a limit on the user and not a permission, so the caller must know the position's Sentido.
bool PosicaoLiberada(int posicao)
{
    if (!haUsuario()) return false;
    return posicaoLiberada(data::sessao().usuario.libera, posicao);
}

// Not the opposite of PosicaoLiberada: it needs an explicit "N". With "SN " position 1 is granted
// and 2 denied, while the blank at 3 and the absent letter at 4 make both functions false, as does
// having no login. Replacing one by the negation of the other would change those cases.
bool PosicaoNegada(int posicao)
{
    if (!haUsuario()) return false;
    const QString& l = data::sessao().usuario.libera;
    // The range is tested first because at() needs an index inside the string.
    return posicao >= 1 && posicao <= l.size() && l.at(posicao - 1) == QLatin1Char('N');
}

// The master flag is separate from the position letters; without a login it reads false whatever
// the user record holds.
bool UsuarioMaster()
{
    if (!haUsuario()) return false;
    return data::sessao().usuario.master;
}

// Here the "S" takes something away: it locks, and the master flag lifts the lock. With no login
// PosicaoLiberada is false, so the answer is not locked.
bool DataTravada() { return PosicaoLiberada(kPosicaoDataTravada) && !UsuarioMaster(); }

// Judges a requirement against the letters and master mark handed in, without looking at the
// session, so it also serves for a user who is not the one logged in.
bool atende(const Exigencia& e, const QString& libera, const QString& master)
{
    const bool isMaster = master == QLatin1String("S");
    switch (e.teste) {
    case Teste::Nenhum: return true;
    case Teste::Posicao: return posicaoLiberada(libera, e.posicao);
    // Either is enough: with position 5 required and "SSSSN" as the letters, an ordinary user
    // fails and a master passes.
    case Teste::PosicaoOuMaster: return posicaoLiberada(libera, e.posicao) || isMaster;
    case Teste::SoMaster: return isMaster;
    }
    // A test value with no case above grants nothing.
    return false;
}

bool atende(const Exigencia& e)
{
    // Without a login only a requirement that asks for nothing is met; one for a master fails
    // before the user record is read.
    if (!haUsuario()) return e.teste == Teste::Nenhum;
    const data::Usuario& u = data::sessao().usuario;
    // The session keeps the master mark as a flag while the other overload compares text, so it is
    // turned into "S" or an empty string.
    return atende(e, u.libera, u.master ? QStringLiteral("S") : QString());
}

namespace {

// The tab names, written once so that the tab list, the grid rows and the positions carry the same
// text. QString decodes such literals as UTF-8, so the accented ones need this source kept in that
// encoding.
constexpr char kCadastros[] = "CADASTROS";
constexpr char kRotina[] = "ROTINA DIARIA";
constexpr char kRelatorios[] = "RELATÓRIOS";
constexpr char kFinanceiro[] = "FINANCEIRO";
constexpr char kUtilitarios[] = "UTILITÁRIOS";
constexpr char kOutros[] = "OUTROS";

}  // namespace

const std::vector<QString>& Abas()
{
    static const std::vector<QString> abas{kCadastros, kRotina, kRelatorios, kFinanceiro, kUtilitarios, kOutros};
    return abas;
}

// Each row gives its tab, its caption, a flag and the positions of up to five boxes, 0 standing
// for a box the row does not have. Clientes has 5, 11, 17, 23 and 102, the boxes captioned I, A,
// E, C and R in kPosicoes. The flag is true for the three rows whose boxes are all hidden there:
// GruposColocacao, Pedreiros and Compras.
const std::vector<LinhaGrade>& LinhasGrade()
{
    using L = Linha;
    // kPosicoes names the grid row of each of these boxes again, from the other side, so a number
    // changed here must change there too.
    static const std::vector<LinhaGrade> linhas{
        {L::Clientes, kCadastros, "Cadastro de Clientes.............:", false, 5, 11, 17, 23, 102},
        {L::Funcionarios, kCadastros, "Cadastro de Funcionarios.....:", false, 6, 12, 18, 24, 0},
        {L::Fornecedores, kCadastros, "Cadastro de Fornecedores...:", false, 7, 13, 19, 25, 103},
        {L::GruposProdutos, kCadastros, "Cad.  Grupos de Produtos:...:", false, 8, 14, 20, 26, 0},
        {L::GruposServicos, kCadastros, "Cad.  Grupos de Serviços....:", false, 9, 15, 21, 27, 0},
        {L::GruposColocacao, kCadastros, "Grupos de Colocação.................:", true, 10, 16, 22, 28, 0},
        {L::Marketing, kCadastros, "Modalidades de Marketing.........:", false, 29, 30, 31, 32, 0},
        {L::Cavaletes, kCadastros, "Cadastro de Cavaletes...............:", false, 33, 34, 35, 36, 0},
        {L::Produtos, kCadastros, "Cadastro de Produtos...................:", false, 37, 38, 39, 40, 0},
        {L::Imagens, kCadastros, "Inclusão de Imagens...................:", false, 41, 42, 43, 44, 0},
        {L::Arquitetos, kCadastros, "Cadastro de Arquitetos................:", false, 45, 46, 47, 48, 104},
        {L::Patrimonio, kCadastros, "Patrimonio....................................", false, 71, 72, 73, 74, 0},
        {L::Pedreiros, kCadastros, "Mestre de Obras/Pedreiro............", true, 91, 92, 93, 94, 0},
        {L::Recibos, kRotina, "Manutenção de Recibos............", false, 109, 110, 111, 112, 0},
        {L::Compras, kRotina, "Movimento de Compras...............:", true, 53, 54, 55, 56, 0},
        {L::Vendas, kRotina, "Vendas/Orçamentos...................:", false, 49, 50, 51, 52, 0},
    };
    return linhas;
}

namespace {

// A position as constant data: the texts stay plain literals until the
// first call builds the entries from them.
struct LinhaDePosicao {
    // Must equal the row's place in kPosicoes, counted from 1, because posicao() indexes by it
    // instead of searching.
    int posicao;
    const char* quadro;
    const char* aba;   // null for the box above the tabs
    // In a grid row this is mostly a single letter that repeats from row to row, so it identifies
    // a box only together with `linha`.
    const char* legenda;
    Linha linha;
    // The position of the box this one stands beside, 0 for none. Only 105 uses it: captioned "R"
    // and in no grid row, it takes its sense from 98, the contacts box.
    int aoLadoDe;
    // Has no bearing on the string: a hidden position keeps its place, is written with the others
    // and follows marcaMaster as usual. Position 10 is hidden and still becomes "S" for a master.
    bool oculta;
    // Whether an "S" gives something (Concede) or limits the user (Restringe, at 123, 134, 135 and
    // 136); Alterna stands at 131 alone. The functions here that read the letters do not consult
    // it.
    Sentido sentido;
    // Set independently of `sentido`: 134 restricts and is still ticked for a master, while 137
    // grants and is cleared.
    NoMaster noMaster;
};

using L = Linha;
using S = Sentido;
using M = NoMaster;

// Position, box, tab, caption, grid row, beside, hidden, meaning of "S",
// what the master tick does. Position p is written from CheckBox p up to
// 98, from CheckBox p+1 up to 101 and from CheckBox p+2 after that:
// CheckBox99 is "MASTER" and CheckBox103 the command "Limpar todas as
// opções".
constexpr LinhaDePosicao kPosicoes[] = {
    {1, "CheckBox1", kOutros, "Lançamentos de Créditos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {2, "CheckBox2", kFinanceiro, "Lançamentos de Contas a  Pagar", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {3, "CheckBox3", kFinanceiro, "Pagamento de Contas e Cont. Ch. Pré. Emitidos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {4, "CheckBox4", kFinanceiro, "Relação de Contas Pagas e a Pagar", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {5, "CheckBox5", kCadastros, "I", L::Clientes, 0, false, S::Concede, M::Marca},
    {6, "CheckBox6", kCadastros, "I", L::Funcionarios, 0, false, S::Concede, M::Marca},
    {7, "CheckBox7", kCadastros, "I", L::Fornecedores, 0, false, S::Concede, M::Marca},
    {8, "CheckBox8", kCadastros, "I", L::GruposProdutos, 0, false, S::Concede, M::Marca},
    {9, "CheckBox9", kCadastros, "I", L::GruposServicos, 0, false, S::Concede, M::Marca},
    {10, "CheckBox10", kCadastros, "I", L::GruposColocacao, 0, true, S::Concede, M::Marca},
    {11, "CheckBox11", kCadastros, "A", L::Clientes, 0, false, S::Concede, M::Marca},
    {12, "CheckBox12", kCadastros, "A", L::Funcionarios, 0, false, S::Concede, M::Marca},
    {13, "CheckBox13", kCadastros, "A", L::Fornecedores, 0, false, S::Concede, M::Marca},
    {14, "CheckBox14", kCadastros, "A", L::GruposProdutos, 0, false, S::Concede, M::Marca},
    {15, "CheckBox15", kCadastros, "A", L::GruposServicos, 0, false, S::Concede, M::Marca},
    {16, "CheckBox16", kCadastros, "A", L::GruposColocacao, 0, true, S::Concede, M::Marca},
    {17, "CheckBox17", kCadastros, "E", L::Clientes, 0, false, S::Concede, M::Marca},
    {18, "CheckBox18", kCadastros, "E", L::Funcionarios, 0, false, S::Concede, M::Marca},
    {19, "CheckBox19", kCadastros, "E", L::Fornecedores, 0, false, S::Concede, M::Marca},
    {20, "CheckBox20", kCadastros, "E", L::GruposProdutos, 0, false, S::Concede, M::Marca},
    {21, "CheckBox21", kCadastros, "E", L::GruposServicos, 0, false, S::Concede, M::Marca},
    {22, "CheckBox22", kCadastros, "E", L::GruposColocacao, 0, true, S::Concede, M::Marca},
    {23, "CheckBox23", kCadastros, "C", L::Clientes, 0, false, S::Concede, M::Marca},
    {24, "CheckBox24", kCadastros, "C", L::Funcionarios, 0, false, S::Concede, M::Marca},
    {25, "CheckBox25", kCadastros, "C", L::Fornecedores, 0, false, S::Concede, M::Marca},
    {26, "CheckBox26", kCadastros, "C", L::GruposProdutos, 0, false, S::Concede, M::Marca},
    {27, "CheckBox27", kCadastros, "C", L::GruposServicos, 0, false, S::Concede, M::Marca},
    {28, "CheckBox28", kCadastros, "C", L::GruposColocacao, 0, true, S::Concede, M::Marca},
    {29, "CheckBox29", kCadastros, "I", L::Marketing, 0, false, S::Concede, M::Marca},
    {30, "CheckBox30", kCadastros, "A", L::Marketing, 0, false, S::Concede, M::Marca},
    {31, "CheckBox31", kCadastros, "E", L::Marketing, 0, false, S::Concede, M::Marca},
    {32, "CheckBox32", kCadastros, "C", L::Marketing, 0, false, S::Concede, M::Marca},
    {33, "CheckBox33", kCadastros, "I", L::Cavaletes, 0, false, S::Concede, M::Marca},
    {34, "CheckBox34", kCadastros, "A", L::Cavaletes, 0, false, S::Concede, M::Marca},
    {35, "CheckBox35", kCadastros, "E", L::Cavaletes, 0, false, S::Concede, M::Marca},
    {36, "CheckBox36", kCadastros, "C", L::Cavaletes, 0, false, S::Concede, M::Marca},
    {37, "CheckBox37", kCadastros, "I", L::Produtos, 0, false, S::Concede, M::Marca},
    {38, "CheckBox38", kCadastros, "A", L::Produtos, 0, false, S::Concede, M::Marca},
    {39, "CheckBox39", kCadastros, "E", L::Produtos, 0, false, S::Concede, M::Marca},
    {40, "CheckBox40", kCadastros, "C", L::Produtos, 0, false, S::Concede, M::Marca},
    {41, "CheckBox41", kCadastros, "I", L::Imagens, 0, false, S::Concede, M::Marca},
    {42, "CheckBox42", kCadastros, "A", L::Imagens, 0, false, S::Concede, M::Marca},
    {43, "CheckBox43", kCadastros, "E", L::Imagens, 0, false, S::Concede, M::Marca},
    {44, "CheckBox44", kCadastros, "C", L::Imagens, 0, false, S::Concede, M::Marca},
    {45, "CheckBox45", kCadastros, "I", L::Arquitetos, 0, false, S::Concede, M::Marca},
    {46, "CheckBox46", kCadastros, "A", L::Arquitetos, 0, false, S::Concede, M::Marca},
    {47, "CheckBox47", kCadastros, "E", L::Arquitetos, 0, false, S::Concede, M::Marca},
    {48, "CheckBox48", kCadastros, "C", L::Arquitetos, 0, false, S::Concede, M::Marca},
    {49, "CheckBox49", kRotina, "I", L::Vendas, 0, false, S::Concede, M::Marca},
    {50, "CheckBox50", kRotina, "A", L::Vendas, 0, false, S::Concede, M::Marca},
    {51, "CheckBox51", kRotina, "E", L::Vendas, 0, false, S::Concede, M::Marca},
    {52, "CheckBox52", kRotina, "C", L::Vendas, 0, false, S::Concede, M::Marca},
    {53, "CheckBox53", kRotina, "Incluir", L::Compras, 0, true, S::Concede, M::Marca},
    {54, "CheckBox54", kRotina, "Aprovar", L::Compras, 0, true, S::Concede, M::Marca},
    {55, "CheckBox55", kRotina, "Transf. Orçamento em Pedido", L::Compras, 0, true, S::Concede, M::Marca},
    {56, "CheckBox56", kRotina, "C", L::Compras, 0, true, S::Concede, M::Marca},
    {57, "CheckBox57", kRelatorios, "Tabela de Preços", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {58, "CheckBox58", kFinanceiro, "Vendas p/Período", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {59, "CheckBox59", kRelatorios, "Relatório Análitico de Comissões - Vendedor/Arquiteto ", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {60, "CheckBox60", kOutros, "Sugestão de Compras", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {61, "CheckBox61", kOutros, "Resumo Financeiro do Estoque", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {62, "CheckBox62", kOutros, "Movimentação do Estoque", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {63, "CheckBox63", kFinanceiro, "Movimento de Vendas Por Período", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {64, "CheckBox64", kOutros, "Relatório de Cadastros", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {65, "CheckBox65", kFinanceiro, "Plano de Contas", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {66, "CheckBox66", kFinanceiro, "Contas Correntes", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {67, "CheckBox67", kFinanceiro, "Extrato de Contas Correntes", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {68, "CheckBox68", kFinanceiro, "Recebimento de Contas", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {69, "CheckBox69", kFinanceiro, "Relação de  Contas a Receber e Recebidas", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {70, "CheckBox70", kRotina, "Mala Direta - Aniversariantes", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {71, "CheckBox71", kCadastros, "I", L::Patrimonio, 0, false, S::Concede, M::Marca},
    {72, "CheckBox72", kCadastros, "A", L::Patrimonio, 0, false, S::Concede, M::Marca},
    {73, "CheckBox73", kCadastros, "E", L::Patrimonio, 0, false, S::Concede, M::Marca},
    {74, "CheckBox74", kCadastros, "C", L::Patrimonio, 0, false, S::Concede, M::Marca},
    {75, "CheckBox75", kUtilitarios, "Correção de Preços", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {76, "CheckBox76", kOutros, "Acesso à Todos Orç. e Pedidos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {77, "CheckBox77", kUtilitarios, "Acesso ao Parametro/Centro de Custo", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {78, "CheckBox78", kRelatorios, "Relatório - Controle de Entrega", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {79, "CheckBox79", kRotina, "Lançamento de Entrega", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {80, "CheckBox80", kFinanceiro, "Lançar Pagamento de Comissão de Vendedor", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {81, "CheckBox81", kFinanceiro, "Lançar Pagamento de Comissão de Arquiteto/MO", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {82, "CheckBox82", kRelatorios, "Emissão de Extrato de Vendedor", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {83, "CheckBox83", kRelatorios, "Emissão de Extrato de Arquiteto", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {84, "CheckBox84", kFinanceiro, "Lançamentos de Débitos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {85, "CheckBox85", kUtilitarios, "Manutenção e Acerto do Estoque", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {86, "CheckBox86", kFinanceiro, "Transferencias de Valores Entre Contas Correntes", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {87, "CheckBox87", kOutros, "Situação Financeira", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {88, "CheckBox88", kRelatorios, "Relatório de Estoque", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {89, "CheckBox89", kOutros, "Modificação do Valor de Moeda (Dolar/Euro)", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {90, "CheckBox90", kOutros, "Aterar data de entrega", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {91, "CheckBox91", kCadastros, "I", L::Pedreiros, 0, true, S::Concede, M::Marca},
    {92, "CheckBox92", kCadastros, "A", L::Pedreiros, 0, true, S::Concede, M::Marca},
    {93, "CheckBox93", kCadastros, "E", L::Pedreiros, 0, true, S::Concede, M::Marca},
    {94, "CheckBox94", kCadastros, "C", L::Pedreiros, 0, true, S::Concede, M::Marca},
    {95, "CheckBox95", kUtilitarios, "Controle de Codificação do Sistema", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {96, "CheckBox96", kUtilitarios, "Boletim de Ocorrências", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {97, "CheckBox97", kUtilitarios, "Correção de Saldo das Contas", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {98, "CheckBox98", kCadastros, "Manutenção do Cadastro de Contatos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {99, "CheckBox100", kRelatorios, "Relatório Analitico Detalhados de Vendas - Vendas por Grupo - Estatística de Zevovor", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {100, "CheckBox101", kFinanceiro, "Disponibilidades das Contas Correntes", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {101, "CheckBox102", kFinanceiro, "Controle de Cheques Recebidos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {102, "CheckBox104", kCadastros, "R", L::Clientes, 0, false, S::Concede, M::Marca},
    {103, "CheckBox105", kCadastros, "R", L::Fornecedores, 0, false, S::Concede, M::Marca},
    {104, "CheckBox106", kCadastros, "R", L::Arquitetos, 0, false, S::Concede, M::Marca},
    {105, "CheckBox107", kCadastros, "R", L::Nenhuma, 98, false, S::Concede, M::Marca},
    {106, "CheckBox108", kRotina, "Lançamento e Relatório da Área de Produção", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {107, "CheckBox109", kOutros, "Acesso Ao Resumo do Orçamento", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {108, "CheckBox110", kCadastros, "Manut. Cadastro Terceiros", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {109, "CheckBox111", kRotina, "I", L::Recibos, 0, false, S::Concede, M::Marca},
    {110, "CheckBox112", kRotina, "A", L::Recibos, 0, true, S::Concede, M::Marca},
    {111, "CheckBox113", kRotina, "E", L::Recibos, 0, false, S::Concede, M::Marca},
    {112, "CheckBox114", kRotina, "C", L::Recibos, 0, false, S::Concede, M::Marca},
    {113, "CheckBox115", kCadastros, "Funcionários de Produção", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {114, "CheckBox116", nullptr, "MODULOS ESPECIAIS - NFE - AMOXARIFADO", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {115, "CheckBox117", kFinanceiro, "Lançamento de Créditos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {116, "CheckBox118", kFinanceiro, "Lançamento de Contas a Receber", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {117, "CheckBox119", kRotina, "Lançamentos de Colocação", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {118, "CheckBox120", kRotina, "Ordem de Serviço Interna", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {119, "CheckBox121", kRotina, "Agenda de Medição", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {120, "CheckBox122", kRotina, "Ordem de Produção", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {121, "CheckBox123", kRotina, "Ordem de Entrega", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {122, "CheckBox124", kRelatorios, "Relação da Ordem de Medição", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {123, "CheckBox125", kOutros, "Nao utilizado", L::Nenhuma, 0, true, S::Restringe, M::Mantem},
    {124, "CheckBox126", kOutros, "Exclusão da Ordem de Produção.", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {125, "CheckBox127", kCadastros, "Consulta de Tabela de Produtos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {126, "CheckBox128", kRelatorios, "Relatório Analítico de Obra", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {127, "CheckBox129", kRotina, "Nota Fiscal", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {128, "CheckBox130", kFinanceiro, "Alterar forma de pagamento em pedido", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {129, "CheckBox131", kRotina, "Autorizar a opção Desconto/Acrécimo de Serviços", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {130, "CheckBox132", kRotina, "Autorizar a Exclusão de Ordem de Produção", L::Nenhuma, 0, true, S::Concede, M::Marca},
    {131, "CheckBox133", kOutros, "Trabalhar com tabela especial", L::Nenhuma, 0, true, S::Alterna, M::Mantem},
    {132, "CheckBox134", kRotina, "Excluir Ordem de Entrega", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {133, "CheckBox135", kFinanceiro, "Relação de Créditos e Débitos", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {134, "CheckBox136", kOutros, "Desabilitar datas no financeiro para senhas não MASTER", L::Nenhuma, 0, true, S::Restringe, M::Marca},
    {135, "CheckBox137", kRotina, "Somente Consultar Ordem de Produção Mod B/C", L::Nenhuma, 0, true, S::Restringe, M::Desmarca},
    {136, "CheckBox138", kRotina, "Apenas Acrécimo", L::Nenhuma, 0, false, S::Restringe, M::Desmarca},
    {137, "CheckBox139", kOutros, "Alterar o valor da colocação no pedido", L::Nenhuma, 0, true, S::Concede, M::Desmarca},
    {138, "CheckBox140", kOutros, "Autorizar Modificação em Romeneio de Entrega", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {139, "CheckBox141", kRotina, "Retornar Pedido p/ Reserva", L::Nenhuma, 0, false, S::Concede, M::Marca},
    {140, "CheckBox142", kOutros, "Exclusão/Transferências de Chapas(Cavalete)", L::Nenhuma, 0, false, S::Concede, M::Marca},
};

}  // namespace

// Builds the entries once, on the first call, in the order of the constant table. posicao() hands
// out pointers into this vector, so it must not grow or be reordered afterwards.
const std::vector<Posicao>& PosicoesLibera()
{
    static const std::vector<Posicao> posicoes = [] {
        std::vector<Posicao> v;
        v.reserve(std::size(kPosicoes));
        // Each entry is filled by member order, not by name: two texts swapped here or in Posicao
        // could still compile and put the caption where the tab belongs.
        for (const LinhaDePosicao& l : kPosicoes)
            v.push_back({l.posicao, l.quadro, l.aba, l.legenda, l.linha, l.aoLadoDe, l.oculta, l.sentido, l.noMaster});
        return v;
    }();
    return posicoes;
}

// Finds the entry by arithmetic: posicao(105) is element 104, whose box is CheckBox107. That holds
// only while kPosicoes runs 1, 2, 3 and so on without gap or repeat and has at least
// kPosicoesGravadas rows. The pointer belongs to the static table; the caller must not delete it.
const Posicao* posicao(int p)
{
    // The 0 that stands for an absent box in a grid row ends here too, so a caller passing such a
    // number must test for null.
    if (p < 1 || p > kPosicoesGravadas) return nullptr;
    return &PosicoesLibera()[static_cast<size_t>(p - 1)];
}

// The result has exactly kPosicoesGravadas letters, hidden positions included, with position p at
// index p - 1. Boxes 1 and 3 ticked alone give "SNS" followed by "N" to the end.
QString liberaDosQuadros(const Quadros& q)
{
    QString s;
    s.reserve(kPosicoesGravadas);
    // Letters are appended, so skipping a position in this loop would shift each later right by
    // one.
    for (int p = 1; p <= kPosicoesGravadas; ++p) s += q.marcado(p) ? QLatin1Char('S') : QLatin1Char('N');
    return s;
}

// Takes a string of whatever length: "SS" ticks 1 and 2 and clears the rest, and letters past
// kPosicoesGravadas are ignored. Writing the boxes back is not neutral: absent or odd letters
// become "N", so PosicaoNegada, false for them before, would then be true.
Quadros quadrosDaLibera(const QString& libera)
{
    Quadros q;
    for (int p = 1; p <= kPosicoesGravadas; ++p) q.marca(p, posicaoLiberada(libera, p));
    return q;
}

// Brings the boxes to what the table prescribes for a master, over ticks made by hand. Afterwards
// 135, 136 and 137 are clear, 123 and 131 are as they were, and the other 135 positions are
// ticked. The earlier ticks are not kept, so a caller that may need them back must copy them
// first.
void marcaMaster(Quadros& q)
{
    for (const Posicao& p : PosicoesLibera()) {
        switch (p.noMaster) {
        case NoMaster::Marca: q.marca(p.posicao, true); break;
        case NoMaster::Desmarca: q.marca(p.posicao, false); break;
        case NoMaster::Mantem: break;
        }
    }
}

}  // namespace rights
