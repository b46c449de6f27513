// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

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
// user may choose the display, the platform or the style. Written with one
// hyphen or two; those of the first list take the next argument as value.
constexpr std::array kToolkitOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
constexpr std::array kToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool names(const std::array<const char*, N>& list, const QString& argument)
{
    QString name = argument;
    if (name.startsWith(QStringLiteral("--")))
        name.remove(0, 1);
    for (const char* option : list)
        if (name == QLatin1Char('-') + QLatin1String(option))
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
            if (names(kToolkitFlags, argument))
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

int refuse(const QString& reason)
{
    std::fprintf(stderr, "matrices : %s\n%s", reason.toUtf8().constData(), kUsage);
    return 2;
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
            return refuse(QString::fromUtf8("option inconnue : ") + written(unknown.first()));
        // The only other way to fail: a value given to an option that takes none.
        return refuse(QString::fromUtf8("une option ne prend pas de valeur"));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QString::fromUtf8("argument inattendu : ") + parser.positionalArguments().first());
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(kVersion, stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace matrices
