// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/display_failure.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

namespace matrices {

namespace {

// The DisplayOpening that lives: the toolkit's message handler is a plain
// function, so it finds it here.
DisplayOpening* current = nullptr;

// Reached from the message handler, or from the watching thread while the main one may still be
// held inside the toolkit: _Exit ends the process without running destructors or exit handlers.
[[noreturn]] void endWith(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::_Exit(1);
}

// The value of the toolkit's option NAME (written with one hyphen or two),
// or else of the environment variable, or else nothing.
std::string optionOrVariable(int argc, char* argv[], const char* name, const char* variable)
{
    std::string value = qgetenv(variable).toStdString();
    const std::string single = std::string("-") + name;
    const std::string twice = "-" + single;
    // An option that comes last has no value and is passed over, and nothing after "--" is looked
    // at. The last occurrence wins, over the variable too: "-display :1 --display :2" gives ":2".
    for (int i = 1; i + 1 < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (argv[i] == single || argv[i] == twice)
            value = argv[++i];
    return value;
}

// The name in quotes after "platform plugin" in the toolkit's line, if any:
// the plugin it tried.
std::string pluginNamed(const std::string& line)
{
    const std::string marker = "platform plugin \"";
    const std::size_t start = line.find(marker);
    if (start == std::string::npos)
        return {};
    const std::size_t end = line.find('"', start + marker.size());
    return end == std::string::npos ? std::string() : line.substr(start + marker.size(), end - start - marker.size());
}

}  // namespace

DisplayOpening::DisplayOpening(int argc, char* argv[])
    : platformAskedFor_(optionOrVariable(argc, argv, "platform", "QT_QPA_PLATFORM"))
{
    // The failure line is composed before the thread starts, so the handler and the watching
    // thread only read it afterwards.
    const std::string display = optionOrVariable(argc, argv, "display", "DISPLAY");
    displayFailureLine_ = display.empty()
                              ? "matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie.\n"
                              : "matrices : impossible d'ouvrir l'affichage « " + display + " ».\n";
    // Must precede the handler's installation, since handleMessage dereferences this pointer
    // without a test.
    current = this;
    qInstallMessageHandler(handleMessage);
    watch_ = std::thread([this] { waitForAnswer(); });
}

// Setting opened_ under the mutex lets the watching thread leave its wait at once, so the join is
// short. The handler is taken off before the pointer it uses is cleared. Platform lines still held
// back are dropped with the object.
DisplayOpening::~DisplayOpening()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        opened_ = true;
    }
    ended_.notify_one();
    watch_.join();
    qInstallMessageHandler(nullptr);
    current = nullptr;
}

void DisplayOpening::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    DisplayOpening& opening = *current;
    std::string line = qFormatLogMessage(type, context, message).toStdString();
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    line += '\n';
    // A fatal message is the toolkit giving up; displayRefused_, set by an earlier message, tells
    // which of the two reports to print. Neither branch returns.
    if (type == QtFatalMsg) {
        if (opening.displayRefused_)
            endWith(opening.displayFailureLine_);
        opening.endForWantOfPlatform(line);
    }
    const QByteArray category(context.category);
    if (!category.startsWith("qt.qpa")) {
        std::fputs(line.c_str(), stderr);
        return;
    }
    opening.platformLines_ += line;
    if (category == "qt.qpa.xcb" && message.startsWith(QStringLiteral("could not connect to display")))
        opening.displayRefused_ = true;
    // The first plugin named is kept; later lines cannot replace it.
    if (opening.platformTried_.empty())
        opening.platformTried_ = pluginNamed(line);
}

void DisplayOpening::endForWantOfPlatform(const std::string& lastLine) const
{
    const std::string& platform = platformAskedFor_.empty() ? platformTried_ : platformAskedFor_;
    const std::string named = platform.empty() ? "de Qt" : "« " + platform + " »";
    endWith("matrices : impossible de démarrer la plateforme graphique " + named +
            " ; diagnostic de Qt :\n" + platformLines_ + lastLine);
}

void DisplayOpening::waitForAnswer()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers spurious wake-ups and an opened_ set before the wait began. The mutex
    // is still held when the time runs out, so the destructor cannot declare success while the
    // program is being ended.
    if (!ended_.wait_for(lock, std::chrono::seconds(kPatienceSeconds), [this] { return opened_; }))
        endWith(displayFailureLine_);
}

}  // namespace matrices
