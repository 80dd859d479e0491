// User rights: the rights string LIBERA of the current user, the master
// flag, and the table of the positions the user registry shows.
//
// LIBERA holds one character per feature at a fixed position counted from 1;
// only an upper-case "S" grants. A null, short or malformed string never
// raises anything: it only refuses. MASTER "S" marks a master user; it is no
// position of the string, but many features accept it in place of theirs and
// a few accept nothing else.
//
// Every opener of the main window and every window that restricts an action
// asks here; the user registry draws its boxes from PosicoesLibera() and
// converts boxes and strings with the helpers at the end.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace rights {

// The user registry writes positions 1 to 140; a string may hold up to 202.
inline constexpr int kPosicoesGravadas = 140;
inline constexpr int kTamanhoLibera = 202;

// Refusal messages. Most features use the first; the remote-alias entry and
// the two currency entries have words of their own.
inline const QString kNaoAutorizado = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
inline const QString kAcessoNegado = QStringLiteral("Acesso Negado");
inline const QString kNaoAtuorizado = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
// The wording of the rights refusal of "Retornar um Pedido para Reserva" and
// of converting a purchase quote into an order.
inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuario Não Autorizado");

// --- The tests ---------------------------------------------------------------

// The character of `libera` at `posicao` (from 1) is "S", compared exactly.
bool posicaoLiberada(const QString& libera, int posicao);

// The same on the user of the session (false while nobody has logged in).
bool PosicaoLiberada(int posicao);
// MASTER of the current-user record is "S".
bool UsuarioMaster();
// The position of the session user's string is "N", compared exactly: a
// restriction that only an explicit "N" sets (a short string sets none).
bool PosicaoNegada(int posicao);

// The date lock of the money windows: a user holding position 134 who is
// not a master user posts, receives and pays on today's date only (the date
// box stays disabled).
inline constexpr int kPosicaoDataTravada = 134;
bool DataTravada();

// What a feature asks of the user.
enum class Teste {
    Nenhum,            // no test: always granted
    Posicao,           // the position alone
    PosicaoOuMaster,   // the position, or else the master flag
    SoMaster,          // the master flag alone
};

struct Exigencia {
    Teste teste = Teste::Nenhum;
    int posicao = 0;   // for Posicao and PosicaoOuMaster
};

constexpr Exigencia sem() { return {Teste::Nenhum, 0}; }
constexpr Exigencia pos(int p) { return {Teste::Posicao, p}; }
constexpr Exigencia posOuMaster(int p) { return {Teste::PosicaoOuMaster, p}; }
constexpr Exigencia soMaster() { return {Teste::SoMaster, 0}; }

// Whether a user with this string and flag meets the requirement.
bool atende(const Exigencia& e, const QString& libera, const QString& master);
// The same for the current user (only Nenhum while nobody has logged in).
bool atende(const Exigencia& e);

// --- The table of positions ---------------------------------------------------

// The rows of the grid of boxes on the first two tabs of the user registry:
// one row per registry or routine, with its I/A/E/C (and R) positions.
enum class Linha {
    Nenhuma,
    Clientes,
    Funcionarios,
    Fornecedores,
    GruposProdutos,
    GruposServicos,
    GruposColocacao,
    Marketing,
    Cavaletes,
    Produtos,
    Imagens,
    Arquitetos,
    Patrimonio,
    Pedreiros,
    Recibos,
    Compras,
    Vendas,
};

struct LinhaGrade {
    Linha linha;
    QString aba;
    QString rotulo;   // the label at the row's left
    bool oculta;      // the layout hides the whole row
    int I, A, E, C;
    int R;            // 0: the row has no "R" box
};

// What setting a position to "S" means.
enum class Sentido {
    Concede,     // grants a feature
    Restringe,   // takes something away from the user
    Alterna,     // neither: switches a window to another behaviour
};

// What ticking "MASTER" in the user registry does to a position's box.
enum class NoMaster {
    Marca,       // ticked
    Mantem,      // left as it is
    Desmarca,    // unticked
};

struct Posicao {
    int posicao;        // 1 to 140
    QString quadro;     // the box's name in the user registry
    QString aba;        // its tab; empty for the box above the tabs
    QString legenda;    // its caption (a grid box: its column letter)
    Linha linha;        // the grid row of a grid box, else Nenhuma
    int aoLadoDe;       // a box standing beside another position's box, else 0
    bool oculta;        // the registry's layout never shows the box
    Sentido sentido;
    NoMaster noMaster;
};

// Positions 1 to 140, in order (PosicoesLibera()[p - 1] is position p).
const std::vector<Posicao>& PosicoesLibera();
// The entry of position p, or nullptr outside 1..140.
const Posicao* posicao(int p);
// The grid rows, in the order the registry lays them out per tab.
const std::vector<LinhaGrade>& LinhasGrade();
// The tabs of the user registry, in order.
const std::vector<QString>& Abas();
// The box "MASTER" and the command box "Limpar todas as opções" take two
// of the box names; they hold no position.
inline const QString kQuadroMaster = QStringLiteral("CheckBox99");
inline const QString kQuadroLimpar = QStringLiteral("CheckBox103");

// --- Boxes and strings (the user registry) ---------------------------------------

// The boxes of positions 1 to 140.
class Quadros {
public:
    bool marcado(int p) const { return p >= 1 && p <= kPosicoesGravadas && v_[static_cast<size_t>(p - 1)]; }
    void marca(int p, bool on) {
        if (p >= 1 && p <= kPosicoesGravadas) v_[static_cast<size_t>(p - 1)] = on;
    }
    bool operator==(const Quadros&) const = default;

private:
    std::array<bool, kPosicoesGravadas> v_{};
};

// The 140 characters written on save: "S" for a ticked box, "N" otherwise.
QString liberaDosQuadros(const Quadros& q);
// The boxes a stored string ticks: "S" ticks, anything else or a missing
// character unticks.
Quadros quadrosDaLibera(const QString& libera);
// Ticking "MASTER": every box is ticked except those the table keeps as they
// are or unticks (the restrictions and the switch of the special table).
void marcaMaster(Quadros& q);

}  // namespace rights
