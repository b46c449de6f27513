// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_failure.h"

#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace matrices {

namespace {

void startUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            std::fputs("matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie.\n",
                       stderr);
        else
            std::fprintf(stderr, "matrices : impossible d'ouvrir l'affichage « %s ».\n", display.constData());
        std::_Exit(1);
    }
    // The platform's own lines say in English what the French line says.
    if (QByteArray(context.category).startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void reportDisplayFailureInFrench() { qInstallMessageHandler(startUpMessage); }

void reportMessagesAsUsual() { qInstallMessageHandler(nullptr); }

}  // namespace matrices
