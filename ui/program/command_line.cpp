// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/command_line.h"

#include <array>
#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace matrices {

namespace {

constexpr char kUsage[] =
    "Utilisation : matrices [OPTION]\n"
    "Ouvre la calculatrice de matrices carrées 5x5 de réels.\n"
    "\n"
    "Options :\n"
    "  -h, --help     affiche cette aide et s'arrête\n"
    "  -v, --version  affiche la version et s'arrête\n";

constexpr char kVersion[] = "matrices " MATRICES_VERSION "\n";

// The toolkit's own options, which it takes from the command line when the
// window opens: a session manager starts the program again with -session, a
// user may choose the display, the platform, the style, the window's title,
// icon, geometry or X11 instance name. Written with one hyphen or two; those
// of the first list take the next argument as value, those of the second
// also a value after "=" in the same argument.
constexpr std::array kToolkitOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "visual",
    "style", "stylesheet"};
constexpr std::array kToolkitOptionsWithJoinedValue{"qmljsdebugger", "style", "stylesheet"};
constexpr std::array kToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "testability"};

// The argument with one hyphen less when it starts with two.
QString singleHyphened(const QString& argument)
{
    return argument.startsWith(QStringLiteral("--")) ? argument.mid(1) : argument;
}

template <std::size_t N>
bool names(const std::array<const char*, N>& list, const QString& argument)
{
    const QString name = singleHyphened(argument);
    for (const char* option : list)
        if (name == QLatin1Char('-') + QLatin1String(option))
            return true;
    return false;
}

template <std::size_t N>
bool namesWithValue(const std::array<const char*, N>& list, const QString& argument)
{
    const QString name = singleHyphened(argument);
    for (const char* option : list)
        if (name.startsWith(QLatin1Char('-') + QLatin1String(option) + QLatin1Char('=')))
            return true;
    return false;
}

// The arguments with the toolkit's options and their values left out, up to
// a "--" after which every argument is the program's.
QStringList withoutToolkitOptions(int argc, char* argv[])
{
    QStringList arguments;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (i > 0 && !optionsEnded) {
            if (names(kToolkitOptionsWithValue, argument)) {
                ++i;
                continue;
            }
            if (names(kToolkitFlags, argument) || namesWithValue(kToolkitOptionsWithJoinedValue, argument))
                continue;
            optionsEnded = argument == QStringLiteral("--");
        }
        arguments << argument;
    }
    return arguments;
}

// The option as it is written on a command line: one letter after one
// hyphen, a word after two.
QString written(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The argument as the reason for refusing it names it: between French
// quotes, so that an empty one shows too.
QString quoted(const QString& argument)
{
    return QString::fromUtf8("« ") + argument + QString::fromUtf8(" »");
}

int refuse(const QString& reason)
{
    std::fprintf(stderr, "matrices : %s\n%s", reason.toUtf8().constData(), kUsage);
    return 2;
}

// Writes the text on standard output; a text that cannot be written all
// (a full disk, a closed output) is an error, status 1.
int answer(const char* text)
{
    if (std::fputs(text, stdout) == EOF || std::fflush(stdout) == EOF) {
        std::fputs("matrices : impossible d'écrire sur la sortie standard.\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[])
{
    const QStringList arguments = withoutToolkitOptions(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refuse(QString::fromUtf8("option inconnue : ") + quoted(written(unknown.first())));
        // The only other way to fail: a value given to an option that takes none.
        return refuse(QString::fromUtf8("une option ne prend pas de valeur"));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QString::fromUtf8("argument inattendu : ") + quoted(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return answer(kUsage);
    if (parser.isSet(version))
        return answer(kVersion);
    return std::nullopt;
}

}  // namespace matrices
