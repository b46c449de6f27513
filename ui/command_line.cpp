// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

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
