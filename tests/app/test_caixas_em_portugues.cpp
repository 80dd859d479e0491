// Every box tied to a date or number column, in every window the program
// opens by name (and the slab receipt, opened from the purchases), refuses
// what is no date or no number, and a number past what its column keeps or
// the box shows, in Portuguese, naming the box by the caption the window
// shows for it, and writes nothing. Each window is opened as the program
// opens it, over the demo data, the workstation showing every control; its
// rows are put into editing, each bad value is typed into each box key by
// key, and the box is left as Tab leaves it.
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Janelas.h"
#include "kit/db/Db.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"
#include "stock/U_Entrad.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

#include <gtest/gtest.h>


using kit::db::FieldType;
using kit::test::AppEnv;
namespace ui = kit::ui::test;

namespace {

// Every text any box of the program shows, and "No" to every question: a
// box refused is all the walk wants to see.
class Registro : public kit::ui::Prompts {
public:
    Registro() : antes_(kit::ui::setPrompts(this)) {}
    ~Registro() override { kit::ui::setPrompts(antes_); }

    QStringList textos;

    void message(const QString& t) override { textos << t; }
    void information(const QString& t, const QString&) override { textos << t; }
    void warning(const QString& t, const QString&) override { textos << t; }
    void error(const QString& t, const QString&) override { textos << t; }
    bool confirm(const QString& t, const QString&) override { return textos << t, false; }
    bool confirmOkCancel(const QString& t, const QString&) override { return textos << t, false; }
    bool inputQuery(const QString&, const QString& t, QString&) override { return textos << t, false; }
    bool passwordQuery(const QString&, const QString& t, QString&) override { return textos << t, false; }
    void errorBox(const QString& t) override { textos << t; }

private:
    kit::ui::Prompts* antes_;
};

// Opens each window with its show handler run and hands it to `percorre`;
// a window opened from inside it closes at once.
class Abertura : public kit::ui::ModalHost {
public:
    Abertura() : antes_(kit::ui::setModalHost(this)) {}
    ~Abertura() override { kit::ui::setModalHost(antes_); }

    std::function<void(kit::ui::Form&)> percorre;

