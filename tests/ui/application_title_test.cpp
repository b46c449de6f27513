// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "ui/program/application_title.h"

// Checks how an application title is derived from an executable's path: the folders go, the file
// name is cut at its first full stop, the first letter keeps its case and the rest become small.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void fromTheExecutablePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/local/bin/matrices" << "matrices";
        QTest::newRow("capitals") << "/opt/MATRICES" << "Matrices";
        QTest::newRow("first letter small") << "/opt/mATRICES" << "matrices";
        QTest::newRow("cut at the first full stop") << "/opt/Calc.Matrices.EXE" << "Calc";
        // Cutting before the folders are removed would leave "/opt/v1" here.
        QTest::newRow("full stops in the folders") << "/opt/v1.0/app.d/Matrices" << "Matrices";
        QTest::newRow("accented letters") << QString::fromUtf8("/opt/ÉCRAN.bin") << QString::fromUtf8("Écran");
        // Nothing stands before the full stop, so the title is empty.
        QTest::newRow("name starting with a full stop") << "/opt/.matrices" << "";
    }

    void fromTheExecutablePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(matrices::applicationTitle(path), title);
    }
};

QTEST_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
