// Program start: the data module first, then the main window, whose close
// ends the run.
#include "app/Janelas.h"
#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/db/Db.h"
#include "kit/report/Report.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Idioma.h"
#include "kit/ui/Seams.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    kit::db::readLocalTimeZoneOnce();
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    QApplication::setApplicationName("ZUV_DEPOSITO");
    kit::ui::instalaPortugues(app);
    QApplication::setFont(QFont("Liberation Sans", 9));
    // Printouts are dated by the same clock as the windows.
    kit::report::setClock([] { return kit::ui::now(); });
    // Windows that open others across folders find them by class name.
    app::registraTodasAsJanelas();

    DM = new TDM(QCoreApplication::applicationDirPath());
    // A failed step leaves the module as it is: the error box shows why and
    // the main window still opens.
    kit::ui::guard([] { DM->DataModuleCreate(); });

    F_Abertura = new TF_Abertura();
    F_Abertura->FormActivate();
    F_Abertura->showModal();
    delete F_Abertura;
    delete DM;
    return 0;
}
