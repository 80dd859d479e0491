// How the printouts of the quote and order windows open: each is built over
// its source, previewed modally, and gone when the preview closes.
#pragma once

#include "printouts/Moldura.h"
#include "sales/Documento.h"

#include <QString>
#include <QWidget>

#include <type_traits>

namespace printouts {

// The preview a printout opens in.
enum class Previa {
    Documento,            // without minimise and maximise; "Salvar PDF" names the document
    DocumentoComBotoes,   // the same, keeping the minimise and maximise buttons
    SoTitulo,             // without minimise and maximise, the title alone
    Simples,              // the title bar as the preview has it, the title alone
};

kit::report::PreviewOptions opcoesDaPrevia(Previa previa, const QString& titulo, const sales::FonteDocumento* fonte);

// Builds the printout T over `fonte` (the document, or the list a listing
// prints) and previews it; returns when the preview closes.
template <class T, Previa P = Previa::Documento, class Fonte>
void abre(QWidget* owner, Fonte& fonte)
{
    T printout(owner, fonte);
    const sales::FonteDocumento* documento = nullptr;
    if constexpr (std::is_base_of_v<sales::FonteDocumento, std::remove_cv_t<Fonte>>) documento = &fonte;
    printout.QuickRep1.preview(opcoesDaPrevia(P, printout.QuickRep1.title, documento));
}

// Registers T as the printout a quote window opens by the class name `classe`.
template <class T, Previa P = Previa::Documento>
void registra(const QString& classe)
{
    sales::impressos()[classe] = [](QWidget* owner, const sales::FonteDocumento& fonte) { abre<T, P>(owner, fonte); };
}

}  // namespace printouts
