// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_failure.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace matrices {

namespace {

// The line that ends the program while a DisplayOpening lives: the
// toolkit's message handler is a plain function, so it finds it here.
const std::string* failureLine = nullptr;

[[noreturn]] void endForWantOfDisplay(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
    std::_Exit(1);
}

void startUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        endForWantOfDisplay(*failureLine);
    // The platform's own lines say in English what the French line says.
    if (QByteArray(context.category).startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

DisplayOpening::DisplayOpening(int argc, char* argv[])
{
    std::string display = qgetenv("DISPLAY").toStdString();
    for (int i = 1; i + 1 < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            display = argv[++i];
    failureLine_ = display.empty()
                       ? "matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie.\n"
                       : "matrices : impossible d'ouvrir l'affichage « " + display + " ».\n";
    failureLine = &failureLine_;
    qInstallMessageHandler(startUpMessage);
    watch_ = std::thread([this] { waitForAnswer(); });
}

DisplayOpening::~DisplayOpening()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        opened_ = true;
    }
    ended_.notify_one();
    watch_.join();
    qInstallMessageHandler(nullptr);
    failureLine = nullptr;
}

void DisplayOpening::waitForAnswer()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ended_.wait_for(lock, std::chrono::seconds(kPatienceSeconds), [this] { return opened_; }))
        endForWantOfDisplay(failureLine_);
}

}  // namespace matrices
