// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include <optional>

#include "ui/window/Unit1.h"
#include "ui/program/application_title.h"
#include "ui/program/command_line.h"
#include "engine/numbers/decimal_separator.h"
#include "ui/program/display_failure.h"
#include "engine/numbers/float_environment.h"
#include "ui/program/out_of_memory.h"
#include "ui/window/window_style.h"
#include "ui/program/worksheet_recovery.h"
#include "ui/program/toolkit_french.h"
#include "ui/window/window_accessibility.h"

// The command line is answered first, without the toolkit; then the
// platform's application object, as everything below needs it, named as the
// desktop entry knows it (the X11 window class and the desktop file name);
// then the floating-point environment and the decimal separator, the
// application title, the toolkit's style and French texts, and the window,
// reset before it is first shown.
int main(int argc, char* argv[])
{
    if (const std::optional<int> status = matrices::answerCommandLine(argc, argv))
        return *status;
    std::optional<matrices::DisplayOpening> opening(std::in_place, argc, argv);
    matrices::MatricesApplication application(argc, argv);
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("matrices"));
    QApplication::setDesktopFileName(QStringLiteral(MATRICES_APP_ID));

    matrices::establishFloatEnvironment();
    matrices::setSeparateurDecimal(
        matrices::separatorForSymbol(QLocale::system().decimalPoint().toStdU32String()));

    const QString title = matrices::applicationTitle(QCoreApplication::applicationFilePath());
    QApplication::setStyle(new matrices::WindowStyle);
    matrices::installFrenchToolkitTexts(application);
    matrices::installWindowAccessibility();

    matrices::TForm1 Form1(title);
    application.setOutOfMemoryHandler([&Form1] { Form1.showOutOfMemory(); });
    Form1.show();
    Form1.keepForRecovery(matrices::WorksheetRecovery::defaultFolder());
    application.exec();
    application.setOutOfMemoryHandler({});
    return 0;
}
