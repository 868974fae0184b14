#include "core/CommandLine.h"

#include "TokaloVersion.h"

QStringList CommandLine::argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine::Request CommandLine::requestOf(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help"))
            return Request::Help;
        if (argument == QLatin1String("--version"))
            return Request::Version;
    }
    return Request::Start;
}

QString CommandLine::usage(const UsageFacts &facts)
{
    const QString japanese = QStringLiteral(
        "使い方: tokalo [/MES:番号] [--help] [--version]\n"
        "気泡シートの泡を潰して遊ぶデスクトップのおもちゃです。\n"
        "\n"
        "  /MES:番号    起動時のアドバイスに、その番号 (%1〜%2) のアドバイスを表示します\n"
        "  --help       この使い方を表示して終了します\n"
        "  --version    バージョンを表示して終了します\n"
        "\n"
        "設定ファイル:   %3\n"
        "ヘルプファイル: %4\n");
    const QString english = QStringLiteral(
        "Usage: tokalo [/MES:number] [--help] [--version]\n"
        "A desktop toy: a sheet of bubble wrap to pop.\n"
        "\n"
        "  /MES:number  greet with the advice of that number (%1-%2), shown with the\n"
        "               Japanese interface only\n"
        "  --help       print this usage and exit\n"
        "  --version    print the version and exit\n"
        "\n"
        "Settings file: %3\n"
        "Help file:     %4\n");
    return (facts.english ? english : japanese)
        .arg(facts.firstAdvice)
        .arg(facts.lastAdvice)
        .arg(facts.settingsFile, facts.helpFile);
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(TokaloVersion::ProductName),
                                         QLatin1String(TokaloVersion::ProductVersion));
}
