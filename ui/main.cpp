#include <QApplication>
#include <QLocale>

#include "Unit1.h"
#include "application_title.h"
#include "decimal_separator.h"
#include "float_environment.h"
#include "hint_timing_style.h"
#include "toolkit_french.h"

// The platform's application object comes first, as everything below needs
// it; then the floating-point environment and the decimal separator, the
// application title, the toolkit's style and French texts, and the window,
// reset before it is first shown.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    matrices::establishFloatEnvironment();
    matrices::setSeparateurDecimal(
        matrices::separatorForSymbol(QLocale::system().decimalPoint().toStdU32String()));

    const QString title = matrices::applicationTitle(QCoreApplication::applicationFilePath());
    QApplication::setStyle(new matrices::HintTimingStyle);
    matrices::installFrenchToolkitTexts(application);

    matrices::TForm1 Form1(title);
    Form1.show();
    application.exec();
    return 0;
}