    int exec(kit::ui::Form& form) override
    {
        form.beginModal(false);
        form.runShow();
        if (!dentro_ && !form.modalEnded()) {
            dentro_ = true;
            percorre(form);
            dentro_ = false;
        }
        if (!form.modalEnded()) form.endModal(kit::ui::mrCancel);
        return form.modalResult();
    }

private:
    kit::ui::ModalHost* antes_;
    bool dentro_ = false;
};

// English a message would carry: the words of the class library's texts.
bool temIngles(const QString& texto)
{
    static const QRegularExpression palavras(
        QStringLiteral("\\b(is|not|valid|value|field|must|have|cannot|invalid|date|time|floating|point|integer|"
                       "dataset|operation|error|the)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return palavras.match(texto).hasMatch();
}

// The caption the window shows for `caixa`: the text of the label that
// names it, without the marked letter and the closing colon. Empty when no
// label shows one.
QString rotuloDe(QWidget* caixa)
{
    for (QLabel* l : caixa->window()->findChildren<QLabel*>()) {
        if (l->buddy() != caixa) continue;
        QString t = l->text();
        t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        t = t.trimmed();
        while (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
        if (!t.isEmpty()) return t;
    }
    return {};
}

// Boxes with no caption of their own, named by their column: the counters
// stand beside the tick of the file they number, and the chart's key,
// which the chart draws itself, is never typed.
const QStringList kSemLegenda{"TF_Codificacao", "TF_PlconD.DBEdit1", "TF_PlconR.DBEdit1"};

// Brings forward the pages a control sits on.
void mostraPaginas(QWidget* w, QWidget* janela)
{
    for (QWidget* p = w; p && p != janela; p = p->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (!pilha) continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(p);
        else pilha->setCurrentWidget(p);
    }
}

// The dataset of the box in editing, as "Incluir" or "Alterar" leave it;
// false when it cannot be edited.
bool emEdicao(kit::db::Query& q)
{
    try {
        if (!q.active()) q.open();
        if (!q.isEditing()) {
            if (q.isEmpty()) q.append();
            else q.edit();
        }
        return q.isEditing();
    } catch (...) {
        return false;
    }
}

struct Ruim {
    QString digitado;      // keys typed
    QString lido;          // as the box shows it
    QString mensagem;      // the refusal, with the caption in %1
    bool inicio = false;   // the refusal starts so (its limit follows)
};

// What is typed into a box of each kind of column, and how it is refused.
QList<Ruim> ruinsPara(const kit::ui::DBEdit& caixa, FieldType tipo)
{
    // Fourteen digits: past an INTEGER, a NUMERIC(9,x) and the 13 whole
    // digits a floating-point box shows with cents.
    const QString grande = QStringLiteral("99999999999999");
    switch (tipo) {
    case FieldType::Date:
    case FieldType::DateTime:
        return {{caixa.dateMask() ? QStringLiteral("31022026") : QStringLiteral("31/02/2026"),
                 QStringLiteral("31/02/2026"), QStringLiteral("O campo \"%1\" não tem uma data válida: 31/02/2026")}};
    case FieldType::Time:
        return {{QStringLiteral("25:61"), QStringLiteral("25:61"),
                 QStringLiteral("O campo \"%1\" não tem uma hora válida: 25:61")}};
    case FieldType::Double:
        return {{QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("O campo \"%1\" não tem um número válido: abc")},
                {grande, grande,
                 QStringLiteral("O campo \"%1\" passa do maior valor que se pode gravar: 9.999.999.999.999,99.")}};
    case FieldType::Numeric:
        return {{QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("O campo \"%1\" não tem um número válido: abc")},
                {grande, grande, QStringLiteral("O campo \"%1\" aceita no máximo "), true}};
    case FieldType::Integer:
        return {{QStringLiteral("abc"), QStringLiteral("abc"),
                 QStringLiteral("O campo \"%1\" não tem um número inteiro válido: abc")},
                {grande, grande, QStringLiteral("O campo \"%1\" aceita no máximo 2.147.483.647.")}};
    default:
        return {};
    }
}

struct Achados {
    QStringList ingles, errados, semLegenda, percorridas;
};

void percorreJanela(kit::ui::Form& janela, Registro& registro, Achados& a)
{
    const QString classe = QString::fromLatin1(janela.metaObject()->className());
    for (const QString& t : registro.textos)
        if (temIngles(t)) a.ingles << classe + " (ao abrir): " + t;
    registro.textos.clear();
    for (kit::ui::DBEdit* caixa : janela.findChildren<kit::ui::DBEdit*>()) {
        kit::db::Query* q = caixa->boundDataset();
        if (!q || !emEdicao(*q)) continue;
        kit::db::Field* campo = caixa->field();
        if (!campo || campo->readOnly()) continue;
        mostraPaginas(caixa, &janela);
        if (!caixa->isVisibleTo(&janela) || caixa->isReadOnly()) continue;
        // A box the window enables only in some state (a kind chosen, a
        // search done) is typed into all the same.
        for (QWidget* w = caixa; w && w != &janela; w = w->parentWidget())
            if (!w->isEnabled()) w->setEnabled(true);
        const QString nome = classe + "." + caixa->objectName();

        for (const Ruim& ruim : ruinsPara(*caixa, campo->type())) {
            if (!emEdicao(*q)) break;
            const QVariant antes = campo->value();
            ui::type(caixa, ruim.digitado);
            if (caixa->text().trimmed() != ruim.lido) continue;   // the box takes no such keys
            if (!a.percorridas.contains(nome)) a.percorridas << nome;
            ui::leave(caixa);
            // The window's own checks of the box may speak first; the box's
            // refusal comes once, last.
            QString rotulo = rotuloDe(caixa);
            if (rotulo.isEmpty()) {
                if (!kSemLegenda.contains(classe) && !kSemLegenda.contains(nome) && !a.semLegenda.contains(nome))
                    a.semLegenda << nome;
                rotulo = campo->displayLabel();
            }
            const QString esperado = ruim.mensagem.arg(rotulo);
            const auto recusa = [&](const QString& t) { return ruim.inicio ? t.startsWith(esperado) : t == esperado; };
            if (std::count_if(registro.textos.begin(), registro.textos.end(), recusa) != 1 ||
                !recusa(registro.textos.constLast()))
                a.errados << nome + ": [" + registro.textos.join(" | ") + "] em vez de [" + esperado + "]";
            if (campo->value() != antes) a.errados << nome + ": \"" + ruim.digitado + "\" chegou ao campo";
            for (const QString& t : registro.textos)
                if (temIngles(t)) a.ingles << nome + ": " + t;
            registro.textos.clear();
            // The row goes back to what it holds, for the next value.
            try {
                q->cancel();
            } catch (...) {
            }
            for (const QString& t : registro.textos)
                if (temIngles(t)) a.ingles << nome + " (ao cancelar): " + t;
            registro.textos.clear();
        }
    }
}

class CaixasEmPortugues : public ::testing::Test {
protected:
    CaixasEmPortugues()
    {
        env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\nMENUS=COMPLETO\r\n");
        kit::test::carregaDemo(env.t);
        env.startDataModule();
        env.startMainWindow();
        env.login("ADMIN");
    }

    AppEnv env{AppEnv::Start::Nothing};
};

}  // namespace

TEST_F(CaixasEmPortugues, EveryDateAndNumberBoxOfEveryWindowRefusesABadValueInPortugueseNamingItsCaption)
{
    Achados a;
    {
        Registro registro;
        Abertura abertura;
        abertura.percorre = [&](kit::ui::Form& f) { percorreJanela(f, registro, a); };
        for (const QString& classe : data::janelasRegistradas()) kit::test::abreComoOMenu(classe, &env.main());
        // The slab receipt, which the purchase window opens by its own button.
        kit::ui::runModal<TF_Entrad>(&env.main(), F_Entrad, 0);
    }
    EXPECT_TRUE(a.ingles.isEmpty()) << a.ingles.join("\n").toStdString();
    EXPECT_TRUE(a.errados.isEmpty()) << a.errados.join("\n").toStdString();
    EXPECT_TRUE(a.semLegenda.isEmpty()) << "no caption names " << a.semLegenda.join(" ").toStdString();
    // The boxes a person meets first in the registries are among them.
    for (const char* caixa : {"TF_Clientes.DBEdit5", "TF_Produto.DBEdit10", "TF_Entrad.DBEdit_DTEMISSAO"})
        EXPECT_TRUE(a.percorridas.contains(caixa)) << caixa << " in " << a.percorridas.join(" ").toStdString();
}
