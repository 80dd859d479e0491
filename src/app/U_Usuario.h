// The user registry: the users of the system with their name, password,
// rights string and master flag. It is the only window that creates and
// deletes users and the only one that writes LIBERA and MASTER; login finds
// a user by the password kept here.
//
// A registry window in list layout with a few differences: the list shows
// every user and the selected user's rights in the boxes of the tabs below;
// the boxes can be ticked only while a user is being included or altered;
// the code of a new user is the highest code plus one, drawn when it is
// saved; the rights string is built from the boxes at every save.
#pragma once

#include "app/Rights.h"
#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <array>

// Told when the list is asked to move while a user is being edited.
inline const QString kGraveOuCancele =
    QStringLiteral("Grave ou cancele a edição do usuário antes de selecionar outro na lista.");
// Told when a new user cannot be given a code.
inline const QString kSemCodigoLivre =
    QStringLiteral("Não há mais códigos de usuário disponíveis: o último código possível é 99999.");
// %1: the highest code stored.
inline const QString kCodigoNaoNumerico = QStringLiteral(
    "O maior código de usuário cadastrado (\"%1\") não é um número: não é possível gerar o código do novo usuário.");

class TF_Usuario : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    // Boxes CheckBox1 to CheckBox142: 140 rights boxes, "MASTER" and
    // "Limpar todas as opções".
    static constexpr int kQuadros = 142;

    explicit TF_Usuario(QWidget* owner = nullptr);
    ~TF_Usuario() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_alterarClick() override;
    void bt_excluirClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void DataSource1StateChange() override;
    void DBGrid1CellClick();
    void DBGrid1Enter();
    void DBGrid1KeyUp();
    // Run whenever the box becomes ticked, by the user or by a row shown.
    void CheckBox99Click();
    void CheckBox103Click();

    // The box CheckBox<n> (n from 1 to 142), and the box of a rights position.
    QCheckBox* CheckBox(int n) const;
    QCheckBox* quadroDaPosicao(int posicao) const;
    // What the rights boxes show now.
    rights::Quadros quadros() const;

    // --- Datasets ---------------------------------------------------------------
    // Query1 (from the base): the users in the order the server gives them.
    // Query2: the users by code, opened only to find the highest code.
    kit::db::Query Query2;
    kit::db::Field* Query1CODIGO;
    kit::db::Field* Query1NOME;
    kit::db::Field* Query1SENHA;
    kit::db::Field* Query1LIBERA;
    kit::db::Field* Query1MASTER;
    kit::db::Field* Query1ALIAS_REMOTO;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // NOME
    kit::ui::DBEdit* DBEdit2;   // SENHA, upper case, shown as "*"
    QCheckBox* CheckBox99;      // "MASTER"
    QCheckBox* CheckBox103;     // "Limpar todas as opções"
    QCheckBox* CheckBox116;     // position 114, above the tabs
    QTabWidget* PageControl1;

protected:
    void FormShow() override;
    void aoConfirmarGravacao() override;
    void linhaRelida() override;

private:
    void montaQuadros();
    QWidget* montaAba(const QString& aba);
    // Shows the selected user: its rights in the boxes, then "MASTER".
    void mostraUsuario();
    void mostraQuadros(const rights::Quadros& q);
    void habilitaQuadros(bool on);
    // The code of a new user: the highest code stored plus one.
    QString proximoCodigo();
    void gravaAliasPadrao();

    std::array<QCheckBox*, kQuadros + 1> quadros_{};   // by box number; [0] unused
    // Set by a confirmed save just before its post: any other post of a
    // row being edited (the list moving off it) is refused.
    bool gravacaoConfirmada_ = false;
};

extern TF_Usuario* F_Usuario;
