// The calculator of the slab quote window: a small non-modal window beside
// it, like the desk calculator it stands for (digits, the four operations
// worked left to right, "=", "C"), so the user can reckon while entering.
// The keyboard works as the buttons do: digits, the operation signs, the
// comma (the point of the numeric pad too), Enter or "=" and Esc ("C").
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class TF_Calculadora : public QDialog {
    Q_OBJECT
public:
    explicit TF_Calculadora(QWidget* owner = nullptr);

    // One key as the buttons send it: "0".."9", ",", "+", "-", "*", "/", "=", "C".
    void tecla(const QString& t);
    QString visor() const;

    QLineEdit* Visor;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void opera();
    double acumulado_ = 0;
    QString operacao_;          // pending operation, empty: none
    QString digitando_;         // the number being typed
    bool erro_ = false;
};

// Shows the one calculator of `dono` beside it, made the first time and
// again after the user closed it; the window does not wait for it and the
// keys go to it at once.
void mostraCalculadora(QWidget* dono, QPointer<TF_Calculadora>& calculadora);
