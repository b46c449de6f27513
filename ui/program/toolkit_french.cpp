// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/toolkit_french.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace matrices {

// Installs the translation only once its file has loaded; the application is the translator's
// parent and deletes it whether or not that succeeded.
bool installFrenchToolkitTexts(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    return translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           && QApplication::installTranslator(translator);
}

}  // namespace matrices
