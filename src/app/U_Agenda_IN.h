// Internal messages: the messages the current user sent or received, one of
// them shown at a time, a new one sent to a chosen user, and a received one
// marked read when its recipient clicks it.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class TF_Agenda_IN : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Agenda_IN(QWidget* owner = nullptr);
    ~TF_Agenda_IN() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();   // "Incluir"
    void BitBtn2Click();   // "Alterar" (shown only with every control)
    void BitBtn3Click();   // "Lida" (shown only with every control)
    void BitBtn4Click();   // "Sair"
    void BitBtn5Click();   // "Enviar"
    void SpeedButton1Click();   // pick a recipient from the user list
    void Edit1Exit();
    void EvDBGrid3D1CellClick();
    void EvDBGrid3D1KeyUp();
    void EvDBGrid3D2DblClick();
    void EvDBGrid3D2Exit();
    void RadioButton1Click();   // "Lidas" (shown only with every control)
    void RadioButton2Click();   // "Não Lidas" (shown only with every control)

    // "1" while a new message is composed, "2" while the shown one is changed.
    const QString& modo() const { return Modo; }

    // --- Datasets (on DM->IBDatabase1, in the window's own transaction) ------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Agenda;
    kit::db::Query Qy_Usuario;

    // --- Controls -------------------------------------------------------------
    QLabel* Label2;   // current user's name
    QLabel* Label4;   // date of the shown message
    QLabel* Label6;   // time of the shown message
    QLineEdit* Edit1;   // recipient's code
    QPushButton* SpeedButton1;
    QLabel* Label8;   // recipient's name
    QPlainTextEdit* Memo1;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* EvDBGrid3D1;   // the messages
    QFrame* Panel1;
    kit::ui::DataSource* DataSource2;
    kit::ui::DBGrid* EvDBGrid3D2;   // the users, to pick a recipient
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void buildDatasets();
    // Shows the date, time and text of the current message (blank when the
    // list is empty).
    void mostraMensagem();
    // The user list holding only the user of `codigo` (empty when none).
    void abreUsuario(const QString& codigo);
    // The user's sent messages plus the received ones in read state `lido`.
    void abreAgendaFiltrada(const QString& lido);
    // Whether the user list stands on the user whose code Edit1 shows,
    // looking the code up again when it does not.
    bool localizaDestinatario();
    // Marks the current message with `lido` when it was sent to the current user.
    void marcaLida(const QString& lido);
    void escolheUsuario();
    QString codigoUsuario() const;
    // Puts the list on the message "Alterar" took, reopening the whole list
    // when the filter left it out; false when it is gone.
    bool vaiParaAlterada();

    QString Modo;
    int Alterada = 0;   // CODIGO of the message being changed (mode "2")
};

extern TF_Agenda_IN* F_Agenda_IN;
